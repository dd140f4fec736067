// Cost of a frame of the roulette screen "ui_wheel" (the sample's template
// under an event system) while something moves:
//
//   BM_WheelSpinFrame     one 1/30 s frame of the four-second eased spin
//                         (the curve, the angle set and read back, the tick)
//   BM_WheelRevealFrame   one 1/30 s frame of the ten-prize reveal (the
//                         pop-out progress read, a prize shown every half
//                         pop-out, the rare marks at the end)
//
// x_limit against an idle frame of the same screen (the wheel at rest, the
// result window closed).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Limit.h"
#include "data/player/SRouletteData.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIComponents.h"
#include "ui/screens/mall/MallScreensLink.h"
#include "ui/screens/mall/WheelUI.h"

namespace {

TzUI::WheelUI* LoadWheel() {
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    engine::RegisterUIComponents();
    TzUI::RegisterMallComponents();
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    std::ifstream in(std::string(TZ_SOURCE_DIR) + "/content/sample/bundles/ui/ui_wheel.json");
    std::stringstream text;
    text << in.rdbuf();
    auto screen = engine::ObjectTemplate::Parse(text.str(), "ui_wheel");
    if (!screen) return nullptr;
    engine::Ref<engine::SceneObject> root = engine::ObjectTemplate::Instantiate(screen->is_array() ? (*screen)[0] : *screen);
    TzUI::WheelUI* wheel = root ? root->GetComponent<TzUI::WheelUI>().get() : nullptr;
    if (wheel == nullptr) return nullptr;
    wheel->m_RouletteData = std::make_shared<SRouletteData>();
    wheel->m_RouletteData->m_nRouletteID = 801;
    engine::App::StepFrames(5, 1.0f / 30.0f);
    return wheel;
}

void Idle() { engine::App::Step(1.0f / 30.0f); }

void BM_WheelSpinFrame(benchmark::State& state) {
    TzUI::WheelUI* wheel = LoadWheel();
    if (wheel == nullptr) {
        state.SkipWithError("ui_wheel did not load");
        return;
    }
    const auto spin = [wheel] {
        if (!wheel->m_isSpinning) wheel->SpinWheel(4.0f, -1500.0f, false);
        engine::App::Step(1.0f / 30.0f);
    };
    for (auto _ : state) spin();
    wheel->CloseWindowItemGet();
    tzbench::ReportLimit(state, spin, [wheel] {
        if (wheel->m_isSpinning) wheel->SpinWheel(0.0f, wheel->WheelAngle(), false);
        wheel->CloseWindowItemGet();
        Idle();
    });
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_WheelSpinFrame);

void BM_WheelRevealFrame(benchmark::State& state) {
    TzUI::WheelUI* wheel = LoadWheel();
    if (wheel == nullptr) {
        state.SkipWithError("ui_wheel did not load");
        return;
    }
    // Ten currency prizes: their names need no table rows.
    engine::Ref<engine::SceneObject> window = wheel->gameObject()->FindChild("window_item_get");
    const auto reveal = [wheel, window] {
        if (wheel->m_PlayCount > TzUI::WheelUI::DF_GET_TEN_GACHA || wheel->ItemElements().empty()) {
            wheel->ItemList.assign(10, 1);
            wheel->ItemNums.assign(10, 100);
            wheel->ItemStarList.assign(10, 1);
            wheel->SetGachaItemData();
        }
        if (window && !window->activeSelf()) wheel->OpenWindowItemGet();
        engine::App::Step(1.0f / 30.0f);
    };
    // How often the reveal makes its ten prize elements again, in frames.
    long long frames = 0, builds = 0;
    engine::SceneObject* last = nullptr;
    const auto counted = [&] {
        reveal();
        ++frames;
        engine::SceneObject* first = wheel->ItemElements().empty() ? nullptr : wheel->ItemElements().front().get();
        if (first != last) ++builds, last = first;
    };
    for (auto _ : state) counted();
    const int every = builds > 0 ? static_cast<int>(std::max<long long>(1, frames / builds)) : 1;
    state.counters["frames_per_ten"] = every;
    // The plainest frame giving what the reveal shows: an idle frame of the
    // screen, and at the same rhythm ten copies of a prize element made under
    // the prizes' parent (switched on, as each is shown) and the ten before
    // them destroyed.
    // (A copy of one of the screen's prize elements, kept switched off: the
    // screen destroys its own when it makes the next ten.)
    engine::Ref<engine::SceneObject> model;
    engine::Transform* parent = nullptr;
    if (!wheel->ItemElements().empty() && wheel->ItemElements().front()) {
        parent = wheel->ItemElements().front()->transform()->parent();
        model = engine::Object::Instantiate(wheel->ItemElements().front().get(), parent);
        if (model) model->SetActive(false);
    }
    if (!model) {
        state.SkipWithError("the reveal made no prize element");
        engine::Log::SetEnabled(true);
        return;
    }
    std::vector<engine::Ref<engine::SceneObject>> copies;
    int frame = 0;
    const auto plain = [&] {
        if (frame++ % every == 0 && model) {
            for (const engine::Ref<engine::SceneObject>& c : copies)
                if (c) engine::Object::Destroy(c.get());
            copies.clear();
            for (int k = 0; k < TzUI::WheelUI::DF_GET_TEN_GACHA; ++k) {
                engine::Ref<engine::SceneObject> c = engine::Object::Instantiate(model.get(), parent);
                if (c) c->SetActive(true);
                copies.push_back(c);
            }
        }
        Idle();
    };
    tzbench::ReportLimit(state, reveal, [wheel] {
        wheel->CloseWindowItemGet();
        Idle();
    });
    const double idleNs = state.counters["limit_ns"];
    if (window && !window->activeSelf()) wheel->OpenWindowItemGet();
    tzbench::ReportLimit(state, reveal, plain);
    state.counters["x_idle"] = idleNs > 0 ? state.counters["path_ns"] / idleNs : 0.0;
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_WheelRevealFrame);

}  // namespace
