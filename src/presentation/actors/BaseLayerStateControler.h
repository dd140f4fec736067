#pragma once
// The animator state behaviours of the character models.
//
// BaseLayerStateControler reports entering and leaving the base layer's
// action states, and MoveLayerStateControler the move layer's "move" state,
// as an IActorAnimState to their receiver (none until SetReciver: then
// nothing is reported). States are told apart by the hash of their full path
// ("Base Layer.attack01"); "battle01" reports Idle while the animator's
// "Battle" is 0.5 or more, else Stand, and "move" Move, else Walk; a state
// of no known path reports nothing. A state is worked out again when it is
// left ("Battle" may have changed meanwhile).
//
// AnimatorBehaviour keeps looping actions going (with "Loop" set, entering
// its state fires "Trigger" again) and otherwise sets "Battle" from the
// entered state's tag: 1 for "battle", 0 for any other tag, untouched when
// untagged.
#include "engine/animation/Animator.h"
#include "presentation/actors/IActorAnimState.h"
#include "engine/Ref.h"

class IStateReciver;

// What the two controllers share: the receiver and the last state entered.
class LayerStateControler : public engine::StateMachineBehaviour {
public:
    void SetReciver(IStateReciver* stateReciver, engine::Ref<engine::Object> owner);
    void clearReciver();
    virtual IActorAnimState GetAnimationState(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) = 0;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    IActorAnimState m_ActorAnimState = IActorAnimState::None;

protected:
    IStateReciver* Reciver() const;

private:
    IStateReciver* m_StateReciver = nullptr;
    engine::Ref<engine::Object> m_ReciverOwner;  // the receiver is alive while this is
};

class BaseLayerStateControler : public LayerStateControler {
public:
    static int State_Battle01();
    IActorAnimState GetAnimationState(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};

class MoveLayerStateControler : public LayerStateControler {
public:
    static int Move_State();
    IActorAnimState GetAnimationState(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};

class AnimatorBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

// Enters the three behaviour types for animator assets (once).
void RegisterActorStateBehaviours();
