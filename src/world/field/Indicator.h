#pragma once
// Indicator: an on-screen arrow pointing from the avatar toward a target in
// the world. A creature target is shown on itself while it is in view, else
// on the screen edge in its direction; another target only when farther than
// SHOW_DISTANCE, on the edge. A change of target keeps the old one for ten
// steps of at least 0.05 s, then switches; the change ends eleven steps later.
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class Indicator {
public:
    enum class EEdge { eE_None = 0, eE_Right = 1, eE_Top = 2, eE_Left = 3, eE_Down = 4 };
    static constexpr float SHOW_DISTANCE = 200.0f;

    Indicator(engine::Transform* sourceTf, engine::SceneObject* indicatorObj);

    void SetIndicatorActive(bool active);
    bool IsActive() const { return m_showDirIndicator; }
    void SetTargetTransform(engine::Transform* targetTf, bool isBiology);
    void ChangeTargetSetting();
    void SetFollowIcon(engine::Transform* followTs, const engine::Vector3& followPos, const engine::Quaternion& followRot);
    // The per-frame step, called by the owner.
    void Update();
    void Dispose();
    bool Disposed() const { return m_disposed; }

    engine::Transform* TargetTS() const { return m_targetTransform.get(); }
    engine::SceneObject* gameObject() const { return m_dirIndicatorObj.get(); }
    engine::Transform* FollowIcon() const { return m_followIcon.get(); }
    bool UsePointInView() const { return m_usePointInView; }

    static bool CheckTargetInView(const engine::Vector3& pos);
    static float GameCoordToCartesianCoord(float angle);
    static engine::Vector3 PositionOnScreenEdge(float angle);
    static EEdge EdgeDetermine(float angle);
    static engine::Vector3 CalculatePos(float angle, EEdge targetEdge);
    static float PosLimitTopDown(float pos, float space);
    static float PosLimitRightLeft(float pos, float space);
    static float IndicatorScale(float magnitude);

private:
    void StepChange();
    void Place();

    engine::Ref<engine::Transform> m_sourceTf;
    engine::Ref<engine::Transform> m_targetTransform;
    bool m_changeTarget = false;
    engine::Ref<engine::Transform> m_targetReadyToChange;
    bool m_usePointInView = false;
    engine::Ref<engine::SceneObject> m_dirIndicatorObj;
    bool m_showDirIndicator = false;
    float m_indicatorTwinkle = 1.0f;
    float m_twinkleTimer = 0.0f;
    bool m_twinkleAlphaFlag = true;
    bool m_isBiology = false;
    engine::Ref<engine::Transform> m_followIcon;
    engine::Vector3 m_followPos;
    engine::Quaternion m_followRot;
    bool m_disposed = false;
};
