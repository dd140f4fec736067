/*
 * Wraps the typed getters of the parameter table so that callers get a plain value and an optional
 * success flag.
 */
#include "data/player/UtilParameter.h"

#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"

namespace Util {

int IntParameter(EParamIndex index, bool* found) {
    int value = 0;
    const ParameterQueryTable* parameters = QueryDB::Parameter();
    // The null test comes first, so a missing table counts as a failed read and the getter is not
    // called.
    const bool ok = parameters != nullptr && parameters->GetIntValue(index, value);
    if (found != nullptr) *found = ok;
    return ok ? value : 0;
}

float FloatParameter(EParamIndex index, bool* found) {
    float value = 0.0f;
    const ParameterQueryTable* parameters = QueryDB::Parameter();
    const bool ok = parameters != nullptr && parameters->GetFloatValue(index, value);
    if (found != nullptr) *found = ok;
    return ok ? value : 0.0f;
}

}  // namespace Util
