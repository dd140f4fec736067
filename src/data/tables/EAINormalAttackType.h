/*
 * Numbers the target choices 0 to 9 without a gap or an end marker; a row of choices ends at
 * eANAT_RandomSelf.
 */
#pragma once
// Target choices of a creature's normal attacks.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EAINormalAttackType, std::int32_t,
        (eANAT_None, 0),
        (eANAT_RandomEnemy, 1),
        (eANAT_CloseTarget, 2),
        (eANAT_Defense, 3),
        (eANAT_Melee, 4),
        (eANAT_Remote, 5),
        (eANAT_Heal, 6),
        (eANAT_EnemyHpLower, 7),
        (eANAT_SelfHpLower, 8),
        (eANAT_RandomSelf, 9))
