/*
 * Implements the one-source behaviour and the helpers its subclasses share. Init takes the first
 * source for both music and sounds and reads both volumes from it. Play then replaces the clip at
 * once, while PlayOneShot scales sounds against the music volume.
 */
#include "presentation/staging/audio/AudioSourceBase.h"

#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"

std::string AudioSourceBase::Name() const {
    return m_AudioSource ? m_AudioSource->gameObject()->name() : std::string();
}

float AudioSourceBase::DeltaTime() { return engine::Time::deltaTime(); }

void AudioSourceBase::ChangeVolume(engine::AudioSource& source, float amount) {
    source.SetVolume(engine::Mathf::Clamp01(source.volume() + amount));
}

void AudioSourceBase::StopAndClear(engine::AudioSource* source) {
    if (!source) return;
    source->Stop();
    source->SetClip(nullptr);
}

bool AudioSourceBase::Init(const std::vector<engine::Ref<engine::AudioSource>>& audioSourceList, AudioMgr* audioMgr) {
    if (audioSourceList.empty() || !audioSourceList.front() || !audioMgr) return false;
    m_AudioMgr = engine::Ref<AudioMgr>(audioMgr);
    m_AudioSource = audioSourceList.front();
    // Both roles share one source here, so ResetPlay stops it twice; a subclass that inherits
    // ResetPlay may hold two.
    m_SoundSource = audioSourceList.front();
    m_AudioVolume = m_AudioSource->volume();
    m_SoundVolume = m_AudioSource->volume();
    return true;
}

void AudioSourceBase::ResetPlay() {
    StopAndClear(m_AudioSource.get());
    if (m_SoundSource) m_SoundSource->Stop();
}

void AudioSourceBase::Play(const std::shared_ptr<engine::AudioClip>& clip, bool bLoop) {
    if (!m_AudioSource) return;
    m_AudioSource->SetClip(clip);
    m_AudioSource->loop = bLoop;
    m_AudioSource->Play();
}

void AudioSourceBase::PlayVoice(const std::shared_ptr<engine::AudioClip>&) { engine::Log::Warning("PlayVoice Empty!"); }

void AudioSourceBase::StopVoice() { engine::Log::Warning("StopVoice Empty!"); }

void AudioSourceBase::SetAudioVolume(float vol) {
    m_AudioVolume = vol;
    if (m_AudioSource) m_AudioSource->SetVolume(vol);
}

// Only stored: the next PlayOneShot picks it up through SoundScale.
void AudioSourceBase::SetSoundVolume(float vol) { m_SoundVolume = vol; }

void AudioSourceBase::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) {
    if (m_SoundSource) m_SoundSource->PlayOneShot(clip, SoundScale());
}

// With sound 0.4 and music 0.8 the scale is 0.5, and 0.8 * 0.5 gives 0.4 again. The test for zero
// avoids dividing by a silent music volume.
float AudioSourceBase::SoundScale() const { return m_AudioVolume > 0.0f ? m_SoundVolume / m_AudioVolume : 0.0f; }
