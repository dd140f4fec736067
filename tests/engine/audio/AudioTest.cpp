/*
 * Plays clips on sources in a small scene, moves time on with App's steps, and compares what was
 * recorded with what the clip lengths, volumes and snapshots work out to. No sound is examined:
 * the tests read the event record in Audio, the state of the sources and the computed volumes.
 * Events, listener settings and registered mixers belong to the whole world, not to one source, so
 * the exact event counts need a record that starts empty. A mixer has to be registered before a
 * template names it as an output.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

using Kind = AudioEvent::Kind;

// The name is also the key EventsOfClip looks up, so events of two clips with the same name land
// in one list.
std::shared_ptr<AudioClip> Clip(const std::string& name, float length) {
    return std::make_shared<AudioClip>(name, length);
}

// Only the component is handed back; its object is reached through gameObject(), and the object's
// name is what an event carries in its object field.
Ref<AudioSource> NewSource(const std::string& name = "src") {
    return SceneObject::Create(name)->AddComponent<AudioSource>();
}

// Keeps the order of the record, so comparing the result with a list checks order and count
// together, and one event too many fails as well.
std::vector<Kind> KindsOf(const std::string& clip) {
    std::vector<Kind> out;
    for (const AudioEvent& e : Audio::EventsOfClip(clip)) out.push_back(e.kind);
    return out;
}

// The snapshots mirror each other, so a half-done move from Calm to Loud puts both groups at 0.5.
// Neither snapshot sets Master, which the tests change through masterVolume; free is bound to no
// group and just holds its number.
std::shared_ptr<AudioMixer> TwoGroupMixer() {
    std::string error;
    auto mixer = AudioMixer::FromJson(nlohmann::json::parse(R"({
        "name": "Mix", "groups": ["Master", "Master/Music", "Master/Sfx"],
        "snapshots": [{"name": "Calm", "volumes": {"Master/Music": 1, "Master/Sfx": 0}},
                      {"name": "Loud", "volumes": {"Master/Music": 0, "Master/Sfx": 1}}],
        "exposed": {"masterVolume": {"group": "Master", "value": 1}, "free": {"value": 3}}})"),
                                      error);
    // ASSERT_TRUE would not compile here, since it returns without a value from a function that
    // must return a mixer. After a failure the caller still gets the null pointer.
    EXPECT_TRUE(mixer) << error;
    return mixer;
}

}  // namespace

TEST(AudioSourceTest, AClipPlaysForItsLengthOrLoopsOn) {
    Ref<AudioSource> once = NewSource("once");
    Ref<AudioSource> looped = NewSource("looped");
    once->SetClip(Clip("hit", 0.5f));
    looped->SetClip(Clip("theme", 0.5f));
    looped->loop = true;
    once->SetVolume(0.25f);
    once->Play();
    looped->Play();
    ASSERT_EQ(Audio::EventsOf(Kind::Play).size(), 2u);
    const AudioEvent play = Audio::EventsOfClip("hit").front();
    EXPECT_EQ(play.object, "once");
    EXPECT_FLOAT_EQ(play.volume, 0.25f);
    EXPECT_FLOAT_EQ(play.heard, 0.25f);

    // Steps of 0.125 are exact in binary, so the sums carry no rounding: three give 0.375, short
    // of the clip's 0.5, and the fourth reaches 0.5 and ends it.
    App::StepFrames(3, 0.125f);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_FLOAT_EQ(once->time(), 0.375f);
    App::Step(0.125f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(KindsOf("hit"), (std::vector<Kind>{Kind::Play, Kind::End}));
    // Six steps in all make 0.75; less one full length of 0.5 that leaves 0.25. Wrapping round
    // records neither an End nor a second Play.
    App::StepFrames(2, 0.125f);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_FLOAT_EQ(looped->time(), 0.25f);
    EXPECT_EQ(KindsOf("theme"), (std::vector<Kind>{Kind::Play}));
}

TEST(AudioSourceTest, DelayedStartsOneShotsAndStops) {
    Ref<AudioSource> s = NewSource();
    s->SetClip(Clip("later", 1.0f));
    s->PlayDelayed(0.25f);
    // A source waiting for its delay already counts as playing, though its Play event comes only
    // when the delay has run out, after two steps of 0.125.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(Audio::EventsOf(Kind::Play).empty());
    App::Step(0.125f);
    EXPECT_TRUE(Audio::EventsOf(Kind::Play).empty());
    App::Step(0.125f);
    ASSERT_EQ(Audio::EventsOf(Kind::Play).size(), 1u);
    // The event bears the frame in which the clip began to sound, not the one in which PlayDelayed
    // was called.
    EXPECT_EQ(Audio::EventsOf(Kind::Play).front().frame, Time::frameCount());

    // One-shots overlap and run out separately: after a step of 0.125 the one of 0.1 is over and
    // the one of 0.3 has 0.175 left. A volume above 1 is recorded as given.
    s->PlayOneShot(Clip("blip", 0.1f), 2.0f);
    s->PlayOneShot(Clip("blip", 0.3f), 0.5f);
    EXPECT_EQ(s->oneShotCount(), 2);
    ASSERT_EQ(Audio::EventsOf(Kind::OneShot).size(), 2u);
    EXPECT_FLOAT_EQ(Audio::EventsOf(Kind::OneShot)[0].volume, 2.0f);
    App::Step(0.125f);
    EXPECT_EQ(s->oneShotCount(), 1);

    // The clip of length 1 and the longer one-shot are both still sounding here; one call silences
    // both and records a single Stop.
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->oneShotCount(), 0);
    EXPECT_EQ(Audio::EventsOf(Kind::Stop).size(), 1u);
}

// A frame steps the sources with something to do (a clip sounding, a delayed
// start, a one-shot) in the world's order, whatever order they were started
// in; an idle or paused source stays as it is.
TEST(AudioSourceTest, SourcesStepInTheWorldsOrderAndAPausedOneKeepsItsTime) {
    Ref<AudioSource> first = NewSource("first");
    Ref<AudioSource> idle = NewSource("idle");
    Ref<AudioSource> paused = NewSource("paused");
    Ref<AudioSource> last = NewSource("last");
    last->SetClip(Clip("short", 0.25f));
    first->SetClip(Clip("short", 0.25f));
    paused->SetClip(Clip("long", 1.0f));
    // Started in the reverse of the order they were created in, so a step that followed the starts
    // would end last before first.
    last->Play();
    first->Play();
    paused->Play();
    App::Step(0.125f);
    paused->Pause();
    EXPECT_FALSE(idle->HasSomethingToStep());
    EXPECT_FALSE(paused->HasSomethingToStep());
    EXPECT_TRUE(first->HasSomethingToStep());
    App::Step(0.125f);
    // Both short clips reach 0.25 in the same frame, so the order of their End events is the order
    // in which the sources were stepped.
    std::vector<std::string> ended;
    for (const AudioEvent& e : Audio::EventsOf(Kind::End)) ended.push_back(e.object);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "last"}));
    EXPECT_FLOAT_EQ(paused->time(), 0.125f);
    paused->UnPause();
    App::Step(0.125f);
    EXPECT_FLOAT_EQ(paused->time(), 0.25f);
    EXPECT_FALSE(first->HasSomethingToStep()) << "its clip ended";
}

TEST(AudioSourceTest, OnlyAnEnabledSourcePlaysAndDisablingOrAnotherClipStopsIt) {
    Ref<AudioSource> s = NewSource();
    s->SetClip(Clip("a", 5.0f));
    s->SetEnabled(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Log::HasCaptured(LogType::Warning, "Can not play a disabled audio source"));

    s->SetEnabled(true);
    s->Play();
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->gameObject()->SetActive(true);
    s->Play();
    s->SetClip(Clip("b", 5.0f));
    EXPECT_FALSE(s->isPlaying());
    // The refused Play on the disabled source left no event. The first Stop comes from
    // deactivating the object, the second from setting another clip.
    EXPECT_EQ(KindsOf("a"), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play, Kind::Stop}));
}

TEST(AudioMixerTest, SnapshotsMoveTheGroupVolumesOverTheTransition) {
    auto mixer = TwoGroupMixer();
    auto music = mixer->FindGroup("Master/Music");
    auto sfx = mixer->FindGroup("Master/Sfx");
    EXPECT_EQ(mixer->currentSnapshot()->name(), "Calm");
    EXPECT_FLOAT_EQ(music->EffectiveVolume(), 1.0f);
    EXPECT_FLOAT_EQ(sfx->EffectiveVolume(), 0.0f);
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 3u);
    // A search matches whole parts of a path, so the beginning of a part finds nothing, while
    // Master finds itself and the two groups below it.
    EXPECT_EQ(mixer->FindMatchingGroups("Master/Mus").size(), 0u);
    EXPECT_EQ(mixer->FindSnapshot("Missing"), nullptr);

    AudioMixer::Register(mixer);
    mixer->FindSnapshot("Loud")->TransitionTo(1.0f);
    ASSERT_EQ(mixer->Transitions().size(), 1u);
    EXPECT_EQ(mixer->Transitions()[0].snapshot, "Loud");
    EXPECT_FLOAT_EQ(mixer->Transitions()[0].seconds, 1.0f);
    // Two steps of 0.25 are half of the one-second move: music has gone from 1 to 0.5 and sfx from
    // 0 to 0.5. Two more complete it.
    App::StepFrames(2, 0.25f);
    EXPECT_TRUE(mixer->InTransition());
    EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sfx->EffectiveVolume(), 0.5f);
    App::StepFrames(2, 0.25f);
    EXPECT_FALSE(mixer->InTransition());
    EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.0f);
    EXPECT_FLOAT_EQ(sfx->EffectiveVolume(), 1.0f);

    // An exposed parameter bound to the master scales every group below it.
    EXPECT_TRUE(mixer->SetFloat("masterVolume", 0.5f));
    // Loud leaves the group at 1, and the master's 0.5 multiplies it: 1 * 0.5.
    EXPECT_FLOAT_EQ(sfx->EffectiveVolume(), 0.5f);
    float v = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("free", v));
    EXPECT_FLOAT_EQ(v, 3.0f);
    EXPECT_FALSE(mixer->SetFloat("nothing", 1.0f));
}

TEST(AudioMixerTest, MalformedMixersAreRefusedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"groups": []})", "a mixer needs a name"},
        {R"({"name": "M", "groups": [3]})", "a group path is a text"},
        {R"({"name": "M", "groups": ["A"], "snapshots": [{"name": "S", "volumes": {"B": 1}}]})", "B is no group"},
        {R"({"name": "M", "exposed": {"p": {"group": "X"}}})", "exposed parameter p names no group"},
    };
    // Each text is valid JSON, since parse would otherwise throw before FromJson ran; the refusal
    // is about content. The reason is searched for within the error, so wording around it may
    // change.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(AudioMixer::FromJson(nlohmann::json::parse(c.json), error), nullptr) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(AudioMixerTest, TemplateSourcesOutputToARegisteredMixerAndAreHeardThroughIt) {
    // The mixer and the component types must be known before Instantiate, which looks both up by
    // name. An output naming an unknown mixer logs an error and the object is still built.
    AudioMixer::Register(TwoGroupMixer());
    Audio::RegisterComponents();
    auto tpl = nlohmann::json::parse(R"({"name": "Box", "children": [
        {"name": "Music", "components": [{"type": "engine.AudioSource", "volume": 0.5, "loop": true,
                                          "playOnAwake": false, "output": {"mixer": "Mix", "group": "Master/Music"}}]},
        {"name": "Stray", "components": [{"type": "engine.AudioSource", "output": {"mixer": "Nope", "group": "A"}}]}]})");
    Ref<SceneObject> box = ObjectTemplate::Instantiate(tpl);
    Ref<AudioSource> music = box->transform()->Find("Music")->GetComponent<AudioSource>();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->outputAudioMixerGroup()->path(), "Master/Music");
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "AudioSource: mixer \"Nope\" is not loaded"));

    music->SetClip(Clip("song", 10.0f));
    music->Play();
    // Heard volume is a product: 0.5 of the source, 1 of Master/Music under Calm and 1 of Master.
    // Halving the listener's volume then gives 0.25.
    EXPECT_FLOAT_EQ(Audio::Events().back().heard, 0.5f);
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(music->HeardVolume(), 0.25f);
    AudioListener::SetPause(true);
    EXPECT_FLOAT_EQ(music->HeardVolume(), 0.0f);
    AudioListener::SetPause(false);
    // The listener's pause is lifted first, so the zero that follows can come only from mute.
    music->mute = true;
    EXPECT_FLOAT_EQ(music->HeardVolume(), 0.0f);
}

TEST(AudioTest, TheRecordKeepsTheLatestEvents) {
    Ref<AudioSource> s = NewSource();
    auto clip = Clip("tick", 0.1f);
    for (size_t i = 0; i < Audio::kMaxEvents + 10; ++i) s->PlayOneShot(clip);
    EXPECT_EQ(Audio::Events().size(), Audio::kMaxEvents);
    auto mixer = TwoGroupMixer();
    // The last index is kMaxTransitions + 2, and even indices ask for Loud, so the name expected
    // at the back holds while kMaxTransitions is even.
    for (size_t i = 0; i < AudioMixer::kMaxTransitions + 3; ++i) mixer->FindSnapshot(i % 2 ? "Calm" : "Loud")->TransitionTo(0.5f);
    EXPECT_EQ(mixer->Transitions().size(), AudioMixer::kMaxTransitions);
    EXPECT_EQ(mixer->Transitions().back().snapshot, "Loud");
}

TEST(AudioTest, EventsAndListenerStartOverWithTheWorld) {
    Ref<AudioSource> s = NewSource();
    s->SetClip(Clip("x", 1.0f));
    s->Play();
    AudioListener::SetVolume(0.2f);
    AudioMixer::Register(TwoGroupMixer());
    // Resets state that no object owns: the event record, the listener's volume (0.2 back to 1)
    // and the list of registered mixers.
    App::ResetWorld();
    EXPECT_TRUE(Audio::Events().empty());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(AudioMixer::Find("Mix"), nullptr);
}
