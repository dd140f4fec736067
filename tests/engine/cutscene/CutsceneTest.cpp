// The cutscene sequencer: clips entered, updated and exited on the timeline,
// pauses, jumps forward and back, stops with the end callback, kinds plugged
// in by name from a template.
#include "engine/cutscene/Cutscene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "engine/text/Format.h"

using namespace engine;

namespace cutscene_test {

// One log shared by the probes and the tests, made on first use. It outlives each test, so SetUp
// empties it, and tests clear it midway to look only at what follows.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A clip that writes its calls to the log under its tag, with length, pausing and need of an actor
// set from the template.
struct Probe : CutsceneClip {
    std::string tag;
    float len = 1.0f;
    bool pauses = false;
    bool actorClip = false;
    float length() const override { return len; }
    bool NeedsActor() const override { return actorClip; }
    // Fields left out take these defaults, so clip g, which gives no length, lasts 1 second.
    void Deserialize(const nlohmann::json& f) override {
        tag = f.value("tag", std::string());
        len = f.value("length", 1.0f);
        pauses = f.value("pauses", false);
        actorClip = f.value("actorClip", false);
    }
    bool Initialize() override {
        Calls().push_back("init " + tag);
        return tag != "bad";
    }
    // Logs the sequencer's time to one decimal, not the clip's start: a jump to 2.5 into clip b,
    // which starts at 2.0, reads "enter b 2.5". A pausing clip calls Pause from inside Enter, so
    // the sequencer must cope with being paused while it is entering clips.
    void Enter() override {
        Calls().push_back(Format("enter {0} {1:0.0}", tag, cutscene()->time()));
        if (pauses) cutscene()->Pause();
    }
    void Update(float t, float) override { last = t; }
    void Exit() override { Calls().push_back("exit " + tag); }
    void Reverse() override { Calls().push_back("reverse " + tag); }
    float last = -1.0f;
};

// Only the director's track names this type, so "track enter" and "track exit" come from that
// track alone.
struct ProbeTrack : CutsceneTrack {
    void Enter() override { Calls().push_back("track enter"); }
    void Exit() override { Calls().push_back("track exit"); }
};

// The timeline is a from 0 to 0.5, h from 0.2 to 0.4, p at 1.0 with no length, and b from 2.0 to
// 3.0. The camera and the actor are given by the names of the children. Nope is a kind nobody
// registers, and ghost has a clip that needs an actor but no actor to give it. Changing a time
// here shifts the step counts in the tests.
nlohmann::json Template() {
    return nlohmann::json::parse(R"({
      "name": "cs", "components": [{"type": "engine.Cutscene", "groups": [
        {"name": "director", "camera": "cam", "tracks": [{"type": "ProbeTrack", "clips": [
          {"type": "Probe", "tag": "a", "start": 0, "length": 0.5},
          {"type": "Probe", "tag": "p", "start": 1.0, "length": 0, "pauses": true},
          {"type": "Probe", "tag": "b", "start": 2.0, "length": 1.0}]}]},
        {"name": "hero", "actor": "hero", "tracks": [{"clips": [
          {"type": "Probe", "tag": "h", "start": 0.2, "length": 0.2, "actorClip": true},
          {"type": "Nope"}]}]},
        {"name": "ghost", "tracks": [{"clips": [{"type": "Probe", "tag": "g", "actorClip": true}]}]}
      ]}],
      "children": [{"name": "cam", "components": [{"type": "engine.Camera"}]}, {"name": "hero"}]})");
}

class CutsceneSequencer : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        // Capture has to be on before Instantiate, because the error about the unknown kind is
        // logged while the template is being built.
        Log::SetCapture(true);
        Cutscene::RegisterComponents();
        Camera::RegisterComponents();
        // The template names kinds as text, so they must be registered before it is instantiated;
        // an unregistered clip kind is dropped from its track.
        CutsceneTypes::RegisterClip<Probe>("Probe");
        CutsceneTypes::RegisterTrack<ProbeTrack>("ProbeTrack");
        object = ObjectTemplate::Instantiate(Template());
        cutscene = object->GetComponent<Cutscene>();
    }
    // Tells only that the call was logged since the last clear, not how often or in what order.
    bool Called(const std::string& call) const {
        return std::find(Calls().begin(), Calls().end(), call) != Calls().end();
    }
    Ref<SceneObject> object;
    Ref<Cutscene> cutscene;
};

}  // namespace cutscene_test

using cutscene_test::Calls;
using cutscene_test::CutsceneSequencer;

TEST_F(CutsceneSequencer, TemplateBuildsGroupsTracksAndClipsWithTheirActorsAndCamera) {
    ASSERT_TRUE(cutscene);
    ASSERT_EQ(cutscene->groups().size(), 3u);
    EXPECT_TRUE(cutscene->groups()[0]->isDirector());
    EXPECT_FALSE(cutscene->groups()[1]->isDirector());
    EXPECT_EQ(cutscene->directorGroup()->name(), "director");
    EXPECT_EQ(cutscene->groups()[1]->actor()->name(), "hero");
    EXPECT_EQ(cutscene->groups()[2]->actor(), nullptr);
    ASSERT_NE(cutscene->currentDirectorCamera(), nullptr);
    EXPECT_EQ(cutscene->currentDirectorCamera()->gameObject()->name(), "cam");
    // The unknown kind is left out with an error.
    EXPECT_EQ(cutscene->groups()[1]->tracks()[0]->clips().size(), 1u);
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "Cutscene: unknown clip kind Nope in group hero"));
    // The length is the latest clip end: b starts at 2.0 and lasts 1.0.
    EXPECT_FLOAT_EQ(cutscene->duration(), 3.0f);
}

TEST_F(CutsceneSequencer, PlaysClipsInTimePausesAtAPauseClipAndEndsOnceWithTheCallback) {
    int ends = 0;
    cutscene->Play([&] { ++ends; });
    EXPECT_TRUE(cutscene->isPlaying());
    // The actor clip of the group without actor is invalid and never initialised.
    EXPECT_FALSE(Called("init g"));
    EXPECT_TRUE(Called("track enter"));
    // Play enters the clips at time 0 itself, before any frame is stepped.
    EXPECT_TRUE(Called("enter a 0.0"));
    // About 0.6 is reached: past the ends of h (0.4) and a (0.5), still short of p at 1.0.
    for (int i = 0; i < 6; ++i) App::Step(0.1f);
    EXPECT_TRUE(Called("exit a"));
    EXPECT_TRUE(Called("exit h"));
    EXPECT_FALSE(Called("enter p 1.0"));
    // Eleven steps in all would come to about 1.1, one more than p needs, so rounding in the sum
    // of 0.1 steps cannot leave the time just below 1.0.
    for (int i = 0; i < 5; ++i) App::Step(0.1f);
    EXPECT_TRUE(cutscene->isPaused());
    const float paused = cutscene->time();
    App::Step(0.5f);
    EXPECT_FLOAT_EQ(cutscene->time(), paused);
    EXPECT_FALSE(Called("enter b 2.0"));
    cutscene->Resume();
    // From about 1.0 to the end at 3.0 takes some 20 steps; the limit of 25 keeps a sequencer that
    // never ends from hanging the test.
    for (int i = 0; i < 25 && cutscene->isPlaying(); ++i) App::Step(0.1f);
    EXPECT_FALSE(cutscene->isPlaying());
    EXPECT_TRUE(Called("exit b"));
    EXPECT_TRUE(Called("track exit"));
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(cutscene->time(), 0.0f);
    cutscene->Stop();  // not playing: nothing more
    EXPECT_EQ(ends, 1);
}

TEST_F(CutsceneSequencer, JumpsEnterPassedClipsForwardAndReverseThemBack) {
    cutscene->Play();
    // The jump passes over the whole of h, from 0.2 to 0.4, and still runs its Exit, so clips are
    // not skipped silently. It lands on p, which pauses, hence the Resume before the next jump.
    cutscene->SetTime(1.0f);
    EXPECT_TRUE(Called("exit a"));
    EXPECT_TRUE(Called("exit h"));
    EXPECT_TRUE(Called("enter p 1.0"));
    EXPECT_TRUE(cutscene->isPaused());
    cutscene->Resume();
    cutscene->SetTime(2.5f);
    EXPECT_TRUE(Called("enter b 2.5"));
    Calls().clear();
    // Clips starting after the new time are reversed: b (2.0), p (1.0) and h (0.2). Clip a starts
    // at 0, before 0.1, so it is not.
    cutscene->SetTime(0.1f);
    EXPECT_TRUE(Called("reverse b"));
    EXPECT_TRUE(Called("reverse p"));
    EXPECT_TRUE(Called("reverse h"));
    EXPECT_FALSE(Called("reverse a"));
}

TEST_F(CutsceneSequencer, StopExitsRunningClipsAndPlaybackSpeedScalesTime) {
    int ends = 0;
    cutscene->SetPlaybackSpeed(2.0f);
    cutscene->Play([&] { ++ends; });
    App::Step(0.1f);
    EXPECT_NEAR(cutscene->time(), 0.2f, 1e-5f);
    // At 0.2 clip a is still running, so Stop has to exit it. The end callback runs on Stop as it
    // does at the natural end.
    cutscene->Stop();
    EXPECT_TRUE(Called("exit a"));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(cutscene->isPlaying());
    // A replay enters the clips again; initialisation ran once.
    Calls().clear();
    cutscene->Play();
    EXPECT_TRUE(Called("enter a 0.0"));
    EXPECT_FALSE(Called("init a"));
}

TEST(CutsceneClipWeight, RisesOverBlendInAndFallsOverBlendOut) {
    struct Blend : CutsceneClip {
        float length() const override { return 2.0f; }
        float blendIn() const override { return 0.5f; }
        float blendOut() const override { return 0.5f; }
    } clip;
    EXPECT_FLOAT_EQ(clip.GetClipWeight(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(clip.GetClipWeight(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(clip.GetClipWeight(1.75f), 0.5f);
    EXPECT_FLOAT_EQ(clip.GetClipWeight(2.5f), 0.0f);
}
