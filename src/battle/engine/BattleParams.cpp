/*
 * Both readers write `found` on every call that passes it, so a caller can tell a stored 0 from a
 * failed read, and whatever a failed read left in the value is replaced by zero.
 */
#include "battle/engine/BattleParams.h"

#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"

namespace TzTurnBattle {

int IntParam(EParamIndex index, bool* found) {
    int value = 0;
    const ParameterQueryTable* table = QueryDB::Parameter();
    const bool ok = table != nullptr && table->GetIntValue(index, value);
    if (found != nullptr) *found = ok;
    return ok ? value : 0;
}

float FloatParam(EParamIndex index, bool* found) {
    float value = 0.0f;
    const ParameterQueryTable* table = QueryDB::Parameter();
    const bool ok = table != nullptr && table->GetFloatValue(index, value);
    if (found != nullptr) *found = ok;
    return ok ? value : 0.0f;
}

}  // namespace TzTurnBattle
