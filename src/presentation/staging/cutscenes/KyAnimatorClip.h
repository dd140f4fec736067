#pragma once
// KyAnimatorClip: puts the group's actor into an animation state on enter
// (with the clip's animator speed) and into another on exit (only when the
// clip has a length).
#include <nlohmann/json_fwd.hpp>

#include "engine/Ref.h"
#include "presentation/actors/IActorAnimState.h"
#include "presentation/staging/cutscenes/KyCutsceneEnums.h"
#include "presentation/staging/cutscenes/KyTimedClip.h"

namespace engine {
class Animator;
}

class KyAnimatorClip : public KyTimedClip {
public:
    EKyAnimatorState m_actorInState = EKyAnimatorState::Stand;
    EKyAnimatorState m_actorOutState = EKyAnimatorState::Stand;
    float m_animatorPlaySpeed = 1.0f;

    bool NeedsActor() const override { return true; }
    void Deserialize(const nlohmann::json& fields) override;
    void Enter() override;
    void Exit() override;

    // The actor state of the clip's state (the character model, tagged
    // "Player", stands for Idle and walks for Move).
    static IActorAnimState Convert(EKyAnimatorState state, bool isPlayer);

private:
    engine::Ref<engine::Animator> m_animator;
};
