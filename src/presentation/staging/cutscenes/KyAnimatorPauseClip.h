/*
 * Declares a clip that needs an actor and keeps its animator reference between enter and exit, so
 * both act on the same component.
 */
#pragma once
// KyAnimatorPauseClip: holds the actor's animator while it lasts.
#include <nlohmann/json_fwd.hpp>

#include "engine/Ref.h"
#include "presentation/staging/cutscenes/KyTimedClip.h"

namespace engine {
class Animator;
}

class KyAnimatorPauseClip : public KyTimedClip {
public:
    bool NeedsActor() const override { return true; }
    void Deserialize(const nlohmann::json& fields) override;
    void Enter() override;
    void Exit() override;

private:
    engine::Ref<engine::Animator> m_animator;
};
