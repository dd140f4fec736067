#include "tutorial/Transition.h"

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "engine/ui/UITweener.h"

namespace {
engine::Ref<engine::UITweener> TweenerBelow(engine::SceneObject* root, const char* name) {
    engine::Ref<engine::SceneObject> node = root->FindChild(name);
    return node ? node->GetComponent<engine::UITweener>() : engine::Ref<engine::UITweener>();
}
}  // namespace

void Transition::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("m_Type"); it != fields.end() && it->is_number_integer())
        m_Type = static_cast<ETansitionType>(it->get<int>());
}

void Transition::Awake() {
    // The template's own type decides whether the tweeners are looked for.
    if (m_Found || m_Type == ETansitionType::eTT_None) return;
    m_Found = true;
    m_FadeInTweener = TweenerBelow(gameObject(), "tweener_fadein");
    m_FadeOutTweener = TweenerBelow(gameObject(), "tweener_fadeout");
    m_MoveInTweener = TweenerBelow(gameObject(), "tweener_movein");
    m_MoveOutTweener = TweenerBelow(gameObject(), "tweener_moveout");
    for (engine::UITweener* t : {m_FadeInTweener.get(), m_FadeOutTweener.get(), m_MoveInTweener.get(),
                                 m_MoveOutTweener.get()})
        if (t != nullptr) t->SetEnabled(false);
}

void Transition::Init() {
    engine::UITweener* in = m_Type == ETansitionType::eTT_Move   ? m_MoveInTweener.get()
                            : m_Type == ETansitionType::eTT_Fade ? m_FadeInTweener.get()
                                                                 : nullptr;
    if (in == nullptr) return;
    in->ResetToBeginning();
    in->PlayForward();
}

void Transition::DestroyAfterTasnsition() {
    engine::UITweener* out = m_Type == ETansitionType::eTT_Move   ? m_MoveOutTweener.get()
                             : m_Type == ETansitionType::eTT_Fade ? m_FadeOutTweener.get()
                                                                  : nullptr;
    if (out == nullptr) {
        engine::Object::Destroy(gameObject());
        return;
    }
    out->ResetToBeginning();
    out->PlayForward();
    engine::Object::Destroy(gameObject(), out->duration);
}
