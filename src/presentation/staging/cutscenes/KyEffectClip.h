#pragma once
// KyEffectClip: an effect through the effect manager on the actor (or on one
// of its model's dummy points) while the clip lasts.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Vector3.h"
#include "engine/cutscene/Cutscene.h"
#include "presentation/staging/cutscenes/KyCutsceneEnums.h"

class KyEffectClip : public engine::CutsceneClip {
public:
    float m_length = 1.0f;
    float m_blendIn = 0.2f;
    float m_blendOut = 0.2f;
    std::string m_effectName;
    EActorPart m_effectAtActorPart = eAP_None;
    engine::Vector3 m_effectSize;
    engine::Vector3 m_effectRotation;
    bool m_isLoop = false;

    float length() const override { return m_length; }
    float blendIn() const override { return m_blendIn; }
    float blendOut() const override { return m_blendOut; }
    bool NeedsActor() const override { return true; }
    void Deserialize(const nlohmann::json& fields) override;
    void Enter() override;
    void Exit() override;
    void Reverse() override { RemoveEffect(); }
    void RootDisabled() override { RemoveEffect(); }

    int EffectInstanceID() const { return m_effectInstanceID; }

private:
    void RemoveEffect();
    int m_effectInstanceID = 0;
};
