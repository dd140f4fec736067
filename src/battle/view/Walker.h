#pragma once
// Walker: moves a node (the battle camera) along a path. The follow mode
// moves the rotation progress toward its target at 3 units a second and puts
// the node on the rotation path there, telling UpdatePosRot the new pose; a
// push (prepared by CalculateTargetProgress) glides the node from its pose
// to the path point nearest a reference in Duration seconds; an auto move
// runs the node along the path for one second and puts it back. Its owner
// calls Update every frame.
#include <functional>

#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Transform;
}
class Points;

namespace TzTurnBattle {

class Walker {
public:
    enum EWalkMode : int { eWM_None = 0, eWM_Follow = 1, eWM_AutoMove = 2 };
    using Callback = std::function<void(const engine::Vector3&, const engine::Quaternion&)>;
    static constexpr float ROT_SPEED = 3.0f;

    bool OnOff() const { return m_onOff; }
    void SetOnOff(bool on) { m_onOff = on; }
    EWalkMode WalkMode() const { return m_walkMode; }
    void SetWalkMode(EWalkMode mode) { m_walkMode = mode; }
    Points* Path() const { return m_path.get(); }
    void SetPath(Points* path) { m_path = path; }
    float CurrentProgress() const { return m_currentProgress; }
    void SetCurrentProgress(float p) { m_currentProgress = p; }
    float TargetProgress() const { return m_targetProgress; }
    void SetTargetProgress(float p) { m_targetProgress = p; }
    Points* RotPath() const { return m_rotPath.get(); }
    void SetRotPath(Points* path) { m_rotPath = path; }
    float RotCurrentProgress() const { return m_rotCurrentProgress; }
    // Ignored while a push runs.
    void SetRotCurrentProgress(float p) {
        if (!m_pushProgressFlag) m_rotCurrentProgress = p;
    }
    float RotTargetProgress() const { return m_rotTargetProgress; }
    void SetRotTargetProgress(float p) { m_rotTargetProgress = p; }
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    bool Pushing() const { return m_pushProgressFlag; }

    Callback UpdatePosRot;

    void Update(engine::Transform* node);
    void RotateProgress(engine::Transform* node);
    void CalculateTargetProgress(engine::Transform* source, const engine::Vector3& reference);
    void PushProgress(engine::Transform* node);
    void StartAutoMove(engine::Transform* node);
    void AutoMoveThroughPath(engine::Transform* node);
    void Resume(engine::Transform* node);
    void ResetRotCurrentProgress() { m_rotCurrentProgress = 0.0f; }

    // The world position and rotation of a path at a progress.
    static engine::Vector3 PathPosition(Points& path, float t);
    static engine::Quaternion PathRotation(Points& path, float t);

private:
    void FollowStep(engine::Transform* node);

    bool m_onOff = false;
    EWalkMode m_walkMode = eWM_None;
    engine::Ref<Points> m_path;
    float m_currentProgress = 0.0f;
    float m_targetProgress = 0.0f;
    engine::Ref<Points> m_rotPath;
    float m_rotCurrentProgress = 0.0f;
    float m_rotTargetProgress = 0.0f;
    float m_duration = 1.0f;
    engine::Vector3 m_sourcePos;
    engine::Quaternion m_sourceRotation;
    engine::Vector3 m_targetPos;
    engine::Quaternion m_targetRotation;
    bool m_pushProgressFlag = false;
    float m_progressSegment = 0.0f;
    float m_pushLength = 0.0f;
    engine::Vector3 m_oriPos;
    engine::Quaternion m_oriRot;
};

}  // namespace TzTurnBattle
