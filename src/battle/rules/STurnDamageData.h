#pragma once
// One target's record of one attack, heal or gain: who acted on whom with
// which spell, the outcome and the per-hit amounts. The battle engine fills it;
// the buff checks read the kind of hit from it.
#include <cstdint>
#include <vector>

#include "data/tables/EBioJobType.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/EnumNames.h"

class IBaseAttr;

// Kind of attack that produced a hit.
TZ_ENUM(EAttackDamageType, std::int32_t,
        (eADT_None, 0),
        (eADT_NormalAttack, 1),       // no spell
        (eADT_SpellAttack, 2),        // a spell that is not a unique skill
        (eADT_UniqueSkillAttack, 3))  // a unique skill

// What a hit does to its target.
TZ_ENUM(EBattleDamageAct, std::int32_t,
        (eBDA_None, 0),
        (eBDA_Attack, 1),
        (eBDA_AttrGain, 2),
        (eBDA_Heal, 3))

struct STurnDamageData {
    IBaseAttr* m_InAttacker = nullptr;            // the acting combatant
    IBaseAttr* m_InDefer = nullptr;               // the target combatant
    const SpellQueryRow* m_InSpellData = nullptr;  // none for a normal attack
    bool TargetIsSelf = false;                    // the act works on the attacker's own side
    bool m_OutCirt = false;                       // the critical draw succeeded
    int m_OutTotalDamge = 0;                      // final damage or heal of this target
    int HPAbsorbValue = 0;
    int EPAbsorbValue = 0;
    std::vector<int> MultiDamgeResultList;        // damages of extra hits
    int DeferReboundDamage = 0;

    // No spell: a normal attack; a unique skill; any other spell.
    EAttackDamageType AttackDamgeType() const;
    // No spell: a heal when the attacker is a healer, else an attack; with a
    // spell its detail type: attack, heal, anything else an attribute gain.
    EBattleDamageAct BattleDamageAct() const;
};
