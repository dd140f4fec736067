// Cost of the maze screen's per-second tick: the countdown lowering the four
// treasure hunts' seconds left and the maze screen "ui_map_maze" redrawing
// the selected group's time label and buttons (refresh 30), with four hunts
// of four heroes running. The sample maze template is made without the
// screen manager.
#include <benchmark/benchmark.h>

#include "SampleFolderLoader.h"

#include <memory>

#include "assets/AsyncRequestAssets.h"
#include "data/local/CharacterManager.h"
#include "data/local/CountdownManager.h"
#include "data/player/HeroAssignedData.h"
#include "engine/App.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "ui/framework/ERefresh.h"
#include "ui/lists/ListComponents.h"
#include "ui/screens/adventure/AdventureComponents.h"
#include "ui/screens/adventure/MapMazeUI.h"
#include "ui/screens/hero/HeroComponents.h"

namespace {

// Everything the tick needs is prepared first: tables, component types, heroes, a running hunt in
// each group, then the instantiated and initialised screen. Only the countdown call and the redraw
// are timed, with no engine frame between them. Missing player data, a missing template or a
// screen without a running hunt ends the run with an error, so a tick with nothing to draw is not
// reported as a fast one.
void BM_MazeSecondTickWithFourHunts(benchmark::State& state) {
    benchsupport::SampleFolderLoader& loader = benchsupport::SampleUILoader();
    benchsupport::LoadSampleTables(loader);
    TzUI::RegisterListComponents();
    TzUI::RegisterHeroComponents();
    TzUI::RegisterAdventureComponents();
    benchsupport::AddRosterHeroes(16);
    CharacterManager* manager = CharacterManager::instance();
    std::shared_ptr<HeroAssignedData> assigned = CharacterManager::GetHeroAssignedData();
    if (manager == nullptr || !assigned || manager->CountdownMgr() == nullptr) {
        state.SkipWithError("no player data");
        return;
    }
    for (int g = 0; g < HeroAssignedData::ASSIGN_COUNT; ++g) {
        std::shared_ptr<AssignData> record = assigned->GetHeroAssigned(g);
        record->ItemID = 24007;
        // Far more seconds than the loop can take off at one per pass, so no hunt ends during the
        // measurement.
        record->LeftTime = 1'000'000'000;
        // Each group gets its own four heroes: group 0 has 1001 to 1004, group 3 has 1013 to 1016.
        // No hero is in two hunts.
        for (int k = 0; k < 4; ++k) record->Heros[static_cast<std::size_t>(k)] = 1001 + 4 * g + k;
    }
    engine::Ref<engine::SceneObject> ui;
    loader.RequestUI("ui_map_maze", [&](ObjectTemplatePtr tpl) { ui = engine::ObjectTemplate::Instantiate(*tpl, nullptr, false); });
    engine::Ref<TzUI::MapMazeUI> maze = ui ? ui->GetComponent<TzUI::MapMazeUI>() : nullptr;
    if (!maze) {
        state.SkipWithError("the sample maze template is missing");
        return;
    }
    AsyncRequestAssets request;
    // The records are filled before Init, so the screen finds the hunts already running; the check
    // below confirms it.
    maze->Init(request);
    if (!maze->IsSendReady() || !maze->GetNowGroupIsAssigned()) {
        state.SkipWithError("the maze did not take its running hunts");
        return;
    }
    CountdownManager* countdowns = manager->CountdownMgr();
    for (auto _ : state) {
        // The countdown goes first so that the redraw shows the time just lowered.
        countdowns->UpdateHeroAssign(1.0f);
        maze->Refresh(TzUI::ERefresh::eER_MapMaze_AssignUpdateLeftTime);
    }
    engine::App::ResetWorld();
}
BENCHMARK(BM_MazeSecondTickWithFourHunts);

}  // namespace
