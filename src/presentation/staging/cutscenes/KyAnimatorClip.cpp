/*
 * Drives an actor's animation through its IActor component and the Animator found on it or below
 * it. Enter caches that animator, gives it the clip's speed and switches to the in state; Exit
 * sets the speed to 1 and switches to the out state. Both pass the authored state through Convert,
 * with the "Player" tag deciding how Idle and Move are read. An object without an IActor is left
 * alone.
 */
#include "presentation/staging/cutscenes/KyAnimatorClip.h"

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "presentation/actors/IActor.h"

namespace {

// The object's own animator wins over one on a child; a null object gives an empty reference.
engine::Ref<engine::Animator> FindAnimator(engine::SceneObject* object) {
    if (object == nullptr) return {};
    if (engine::Ref<engine::Animator> own = object->GetComponent<engine::Animator>()) return own;
    return object->GetComponentInChildren<engine::Animator>(true);
}

}  // namespace

void KyAnimatorClip::Deserialize(const nlohmann::json& f) {
    ReadTimes(f);
    m_actorInState = static_cast<EKyAnimatorState>(f.value("m_actorInState", static_cast<int>(m_actorInState)));
    m_actorOutState = static_cast<EKyAnimatorState>(f.value("m_actorOutState", static_cast<int>(m_actorOutState)));
    m_animatorPlaySpeed = f.value("m_animatorPlaySpeed", m_animatorPlaySpeed);
}

IActorAnimState KyAnimatorClip::Convert(EKyAnimatorState state, bool isPlayer) {
    using S = EKyAnimatorState;
    using A = IActorAnimState;
    // These two tests come before the number cast below, which would otherwise catch Idle (1) and
    // Move (5) for the player too.
    if (isPlayer && state == S::Idle) return A::Stand;
    if (isPlayer && state == S::Move) return A::Walk;
    const int v = static_cast<int>(state);
    if (v <= static_cast<int>(S::Society06)) return static_cast<A>(v);  // Stand .. Society06 share their numbers
    // The second Society block is shifted as a whole: Society09 is 23, 2 past Society07 (21), so
    // it becomes A::Society07 + 2. Both enums must keep this block in the same unbroken order.
    if (state >= S::Society07 && state <= S::Society26)
        return static_cast<A>(static_cast<int>(A::Society07) + (v - static_cast<int>(S::Society07)));
    switch (state) {
        case S::Condition: return A::Condition;
        case S::Trigger: return A::Trigger;
        case S::Shoot1: return A::Shoot1;
        case S::Shoot2: return A::Shoot2;
        case S::Shoot51: return A::Shoot51;
        case S::Magic01: return A::Magic01;
        case S::Shoot3: return A::Shoot3;
        case S::Shoot4: return A::Shoot4;
        case S::Condition02: return A::Condition02;
        // None, and a number that matches no case, end up here.
        default: return A::None;
    }
}

void KyAnimatorClip::Enter() {
    engine::SceneObject* object = actor();
    engine::Ref<IActor> game = object != nullptr ? object->GetComponent<IActor>() : engine::Ref<IActor>();
    if (!game) return;
    if (!m_animator) m_animator = FindAnimator(object);
    if (m_animator) m_animator->speed = m_animatorPlaySpeed;
    game->SwitchAnState(Convert(m_actorInState, object->CompareTag("Player")), false);
    // Steps the animator by the last frame's time right after the switch, when the new speed is
    // already set.
    if (m_animator && cutscene() != nullptr) m_animator->Update(cutscene()->lastDeltaTime());
}

void KyAnimatorClip::Exit() {
    // A clip without length leaves its in state and speed in place.
    if (m_length <= 0.0f) return;
    engine::SceneObject* object = actor();
    engine::Ref<IActor> game = object != nullptr ? object->GetComponent<IActor>() : engine::Ref<IActor>();
    if (!game) return;
    if (m_animator) m_animator->speed = 1.0f;
    game->SwitchAnState(Convert(m_actorOutState, object->CompareTag("Player")), false);
}
