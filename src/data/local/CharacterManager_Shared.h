#pragma once
// Helpers shared by the CharacterManager_<Concern>.cpp files (not for other
// callers): the character store and parameter reads.
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"

namespace character_manager_detail {

inline ::CharDB* Store() {
    DB* root = DB::instance();
    return root != nullptr ? root->CharDB() : nullptr;
}

inline bool IntParam(EParamIndex index, int& value) {
    value = 0;
    const ParameterQueryTable* parameters = QueryDB::Parameter();
    return parameters != nullptr && parameters->GetIntValue(index, value);
}

inline int IntParamOrZero(EParamIndex index) {
    int value = 0;
    IntParam(index, value);
    return value;
}

inline bool FloatParam(EParamIndex index, float& value) {
    value = 0.0f;
    const ParameterQueryTable* parameters = QueryDB::Parameter();
    return parameters != nullptr && parameters->GetFloatValue(index, value);
}

}  // namespace character_manager_detail
