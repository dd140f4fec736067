/*
 * Switches music on a single source by fading it out, changing the clip at silence and fading back
 * in. Play stores the request in m_clip, StartSwitch registers the fade-out step, and that step
 * hands over to the fade-in. m_bDoFadeOutUpdate stays set through both halves, so requests and
 * volume changes made meanwhile are held back instead of disturbing the fade.
 */
#include "presentation/staging/audio/AudioSourceFadeOutPlayHandler.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"

bool AudioSourceFadeOutPlayHandler::Init(const std::vector<engine::Ref<engine::AudioSource>>& audioSourceList,
                                         AudioMgr* audioMgr) {
    if (audioSourceList.empty() || !audioSourceList.front() || !audioMgr) return false;
    m_AudioMgr = engine::Ref<AudioMgr>(audioMgr);
    m_AudioSource = audioSourceList.front();
    // Without a usable second source, sounds share the music source.
    m_SoundSource = audioSourceList.size() > 1 && audioSourceList[1] ? audioSourceList[1] : audioSourceList.front();
    m_AudioVolume = m_AudioSource->volume();
    m_SoundVolume = m_SoundSource->volume();
    return true;
}

void AudioSourceFadeOutPlayHandler::Play(const std::shared_ptr<engine::AudioClip>& clip, bool bLoop) {
    if (!m_AudioSource || !clip) return;
    const std::shared_ptr<engine::AudioClip>& playing = m_AudioSource->clip();
    // With no clip on the source there is nothing to fade, so the music starts at the source's
    // current volume.
    if (!playing) {
        m_AudioSource->SetClip(clip);
        m_AudioSource->loop = bLoop;
        m_AudioSource->Play();
        return;
    }
    if (playing->name() == clip->name()) {
        // The music asked for is the one fading in: a request waiting behind it is dropped.
        if (m_FadingIn) m_clip = nullptr;
        return;
    }
    m_clip = clip;
    m_bLoop = bLoop;
    // A running switch needs no second start: it reads m_clip when it reaches silence, or checks
    // it when the fade-in ends.
    if (!m_bDoFadeOutUpdate) StartSwitch();
}

void AudioSourceFadeOutPlayHandler::StartSwitch() {
    m_bDoFadeOutUpdate = true;
    m_FadingIn = false;
    AddStep(&AudioSourceFadeOutPlayHandler::FadeOutUpdate);
}

void AudioSourceFadeOutPlayHandler::FadeOutUpdate() {
    if (!m_AudioSource) return;
    // At music volume 0.8 and 0.05 s per frame this takes off 0.08, so silence comes after ten
    // frames.
    if (m_AudioSource->volume() > 0.0f) ChangeVolume(*m_AudioSource, -m_AudioVolume * DeltaTime() * 2.0f);
    if (m_AudioSource->volume() > 0.0f) return;
    m_AudioSource->SetClip(m_clip);
    m_AudioSource->loop = m_bLoop;
    m_AudioSource->Play();
    // Emptied so that a clip found here at the end of the fade-in must be a newer request.
    m_clip = nullptr;
    RemoveStep(&AudioSourceFadeOutPlayHandler::FadeOutUpdate);
    m_FadingIn = true;
    AddStep(&AudioSourceFadeOutPlayHandler::FadeInUpdate);
}

void AudioSourceFadeOutPlayHandler::FadeInUpdate() {
    if (!m_AudioSource) return;
    if (m_AudioSource->volume() < m_AudioVolume) ChangeVolume(*m_AudioSource, m_AudioVolume * DeltaTime() * 2.0f);
    if (m_AudioSource->volume() < m_AudioVolume) return;
    m_AudioSource->SetVolume(m_AudioVolume);
    RemoveStep(&AudioSourceFadeOutPlayHandler::FadeInUpdate);
    // This flag must be cleared before SetAudioVolume is called below, or the held volume would
    // only be stored again.
    m_bDoFadeOutUpdate = false;
    m_FadingIn = false;
    if (m_bAudioVolumeChanged) {
        m_bAudioVolumeChanged = false;
        SetAudioVolume(m_AudioVolumeTemp);
    }
    // A music asked for during the fade-in gets its own switch now.
    if (m_clip && m_AudioSource->clip() && m_clip->name() != m_AudioSource->clip()->name()) StartSwitch();
    else m_clip = nullptr;
}

void AudioSourceFadeOutPlayHandler::SetAudioVolume(float vol) {
    m_AudioVolumeTemp = vol;
    // Both fades use m_AudioVolume as their rate, and the fade-in as its target, so it stays fixed
    // during a switch. Of several changes the last one wins.
    if (m_bDoFadeOutUpdate) {
        m_bAudioVolumeChanged = true;
        return;
    }
    m_AudioVolume = vol;
    if (m_AudioSource) m_AudioSource->SetVolume(vol);
}

void AudioSourceFadeOutPlayHandler::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) {
    if (m_SoundSource) m_SoundSource->PlayOneShot(clip, m_SoundVolume);
}
