/*
 * Switches the actor's animator off on enter and on again on exit. The animator is looked up once
 * and kept, so a later enter uses the same one.
 */
#include "presentation/staging/cutscenes/KyAnimatorPauseClip.h"

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

void KyAnimatorPauseClip::Deserialize(const nlohmann::json& f) {
    ReadTimes(f);
}

void KyAnimatorPauseClip::Enter() {
    if (!m_animator && actor() != nullptr) m_animator = actor()->GetComponentInChildren<engine::Animator>(true);
    if (m_animator) m_animator->SetEnabled(false);
}

void KyAnimatorPauseClip::Exit() {
    // Works on the animator Enter stored, so an exit without one does nothing.
    if (m_animator) m_animator->SetEnabled(true);
}
