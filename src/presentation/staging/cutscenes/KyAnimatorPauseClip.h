#pragma once
// KyAnimatorPauseClip: holds the actor's animator while it lasts.
#include <nlohmann/json_fwd.hpp>

#include "engine/Ref.h"
#include "engine/cutscene/Cutscene.h"

namespace engine {
class Animator;
}

class KyAnimatorPauseClip : public engine::CutsceneClip {
public:
    float m_length = 1.0f;
    float m_blendIn = 0.2f;
    float m_blendOut = 0.2f;

    float length() const override { return m_length; }
    float blendIn() const override { return m_blendIn; }
    float blendOut() const override { return m_blendOut; }
    bool NeedsActor() const override { return true; }
    void Deserialize(const nlohmann::json& fields) override;
    void Enter() override;
    void Exit() override;

private:
    engine::Ref<engine::Animator> m_animator;
};
