#pragma once
// The record entry of an attack command: the attacker, the targets in target
// order and, with a spell, its owner, class and id. The attack command writes
// it when it enters; a replay rebuilds the attack from it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/InlineList.h"
#include "data/tables/ESpellClass.h"
#include "engine/EnumNames.h"

namespace TzTurnBattle {

class BattleAttrData;
class BattleResultDataBase;
class BattleSpell;
class TurnBattleDataBase;

// How an attack ended.
TZ_ENUM(EExitAttackCommandType, std::int32_t,
        (eEACT_Normal, 0),    // the attack ran
        (eEACT_BuffLock, 1),  // the attacker could not act
        (eEACT_Dead, 2))      // the attacker was dead at enter

// The uids of an attack's targets, in target order: up to eight in the
// entry itself, so an attack's record entry takes no heap room (a longer
// list moves to the heap whole).
using TargetUidList = InlineList<int, 8>;

class BattleAttackResultData {
public:
    // The attacker's uid, each target's uid appended and, with a spell, its
    // owner, class and id.
    void EnterWrite(TurnBattleDataBase* database, BattleAttrData* attacker, const std::vector<BattleAttrData*>& targets,
                    const BattleSpell* spell);
    void ExitWrite() {}

    // [spell id, class, owner, exit type, attacker, target ...], uids as
    // mapping ids.
    std::string ToStr(const BattleResultDataBase& db) const;
    // False when the node is no array.
    bool ResumeJsonResult(const BattleResultDataBase& db, const nlohmann::json& node);

    int m_SpellUID = 0;  // spell id; 0 for a normal attack
    ESpellClass m_SpellClass = eSC_NormalSkill1;
    int m_SpellOwnerUID = 0;
    EExitAttackCommandType m_ExitAttackCommandType = eEACT_Normal;
    int m_AttackerUID = 0;
    TargetUidList m_TargetUIDList;
};

}  // namespace TzTurnBattle
