/*
 * Gives each behaviour its own power of two, from 1 to 67108864 (bit 26), so one 32-bit number can
 * hold several at once.
 */
#pragma once
// Bit set of special creature behaviours.
#include <cstdint>

#include "engine/EnumNames.h"

// For example, 5 is eBSF_NoDeBuff (1) with eBSF_NoName (4). A new behaviour must take an unused
// power of two, since any other number would overlap existing ones.
TZ_ENUM(EBioSpecialFlag, std::int32_t,
        (eBSF_None, 0),
        (eBSF_NoDeBuff, 1),
        (eBSF_NoHUD, 2),
        (eBSF_NoName, 4),
        (eBSF_NoDropInfo, 8),
        (eBSF_FixedDir, 16),
        (eBSF_NoAttack, 32),
        (eBSF_CantAttack, 64),
        (eBSF_ClearDeadBody, 128),
        (eBSF_FireColumn, 256),
        (eBSF_MapNoShow, 512),
        (eBSF_StausInvalid, 1024),
        (eBSF_OneHitKiller, 2048),
        (eBSF_Wall, 4096),
        (eBSF_NoBloodHUD, 8192),
        (eBSF_ImmunityDaze, 16384),
        (eBSF_ImmunitySlow, 32768),
        (eBSF_ImmunityTrans, 65536),
        (eBSF_NoMove, 131072),
        (eBSF_MapSearchShow, 262144),
        (eBSF_DeadFadeOut, 524288),
        (eBSF_Invincible, 1048576),
        (eBSF_CantTreaSure, 2097152),
        (eBSF_NoHitAction, 4194304),
        (eBSF_NoNormalAttack, 8388608),
        (eBSF_DropNotComm, 16777216),
        (eBSF_VampireDec, 33554432),
        (eBSF_PathFindMonster, 67108864))
// Values are sets of these bits.
TZ_ENUM_FLAGS(EBioSpecialFlag)
