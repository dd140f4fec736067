#pragma once
// engine::AudioSource: plays a clip (looped or once, started now or after a
// delay) and one-shot sounds over it, through an output group of a mixer.
//
// A source plays only while it is enabled on an active object: Play on a
// disabled one logs a warning and does nothing, and disabling it stops it.
// Giving a playing source another clip stops it. Volume stays within 0..1.
// isPlaying is true while the clip plays or waits for its delayed start, and
// while a one-shot sounds. Playback moves on in the audio stage of each frame
// (engine/audio/Audio.h), which also records every start and stop.
//
// Template fields: "volume", "loop", "mute", "playOnAwake" (true by default,
// as on the engine this stands in for; it needs a clip), and "output":
// {"mixer": name of a registered mixer, "group": group path}. A mixer that is
// not registered when the template is made is a logged error.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Component {
public:
    static constexpr FrameList kFrameList = FrameList::AudioSources;

    AudioSource() = default;
    // Copies the settings (clip, volume, loop, output, ...), not the playback.
    AudioSource(const AudioSource& other);

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDisable() override;

    // ---- settings ----
    const std::shared_ptr<AudioClip>& clip() const { return m_Clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return m_Volume; }
    void SetVolume(float volume);
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return m_Output; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { m_Output = std::move(group); }

    // ---- playback ----
    void Play();
    void PlayDelayed(float delaySeconds);
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    bool isPlaying() const;
    // Seconds into the clip.
    float time() const { return m_Time; }
    // One-shot sounds still sounding.
    int oneShotCount() const { return static_cast<int>(m_OneShots.size()); }
    // Whether a frame's step has anything to do: not paused, with a clip
    // sounding or waiting for its delayed start, or a one-shot sounding.
    bool HasSomethingToStep() const { return !m_Paused && (m_Scheduled || !m_OneShots.empty() || (m_Playing && m_Clip)); }
    // What the listener hears of a sound of this source at volume x scale.
    float HeardVolume(float scale = 1.0f) const;

    // Engine-internal: one step of the audio stage.
    void StepAudio(float seconds);

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float remaining = 0.0f;
    };
    void StopPlayback(bool record);
    void StartNow(float offset);
    std::string ClipName() const;

    std::shared_ptr<AudioClip> m_Clip;
    std::shared_ptr<AudioMixerGroup> m_Output;
    float m_Volume = 1.0f;
    bool m_Playing = false;    // the clip sounds
    bool m_Scheduled = false;  // the clip waits for its delayed start
    bool m_Paused = false;
    float m_Delay = 0.0f;
    float m_Time = 0.0f;
    std::vector<OneShot> m_OneShots;
};

}  // namespace engine
