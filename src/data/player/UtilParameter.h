#pragma once
// Reads of the parameter table (QueryDB::Parameter) by the player stores and
// the services above them: a row's text as an integer or a float; 0 when the
// table is not loaded, the row is missing or its text does not parse
// (`found`, when given, tells which).
#include "data/tables/EParamIndex.h"

namespace Util {

int IntParameter(EParamIndex index, bool* found = nullptr);
float FloatParameter(EParamIndex index, bool* found = nullptr);

}  // namespace Util
