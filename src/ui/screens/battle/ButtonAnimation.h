#pragma once
// TzUI::ButtonAnimation: moves a UI rectangle to a target on real time (so it
// runs while battle time is frozen), with an optional overshoot leg, or
// scales one axis; it removes itself the frame after its move has ended.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class RectTransform;
}

namespace TzUI {

class ButtonAnimation : public engine::Component {
public:
    enum class ButtonBoundType : int { eBBT_None = 0, eBBT_X = 1, eBBT_Y = 2 };
    static constexpr float m_TimeToReachTarget = 0.1f;
    static constexpr float m_TimeToReachBound = 0.05f;

    ButtonAnimation() = default;
    ButtonAnimation(const ButtonAnimation&) = delete;

    void Awake() override;
    void Update() override;

    void SetPos(engine::Vector2 startPos, engine::Vector2 endPos, ButtonBoundType bound, float boundDis);
    void SetScale(float scale, float scale2, float scaleTime, ButtonBoundType bound);
    bool Moving() const { return !m_EndPosMove; }

private:
    engine::RectTransform* Rect() const;

    engine::Ref<engine::Component> m_Trans;
    float m_LastTime = -1.0f;
    engine::Vector2 m_StartPos{}, m_EndPos{};
    ButtonBoundType m_PosBound = ButtonBoundType::eBBT_None;
    float m_PosBoundDis = 0.0f;
    bool m_EndPosMove = true;
    bool m_EndPosBound = true;
    float t = 0.0f;
    engine::Vector3 m_StartScale{}, m_EndScale{};
    ButtonBoundType m_ScaleBound = ButtonBoundType::eBBT_None;
    float m_TimeToReachScale = 0.0f;
    engine::Vector3 m_TargetScale{};
    bool m_EndScaleMove = true;
    float t2 = 0.0f;
};

}  // namespace TzUI
