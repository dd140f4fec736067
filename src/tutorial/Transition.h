#pragma once
// Transition: how a step's content enters and leaves. Fade and Move play the
// tweeners "tweener_fadein" / "tweener_movein" found below the content when
// it is first activated, and leave through "tweener_fadeout" /
// "tweener_moveout", destroying the content when that tween has run.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "tutorial/NoviceTeachingPart.h"

namespace engine {
class UITweener;
}

class Transition : public engine::Component {
public:
    Transition() = default;
    Transition(const Transition&) = default;

    ETansitionType m_Type = ETansitionType::eTT_Fade;
    engine::Ref<engine::UITweener> m_FadeInTweener;
    engine::Ref<engine::UITweener> m_FadeOutTweener;
    engine::Ref<engine::UITweener> m_MoveInTweener;
    engine::Ref<engine::UITweener> m_MoveOutTweener;

    void Init();
    void DestroyAfterTasnsition();

    void Awake() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    bool m_Found = false;
};
