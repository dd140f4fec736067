#pragma once
// The generator of general object templates (LoadingType Prefab, folder
// "prefab", map "prefab_ab_map"): the standard load, cached by lower-cased name.
#include "assets/StandardGenerator.h"

class PrefabGenerator : public StandardGenerator {
public:
    engine::Routine LoadTable() override { return StandardLoadTable("prefab_ab_map"); }
};
