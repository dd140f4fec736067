#pragma once
// KyActorVoice: a hero voice on an audio track. The voice name is built
// from the actor name ("h<id>" a hero, "tm<slot>" a team slot) and the voice
// type ("h{0}_" with the id as three digits, then the type number).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "presentation/staging/cutscenes/KyCutsceneEnums.h"
#include "presentation/staging/cutscenes/KyTimedClip.h"

class KyActorVoice : public KyTimedClip {
public:
    static constexpr const char* HERO_VOICE_FORMAT = "h{0}_";

    KyActorVoice() : KyTimedClip(0.25f) {}
    std::string m_ActorName;
    EActorVoiceType m_ActorVoiceType = eAVT_Random;
    float clipOffset = 0.0f;

    void Deserialize(const nlohmann::json& fields) override;
    void Enter() override;

    // The voice name, or empty when none can be built.
    std::string VoiceName() const;
};
