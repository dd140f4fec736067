/*
 * Gives each behaviour one bit, from 1 to 262144 (bit 18), so a buff can carry several in one
 * number.
 */
#pragma once
// Bit set of buff behaviours.
#include <cstdint>

#include "engine/EnumNames.h"

// For example, 10 is eBF_StrickenFail (2) with eBF_CriticalFail (8), and 0 has no behaviour set.
TZ_ENUM(EBuffFlag, std::int32_t,
        (eBF_None, 0),
        (eBF_AttackFail, 1),
        (eBF_StrickenFail, 2),
        (eBF_HurtFail, 4),
        (eBF_CriticalFail, 8),
        (eBF_CantRemove, 16),
        (eBF_DeadKeep, 32),
        (eBF_BossNoEffect, 64),
        (eBF_OverNightDissolve, 128),
        (eBF_TransitionDissolve, 256),
        (eBF_HideBuff, 512),
        (eBF_NoFlicker, 1024),
        (eBF_CanDoubleBuff, 2048),
        (eBF_DissolveAfterSpell, 4096),
        (eBF_DissolveAfterSpellCritical, 8192),
        (eBF_DissolveAfterUniquerSpell, 16384),
        (eBF_DissolveAfterUniquerSpellCritical, 32768),
        (eBF_LeaderUse, 65536),
        (eBF_CancelSpellReserve, 131072),
        (eBF_CantRefreshTurn, 262144))
// Values are sets of these bits.
TZ_ENUM_FLAGS(EBuffFlag)
