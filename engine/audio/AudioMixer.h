#pragma once
// engine::AudioMixer: a mixer asset with a tree of groups, named snapshots and
// exposed float parameters. Audio sources output to one of its groups.
//
// Each group has a linear volume factor (0..1). A snapshot holds the factors
// of the groups it names (the others stay at 1); the mixer starts at its first
// snapshot and moves to another one with TransitionTo over a time: every
// frame (unscaled time) the factors run linearly from where they were toward
// the snapshot's. The mixer records its latest kMaxTransitions transitions. An exposed parameter may be bound to a group, whose factor
// it then multiplies. What a group passes on is its factor times its
// parents' (AudioMixerGroup::EffectiveVolume).
//
// Mixers are shared assets: a mixer is registered by name (Register) before
// the objects whose sources output to it are made; the registry is reset
// with the world. Every transition is recorded (Transitions) for tests.
//
// Stored form (FromJson):
//   {"name": "MainMixer", "groups": ["Master", "Master/UI", ...],
//    "snapshots": [{"name": "UI", "volumes": {"Master/UI": 1, "Master/MapScene": 0}}, ...],
//    "exposed": {"masterVolume": {"group": "Master", "value": 1}}}
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string path, std::weak_ptr<AudioMixer> mixer, std::shared_ptr<AudioMixerGroup> parent);

    // The last part of the path ("UI" of "Master/UI").
    const std::string& name() const { return m_Name; }
    const std::string& path() const { return m_Path; }
    std::shared_ptr<AudioMixer> audioMixer() const { return m_Mixer.lock(); }
    const std::shared_ptr<AudioMixerGroup>& parent() const { return m_Parent; }
    // The factor the group applies now, its parents' included.
    float EffectiveVolume() const;

private:
    friend class AudioMixer;
    std::string m_Path;
    std::string m_Name;
    std::weak_ptr<AudioMixer> m_Mixer;
    std::shared_ptr<AudioMixerGroup> m_Parent;
    float m_Volume = 1.0f;        // the snapshot factor reached now
    float m_From = 1.0f;          // where the running transition started
    float m_Exposed = 1.0f;       // product of the exposed parameters bound to it
};

class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(std::string name, std::weak_ptr<AudioMixer> mixer) : m_Name(std::move(name)), m_Mixer(mixer) {}

    const std::string& name() const { return m_Name; }
    std::shared_ptr<AudioMixer> audioMixer() const { return m_Mixer.lock(); }
    // The factor this snapshot gives a group (1 for groups it does not name).
    float VolumeOf(std::string_view groupPath) const;
    void SetVolume(std::string groupPath, float volume);
    // Moves its mixer to this snapshot over `seconds`.
    void TransitionTo(float seconds);

private:
    std::string m_Name;
    std::weak_ptr<AudioMixer> m_Mixer;
    std::vector<std::pair<std::string, float>> m_Volumes;
};

// One recorded snapshot transition.
struct AudioMixerTransition {
    std::string snapshot;
    float seconds = 0.0f;  // time to reach it
    int frame = 0;         // frame count when it began
    float time = 0.0f;     // unscaled time when it began
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr std::size_t kMaxTransitions = 256;

    static std::shared_ptr<AudioMixer> Create(std::string name);
    // A mixer from its stored form; null with a reason when malformed.
    static std::shared_ptr<AudioMixer> FromJson(const nlohmann::json& j, std::string& error);

    // ---- the registry of loaded mixers (reset with the world) ----
    static void Register(const std::shared_ptr<AudioMixer>& mixer);
    static std::shared_ptr<AudioMixer> Find(std::string_view name);

    const std::string& name() const { return m_Name; }

    // ---- building ----
    // The group at that path, made (with its parents) when missing.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string_view path);
    // A new snapshot; the first one is where the mixer starts.
    std::shared_ptr<AudioMixerSnapshot> AddSnapshot(std::string name);
    // Exposes a parameter; with a group path it multiplies that group's factor.
    void ExposeParameter(std::string name, std::string groupPath, float value);

    // ---- queries ----
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view path) const;
    // The group at that path and every group below it, in creation order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    std::shared_ptr<AudioMixerSnapshot> FindSnapshot(std::string_view name) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return m_Groups; }

    // Exposed parameters: false when the name is not exposed.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;

    // ---- snapshots ----
    void TransitionToSnapshot(const std::shared_ptr<AudioMixerSnapshot>& snapshot, float seconds);
    // The snapshot reached or being moved to (the first one at start).
    std::shared_ptr<AudioMixerSnapshot> currentSnapshot() const { return m_Target; }
    bool InTransition() const { return m_Duration > 0.0f && m_Elapsed < m_Duration; }
    const std::deque<AudioMixerTransition>& Transitions() const { return m_Transitions; }

    // Advances the running transition (the audio stage of every frame).
    void Step(float unscaledSeconds);

private:
    friend class AudioMixerSnapshot;
    explicit AudioMixer(std::string name) : m_Name(std::move(name)) {}
    void ApplyExposed();

    struct Exposed {
        std::string name;
        std::string groupPath;
        float value = 1.0f;
    };
    std::string m_Name;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_Groups;
    std::vector<std::shared_ptr<AudioMixerSnapshot>> m_Snapshots;
    std::vector<Exposed> m_Exposed;
    std::shared_ptr<AudioMixerSnapshot> m_Target;
    float m_Duration = 0.0f;
    float m_Elapsed = 0.0f;
    std::deque<AudioMixerTransition> m_Transitions;
};

}  // namespace engine
