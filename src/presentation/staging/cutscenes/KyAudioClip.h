#pragma once
// KyAudioClip: a sound effect or cutscene music on an audio track, with an
// optional subtitle line and a looping sound effect started again at each
// whole multiple of its sound's length.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/cutscene/Cutscene.h"
#include "engine/ui/Color.h"
#include "presentation/staging/cutscenes/KyCutsceneEnums.h"

namespace engine {
class AudioClip;
}

class KyAudioClip : public engine::CutsceneClip {
public:
    float m_length = 1.0f;
    float m_blendIn = 0.25f;
    float m_blendOut = 0.25f;
    std::string m_audioName;
    std::shared_ptr<engine::AudioClip> m_audioClip;
    bool m_loop = false;
    EKySoundType m_soundType = eKyST_SoundEffect;
    float clipOffset = 0.0f;
    std::string subtitlesText;
    engine::Color subtitlesColor = engine::Color::white();

    float length() const override { return m_length; }
    float blendIn() const override { return m_blendIn; }
    float blendOut() const override { return m_blendOut; }
    void Deserialize(const nlohmann::json& fields) override;
    void Enter() override;
    void Update(float time, float previousTime) override;
};
