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

benchsupport::SampleFolderLoader& Loader() {
    static benchsupport::SampleFolderLoader loader(TZ_BINARY_DIR "/content/sample/db",
                                                   TZ_SOURCE_DIR "/content/sample/bundles/ui");
    return loader;
}

void BM_HeroDetailFrameOver2000ItemsAnd300Heroes(benchmark::State& state) {
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    engine::RegisterUIComponents();
    TzUI::RegisterListComponents();
    TzUI::RegisterHeroComponents();
    engine::Ref<QueryDB> holder = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
    holder->StartRoutine(holder->InitDB(Loader()));
    engine::App::StepFrames(3, 1.0f / 30.0f);
    HeroDB* heroes = DB::instance()->HeroDB();
    for (int k = 0; k < 300; ++k) {
        auto hero = std::make_shared<HeroData>(1, k, 1001 + k, 10 + k % 50, 1 + k % 5, 0u);
        hero->JobType = static_cast<EBioJobType>(1 + k % 4);
        heroes->AddHeroData(hero);
    }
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
