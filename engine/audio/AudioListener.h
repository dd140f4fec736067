#pragma once
// engine::AudioListener: the ears of the scene. The global listener volume
// and pause switch scale everything heard; both reset with the world.
#include "engine/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
