#pragma once
// The battle moments at which instruction sets run. The comment of each value
// names the point of the battle that fires it.
#include <cstdint>

#include "engine/EnumNames.h"

#define TZ_EBATTLEINSTTRIGGER(X)                                                                       \
    X(eBIT_None, 0)                          /* never fired */                                         \
    X(eBIT_T1_Pass, 1)                       /* once, right after a set is registered */               \
    X(eBIT_T5_Critical, 2)                   /* a critical hit or heal: attacker, then defender */     \
    X(eBIT_T6_Heal, 3)                       /* a heal, on the healer */                               \
    X(eBIT_T7_NormalAttack, 4)               /* a hit without spell: attacker, then defender */        \
    X(eBIT_T8_NormalSpell, 5)                /* a hit of a spell that is not a unique skill */         \
    X(eBIT_T9_UniqueSpell, 6)                /* a hit of a unique skill */                             \
    X(eBIT_T10_BeHurt, 7)                    /* a hero took damage in its settlement */                \
    X(eBIT_T13_BeHealed, 8)                  /* a heal, on the healed */                               \
    X(eBIT_T34_AttackAfterBuff, 9)           /* after the critical step of a hit, on the attacker */   \
    X(eBIT_T36_TransBuff, 10)                /* a buff transition's chance, on the giver */            \
    X(eBIT_T37_Dead, 11)                     /* hit points set below 1 */                              \
    X(eBIT_T38_AddBuffBefore, 12)            /* before a buff is added, on the target */               \
    X(eBIT_T39_AfterAttack, 13)              /* never fired */                                         \
    X(eBIT_T40_NormalSpellHit, 14)           /* a spell hit's target at the dead check */              \
    X(eBIT_T41_NormalAttackAfter, 15)        /* after a normal attack, on the attacker */              \
    X(eBIT_T42_NormalSpellAfter, 16)         /* after a spell */                                       \
    X(eBIT_T43_UniqueSpellAfter, 17)         /* after a unique skill */                                \
    X(eBIT_T44_NormalAttackBefore, 18)       /* a normal attack starts */                              \
    X(eBIT_T45_NormalSpellBefore, 19)        /* a spell starts */                                      \
    X(eBIT_T46_UniqueSpellBefore, 20)        /* a unique skill starts */                               \
    X(eBIT_T47_EndTurn, 21)                  /* end of turn of a combatant with AI sequences */        \
    X(eBIT_T48_EndAction, 22)                /* an attack command ends, attacker alive */              \
    X(eBIT_T49_NormalAttackDoubleDamage, 23) /* extra hits of a normal attack */                       \
    X(eBIT_T50_SpellAttackDoubleDamage, 24)  /* extra hits of a spell */                               \
    X(eBIT_T51_SkillAttackDoubleDamage, 25)  /* extra hits of a unique skill */                        \
    X(eBIT_T52_DamageRebound, 26)            /* rebound of a hit, on the defender */                   \
    X(eBIT_T53_NormalAttackAbsorbDamage, 27) /* drain of a normal hit, on the attacker */              \
    X(eBIT_T54_SpellAttackAbsorbDamage, 28)  /* drain of a spell hit */                                \
    X(eBIT_T55_SkillAttackAbsorbDamage, 29)  /* drain of a unique-skill hit */                         \
    X(eBIT_T56_NormalAttackEndAction, 30)    /* a normal attack command is left */                     \
    X(eBIT_T57_AddBuffAfter, 31)             /* after a buff add was asked, on the target */

TZ_ENUM_X(EBattleInstTrigger, std::int32_t, TZ_EBATTLEINSTTRIGGER)

// Number of trigger values (0 to 31).
inline constexpr int kBattleInstTriggerCount = 32;
