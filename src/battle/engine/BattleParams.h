#pragma once
// The battle's reads of the parameter table: a row's text as an integer or a
// float; 0 when the table is not loaded, the row is missing or its text does
// not parse (`found` tells which). The one read of the stores (UtilParameter).
#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"

namespace TzTurnBattle {

inline int IntParam(EParamIndex index, bool* found = nullptr) { return Util::IntParameter(index, found); }
inline float FloatParam(EParamIndex index, bool* found = nullptr) { return Util::FloatParameter(index, found); }

}  // namespace TzTurnBattle
