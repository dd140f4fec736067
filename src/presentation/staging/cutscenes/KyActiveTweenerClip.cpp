/*
 * Plays a UI tween for as long as the clip lasts. Initialize hides the actor and its tweener,
 * Enter shows both and starts the tween, and Exit settles it at its end.
 */
#include "presentation/staging/cutscenes/KyActiveTweenerClip.h"

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "engine/ui/UITweener.h"

void KyActiveTweenerClip::Deserialize(const nlohmann::json& f) {
    ReadTimes(f);
}

bool KyActiveTweenerClip::Initialize() {
    engine::SceneObject* object = actor();
    m_tweener = object->GetComponentInChildren<engine::UITweener>(true);
    if (m_tweener) m_tweener->gameObject()->SetActive(false);
    object->SetActive(false);
    return true;
}

void KyActiveTweenerClip::Enter() {
    engine::SceneObject* object = actor();
    if (object == nullptr) return;
    object->SetActive(true);
    // Looks again in case the tweener was not there yet at Initialize.
    if (!m_tweener) m_tweener = object->GetComponentInChildren<engine::UITweener>(true);
    if (!m_tweener) return;
    m_tweener->duration = m_length;
    // Set to the start before it is shown, so no older state appears.
    m_tweener->Sample(0.0f);
    m_tweener->SetEnabled(true);
    m_tweener->gameObject()->SetActive(true);
}

void KyActiveTweenerClip::Exit() {
    if (!m_tweener) return;
    // Forces the final state even if the tween had not quite finished when the clip ended.
    m_tweener->Sample(1.0f);
    m_tweener->SetEnabled(false);
}
