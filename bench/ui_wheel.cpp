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

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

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
    for (auto _ : state) reveal();
    tzbench::ReportLimit(state, reveal, [wheel] {
        wheel->CloseWindowItemGet();
        Idle();
    });
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_WheelRevealFrame);

}  // namespace
