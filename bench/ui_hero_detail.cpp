// Cost of one frame of the hero detail screen over 2,000 items and 300
// heroes: the screen's own frame work (the radar, drawn once, then the red
// dots of the six kinds, each reading the item store) with the rest of the
// world's frame.
#include <benchmark/benchmark.h>

#include "SampleFolderLoader.h"

#include <memory>

#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIComponents.h"
#include "ui/lists/ListComponents.h"
#include "ui/screens/hero/HeroComponents.h"
#include "ui/screens/hero/HeroUI.h"

namespace {

benchsupport::SampleFolderLoader& Loader() { return benchsupport::SampleUILoader(); }

void BM_HeroDetailFrameOver2000ItemsAnd300Heroes(benchmark::State& state) {
    benchsupport::LoadSampleTables(Loader());
    engine::RegisterUIComponents();
    TzUI::RegisterListComponents();
    TzUI::RegisterHeroComponents();
    benchsupport::AddRosterHeroes(300);
    // Bag items of the sample's stackable kinds, none of them a tome or a
    // scroll, so every rule walks the whole bag.
    constexpr int kKinds[] = {24001, 24004, 24005, 24006, 24007, 25001, 25002, 25003};
    for (int slot = 1; slot <= 2000; ++slot)
        DB::instance()->ItemDB()->AddItem(std::make_shared<ItemData>(slot, kKinds[slot % 8], 3, slot));
    engine::Ref<engine::SceneObject> ui;
    Loader().RequestUI("ui_hero", [&](ObjectTemplatePtr tpl) { ui = engine::ObjectTemplate::Instantiate(*tpl, nullptr, false); });
    TzUI::HeroUI* screen = ui ? ui->GetComponent<TzUI::HeroUI>().get() : nullptr;
    if (screen == nullptr) {
        state.SkipWithError("the sample hero template is missing");
        return;
    }
    screen->m_HeroID = 1001;
    screen->SetData();
    engine::App::Step(1.0f / 30.0f);
    for (auto _ : state) engine::App::Step(1.0f / 30.0f);
    state.counters["radar_drawn"] = screen->IsRenderPolygon() ? 1.0 : 0.0;
    engine::App::ResetWorld();
}
BENCHMARK(BM_HeroDetailFrameOver2000ItemsAnd300Heroes);

}  // namespace
