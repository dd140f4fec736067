#pragma once
// AudioSourceBase: drives one group of audio sources under the audio manager:
// how new music replaces the music that plays, how sounds and voices play and
// at which volume. The manager picks the kind by the number of sources in the
// group (AudioMgr::PickSourceHandler):
//   1 source    AudioSourceBaseHandler         cut to the new clip; sounds share the music source
//   2 sources   AudioSourceFadeOutPlayHandler  0.5 s fade out, then the new clip fades in
//   3-5         AudioSourceCrossFaderHandler   1.5 s cross-fade on two music sources; voices
// Fades are per-frame steps registered with the manager's updater list and
// removed when done. Volumes are linear factors 0..1.
//
// This class is also the base handler: music and sounds on the first source,
// no voices.
#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
class AudioMgr;

class AudioSourceBase {
public:
    virtual ~AudioSourceBase() = default;

    engine::Ref<AudioMgr> m_AudioMgr;
    engine::Ref<engine::AudioSource> m_AudioSource;   // music (music A of the cross-fader)
    engine::Ref<engine::AudioSource> m_SoundSource;   // one-shot sounds
    engine::Ref<engine::AudioSource> m_VoiceSource;   // voice 1 (cross-fader only)
    engine::Ref<engine::AudioSource> m_VoiceSource2;  // voice 2 (cross-fader only)
    float m_AudioVolume = 1.0f;
    float m_SoundVolume = 1.0f;
    bool m_bLoop = false;

    // The name of the music source's object.
    std::string Name() const;

    virtual bool Init(const std::vector<engine::Ref<engine::AudioSource>>& audioSourceList, AudioMgr* audioMgr);
    virtual void ResetPlay();
    virtual void Play(const std::shared_ptr<engine::AudioClip>& clip, bool bLoop);
    virtual void PlayVoice(const std::shared_ptr<engine::AudioClip>& clip);
    virtual void StopVoice();
    virtual void SetAudioVolume(float vol);
    virtual void SetSoundVolume(float vol);
    virtual void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip);

    // Sound volume over music volume (0 when the music volume is 0): a sound
    // on the music source at this scale is heard at the sound volume.
    float SoundScale() const;

protected:
    // Registers or removes a per-frame step of this handler with the manager.
    template <class T>
    void AddStep(void (T::*step)());
    template <class T>
    void RemoveStep(void (T::*step)());
    // The frame's delta time.
    static float DeltaTime();
    // Lowers or raises a source's volume by amount, kept within 0..1.
    static void ChangeVolume(engine::AudioSource& source, float amount);
    // Stops a source and clears its clip.
    static void StopAndClear(engine::AudioSource* source);
};

// A group of one audio source: the base behaviour.
class AudioSourceBaseHandler : public AudioSourceBase {};

#include "presentation/staging/audio/AudioMgr.h"

template <class T>
void AudioSourceBase::AddStep(void (T::*step)()) {
    if (m_AudioMgr) m_AudioMgr->AddAudioUpdater(AudioMgr::UpdateEventHandler(static_cast<T*>(this), step));
}

template <class T>
void AudioSourceBase::RemoveStep(void (T::*step)()) {
    if (m_AudioMgr) m_AudioMgr->RemoveAudioUpdater(AudioMgr::UpdateEventHandler(static_cast<T*>(this), step));
}
