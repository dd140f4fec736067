/*
 * Lists the function executors once, as an X-macro of name and value pairs, and turns that list
 * into the 32-bit enum EBattleInstFunction. The values run without a gap from eBIR_None at 0 to
 * eBIR_R121_SkillGroupAbsorbHP at 70, and kBattleInstFunctionCount states the size of that range
 * as a separate number. A new entry therefore touches two places, the list and the count.
 */
#pragma once
// The function executors an instruction set can hold; the factory builds the
// executor class registered for a value (BattleInstFactory).
#include <cstdint>

#include "engine/EnumNames.h"

#define TZ_EBATTLEINSTFUNCTION(X)              \
    X(eBIR_None, 0)                            \
    X(eBIR_R1HPAdd, 1)                         \
    X(eBIR_R3HPAddPer, 2)                      \
    X(eBIR_R4MaxHPAdd, 3)                      \
    X(eBIR_R5MaxHPAddPer, 4)                   \
    X(eBIR_R6EPAdd, 5)                         \
    X(eBIR_R7EPAddPer, 6)                      \
    X(eBIR_R8EPGainAdd, 7)                     \
    X(eBIR_R9EPGainAddPer, 8)                  \
    X(eBIR_R10AtkAdd, 9)                       \
    X(eBIR_R11AtkAddPer, 10)                   \
    X(eBIR_R12DefAdd, 11)                      \
    X(eBIR_R13DefAddPer, 12)                   \
    X(eBIR_R14CritAdd, 13)                     \
    X(eBIR_R15CritAddPer, 14)                  \
    X(eBIR_R16ActionAdd, 15)                   \
    X(eBIR_R17ActionAddPer, 16)                \
    X(eBIR_R18_HealAdd, 17)                    \
    X(eBIR_R19_HealAddPer, 18)                 \
    X(eBIR_R20_BeHealAdd, 19)                  \
    X(eBIR_R21_BeHealAddPer, 20)               \
    X(eBIR_R22_AngryAdd, 21)                   \
    X(eBIR_R23_AngryAddPer, 22)                \
    X(eBIR_R24_AngryAddValuePer, 23)           \
    X(eBIR_R29AbsorbHP, 24)                    \
    X(eBIR_R31DamageRebound, 25)               \
    X(eBIR_R33IgnoreDefence, 26)               \
    X(eBIR_R39ShiledPer, 27)                   \
    X(eBIR_R40ShiledAttPer, 28)                \
    X(eBIR_R41ShiledCount, 29)                 \
    X(eBIR_R60LockAttack, 30)                  \
    X(eBIR_R61LockUseSpell, 31)                \
    X(eBIR_R62LockAddPosBuff, 32)              \
    X(eBIR_R63LockAddNegBuff, 33)              \
    X(eBIR_R64LockHeal, 34)                    \
    X(eBIR_R67SkillGroupDamage, 35)            \
    X(eBIR_R68SkillGroupDamagePer, 36)         \
    X(eBIR_R69SkillGroupCritProb, 37)          \
    X(eBIR_R70SkillGroupCritDamage, 38)        \
    X(eBIR_R73SkillGroupReduceLimitCD, 39)     \
    X(eBIR_R89BuffTransProb, 40)               \
    X(eBIR_R90AttakTargetJob, 41)              \
    X(eBIR_R93ClearShiled, 42)                 \
    X(eBIR_R94IngoreShieldTime, 43)            \
    X(eBIR_R95IngoreShield, 44)                \
    X(eBIR_R96RandAddBuff, 45)                 \
    X(eBIR_R97InstigateTarget, 46)             \
    X(eBIR_R98AddBuff, 47)                     \
    X(eBIR_R99ReduceSpellCD, 48)               \
    X(eBIR_R100RemoveBuffAddBuf, 49)           \
    X(eBIR_R101MultiAttack, 50)                \
    X(eBIR_R102SpellAbsToEp, 51)               \
    X(eBIR_R103ReduceBuffAddProb, 52)          \
    X(eBIR_R104ReduceTransBuffProb, 53)        \
    X(eBIR_R105RemoveProb, 54)                 \
    X(eBIR_R106AddDamgeByBuffHighPiory, 55)    \
    X(eBIR_R107CountActionDoSmoting, 56)       \
    X(eBIR_R108InvalidHighPioryBuff, 57)       \
    X(eBIR_R109DeadAlive, 58)                  \
    X(eBIR_R110Absorb, 59)                     \
    X(eBIR_R111AttackDamage, 60)               \
    X(eBIR_R112AttackDamagePer, 61)            \
    X(eBIR_R113DefenceDamage, 62)              \
    X(eBIR_R114DefenceDamagePer, 63)           \
    X(eBIR_R115_AttackCritProb, 64)            \
    X(eBIR_R116_AttackCritDamage, 65)          \
    X(eBIR_R117_DefenceCritProb, 66)           \
    X(eBIR_R118_DefenceCritDamage, 67)         \
    X(eBIR_R119_ReduceLimitCD, 68)             \
    X(eBIR_R120_CritAttachBuff, 69)            \
    X(eBIR_R121_SkillGroupAbsorbHP, 70)

// The count below is not computed from this expansion. The last value 70 plus the zero entry gives
// 71, so an entry added with value 71 needs a count of 72; otherwise a table sized or a loop
// bounded by the count would miss it.
TZ_ENUM_X(EBattleInstFunction, std::int32_t, TZ_EBATTLEINSTFUNCTION)

// Number of function values (0 to 70).
inline constexpr int kBattleInstFunctionCount = 71;
