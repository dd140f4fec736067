// Cost of one engine frame: components with an Update, and routines resumed
// every frame.
#include <benchmark/benchmark.h>

#include "engine/App.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace {

struct Ticker : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

struct Waiter : engine::Component {
    int resumed = 0;
    engine::Routine Loop() {
        for (;;) {
            co_await engine::NextFrame();
            ++resumed;
        }
    }
};

void BM_FrameWithUpdates(benchmark::State& state) {
    engine::App::ResetWorld();
    const int n = static_cast<int>(state.range(0));
    // Ten components per object, like a small UI or actor tree.
    for (int i = 0; i < n / 10; ++i) {
        engine::Ref<engine::SceneObject> o = engine::SceneObject::Create("Ticker");
        for (int k = 0; k < 10; ++k) o->AddComponent<Ticker>();
    }
    engine::App::Step(0.016f);  // everything starts
    for (auto _ : state) engine::App::Step(0.016f);
    state.SetItemsProcessed(state.iterations() * n);
    engine::App::ResetWorld();
}
BENCHMARK(BM_FrameWithUpdates)->Arg(1000)->Arg(10000);

void BM_ResumeRoutinesWaitingNextFrame(benchmark::State& state) {
    engine::App::ResetWorld();
    const int n = static_cast<int>(state.range(0));
    engine::Ref<engine::SceneObject> o = engine::SceneObject::Create("Waiters");
    for (int i = 0; i < n; ++i) {
        engine::Ref<Waiter> w = o->AddComponent<Waiter>();
        w->StartRoutine(w->Loop());
    }
    engine::App::Step(0.016f);
    for (auto _ : state) engine::App::Step(0.016f);
    state.SetItemsProcessed(state.iterations() * n);
    engine::App::ResetWorld();
}
BENCHMARK(BM_ResumeRoutinesWaitingNextFrame)->Arg(1000);

}  // namespace
