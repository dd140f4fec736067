/*
 * Keeps a source's playback as flags, a clock and a list of one-shots, and reports changes as
 * events through Audio::Record. Play and PlayDelayed both lead to StartNow, either at once or
 * later from StepAudio, which moves the clock, wraps loops and ends clips. Stop, OnDisable and
 * SetClip share StopPlayback, which clears the playback state. Pausing only freezes StepAudio, so
 * a paused source still counts as playing.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

// Members left out of this list take their in-class defaults, so a new setting has to be added
// here or copies lose it.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      m_Clip(other.m_Clip),
      m_Output(other.m_Output),
      m_Volume(other.m_Volume) {}

void AudioSource::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("volume"); it != fields.end() && it->is_number()) SetVolume(it->get<float>());
    if (auto it = fields.find("loop"); it != fields.end() && it->is_boolean()) loop = it->get<bool>();
    if (auto it = fields.find("mute"); it != fields.end() && it->is_boolean()) mute = it->get<bool>();
    if (auto it = fields.find("playOnAwake"); it != fields.end() && it->is_boolean()) playOnAwake = it->get<bool>();
    // This block stays last because a missing mixer returns early, and fields read after it would
    // then be skipped.
    if (auto it = fields.find("output"); it != fields.end() && it->is_object()) {
        const std::string mixerName = it->value("mixer", std::string());
        const std::string groupPath = it->value("group", std::string());
        std::shared_ptr<AudioMixer> mixer = AudioMixer::Find(mixerName);
        if (!mixer) {
            Log::Error("AudioSource: mixer \"" + mixerName + "\" is not loaded");
            return;
        }
        m_Output = mixer->FindGroup(groupPath);
        if (!m_Output) Log::Error("AudioSource: mixer \"" + mixerName + "\" has no group \"" + groupPath + "\"");
    }
}

void AudioSource::Awake() {
    if (playOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() { StopPlayback(true); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_Clip) return;
    // Stops before the swap so that the Stop event carries the old clip's name.
    StopPlayback(true);
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { m_Volume = Mathf::Clamp01(volume); }

std::string AudioSource::ClipName() const { return m_Clip ? m_Clip->name() : std::string(); }

float AudioSource::HeardVolume(float scale) const {
    if (mute || AudioListener::pause()) return 0.0f;
    // The factors multiply: volume 0.5, scale 1, listener 0.8 and a group at 0.5 give 0.2.
    float v = m_Volume * scale * AudioListener::volume();
    if (m_Output) v *= m_Output->EffectiveVolume();
    return v;
}

void AudioSource::StartNow(float offset) {
    m_Scheduled = false;
    m_Playing = true;
    m_Paused = false;
    m_Time = offset;
    Audio::Record(AudioEvent::Kind::Play, *this, ClipName(), m_Volume, HeardVolume(), loop);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    if (!m_Clip) return;
    // A restart leaves no Stop event, only the new Play. StopPlayback also drops the one-shots
    // here, while one-shots sounding with no clip active play on.
    if (m_Playing || m_Scheduled) StopPlayback(false);
    StartNow(0.0f);
}

void AudioSource::PlayDelayed(float delaySeconds) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    if (!m_Clip) return;
    if (m_Playing || m_Scheduled) StopPlayback(false);
    if (delaySeconds <= 0.0f) {
        StartNow(0.0f);
        return;
    }
    // No event is recorded yet; StepAudio calls StartNow once the delay has run out.
    m_Scheduled = true;
    m_Paused = false;
    m_Delay = delaySeconds;
    m_Time = 0.0f;
}

void AudioSource::Stop() { StopPlayback(true); }

void AudioSource::StopPlayback(bool record) {
    // Read before the state is cleared, so stopping or disabling an idle source records nothing.
    const bool was = m_Playing || m_Scheduled || !m_OneShots.empty();
    m_Playing = false;
    m_Scheduled = false;
    m_Paused = false;
    m_Delay = 0.0f;
    m_Time = 0.0f;
    m_OneShots.clear();
    if (was && record) Audio::Record(AudioEvent::Kind::Stop, *this, ClipName(), m_Volume, 0.0f, loop);
}

// An idle source can't be paused, so a later one-shot isn't frozen by an earlier Pause.
void AudioSource::Pause() { m_Paused = m_Playing || m_Scheduled || !m_OneShots.empty(); }

void AudioSource::UnPause() { m_Paused = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot was called with no audio clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    if (volumeScale < 0.0f) volumeScale = 0.0f;
    Audio::Record(AudioEvent::Kind::OneShot, *this, clip->name(), m_Volume * volumeScale, HeardVolume(volumeScale),
                  false);
    // The length is taken before the clip is moved into the list. A clip of length 0 leaves its
    // event but is not tracked.
    const float length = clip->length();
    if (length > 0.0f) m_OneShots.push_back({std::move(clip), length});
}

bool AudioSource::isPlaying() const { return m_Playing || m_Scheduled || !m_OneShots.empty(); }

void AudioSource::StepAudio(float seconds) {
    if (m_Paused || seconds <= 0.0f) return;
    // Runs backwards because erasing an entry shifts only the later ones, which are already done.
    for (size_t i = m_OneShots.size(); i-- > 0;) {
        m_OneShots[i].remaining -= seconds;
        if (m_OneShots[i].remaining <= 0.0f) m_OneShots.erase(m_OneShots.begin() + static_cast<long>(i));
    }
    if (m_Scheduled) {
        m_Delay -= seconds;
        if (m_Delay > 0.0f) return;
        // The overshoot becomes the start offset: 0.1 s of delay left and a step of 0.25 s start
        // the clip at 0.15 s. The step is then zeroed so that it isn't counted twice, and the end
        // test below still runs for very short clips.
        StartNow(-m_Delay);
        seconds = 0.0f;
    }
    if (!m_Playing || !m_Clip) return;
    m_Time += seconds;
    const float length = m_Clip->length();
    if (m_Time < length) return;
    if (loop && length > 0.0f) {
        // Keeps the remainder, so a step past several loops stays in phase: 5 s into a 2 s clip
        // becomes 1 s. Wrapping records no event.
        m_Time = std::fmod(m_Time, length);
        return;
    }
    m_Playing = false;
    m_Time = 0.0f;
    Audio::Record(AudioEvent::Kind::End, *this, ClipName(), m_Volume, 0.0f, false);
}

}  // namespace engine
