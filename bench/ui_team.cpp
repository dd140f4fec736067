// Cost of team formation over a roster of 300 heroes: a hero dropped into a
// team slot (the page's placement with its healer check, redraw and
// refresh), a page swipe (the team screens' hero list filled again, cells
// and member marks included), and the hero order an avatar tap hands to the
// hero screen.
#include <benchmark/benchmark.h>

#include "SampleFolderLoader.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "ui/lists/ListComponents.h"
#include "ui/screens/hero/ElementTeam.h"
#include "ui/screens/hero/HeroComponents.h"
#include "ui/screens/hero/HeroItemTableViewController.h"
#include "ui/screens/hero/TriggerAvater.h"

namespace {

benchsupport::SampleFolderLoader& Loader() { return benchsupport::SampleUILoader(); }

// A world with the sample tables, 300 owned heroes of the four jobs and the
// sample team screen made without the screen manager; null when the
// template is missing.
engine::Ref<engine::SceneObject> Prepare() {
    benchsupport::LoadSampleTables(Loader());
    TzUI::RegisterListComponents();
    TzUI::RegisterHeroComponents();
    benchsupport::AddRosterHeroes(300);
    engine::Ref<engine::SceneObject> ui;
    Loader().RequestUI("ui_team", [&](ObjectTemplatePtr tpl) {
        nlohmann::json bare = *tpl;
        // The page and the list only: the screen itself needs the hub.
        auto& comps = bare["components"];
        for (auto it = comps.begin(); it != comps.end();)
            it = (*it)["type"] == "TzUI.TeamUI" ? comps.erase(it) : it + 1;
        ui = engine::ObjectTemplate::Instantiate(bare, nullptr, false);
    });
    return ui;
}

void BM_DropAHeroIntoASlotOf300(benchmark::State& state) {
    engine::Ref<engine::SceneObject> ui = Prepare();
    if (!ui) {
        state.SkipWithError("the sample team template is missing");
        return;
    }
    engine::Ref<engine::SceneObject> page = engine::Object::Instantiate(ui->FindChild("clone_gameobj/element_team").get(), ui->transform());
    page->SetActive(true);
    auto team = page->AddComponent<TzUI::ElementTeam>();
    team->TeamID = 0;
    team->ElementAvatarPrefab = ui->FindChild("clone_gameobj/element_avatar");
    team->FirstShow();
    int k = 0;
    for (auto _ : state) {
        // A melee hero each time (no healer refusals), into the slots in turn.
        benchmark::DoNotOptimize(team->SetTeam(k % 4, 1002 + 4 * (k % 75)));
        ++k;
    }
    engine::App::ResetWorld();
}
BENCHMARK(BM_DropAHeroIntoASlotOf300);

void BM_PageSwipeRefillsTheHeroListOf300(benchmark::State& state) {
    engine::Ref<engine::SceneObject> ui = Prepare();
    if (!ui) {
        state.SkipWithError("the sample team template is missing");
        return;
    }
    engine::Ref<engine::SceneObject> node = ui->FindChild("bottom/page_all");
    auto list = node->AddComponent<TzUI::HeroItemTableViewController>();
    engine::Ref<engine::SceneObject> cell = node->FindChild("viewport/content/element_hero");
    cell->AddComponent<TzUI::ElementHero>();
    cell->AddComponent<TzUI::HeroItemTableViewCell>();
    list->cellBase = cell;
    list->TeamType = ETeamType::eTT_MainOne;
    for (auto _ : state) {
        list->Init();
        state.PauseTiming();
        engine::App::Step(0.016f);  // the dropped cells go at the end of the frame
        state.ResumeTiming();
    }
    state.counters["records"] = static_cast<double>(list->GetTableDataCount());
    engine::App::ResetWorld();
}
BENCHMARK(BM_PageSwipeRefillsTheHeroListOf300);

void BM_AvatarTapHeroOrderOf300(benchmark::State& state) {
    if (!Prepare()) {
        state.SkipWithError("the sample team template is missing");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(TzUI::TriggerAvater::GetHeroDatas(TzUI::TriggerAvater::ETriggerUIType::eTUIT_Army));
    engine::App::ResetWorld();
}
BENCHMARK(BM_AvatarTapHeroOrderOf300);

}  // namespace
