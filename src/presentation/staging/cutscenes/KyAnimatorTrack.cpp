/*
 * Checks that the group's actor has an animator and mutes the model's animation events while the
 * track is active. Enter and Exit share SetEventForwarding, which flips a flag on the actor's
 * ActorModelData.
 */
#include "presentation/staging/cutscenes/KyAnimatorTrack.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "core/UtilText.h"
#include "engine/text/Format.h"
#include "presentation/actors/ActorModelData.h"

// Looks on the actor first, then below it. A missing actor and a missing animator both end in the
// logged error and false; the name is then empty for a missing actor.
bool KyAnimatorTrack::Initialize() {
    engine::SceneObject* object = actor();
    if (object != nullptr) {
        m_animator = object->GetComponent<engine::Animator>();
        if (!m_animator) m_animator = object->GetComponentInChildren<engine::Animator>(true);
    }
    if (m_animator) return true;
    engine::Log::Error(engine::Format("{0} Actor({1}) does not contain an animator!!", Util::ColorRed("Error!!"),
                                      Util::ColorRed(object != nullptr ? object->name() : std::string())));
    return false;
}

// Looks the model up on each call, so nothing goes stale if it is swapped between enter and exit;
// without a model it does nothing.
void KyAnimatorTrack::SetEventForwarding(bool on) {
    engine::SceneObject* object = actor();
    if (object == nullptr) return;
    if (engine::Ref<ActorModelData> model = object->GetComponentInChildren<ActorModelData>(true))
        model->m_enableEventTriggerFunc = on;
}

void KyAnimatorTrack::Enter() { SetEventForwarding(false); }
void KyAnimatorTrack::Exit() { SetEventForwarding(true); }
