// Cost of an idle frame of the hub: the sample game's hub screens (the menu
// "ui_menu" over the main screen "ui_game", each with its canvas, their
// images, texts, buttons, toggles, sliders, tweeners and the main screen's
// layout group) under an event system, with nothing tapped and nothing
// changing.
//
//   BM_IdleHubFrame   one 1/30 s frame; x_limit against one plain virtual
//                     Update call on every component of the same screens
//                     (a frame that steps the same components through a
//                     virtual call and does nothing else)
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Limit.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIComponents.h"

namespace {

void LoadScreen(const char* name) {
    std::ifstream in(std::string(TZ_SOURCE_DIR) + "/content/sample/bundles/ui/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    if (auto screen = engine::ObjectTemplate::Parse(text.str(), name))
        engine::ObjectTemplate::Instantiate(screen->is_array() ? (*screen)[0] : *screen);
}

// The limit's loop, in a function of its own that starts a 64-byte line, as
// the frame's stage loops do.
[[gnu::noinline, gnu::aligned(64)]] void UpdateEach(const std::vector<engine::Component*>& components) {
    for (engine::Component* c : components) {
        benchmark::DoNotOptimize(c);
        c->Update();
    }
}

void BM_IdleHubFrame(benchmark::State& state) {
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);  // the screens' own components are not entered
    engine::RegisterUIComponents();
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    LoadScreen("ui_game");
    LoadScreen("ui_menu");
    engine::App::StepFrames(10, 1.0f / 30.0f);  // everything started, laid out and tweened
    for (auto _ : state) engine::App::Step(1.0f / 30.0f);
    std::vector<engine::Component*> components;
    for (const engine::Ref<engine::Component>& c : engine::Object::FindObjectsOfType<engine::Component>())
        components.push_back(c.get());
    state.counters["components"] = static_cast<double>(components.size());
    tzbench::ReportLimit(
        state, [] { engine::App::Step(1.0f / 30.0f); }, [&components] { UpdateEach(components); }, 21);
    engine::App::ResetWorld();
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_IdleHubFrame);

}  // namespace
