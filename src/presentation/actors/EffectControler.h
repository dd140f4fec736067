#pragma once
// The small components effect assets carry.
//
// EffectControler plays a timed sequence when its object is first made: one
// entry (GenEffectData: a delay and an object template) after another, each
// copied under the component's node after its delay (the list is expected in
// ascending delay order; an entry without template is skipped). A pooled
// copy that is handed out again does not play it again.
//
// ParticleAutoDestruction destroys its object once the particle system on
// it has played its duration, unless that system loops (or there is none).
//
// Template fields: EffectControler "m_EffectGenList": [{"m_TimeSec",
// "m_EffectList": object template}, ...].
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
}

struct GenEffectData {
    float m_TimeSec = 0.0f;
    std::shared_ptr<const nlohmann::json> m_EffectList;
};

class EffectControler : public engine::Component {
public:
    EffectControler();
    std::vector<GenEffectData> m_EffectGenList;
    int m_nowIndex = 0;

    void Awake() override;
    void GenEffect();
    void Deserialize(const nlohmann::json& fields) override;
};

class ParticleAutoDestruction : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> thisparticleSystem;
    void Start() override;
};
