#pragma once
// The sample game's tables loaded into a fresh QueryDB, and the player data
// root made, for the battle tests that play the sample's creatures.
#include <string>

#include "data/player/DB.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "support/FolderLoadAdapter.h"

namespace tzsample {

inline void LoadSampleBattleTables() {
    FolderLoadAdapter loader(std::string(TZ_BINARY_DIR) + "/content/sample/db");
    engine::Ref<QueryDB> db = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
    db->StartRoutine(db->InitDB(loader));
    engine::App::StepFrames(3, 1.0f / 30.0f);
    DB::instance();
}

}  // namespace tzsample
