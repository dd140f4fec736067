#pragma once
// KyAudioClip: a sound effect or cutscene music on an audio track, with an
// optional subtitle line and a looping sound effect started again at each
// whole multiple of its sound's length.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Color.h"
#include "presentation/staging/cutscenes/KyCutsceneEnums.h"
#include "presentation/staging/cutscenes/KyTimedClip.h"

namespace engine {
class AudioClip;
}

class KyAudioClip : public KyTimedClip {
public:
    KyAudioClip() : KyTimedClip(0.25f) {}
    std::string m_audioName;
    std::shared_ptr<engine::AudioClip> m_audioClip;
    bool m_loop = false;
    EKySoundType m_soundType = eKyST_SoundEffect;
    float clipOffset = 0.0f;
    std::string subtitlesText;
    engine::Color subtitlesColor = engine::Color::white();

    void Deserialize(const nlohmann::json& fields) override;
    void Enter() override;
    void Update(float time, float previousTime) override;
};
