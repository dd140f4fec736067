#pragma once
// SceneCamera: the field camera that follows the player's avatar. The camera
// manager creates it once on the object "SceneCam" when the stage registers
// its scene camera, sets the camera and the target, turns following on and
// calls Init, which places the camera above and behind the target at once;
// it passes the avatar's movement on to MoveSignal.
//
// Each frame after the other updates it follows: on the default offset
// (target + (0, 8, -6), looking down 50 degrees) or riding the selected camera
// path at the point nearest the target; "CHANGE_PATH" toggles between the two
// with an eased switch. The field's SceneCameraTrigger volumes on a path's
// children raise "CHANGE_PATH" when the avatar passes them.
#include <vector>

#include "core/EventKey.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class Points;

class SceneCamera : public engine::Component {
public:
    static constexpr int DEFAULT_PATH = -1;

    engine::Ref<engine::Camera> m_camera;
    std::vector<engine::Ref<Points>> m_paths;
    int m_selectedPath = DEFAULT_PATH;
    float m_currentProgress = 0.0f;
    engine::Ref<engine::SceneObject> m_target;
    bool m_lookTarget = false;
    engine::Vector3 m_targetVelocity;
    engine::Vector3 m_currentPosition;
    engine::Vector3 m_currentRotation;
    float m_currentFOV = 60.0f;
    int m_prevPath = DEFAULT_PATH;
    float m_prevProgress = 0.0f;
    int m_progressCounter = 0;

    static constexpr float PROGRESS_DIFF_BOUND = 0.03f;
    static constexpr EventKey CHANGE_PATH = "CHANGE_PATH";
    float SMOOTH_TIME = 0.0f;
    bool USING_SMOOTH_QUEUE = false;
    bool m_pathChange = false;
    bool m_usePath = false;
    float m_changePathTimer = 0.0f;
    float m_changeSpeed = 1.0f;

    bool StartFollow() const { return m_startFollow; }
    void SetStartFollow(bool follow) { m_startFollow = follow; }

    // Forgets the previous path and progress and places the camera on its target.
    void Init();
    // The registration placement: target + (0, 10, -5), looking down 60 degrees, field of view 60.
    void LocateToTarget();
    // The avatar moved by `movement` this frame.
    void MoveSignal(const engine::Vector3& movement);
    void ReceivePathChangeSignal(int pathNo);
    void SelectNearestPath();
    int GetNearestPath(const engine::Vector3& sourcePos);
    void SetDefault();
    void CalculateNearestPathProgress();
    void ProgressSmooth();
    void EasePathChange();
    void SetCameraTransformInfo();
    void CameraMove();

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool m_startFollow = true;
    bool m_subscribed = false;
    std::vector<engine::Vector3> m_movePoints;
};
