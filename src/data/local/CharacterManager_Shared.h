#pragma once
// Helpers shared by the CharacterManager_<Concern>.cpp files (not for other
// callers): the character store, and the parameter reads (Util::IntParameter).
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"

namespace character_manager_detail {

inline ::CharDB* Store() {
    DB* root = DB::instance();
    return root != nullptr ? root->CharDB() : nullptr;
}

}  // namespace character_manager_detail
