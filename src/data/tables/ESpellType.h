#pragma once
// Spell kinds.
// Scoped: its value names share their prefix with another enumeration.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM_CLASS(ESpellType, std::int32_t,
        (eST_None, 0),
        (eST_Special, 1),
        (eST_Skill, 2),
        (eST_UniqueSkill, 3),
        (eST_CharSkill, 4),
        (eST_CharSkillAbility, 5),
        (eST_Max, 6))
