/*
 * Works out the volume factors of a tree of mixer groups. Each group has two: m_Volume, which
 * follows the target snapshot, and m_Exposed, the product of the parameters that name the group.
 * TransitionToSnapshot chooses the target and Step moves m_Volume toward it over time, while a
 * changed parameter acts at once through ApplyExposed. EffectiveVolume multiplies both factors up
 * through the parents. Groups and snapshots refer to their mixer weakly, so somebody else must
 * hold it.
 */
#include "engine/audio/AudioMixer.h"

#include <nlohmann/json.hpp>

#include "engine/Mathf.h"
#include "engine/Time.h"

namespace engine {

// ---------------------------------------------------------------- group

AudioMixerGroup::AudioMixerGroup(std::string path, std::weak_ptr<AudioMixer> mixer,
                                 std::shared_ptr<AudioMixerGroup> parent)
    : m_Path(std::move(path)), m_Mixer(std::move(mixer)), m_Parent(std::move(parent)) {
    // The name is the last part of the path: "Master/Music" gives "Music", and a path without a
    // slash is its own name.
    auto slash = m_Path.rfind('/');
    m_Name = slash == std::string::npos ? m_Path : m_Path.substr(slash + 1);
}

// A parent scales everything below it: a group at 0.5 under a parent with volume 0.8 and exposed
// factor 0.5 gives 0.5 * 0.8 * 0.5 = 0.2. A zero anywhere on the way up silences the group.
float AudioMixerGroup::EffectiveVolume() const {
    float v = m_Volume * m_Exposed;
    for (const AudioMixerGroup* p = m_Parent.get(); p; p = p->m_Parent.get()) v *= p->m_Volume * p->m_Exposed;
    return v;
}

// ---------------------------------------------------------------- snapshot

float AudioMixerSnapshot::VolumeOf(std::string_view groupPath) const {
    for (const auto& [path, v] : m_Volumes)
        if (path == groupPath) return v;
    // A group the snapshot does not mention plays at full volume.
    return 1.0f;
}

void AudioMixerSnapshot::SetVolume(std::string groupPath, float volume) {
    volume = Mathf::Clamp01(volume);
    for (auto& [path, v] : m_Volumes)
        if (path == groupPath) {
            v = volume;
            return;
        }
    m_Volumes.emplace_back(std::move(groupPath), volume);
}

void AudioMixerSnapshot::TransitionTo(float seconds) {
    if (auto mixer = m_Mixer.lock()) {
        // TransitionToSnapshot needs the shared pointer, which is looked up in the mixer's own
        // list. If the mixer is gone or does not list this snapshot, nothing happens.
        for (const auto& s : mixer->m_Snapshots)
            if (s.get() == this) {
                mixer->TransitionToSnapshot(s, seconds);
                return;
            }
    }
}

// ---------------------------------------------------------------- mixer

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    // The mixer must be held by a shared pointer before groups or snapshots are added, as they get
    // their link to it from weak_from_this.
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

// Builds a mixer in a fixed order: groups first, because the snapshot volumes and exposed
// parameters after them are checked with FindGroup. On an error the half-built mixer is dropped
// and null returned with a text. Missing sections are allowed.
std::shared_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::json& j, std::string& error) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
        error = "a mixer needs a name";
        return nullptr;
    }
    auto mixer = Create(j["name"].get<std::string>());
    if (auto it = j.find("groups"); it != j.end()) {
        if (!it->is_array()) {
            error = "the groups of a mixer are a list of paths";
            return nullptr;
        }
        for (const auto& g : *it) {
            if (!g.is_string() || g.get<std::string>().empty()) {
                error = "a group path is a text";
                return nullptr;
            }
            mixer->AddGroup(g.get<std::string>());
        }
    }
    if (auto it = j.find("snapshots"); it != j.end()) {
        if (!it->is_array()) {
            error = "the snapshots of a mixer are a list";
            return nullptr;
        }
        for (const auto& s : *it) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                error = "a snapshot needs a name";
                return nullptr;
            }
            auto snapshot = mixer->AddSnapshot(s["name"].get<std::string>());
            if (auto v = s.find("volumes"); v != s.end() && v->is_object()) {
                for (auto e = v->begin(); e != v->end(); ++e) {
                    if (!e.value().is_number() || !mixer->FindGroup(e.key())) {
                        error = "snapshot " + snapshot->name() + ": " + e.key() + " is no group with a volume";
                        return nullptr;
                    }
                    snapshot->SetVolume(e.key(), e.value().get<float>());
                }
            }
        }
    }
    if (auto it = j.find("exposed"); it != j.end() && it->is_object()) {
        for (auto e = it->begin(); e != it->end(); ++e) {
            const auto& p = e.value();
            // A parameter without a group is accepted with an empty path, and one without a number
            // starts at 1.
            std::string group = p.is_object() && p.contains("group") && p["group"].is_string()
                                    ? p["group"].get<std::string>()
                                    : std::string();
            float value = p.is_object() && p.contains("value") && p["value"].is_number() ? p["value"].get<float>()
                                                                                           : 1.0f;
            if (!group.empty() && !mixer->FindGroup(group)) {
                error = "exposed parameter " + e.key() + " names no group";
                return nullptr;
            }
            mixer->ExposeParameter(e.key(), group, value);
        }
    }
    // The first snapshot is where the mixer starts.
    if (mixer->m_Target) {
        // The groups were added before any snapshot existed, so they take their starting volumes
        // here, without a transition.
        for (auto& g : mixer->m_Groups) g->m_Volume = g->m_From = mixer->m_Target->VolumeOf(g->path());
    }
    return mixer;
}

// Returns the group already at the path, or makes it with its missing parents: "A/B/C" adds "A",
// then "A/B", then "A/B/C". Parents therefore stand before their children in m_Groups.
std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string_view path) {
    if (auto g = FindGroup(path)) return g;
    std::shared_ptr<AudioMixerGroup> parent;
    if (auto slash = path.rfind('/'); slash != std::string_view::npos) parent = AddGroup(path.substr(0, slash));
    auto group = std::make_shared<AudioMixerGroup>(std::string(path), weak_from_this(), parent);
    // With start and current volume both at the target's value, a group added during a transition
    // stays there while the others still move.
    if (m_Target) group->m_Volume = group->m_From = m_Target->VolumeOf(group->path());
    m_Groups.push_back(group);
    // A parameter exposed earlier may already name the new group.
    ApplyExposed();
    return group;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::AddSnapshot(std::string name) {
    auto snapshot = std::make_shared<AudioMixerSnapshot>(std::move(name), weak_from_this());
    m_Snapshots.push_back(snapshot);
    // The first snapshot becomes the target, which gives later groups a volume to start from.
    if (!m_Target) m_Target = snapshot;
    return snapshot;
}

// Exposing a known name again replaces its group and value; ApplyExposed then also frees the
// former group from the parameter.
void AudioMixer::ExposeParameter(std::string name, std::string groupPath, float value) {
    for (auto& e : m_Exposed)
        if (e.name == name) {
            e.groupPath = std::move(groupPath);
            e.value = value;
            ApplyExposed();
            return;
        }
    m_Exposed.push_back({std::move(name), std::move(groupPath), value});
    ApplyExposed();
}

void AudioMixer::ApplyExposed() {
    for (auto& g : m_Groups) {
        g->m_Exposed = 1.0f;
        for (const auto& e : m_Exposed)
            if (e.groupPath == g->path()) g->m_Exposed *= Mathf::Clamp01(e.value);
    }
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view path) const {
    for (const auto& g : m_Groups)
        if (g->path() == path) return g;
    return nullptr;
}

// Finds the group at subPath and those below it. The slash test keeps whole parts together:
// "Music" matches "Music/Battle" but not "MusicBox".
std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    for (const auto& g : m_Groups) {
        const std::string& p = g->path();
        if (p == subPath || (p.size() > subPath.size() && p.compare(0, subPath.size(), subPath) == 0 &&
                             p[subPath.size()] == '/'))
            out.push_back(g);
    }
    return out;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) const {
    for (const auto& s : m_Snapshots)
        if (s->name() == name) return s;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    for (auto& e : m_Exposed)
        if (e.name == name) {
            e.value = value;
            ApplyExposed();
            return true;
        }
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    for (const auto& e : m_Exposed)
        if (e.name == name) {
            value = e.value;
            return true;
        }
    // An unknown name overwrites the caller's value with 0, so a default set beforehand is lost.
    value = 0.0f;
    return false;
}

void AudioMixer::TransitionToSnapshot(const std::shared_ptr<AudioMixerSnapshot>& snapshot, float seconds) {
    // A null snapshot or one of another mixer is ignored and leaves no entry in m_Transitions.
    if (!snapshot || snapshot->audioMixer().get() != this) return;
    if (m_Transitions.size() >= kMaxTransitions) m_Transitions.pop_front();
    m_Transitions.push_back({snapshot->name(), seconds, Time::frameCount(), Time::unscaledTime()});
    m_Target = snapshot;
    // Starting from the present volumes lets one transition interrupt another without a jump: a
    // group caught at 0.5 on its way to 0 goes on from 0.5.
    for (auto& g : m_Groups) g->m_From = g->m_Volume;
    m_Elapsed = 0.0f;
    m_Duration = seconds > 0.0f ? seconds : 0.0f;
    // A zero or negative time takes effect at once, here and not in Step, which divides by
    // m_Duration.
    if (m_Duration <= 0.0f)
        for (auto& g : m_Groups) g->m_Volume = snapshot->VolumeOf(g->path());
}

void AudioMixer::Step(float unscaledSeconds) {
    if (!m_Target || !InTransition()) return;
    m_Elapsed += unscaledSeconds;
    // The clamp makes a frame that runs past the end land on the target. After 0.5 of 2 seconds t
    // is 0.25, so a group going from 1 to 0.2 is at 0.8.
    const float t = Mathf::Clamp01(m_Elapsed / m_Duration);
    for (auto& g : m_Groups) g->m_Volume = Mathf::Lerp(g->m_From, m_Target->VolumeOf(g->path()), t);
}

}  // namespace engine
