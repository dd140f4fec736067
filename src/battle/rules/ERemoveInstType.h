#pragma once
// Why an instruction set or executor is taken away; passed to every rollback.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(ERemoveInstType, std::int32_t,
        (eRIT_NormalRemove, 0),  // time ran out, instant buff, once-scope limit reached, set empty
        (eRIT_CoverRemove, 1),   // refreshed by a new add, or pushed out of its priority group
        (eRIT_TransRemove, 2),   // dissolved by a flag after a hit, or by death
        (eRIT_BuffRemove, 3))    // dispelled by an executor
