// Cost of one engine frame: components with an Update, and routines resumed
// every frame.
//
//   BM_FrameWithUpdates/<n>     one frame of n components with an Update (ten
//                               per object); x_limit against one virtual
//                               Update call per component over a list of the
//                               same n components
//   BM_ResumeRoutinesWaitingNextFrame/<n>
//                               one frame of n routines each waiting a frame;
//                               x_limit against resuming n bare coroutines
//                               (one suspend point, no scheduler, the same
//                               body) in a loop
//   BM_QuietFrame/<ms>          one frame of <ms> milliseconds of a world with
//                               one component with an Update and nothing else
//                               (no fixed-step component, routine, timer,
//                               camera, animator, GUI drawer, input hook or
//                               scene load): the engine's own work under a
//                               frame, as under each of a battle's frames
//                               (500 ms: 25 fixed steps skipped); no limit,
//                               the time is the figure
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

#include "Limit.h"
#include "engine/App.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace {

struct Ticker : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// The routine and the bare coroutine have the same body: count the resumes
// in one shared counter.
struct Waiter : engine::Component {
    engine::Routine Loop(int& resumed) {
        for (;;) {
            co_await engine::NextFrame();
            ++resumed;
        }
    }
};

// The limit of the routines: a coroutine with nothing around it.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return Bare{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> h;
};
Bare BareLoop(int& resumed) {
    for (;;) {
        co_await std::suspend_always{};
        ++resumed;
    }
}

// The limits' loops, each in a function of its own that starts a 64-byte
// line: where a loop of calls lies against those lines changes its cost by
// about a cycle per call, so the limits do not move with the code linked
// before them (the frame's own walk is kept the same way).
[[gnu::noinline, gnu::aligned(64)]] void UpdateEach(const std::vector<engine::Component*>& plain) {
    for (engine::Component* c : plain) {
        benchmark::DoNotOptimize(c);
        c->Update();
    }
}
[[gnu::noinline, gnu::aligned(64)]] void ResumeEach(const std::vector<Bare>& bare) {
    for (const Bare& b : bare) b.h.resume();
}

void BM_FrameWithUpdates(benchmark::State& state) {
    engine::App::ResetWorld();
    const int n = static_cast<int>(state.range(0));
    // Ten components per object, like a small UI or actor tree.
    std::vector<engine::Component*> plain;
    for (int i = 0; i < n / 10; ++i) {
        engine::Ref<engine::SceneObject> o = engine::SceneObject::Create("Ticker");
        for (int k = 0; k < 10; ++k) plain.push_back(o->AddComponent<Ticker>().get());
    }
    engine::App::Step(0.016f);  // everything starts
    for (auto _ : state) engine::App::Step(0.016f);
    state.SetItemsProcessed(state.iterations() * n);

    tzbench::ReportLimit(
        state, [] { engine::App::Step(0.016f); },
        [&plain] { UpdateEach(plain); },
        21);
    engine::App::ResetWorld();
}
BENCHMARK(BM_FrameWithUpdates)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_ResumeRoutinesWaitingNextFrame(benchmark::State& state) {
    engine::App::ResetWorld();
    const int n = static_cast<int>(state.range(0));
    engine::Ref<engine::SceneObject> o = engine::SceneObject::Create("Waiters");
    int resumes = 0;
    for (int i = 0; i < n; ++i) {
        engine::Ref<Waiter> w = o->AddComponent<Waiter>();
        w->StartRoutine(w->Loop(resumes));
    }
    engine::App::Step(0.016f);
    for (auto _ : state) engine::App::Step(0.016f);
    state.SetItemsProcessed(state.iterations() * n);

    int resumed = 0;
    std::vector<Bare> bare;
    for (int i = 0; i < n; ++i) bare.push_back(BareLoop(resumed));
    tzbench::ReportLimit(
        state, [] { engine::App::Step(0.016f); },
        [&bare] { ResumeEach(bare); },
        21);
    for (Bare& b : bare) b.h.destroy();
    benchmark::DoNotOptimize(resumed);
    benchmark::DoNotOptimize(resumes);
    engine::App::ResetWorld();
}
BENCHMARK(BM_ResumeRoutinesWaitingNextFrame)->Arg(1000)->Arg(100000);

void BM_QuietFrame(benchmark::State& state) {
    engine::App::ResetWorld();
    const float seconds = static_cast<float>(state.range(0)) / 1000.0f;
    engine::Ref<engine::SceneObject> o = engine::SceneObject::Create("Ticker");
    engine::Ref<Ticker> ticker = o->AddComponent<Ticker>();
    engine::App::Step(seconds);  // it starts
    for (auto _ : state) engine::App::Step(seconds);
    benchmark::DoNotOptimize(ticker->ticks);
    engine::App::ResetWorld();
}
BENCHMARK(BM_QuietFrame)->Arg(16)->Arg(500);

}  // namespace
