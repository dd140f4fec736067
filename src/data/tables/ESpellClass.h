#pragma once
// The six skill slots of a hero, in the order of the skill-learning rows.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(ESpellClass, std::int32_t,
        (eSC_None, -1),
        (eSC_NormalSkill1, 0),
        (eSC_FeatureSkill, 1),
        (eSC_UniqueSkill, 2),
        (eSC_EliteSkill1, 3),
        (eSC_EliteSkill2, 4),
        (eSC_AwakeSkill, 5),
        (eSC_Max, 6))
