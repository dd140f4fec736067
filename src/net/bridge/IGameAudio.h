#pragma once
// What the return to login asks of the audio manager, reached through
// Service<IGameAudio>. Unwired: there is no audio manager, nothing plays.
#include <string_view>

class IGameAudio {
public:
    static constexpr std::string_view kProvider = "AudioMgr, the audio manager (src/presentation/staging)";
    virtual ~IGameAudio() = default;

    // When the audio manager (the object "AudioMgr") exists, starts the login
    // music (Util.PlayLoginBgm: the UI music "bgm_001").
    virtual void PlayLoginBgm() {}
};
