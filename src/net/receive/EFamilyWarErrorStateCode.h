/*
 * Names the refusal codes from -1 to 29, without gaps, each with its number written out so that
 * moving an entry changes no value.
 */
#pragma once
// Why the server refused a guild or guild-war operation.
#include <cstdint>

#include "engine/EnumNames.h"

// The underlying type has to stay signed because eFWEC_Invalid is -1. Success is 0, not -1, so a
// plain non-zero test also counts eFWEC_Invalid as a refusal.
TZ_ENUM(EFamilyWarErrorStateCode, std::int32_t,
        (eFWEC_Invalid, -1), (eFWEC_None, 0), (eFWEC_NoFamilyPrivilige, 1), (eFWEC_NoWar, 2),
        (eFWEC_WarIsFighting, 3), (eFWEC_AlreadyAttacked, 4), (eFWEC_TargetDie, 5),
        (eFWEC_JoinWarMemberNotEnogh, 6), (eFWEC_IsUnderAttack, 7), (eFWEC_CDTime, 8), (eFWEC_Other, 9),
        (eFWEC_NoSelfFamilyData, 10), (eFWEC_NoEnemyFamilyData, 11), (eFWEC_NoSelfWarData, 12),
        (eFWEC_NoEnemyWarData, 13), (eFWEC_NoBioHeroInfoData, 14), (eFWEC_MemberDataNull, 15),
        (eFWEC_MemberDataNotJoin, 16), (eFWEC_TowerDataError, 17), (eFWEC_BuildingDataError, 18),
        (eFWEC_TargetTypeError, 19), (eFWEC_CurrencyTypeError, 20), (eFWEC_CurrencyNotEnough, 21),
        (eFWEC_StateError_Fight, 22), (eFWEC_StateError_Prepare, 23), (eFWEC_NoScoreData, 24),
        (eFWEC_NoWaitData, 25), (eFWEC_DataNoChange, 26), (eFWEC_TeamNotFull, 27), (eFWEC_IsWarFightWait, 28),
        (eFWEC_RepeatData, 29))
