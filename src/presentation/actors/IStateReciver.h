#pragma once
// IStateReciver: where the animator layer controllers report the states a
// model's animator enters and leaves (the model's ActorModelData).
#include "presentation/actors/IActorAnimState.h"

namespace engine {
class StateMachineBehaviour;
}

class IStateReciver {
public:
    virtual ~IStateReciver() = default;
    // The controller whose reports currently reach the actor.
    virtual engine::StateMachineBehaviour* GetNowMachineBehaviour() = 0;
    virtual void Enter(engine::StateMachineBehaviour* controller, IActorAnimState state) = 0;
    virtual void Exit(engine::StateMachineBehaviour* controller, IActorAnimState state) = 0;
    virtual void Execute(engine::StateMachineBehaviour* controller, IActorAnimState state) = 0;
};
