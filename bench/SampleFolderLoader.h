#pragma once
// The benchmarks' loader of the sample game's tables and UI templates (the
// headless loader of tools/headless), and the sample world they run in.
#include <memory>
#include <string>

#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "tools/headless/SampleFolderLoader.h"

namespace benchsupport {

using tzsample::SampleFolderLoader;
using tzsample::TableBatch;

// A fresh world with the sample game's tables bound (through the loader) and
// the player data root made; logging off.
inline void LoadSampleTables(SampleFolderLoader& loader) {
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    engine::Ref<QueryDB> holder = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
    holder->StartRoutine(holder->InitDB(loader));
    engine::App::StepFrames(3, 1.0f / 30.0f);
    DB::instance();
}

// The sample's tables with its UI templates, one loader for the run.
inline SampleFolderLoader& SampleUILoader() {
    static SampleFolderLoader loader(TZ_BINARY_DIR "/content/sample/db", TZ_SOURCE_DIR "/content/sample/bundles/ui");
    return loader;
}

// A roster of `count` owned heroes (ids from 1001), of the four jobs, levels
// and stars spread.
inline void AddRosterHeroes(int count) {
    HeroDB* heroes = DB::instance()->HeroDB();
    for (int k = 0; k < count; ++k) {
        auto hero = std::make_shared<HeroData>(1, k, 1001 + k, 10 + k % 50, 1 + k % 5, 0u);
        hero->JobType = static_cast<EBioJobType>(1 + k % 4);
        heroes->AddHeroData(hero);
    }
}

}  // namespace benchsupport
