/*
 * Cross-fades music by swapping two role references, primary and secondary, over two fixed
 * sources. Play puts the new clip on the primary and registers per-frame steps, which move the
 * volumes and remove themselves once their target is reached. Voices follow a separate path:
 * PlayVoice picks a source and starts at full sound volume, and StopVoice only registers a fade.
 * Init must succeed first, since it assigns the roles and the target volumes.
 */
#include "presentation/staging/audio/AudioSourceCrossFaderHandler.h"

#include <utility>

#include "engine/Log.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Format.h"

bool AudioSourceCrossFaderHandler::Init(const std::vector<engine::Ref<engine::AudioSource>>& audioSourceList,
                                        AudioMgr* audioMgr) {
    // The loop ends at the first missing source, and nothing is assigned until the whole list has
    // passed, so a failed Init leaves the handler as it was.
    bool ok = audioMgr && audioSourceList.size() >= 3;
    for (size_t i = 0; ok && i < audioSourceList.size(); ++i) ok = static_cast<bool>(audioSourceList[i]);
    if (!ok) {
        engine::Log::Error("AudioSourceCrossFaderHandler Init failed !!");
        return false;
    }
    m_AudioMgr = engine::Ref<AudioMgr>(audioMgr);
    m_AudioSource = audioSourceList[0];
    m_AudioSource2 = audioSourceList[1];
    m_SoundSource = audioSourceList[2];
    // The volumes must be read before the sources are silenced below, because they become the fade
    // targets. Starting at 0 lets the first music fade in too.
    m_AudioVolume = m_AudioSource->volume();
    m_SoundVolume = m_SoundSource->volume();
    m_PrimaryAudioSource = m_AudioSource;
    m_SecondlyAudioSource = m_AudioSource2;
    m_AudioSource->SetVolume(0.0f);
    m_AudioSource2->SetVolume(0.0f);
    if (audioSourceList.size() > 3) {
        m_VoiceSource = audioSourceList[3];
        m_VoiceSource->SetVolume(0.0f);
    }
    if (audioSourceList.size() > 4) {
        m_VoiceSource2 = audioSourceList[4];
        m_VoiceSource2->SetVolume(0.0f);
    }
    return true;
}

// A missing source counts as not free, so callers never pick it. A source whose clip has ended is
// free even though the clip is still set.
bool AudioSourceCrossFaderHandler::IsFree(const engine::AudioSource* source) {
    return source && (!source->clip() || !source->isPlaying());
}

// The step is a share of the music volume, so a fade takes the same time at any volume: at 0.6 and
// 0.05 s per frame it is 0.6 * 0.05 / 1.5 = 0.02, or 30 frames. When volume or delta time is 0,
// the fixed step keeps a fade moving so that it can still end.
float AudioSourceCrossFaderHandler::MusicTick() const {
    const float tick = m_AudioVolume * DeltaTime() / x_AudioFadeTime;
    return tick > 0.0f ? tick : 0.015f;
}

// Doubling gives the half-second fade: at volume 0.8 and 0.05 s per frame the step is 0.08, so ten
// frames reach silence.
float AudioSourceCrossFaderHandler::VoiceTick() const {
    const float tick = m_SoundVolume * DeltaTime() * 2.0f;
    return tick > 0.0f ? tick : 0.015f;
}

void AudioSourceCrossFaderHandler::Play(const std::shared_ptr<engine::AudioClip>& clip, bool bLoop) {
    if (!m_PrimaryAudioSource || !clip) return;
    if (IsFree(m_PrimaryAudioSource.get())) {
        PrimaryPlay(clip, bLoop);
        return;
    }
    // The primary is not free here, so its clip is set and can be read without a test.
    if (m_PrimaryAudioSource->clip()->name() == clip->name()) return;
    // The secondary may still fade out an older music: it stops where it is.
    if (!IsFree(m_SecondlyAudioSource.get())) m_SecondlyAudioSource->Stop();
    // After the swap the music still playing is the secondary, which FadeOutUpdate lowers. Both
    // steps look up the roles on each frame, so a swap during a fade redirects them. The new
    // primary fades in from whatever volume it had reached.
    std::swap(m_PrimaryAudioSource, m_SecondlyAudioSource);
    PrimaryPlay(clip, bLoop);
    AddStep(&AudioSourceCrossFaderHandler::FadeOutUpdate);
}

void AudioSourceCrossFaderHandler::PrimaryPlay(const std::shared_ptr<engine::AudioClip>& clip, bool bLoop) {
    m_PrimaryAudioSource->SetClip(clip);
    m_PrimaryAudioSource->loop = bLoop;
    m_PrimaryAudioSource->Play();
    AddStep(&AudioSourceCrossFaderHandler::FadeInUpdate);
}

void AudioSourceCrossFaderHandler::FadeInUpdate() {
    engine::AudioSource* primary = m_PrimaryAudioSource.get();
    if (!primary) return;
    if (primary->volume() < m_AudioVolume) ChangeVolume(*primary, MusicTick());
    // Tested again after the change, so the fade can end in the same frame. A last step that
    // overshoots is set back to the exact music volume.
    if (primary->volume() < m_AudioVolume) return;
    primary->SetVolume(m_AudioVolume);
    RemoveStep(&AudioSourceCrossFaderHandler::FadeInUpdate);
}

void AudioSourceCrossFaderHandler::FadeOutUpdate() {
    engine::AudioSource* secondary = m_SecondlyAudioSource.get();
    if (!secondary) return;
    if (secondary->volume() > 0.0f) ChangeVolume(*secondary, -MusicTick());
    if (secondary->volume() > 0.0f) return;
    secondary->SetVolume(0.0f);
    // Clearing the clip as well makes this source free for the next swap.
    StopAndClear(secondary);
    RemoveStep(&AudioSourceCrossFaderHandler::FadeOutUpdate);
}

void AudioSourceCrossFaderHandler::PlayOn(engine::AudioSource& voice, const std::shared_ptr<engine::AudioClip>& clip) {
    voice.SetClip(clip);
    voice.loop = false;
    // Init and a finished voice fade leave the volume at 0, so it is set anew for each voice.
    voice.SetVolume(m_SoundVolume);
    voice.Play();
}

void AudioSourceCrossFaderHandler::PlayVoice(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!m_VoiceSource) {
        engine::Log::Warning("no VoiceSource to Play voice!!");
        return;
    }
    if (!clip) return;
    if (IsFree(m_VoiceSource.get())) {
        PlayOn(*m_VoiceSource, clip);
    } else if (m_VoiceSource2 && IsFree(m_VoiceSource2.get())) {
        PlayOn(*m_VoiceSource2, clip);
    } else {
        engine::Log::Warning(engine::Format("ReUse VoiceSource to Play voice clip {0} old clip is {1}!", clip->name(),
                                            m_VoiceSource->clip() ? m_VoiceSource->clip()->name() : std::string()));
        StopAndClear(m_VoiceSource.get());
        PlayOn(*m_VoiceSource, clip);
    }
    // A voice stop in progress ends where it is.
    RemoveStep(&AudioSourceCrossFaderHandler::VoiceFadeOutUpdate);
}

void AudioSourceCrossFaderHandler::StopVoice() {
    engine::Log::Warning("Stop Voice");
    // Testing the first voice is enough: Init sets the second only along with it.
    if (m_VoiceSource) AddStep(&AudioSourceCrossFaderHandler::VoiceFadeOutUpdate);
}

// Both voices fade together, and a frame that lowered either one returns early. They are stopped
// and cleared together on the first frame that finds both at 0.
void AudioSourceCrossFaderHandler::VoiceFadeOutUpdate() {
    bool lowered = false;
    if (m_VoiceSource && m_VoiceSource->volume() > 0.0f) {
        ChangeVolume(*m_VoiceSource, -VoiceTick());
        lowered = true;
    }
    if (m_VoiceSource2 && m_VoiceSource2->volume() > 0.0f) {
        ChangeVolume(*m_VoiceSource2, -VoiceTick());
        return;
    }
    if (lowered) return;
    for (engine::AudioSource* voice : {m_VoiceSource.get(), m_VoiceSource2.get()}) {
        if (!voice) continue;
        voice->SetVolume(0.0f);
        StopAndClear(voice);
    }
    RemoveStep(&AudioSourceCrossFaderHandler::VoiceFadeOutUpdate);
}

void AudioSourceCrossFaderHandler::ResetPlay() {
    // The two roles cover both music sources, and StopAndClear skips voices the group lacks.
    // Volumes are left as they are.
    for (engine::AudioSource* s : {m_PrimaryAudioSource.get(), m_SecondlyAudioSource.get(), m_AudioSource2.get(),
                                   m_VoiceSource.get(), m_VoiceSource2.get()})
        StopAndClear(s);
}

void AudioSourceCrossFaderHandler::SetAudioVolume(float vol) {
    m_AudioVolume = vol;
    // The primary jumps to the new volume, so a fade-in still running ends at its next step.
    if (m_PrimaryAudioSource) m_PrimaryAudioSource->SetVolume(vol);
}

void AudioSourceCrossFaderHandler::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) {
    if (m_SoundSource) m_SoundSource->PlayOneShot(clip, m_SoundVolume);
}
