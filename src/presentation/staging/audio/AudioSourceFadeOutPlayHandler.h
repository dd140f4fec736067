#pragma once
// AudioSourceFadeOutPlayHandler: a group of two sources, music and sounds. A
// new music fades the old one out over 0.5 s (at full music volume), then
// starts and fades in over 0.5 s. The same clip name changes nothing; while a
// switch runs, a further request only replaces the clip waiting to start, and
// a music volume change waits until the fade-in has ended.
//
// A request that arrives during the fade-in is kept and starts its own switch
// once the fade-in has ended, so the last music asked for is the one that
// plays; asking again for the music that is fading in drops such a request.
#include <memory>

#include "presentation/staging/audio/AudioSourceBase.h"

class AudioSourceFadeOutPlayHandler : public AudioSourceBase {
public:
    static constexpr float FadeTime = 0.5f;

    std::shared_ptr<engine::AudioClip> m_clip;  // the music waiting to start
    bool m_bDoFadeOutUpdate = false;            // a switch (fade-out, then fade-in) runs
    bool m_bAudioVolumeChanged = false;
    float m_AudioVolumeTemp = 0.0f;

    bool Init(const std::vector<engine::Ref<engine::AudioSource>>& audioSourceList, AudioMgr* audioMgr) override;
    void Play(const std::shared_ptr<engine::AudioClip>& clip, bool bLoop) override;
    void SetAudioVolume(float vol) override;
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) override;

private:
    void StartSwitch();
    void FadeOutUpdate();
    void FadeInUpdate();
    bool m_FadingIn = false;
};
