#include "engine/App.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/AsyncOperation.h"
#include "engine/Clock.h"
#include "engine/FramePacing.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

using namespace engine;

// Named (not anonymous): component types need program-wide unique names.
namespace app_test {
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

struct StageProbe : Component {
    void Start() override {
        StartRoutine(EveryFrame());
        StartRoutine(AtEndOfFrame());
    }
    void Update() override { Calls().push_back("Update"); }
    void LateUpdate() override { Calls().push_back("LateUpdate"); }
    void OnDestroy() override { Calls().push_back("OnDestroy"); }
    void OnApplicationQuit() override { Calls().push_back("Quit"); }
    void OnApplicationPause(bool p) override { Calls().push_back(p ? "Pause" : "Resume"); }
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame();
            Calls().push_back("Routine");
        }
    }
    Routine AtEndOfFrame() {
        for (;;) {
            co_await EndOfFrame();
            Calls().push_back("EndOfFrame");
            Object::Destroy(gameObject());
        }
    }
};

using V = std::vector<std::string>;
}  // namespace app_test
using namespace app_test;

TEST(AppTest, OneFrameRunsTheStagesInOrder) {
    Calls().clear();
    Ref<SceneObject> o = SceneObject::Create("O");
    o->AddComponent<StageProbe>();
    App::SetInputHook("probe", [] { Calls().push_back("Input"); });
    App::Step(0.1f);
    App::RemoveInputHook("probe");
    EXPECT_EQ(Calls(), (V{"Input", "Update", "LateUpdate", "EndOfFrame", "OnDestroy"}));
    Calls().clear();
    App::Step(0.1f);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(o);
}

TEST(AppTest, RoutinesRunBetweenUpdateAndLateUpdate) {
    struct P : Component {
        void Start() override { StartRoutine(Loop()); }
        void Update() override { Calls().push_back("Update"); }
        void LateUpdate() override { Calls().push_back("LateUpdate"); }
        Routine Loop() {
            for (;;) {
                co_await NextFrame();
                Calls().push_back("Routine");
            }
        }
    };
    Calls().clear();
    SceneObject::Create("O")->AddComponent<P>();
    App::Step(0.1f);
    App::Step(0.1f);
    EXPECT_EQ(Calls(), (V{"Update", "LateUpdate", "Update", "Routine", "LateUpdate"}));
}

TEST(AppTest, InputHooksAreNamedAndReplaceable) {
    int a = 0, b = 0;
    App::SetInputHook("test.a", [&] { ++a; });
    App::SetInputHook("test.a", [&] { ++b; });
    App::SetInputHook("test.throws", [] { throw std::runtime_error("broken device"); });
    App::Step(0.1f);
    App::RemoveInputHook("test.a");
    App::RemoveInputHook("test.throws");
    App::Step(0.1f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(Log::HasCaptured(LogType::Exception, "Input hook 'test.throws': broken device"));
}

TEST(AppTest, QuitAndPauseReachComponents) {
    Calls().clear();
    Ref<SceneObject> active = SceneObject::Create("Active");
    active->AddComponent<StageProbe>();
    Ref<SceneObject> inactive = SceneObject::Create("Inactive");
    inactive->SetActive(false);
    inactive->AddComponent<StageProbe>();
    App::SetPaused(true);
    App::SetPaused(true);
    App::SetPaused(false);
    EXPECT_EQ(Calls(), (V{"Pause", "Resume"}));
    Calls().clear();
    EXPECT_FALSE(App::IsQuitting());
    App::Quit();
    EXPECT_TRUE(App::IsQuitting());
    EXPECT_EQ(Calls(), (V{"Quit", "Quit"}));  // every live component
    Calls().clear();
    App::Shutdown();
    EXPECT_EQ(Calls(), (V{"OnDestroy"}));  // only the awoken one
    EXPECT_FALSE(active);
    EXPECT_FALSE(inactive);
}

TEST(AppTest, AQuitRequestWaitsForTheMainLoop) {
    EXPECT_FALSE(App::IsQuitRequested());
    App::RequestQuit();
    EXPECT_TRUE(App::IsQuitRequested());
    App::Step(0.1f);
    EXPECT_TRUE(App::IsQuitRequested()) << "a stepped frame leaves the request to the main loop";
    EXPECT_FALSE(App::IsQuitting());
    App::Run(30.0f, 100);  // takes the request before its first frame
    EXPECT_FALSE(App::IsQuitRequested());
    EXPECT_TRUE(App::IsQuitting());
    EXPECT_EQ(Time::frameCount(), 1);
    App::RequestQuit();
    App::ResetWorld();
    EXPECT_FALSE(App::IsQuitRequested());
}

// A step ready (or a scene load asked for) lets the next frame run at once
// and holds for that frame only; at a frame an hour the loop below would run
// out of its time if it paced those frames.
TEST(AppTest, AFrameAfterAStepReadyRunsAtOnce) {
    struct ReadySteps : Component {
        int left = 3;
        void Update() override {
            if (left-- > 0) FramePacing::StepReady();
            else SceneManager::LoadScene("Next");
        }
    };
    SceneManager::RegisterBuilder("Next", [](Scene) {});
    EXPECT_FALSE(FramePacing::IsStepReady());
    FramePacing::StepReady();
    EXPECT_TRUE(FramePacing::IsStepReady()) << "a call between frames counts for the frame that follows";
    App::Step(0.1f);
    EXPECT_FALSE(FramePacing::IsStepReady()) << "it holds for one frame";
    Ref<SceneObject> o = SceneObject::Create("O");
    Object::DontDestroyOnLoad(o);
    o->AddComponent<ReadySteps>();
    FramePacing::StepReady();
    App::Run(1.0f / 3600.0f, 6);  // one step ready before, three in frames, then a scene load each frame
    EXPECT_EQ(Time::frameCount(), 7);
    EXPECT_TRUE(FramePacing::IsStepReady()) << "the scene load asked for in the last frame waits";
    App::ResetWorld();
    EXPECT_FALSE(FramePacing::IsStepReady());
    // A load long after the start-up (a scene, a stage entry) runs its
    // frames at once as well, and the frames after it are paced again.
    App::StepFrames(100, 0.1f);
    SceneManager::RegisterBuilder("Next", [](Scene) {});
    SceneManager::LoadScene("Next");
    int loading = 0;
    while (FramePacing::IsStepReady() && loading < 10) {
        App::Step(0.1f);
        ++loading;
    }
    EXPECT_GE(loading, 1);
    EXPECT_LE(loading, 3) << "the load is through: nothing loads";
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
    FramePacing::StepReady();
    EXPECT_TRUE(FramePacing::IsStepReady());
    App::Step(0.1f);
    EXPECT_FALSE(FramePacing::IsStepReady());
    App::ResetWorld();
}

// A paced frame's idle wait ends once a descriptor a wait source watches is
// ready, and is skipped when a source has its step ready; at a frame an hour
// each run below would run out of its time if the wait went on.
TEST(AppTest, AnIdleFramesWaitEndsWhenAWatchedDescriptorIsReady) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    struct Cleanup {
        int* fds;
        ~Cleanup() {
            FramePacing::RemoveWaitSource("test.pipe");
            ::close(fds[0]);
            ::close(fds[1]);
        }
    } cleanup{pipeFds};
    int asked = 0;
    bool ready = false, writable = false;
    FramePacing::SetWaitSource("test.pipe", [&](std::vector<FramePacing::Watch>& watches) {
        ++asked;
        watches.push_back({writable ? pipeFds[1] : pipeFds[0], writable});
        return ready;
    });
    // The pipe becomes readable while the first frame waits.
    std::thread writer([fd = pipeFds[1]] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const char byte = 1;
        (void)!::write(fd, &byte, 1);
    });
    App::Run(1.0f / 3600.0f, 2);  // the byte stays unread: the second frame's wait ends at once too
    writer.join();
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_EQ(asked, 2) << "asked before each frame's wait";
    App::ResetWorld();

    char byte = 0;
    ASSERT_EQ(::read(pipeFds[0], &byte, 1), 1);
    ready = true;  // nothing to read, but the source's step is ready
    App::Run(1.0f / 3600.0f, 1);
    EXPECT_EQ(Time::frameCount(), 1);
    App::ResetWorld();

    ready = false;
    writable = true;  // an empty pipe takes a write at once
    App::Run(1.0f / 3600.0f, 1);
    EXPECT_EQ(Time::frameCount(), 1);
    App::ResetWorld();
}

// A tracked operation that moves on by itself at its next step is a step
// ready until it is done; one that waits (the default) is none.
TEST(AppTest, ATrackedOperationThatMovesOnByItselfIsAStepReady) {
    struct ByItself : AsyncOperation {
        bool StepsOnByItself() const override { return true; }
        void Step() override { Complete(); }
    };
    struct Waits : AsyncOperation {};
    auto waits = std::make_shared<Waits>();
    AsyncOperation::Track(waits);
    EXPECT_FALSE(FramePacing::IsStepReady());
    auto op = std::make_shared<ByItself>();
    AsyncOperation::Track(op);
    EXPECT_TRUE(FramePacing::IsStepReady());
    App::Step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(FramePacing::IsStepReady()) << "done, it is no step ready";
    EXPECT_FALSE(waits->isDone());
}

TEST(AppTest, StepInsideAFrameIsRefused) {
    struct Nested : Component {
        void Update() override { App::Step(1.0f); }
    };
    SceneObject::Create("O")->AddComponent<Nested>();
    App::Step(0.1f);
    App::Step(0.1f);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "App::Step called during a frame"));
}

TEST(AppTest, ResetWorldGivesAFreshWorld) {
    Ref<SceneObject> o = SceneObject::Create("O");
    int firstId = o->GetInstanceID();
    Object::DontDestroyOnLoad(o);
    SceneObject::Create("P");
    Layers::SetName(20, "Custom");
    SceneManager::RegisterBuilder("Built", [](Scene) {});
    Time::SetTimeScale(4.0f);
    App::Step(1.0f);
    Clock::SetUtcOffsetMinutes(60);
    App::Quit();
    App::ResetWorld();
    EXPECT_FALSE(o);
    EXPECT_FALSE(SceneObject::FindByName("P"));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    EXPECT_EQ(SceneManager::GetKeptScene().rootCount(), 0);
    EXPECT_FALSE(SceneManager::CanLoad("Built"));
    EXPECT_EQ(Layers::NameToLayer("Custom"), -1);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Clock::UtcOffsetMinutes(), 0);
    EXPECT_FALSE(App::IsQuitting());
    EXPECT_EQ(SceneObject::Create("Q")->GetInstanceID(), firstId);
}

TEST(AppTest, AResetMayRegisterAnotherReset) {
    static int inner = 0;
    static bool registered = false;
    if (!registered) {
        registered = true;
        App::RegisterReset([] {
            static bool once = false;
            if (!once) {
                once = true;
                App::RegisterReset([] { ++inner; });
            }
        });
    }
    App::ResetWorld();
    App::ResetWorld();
    EXPECT_GE(inner, 1);
}
