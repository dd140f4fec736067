#pragma once
// AudioSourceCrossFaderHandler: a group of three to five sources: music A,
// music B, sounds, and up to two voices. Music changes cross-fade over 1.5 s
// (at full music volume) between the two music sources: the primary fades in
// while the secondary fades out. The same clip name changes nothing; a third
// music during a cross-fade stops the source still fading out and reuses it.
// Voices play on the first free voice source (the first one is taken over
// when both are busy) and fade out over 0.5 s when stopped.
#include "presentation/staging/audio/AudioSourceBase.h"

class AudioSourceCrossFaderHandler : public AudioSourceBase {
public:
    static constexpr float x_AudioFadeTime = 1.5f;
    static constexpr float x_VoiceFadeTime = 0.5f;

    engine::Ref<engine::AudioSource> m_AudioSource2;         // music B
    engine::Ref<engine::AudioSource> m_PrimaryAudioSource;   // plays or fades in
    engine::Ref<engine::AudioSource> m_SecondlyAudioSource;  // fades out

    bool Init(const std::vector<engine::Ref<engine::AudioSource>>& audioSourceList, AudioMgr* audioMgr) override;
    void ResetPlay() override;
    void Play(const std::shared_ptr<engine::AudioClip>& clip, bool bLoop) override;
    void PlayVoice(const std::shared_ptr<engine::AudioClip>& clip) override;
    void StopVoice() override;
    void SetAudioVolume(float vol) override;
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) override;

private:
    static bool IsFree(const engine::AudioSource* source);
    float MusicTick() const;
    float VoiceTick() const;
    void PrimaryPlay(const std::shared_ptr<engine::AudioClip>& clip, bool bLoop);
    void PlayOn(engine::AudioSource& voice, const std::shared_ptr<engine::AudioClip>& clip);
    void FadeInUpdate();
    void FadeOutUpdate();
    void VoiceFadeOutUpdate();
};
