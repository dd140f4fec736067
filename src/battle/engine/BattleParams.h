#pragma once
// The battle's reads of the parameter table: a row's text as an integer or a
// float; 0 when the table is not loaded, the row is missing or its text does
// not parse (`found` tells which).
#include "data/tables/EParamIndex.h"

namespace TzTurnBattle {

int IntParam(EParamIndex index, bool* found = nullptr);
float FloatParam(EParamIndex index, bool* found = nullptr);

}  // namespace TzTurnBattle
