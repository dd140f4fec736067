/*
 * Drives coroutines through App::Step and checks in which frame each one goes on. Host holds a
 * small routine for each kind of wait, and these record their progress through Note in a shared
 * list. A test starts routines on the fixture's host, steps the frames and compares the whole
 * list, so both order and frame numbers count. The frame count is expected to be 0 before the
 * first step of each test.
 */
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/AsyncOperation.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

using namespace engine;

// Named (not anonymous): component types need program-wide unique names.
namespace routine_test {
// The list outlives each test, which is why SetUp clears it before anything is started.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
// Adds the current frame to the text, so "end@2" means the line was reached during the second
// step.
void Note(std::string s) { Calls().push_back(std::move(s) + "@" + std::to_string(Time::frameCount())); }
using V = std::vector<std::string>;

struct Host : Component {
    bool flag = false;
    // With n = 0 the routine never waits, so begin and end are noted in the same frame.
    Routine Frames(int n) {
        Note("begin");
        for (int i = 0; i < n; ++i) co_await NextFrame();
        Note("end");
    }
    Routine Seconds(float s) {
        co_await WaitForSeconds(s);
        Note("scaled");
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        Note("real");
    }
    Routine UntilFlag() {
        co_await WaitUntil([this] { return flag; });
        Note("until");
    }
    // Each co_yield of a plain value also waits a frame. The last one is the routine's result, so
    // 7 is replaced by "last".
    Routine Value() {
        co_yield 7;
        co_yield std::string("last");
    }
    Routine Outer() {
        Note("outer");
        std::any v = co_await Value();
        Note("outer got " + std::any_cast<std::string>(v));
        // Frames yields no value, so the awaiting routine receives an empty std::any.
        std::any none = co_await Frames(0);
        Note(none.has_value() ? "value" : "no value");
    }
    Routine Never() {
        co_await Forever();
        Note("never");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    }
    // The exception leaves the inner routine through this co_await, so the line after it is not
    // reached.
    Routine NestedThrows() {
        co_await Throws();
        Note("after nested");
    }
    // Stopping doesn't unwind a body that is running. It goes on to its next co_await and is not
    // resumed from there.
    Routine StopsItself() {
        Note("stopping");
        StopAllRoutines();
        Note("still runs to its next wait");
        co_await NextFrame();
        Note("never resumed");
    }
    Routine WaitsFor(RoutineHandle h) {
        co_await h;
        Note("other ended");
    }
    // A yielded wait or handle is waited for, unlike a plain value, which only costs a frame.
    Routine YieldsWaits() {
        co_yield WaitForSeconds(1.0f);
        Note("yielded wait");
        co_yield StartRoutine(Frames(1));
        Note("yielded handle");
    }
    // A wait whose check, run by the next frame's pass, gives a fresh world
    // (which ends this routine too).
    Routine ResetsTheWorld() {
        co_await WaitUntil([] {
            if (Time::frameCount() == 0) return false;  // the check at the start
            App::ResetWorld();
            return true;
        });
        Note("after the reset");
    }
    Routine Async(std::shared_ptr<AsyncOperation> op) {
        co_await op;
        Note("async done");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        obj = SceneObject::Create("Host");
        host = obj->AddComponent<Host>();
    }
    Ref<SceneObject> obj;
    Ref<Host> host;
};
}  // namespace routine_test
using namespace routine_test;

TEST_F(RoutineTest, StartRunsToTheFirstWaitThenOncePerFrame) {
    // Calling Frames only creates the routine; StartRoutine runs its body. The first step ends the
    // first wait and enters the second, so the end comes in frame 2.
    RoutineHandle h = host->StartRoutine(host->Frames(2));
    EXPECT_EQ(Calls(), (V{"begin@0"}));
    EXPECT_TRUE(h.IsRunning());
    App::Step(0.1f);
    EXPECT_EQ(Calls().size(), 1u);
    App::Step(0.1f);
    EXPECT_EQ(Calls(), (V{"begin@0", "end@2"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, TimedWaitsUseScaledOrRealTime) {
    host->StartRoutine(host->Seconds(1.0f));
    host->StartRoutine(host->Realtime(1.0f));
    Time::SetTimeScale(0.5f);
    // Each step adds 0.5 s of real time but 0.25 s of scaled time. The real wait of 1 s ends in
    // frame 2, the scaled one in frame 4.
    App::StepFrames(3, 0.5f);  // scaled 0.75, real 1.5
    EXPECT_EQ(Calls(), (V{"real@2"}));
    App::Step(0.5f);  // scaled 1.0
    EXPECT_EQ(Calls(), (V{"real@2", "scaled@4"}));
    Calls().clear();
    host->StartRoutine(host->Seconds(0.0f));  // still waits for the next frame
    EXPECT_TRUE(Calls().empty());
    App::Step(0.0f);
    EXPECT_EQ(Calls(), (V{"scaled@5"}));
}

TEST_F(RoutineTest, WaitUntilChecksEachFrameAndPassesAtOnceWhenTrue) {
    host->StartRoutine(host->UntilFlag());
    App::Step(0.1f);
    EXPECT_TRUE(Calls().empty());
    host->flag = true;
    App::Step(0.1f);
    EXPECT_EQ(Calls(), (V{"until@2"}));
    // The flag is already true, so the condition passes during the start and a second note appears
    // without a step.
    host->StartRoutine(host->UntilFlag());
    EXPECT_EQ(Calls(), (V{"until@2", "until@2"}));
}

TEST_F(RoutineTest, NestedRoutineRunsInPlaceAndGivesItsLastValue) {
    host->StartRoutine(host->Outer());
    EXPECT_EQ(Calls(), (V{"outer@0"}));
    App::Step(0.1f);  // after co_yield 7
    App::Step(0.1f);  // after co_yield "last": Value ends, Outer goes on in the same frame
    EXPECT_EQ(Calls(), (V{"outer@0", "outer got last@2", "begin@2", "end@2", "no value@2"}));
}

TEST_F(RoutineTest, StoppingByHandleAllAndByDeactivation) {
    RoutineHandle a = host->StartRoutine(host->Never());
    RoutineHandle b = host->StartRoutine(host->Never());
    host->StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    host->StopAllRoutines();
    EXPECT_FALSE(b.IsRunning());
    RoutineHandle c = host->StartRoutine(host->Frames(5));
    host->SetEnabled(false);  // disabling the component does not stop it
    EXPECT_TRUE(c.IsRunning());
    obj->SetActive(false);
    EXPECT_FALSE(c.IsRunning());
    RoutineHandle d = host->StartRoutine(host->Frames(1));
    // Starting on an inactive object gives an empty handle and logs an error. The body doesn't
    // run, so the final list holds only the begins of c and e.
    EXPECT_FALSE(d);
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "is inactive"));
    obj->SetActive(true);
    RoutineHandle e = host->StartRoutine(host->Frames(5));
    Object::Destroy(obj);
    App::Step(0.1f);
    EXPECT_FALSE(e.IsRunning());
    EXPECT_EQ(Calls(), (V{"begin@0", "begin@0"}));
}

TEST_F(RoutineTest, StopFromInsideEndsAtTheNextWait) {
    RoutineHandle h = host->StartRoutine(host->StopsItself());
    // The handle reports the end at once, even though the body went on past the stop.
    EXPECT_FALSE(h.IsRunning());
    App::Step(0.1f);
    EXPECT_EQ(Calls(), (V{"stopping@0", "still runs to its next wait@0"}));
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLoggedWithTheOwnerType) {
    RoutineHandle h = host->StartRoutine(host->NestedThrows());
    RoutineHandle other = host->StartRoutine(host->Frames(2));
    App::Step(0.1f);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    // The exception passes through two routines but is logged once, under the type of the owning
    // component. The unrelated routine keeps running.
    EXPECT_EQ(Log::CountCaptured(LogType::Exception, "Host routine: routine broke"), 1);
    App::Step(0.1f);
    EXPECT_EQ(Calls(), (V{"begin@0", "end@2"}));
}

TEST_F(RoutineTest, AwaitingAHandleOrAnAsyncOperation) {
    RoutineHandle worker = host->StartRoutine(host->Frames(2));
    host->StartRoutine(host->WaitsFor(worker));
    auto op = std::make_shared<AsyncOperation>();
    host->StartRoutine(host->Async(op));
    App::Step(0.1f);
    App::Step(0.1f);
    // The waiting routine goes on in the same frame in which the worker ends.
    EXPECT_EQ(Calls(), (V{"begin@0", "end@2", "other ended@2"}));
    // Progress alone doesn't wake the waiter; only Complete does, and the waiter then goes on in
    // the next step.
    op->SetProgress(0.5f);
    App::Step(0.1f);
    EXPECT_EQ(Calls().size(), 3u);
    op->Complete();
    EXPECT_EQ(op->progress(), 1.0f);
    App::Step(0.1f);
    EXPECT_EQ(Calls().back(), "async done@4");
    host->StartRoutine(host->Async(op));  // already done: no wait
    EXPECT_EQ(Calls().back(), "async done@4");
    EXPECT_EQ(Calls().size(), 5u);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
    struct Eof : Component {
        Routine Run() {
            co_await EndOfFrame();
            Note("eof");
            co_await EndOfFrame();
            Note("eof");
        }
        void Update() override {
            // Starts a second routine from inside frame 1, next to the one started before it. Both
            // must reach the end of that same frame.
            if (Time::frameCount() == 1) StartRoutine(Run());
        }
    };
    Ref<Eof> e = obj->AddComponent<Eof>();
    e->StartRoutine(e->Run());  // between frames: the next frame's end
    App::Step(0.1f);
    App::Step(0.1f);
    // Each second wait lasts until the following frame's end, giving two notes in frame 1 and two
    // in frame 2. The third step must add nothing.
    App::Step(0.1f);
    EXPECT_EQ(Calls(), (V{"eof@1", "eof@1", "eof@2", "eof@2"}));
}

TEST_F(RoutineTest, YieldingAWaitWaitsLikeAwaitingIt) {
    host->StartRoutine(host->YieldsWaits());
    App::Step(0.5f);
    EXPECT_TRUE(Calls().empty());
    App::Step(0.5f);
    App::Step(0.5f);
    // The 1 s wait ends on the second 0.5 s step, which also starts the inner Frames(1). That one
    // ends in frame 3, and the outer routine follows in the same frame.
    EXPECT_EQ(Calls(), (V{"yielded wait@2", "begin@2", "end@3", "yielded handle@3"}));
}

TEST_F(RoutineTest, AWorldResetFromAWaitEndsTheFramesPass) {
    host->StartRoutine(host->ResetsTheWorld());
    // Started second and due in frame 1, this routine would note its end if the pass carried on
    // after the reset.
    host->StartRoutine(host->Frames(1));
    App::Step(0.1f);  // the check resets the world: neither routine goes on
    EXPECT_EQ(Calls(), (V{"begin@0"}));
    EXPECT_FALSE(host);
    App::Step(0.1f);
    App::Step(0.1f);
    EXPECT_EQ(Calls(), (V{"begin@0"}));
}
