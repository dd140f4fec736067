/*
 * Keeps the event record, the registered mixers and the listener's volume and pause in one state
 * object, and runs the frame's audio stage. StepFrame moves the mixers and then the sources;
 * Record appends to a list of bounded length. The mixer registry and the listener's functions work
 * on the same object. A world reset replaces it whole, so registered mixers are dropped too and
 * must be registered again.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <memory>

#include "engine/App.h"
#include "engine/ComponentRegistry.h"
#include "engine/Mathf.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

struct AudioState {
    std::deque<AudioEvent> events;
    std::vector<std::shared_ptr<AudioMixer>> mixers;
    float listenerVolume = 1.0f;
    bool listenerPaused = false;
};

AudioState& State() {
    // Runs once, on the first call, so the reset is registered a single time.
    static AudioState state = [] {
        App::RegisterReset([] { State() = AudioState{}; });
        return AudioState{};
    }();
    return state;
}

}  // namespace

// ---------------------------------------------------------------- record

const std::deque<AudioEvent>& Audio::Events() { return State().events; }

void Audio::ClearEvents() { State().events.clear(); }

// Returns copies, which stay valid when the record later drops events or is cleared.
std::vector<AudioEvent> Audio::EventsOf(AudioEvent::Kind kind) {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : State().events)
        if (e.kind == kind) out.push_back(e);
    return out;
}

std::vector<AudioEvent> Audio::EventsOfClip(const std::string& clip) {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : State().events)
        if (e.clip == clip) out.push_back(e);
    return out;
}

void Audio::Record(AudioEvent::Kind kind, const AudioSource& source, const std::string& clip, float volume,
                   float heard, bool loop) {
    AudioEvent e;
    e.kind = kind;
    e.frame = Time::frameCount();
    e.time = Time::unscaledTime();
    e.sourceId = source.GetInstanceID();
    // A source without an object is recorded under an empty name.
    e.object = source.gameObject() ? source.gameObject()->name() : std::string();
    e.clip = clip;
    e.volume = volume;
    e.heard = heard;
    e.loop = loop;
    auto& events = State().events;
    // The oldest event makes room before the new one is added, so the record does not pass
    // kMaxEvents.
    if (events.size() >= kMaxEvents) events.pop_front();
    events.push_back(std::move(e));
}

void Audio::RegisterComponents() {
    ComponentRegistry::Register<AudioSource>();
    ComponentRegistry::Register<AudioListener>();
}

void Audio::StepFrame(float unscaledSeconds) {
    // Nothing to step without mixers and sources (one check each).
    if (State().mixers.empty() && detail::World::Get().frameLists[static_cast<size_t>(FrameList::AudioSources)].empty())
        return;
    // The frame's lists keep their room from frame to frame (emptied after
    // use: the frame runs one step at a time).
    static std::vector<std::shared_ptr<AudioMixer>> mixers;
    static std::vector<Ref<AudioSource>> sources;
    // Mixers first, so what starts this frame is heard at the new factors.
    mixers.assign(State().mixers.begin(), State().mixers.end());
    // The loop runs over a copy of the registry, so a mixer registered or replaced meanwhile does
    // not disturb it.
    for (const auto& m : mixers) m->Step(unscaledSeconds);
    // The list is static and holds shared pointers; left filled, it would keep mixers alive after
    // the registry let go of them.
    mixers.clear();
    // Only the sources with something to step are put in order and stepped:
    // the step of the others does nothing.
    sources.clear();
    // The casts rely on this frame list holding nothing but AudioSource components.
    for (Component* c : detail::World::Get().Loaded(FrameList::AudioSources, [](const Component* c) {
             return static_cast<const AudioSource*>(c)->HasSomethingToStep();
         }))
        sources.emplace_back(static_cast<AudioSource*>(c));
    // Each source is tested again right before its step, so one that an earlier step disabled is
    // passed over.
    for (const Ref<AudioSource>& s : sources)
        if (s && s->isActiveAndEnabled()) s->StepAudio(unscaledSeconds);
    sources.clear();
}

// ---------------------------------------------------------------- mixer registry

void AudioMixer::Register(const std::shared_ptr<AudioMixer>& mixer) {
    if (!mixer) return;
    auto& mixers = State().mixers;
    // A mixer with a known name takes the old one's place in the list, so Find returns the newer
    // one and the registry gives up its hold on the other.
    for (auto& m : mixers)
        if (m->name() == mixer->name()) {
            m = mixer;
            return;
        }
    mixers.push_back(mixer);
}

std::shared_ptr<AudioMixer> AudioMixer::Find(std::string_view name) {
    for (const auto& m : State().mixers)
        if (m->name() == name) return m;
    return nullptr;
}

// ---------------------------------------------------------------- listener

float AudioListener::volume() { return State().listenerVolume; }
// Negative values become 0, but there is no upper limit: -0.5 is stored as 0 and 1.5 stays 1.5.
void AudioListener::SetVolume(float volume) { State().listenerVolume = volume < 0.0f ? 0.0f : volume; }
bool AudioListener::pause() { return State().listenerPaused; }
void AudioListener::SetPause(bool paused) { State().listenerPaused = paused; }

}  // namespace engine
