#pragma once
// What the battle engine asks of a combatant's battle actor (TrunBattleActor
// of the battle view): its binding, its stand and exit points, its timed
// moves, its animation state and visibility. Implemented by a component of the
// battle view; the engine holds an actor only for the current call and finds
// it again by the combatant's uid.
//
// The actor calls its combatant's StartTurn and EndTurn, adds to its shown
// damage as hits are shown, and at the end of its death animation raises
// "EVENT_BATTLE_DEAD" with itself (its component).
#include <string>
#include <string_view>

#include "battle/rules/ITurnBattleViewer.h"
#include "battle/rules/STurnDamageData.h"
#include "data/tables/EBattleTeamType.h"
#include "engine/Quaternion.h"
#include "presentation/actors/IActorAnimState.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace TzTurnBattle {

class BattleAttrData;

class IBattleActor : public ITrunBattleActor {
public:
    // The component the actor is; the value of its "EVENT_BATTLE_DEAD" and of
    // its hits' AttackDamgeData.
    virtual engine::Component* ActorComponent() = 0;
    virtual std::string_view Name() = 0;

    virtual BattleAttrData* AttrData() = 0;
    virtual void SetAttrData(BattleAttrData* attr) = 0;
    virtual EBattleTeamType TeamType() = 0;
    virtual void SetTeamType(EBattleTeamType team) = 0;
    // 1 faces the away side (home actors), 0 the home side.
    virtual void SetForward(int forward) = 0;

    virtual IActorAnimState NowState() = 0;
    virtual void SetNowState(IActorAnimState state) = 0;
    // The animation state of the buff action that plays; None for none.
    virtual IActorAnimState BuffAction() = 0;
    // Puts the actor into an animation state (refused while dead, and while a
    // buff action plays unless it is a condition or death state).
    virtual void SwitchAnState(IActorAnimState state) = 0;
    // Interrupts the model's animator (a skipped unique skill's clip).
    virtual void AnimatorInterrupt() {}
    // The model animates also off screen.
    virtual void SetAnimateAlways() = 0;
    // Whether the actor has its model, and the model's dummy point of a name
    // (none without a model or such a point).
    virtual bool HasModel() { return false; }
    virtual engine::Transform* GetDummyByName(std::string_view name) {
        (void)name;
        return nullptr;
    }
    // Lets the model's slow-motion animation event slow the battle time.
    virtual void SetSlowMotion(bool on) { (void)on; }

    virtual void SetStandDummy(engine::Transform* point) = 0;
    virtual void SetExitDummy(engine::Transform* point) = 0;
    virtual void SetSourceRot(const engine::Quaternion& rotation) = 0;
    virtual void ResumeToSourceRot() = 0;
    // Start a timed move to the stand or exit point; false when there is no
    // point or it lies 0.6 or nearer.
    virtual bool MoveToStandPos() = 0;
    virtual bool MoveToExitPos() = 0;
    // Advances the timed move; true while moving.
    virtual bool UpdateMove(float deltaTime) = 0;
    virtual void SwitchMoveSpeed(bool isEnter) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void RemoveAllEffect() = 0;
    // The actor's physics body: kinematic (hits do not push it) or dynamic
    // (hits can push it), and whether it rests (kinematic, or moving at 0.01
    // or slower). An actor without a body rests.
    virtual void SetForceKinematic() {}
    virtual void SetForceDyna() {}
    virtual bool IsRigidBodyStop() { return true; }

    // Shows one hit share (percent) of an attack's record on this, the
    // target's, actor (its part of the amount, the push, the overhead bar);
    // the text of the amount shown, which a unique skill adds up.
    virtual std::string DoHurt(bool finalAttack, bool hasForce, int damgePer, const STurnDamageData& damage,
                               bool hideHID) {
        (void)finalAttack, (void)hasForce, (void)damgePer, (void)damage, (void)hideHID;
        return {};
    }
    // The target's and the attacker's own reactions to a hit share.
    virtual void DoSpecialDeferDamgeAction(int damgePer, const STurnDamageData& damage) {
        (void)damgePer, (void)damage;
    }
    virtual void DoSpecialAttackDamgeAction(int damgePer) { (void)damgePer; }
    // The point an attacker walks to when it attacks this actor; none.
    virtual engine::Transform* AttackDummy() { return nullptr; }
    // Starts a timed move to a point (UpdateMove advances it); false when
    // there is no point.
    virtual bool MoveToDummy(engine::Transform* dummy) {
        (void)dummy;
        return false;
    }
};

}  // namespace TzTurnBattle
