#pragma once
// The record entry of an attack command: the attacker, the targets in target
// order and, with a spell, its owner, class and id. The attack command writes
// it when it enters; a replay rebuilds the attack from it.
#include <cstdint>
#include <vector>

#include "data/tables/ESpellClass.h"
#include "engine/EnumNames.h"

namespace TzTurnBattle {

// How an attack ended.
TZ_ENUM(EExitAttackCommandType, std::int32_t,
        (eEACT_Normal, 0),    // the attack ran
        (eEACT_BuffLock, 1),  // the attacker could not act
        (eEACT_Dead, 2))      // the attacker was dead at enter

class BattleAttackResultData {
public:
    int m_SpellUID = 0;  // spell id; 0 for a normal attack
    ESpellClass m_SpellClass = eSC_NormalSkill1;
    int m_SpellOwnerUID = 0;
    EExitAttackCommandType m_ExitAttackCommandType = eEACT_Normal;
    int m_AttackerUID = 0;
    std::vector<int> m_TargetUIDList;
};

}  // namespace TzTurnBattle
