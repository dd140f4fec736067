#pragma once
// One timed entry of a sound sequence: a clip played as a one-shot sound or
// as a voice, a number of seconds after the sequence starts.
#include <cstdint>
#include <memory>

#include "engine/EnumNames.h"

namespace engine {
class AudioClip;
}

TZ_ENUM(EAudioPlayDataType, std::int32_t,
        (eAD_Sound, 0),
        (eAD_Voice, 1))

struct AudioPlayData {
    float m_PlayTimer = 0.0f;
    std::shared_ptr<engine::AudioClip> m_PlayAudioClip;
    EAudioPlayDataType m_PlayType = eAD_Sound;
};
