/*
 * Numbers the events 0 to 28 as single choices that cannot be combined as bits: 3 is
 * eBTM_BeFightSelf, not 1 and 2 together.
 */
#pragma once
// Battle event that turns a buff into its transitioned state.
#include <cstdint>

#include "engine/EnumNames.h"

// From 1 on, the events come in pairs, odd for Self and even for Target; the pair 17 and 18
// differs, naming SelfAll and EnemyAll.
TZ_ENUM(EBuffTransitionMethod, std::int32_t,
        (eBTM_None, 0),
        (eBTM_FightSelf, 1),
        (eBTM_FightTarget, 2),
        (eBTM_BeFightSelf, 3),
        (eBTM_BeFightTarget, 4),
        (eBTM_HealSelf, 5),
        (eBTM_HealTarget, 6),
        (eBTM_BeHealSelf, 7),
        (eBTM_BeHealTarget, 8),
        (eBTM_SkillToSelf, 9),
        (eBTM_SkillToTarget, 10),
        (eBTM_KillSelf, 11),
        (eBTM_KillTarget, 12),
        (eBTM_BeKillSelf, 13),
        (eBTM_BeKillTarget, 14),
        (eBTM_NormalAttackSelf, 15),
        (eBTM_NormalAttackTarget, 16),
        (eBTM_BeKillSelfAll, 17),
        (eBTM_BeKillEnemyAll, 18),
        (eBTM_BeNormalAttackSelf, 19),
        (eBTM_BeNormalAttackTarget, 20),
        (eBTM_BeSkillToSelf, 21),
        (eBTM_BeSkillToTarget, 22),
        (eBTM_BeUniqueSkillToSelf, 23),
        (eBTM_BeUniqueSkillToTarget, 24),
        (eBTM_CritSelf, 25),
        (eBTM_CritTarget, 26),
        (eBTM_BeCritSelf, 27),
        (eBTM_BeCritTarget, 28))
