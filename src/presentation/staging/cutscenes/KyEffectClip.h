#pragma once
// KyEffectClip: an effect through the effect manager on the actor (or on one
// of its model's dummy points) while the clip lasts.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Vector3.h"
#include "presentation/staging/cutscenes/KyCutsceneEnums.h"
#include "presentation/staging/cutscenes/KyTimedClip.h"

class KyEffectClip : public KyTimedClip {
public:
    std::string m_effectName;
    EActorPart m_effectAtActorPart = eAP_None;
    engine::Vector3 m_effectSize;
    engine::Vector3 m_effectRotation;
    bool m_isLoop = false;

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
