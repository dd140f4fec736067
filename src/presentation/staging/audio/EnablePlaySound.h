#pragma once
// EnablePlaySound: plays one named sound each time its object is enabled,
// from the loaded audio at once, else once the loader has it. With an audio
// manager the sound goes to the group of the current snapshot; without one
// it plays on a short-lived object of its own.
//
// Template field: "soundName".
#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {
class AudioClip;
}

class EnablePlaySound : public engine::Component {
public:
    void Deserialize(const nlohmann::json& fields) override;
    void OnEnable() override;

    std::string m_soundName;

    void PlaySound();
    static void Play(const std::shared_ptr<engine::AudioClip>& clip);
};
