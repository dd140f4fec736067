#pragma once
// What the queue gives an attack command at enter: the manager, its battle
// data, the queue, the attacker and the spell (none for a normal attack).
#include "engine/Ref.h"

namespace TzTurnBattle {

class BattleAttrData;
class BattleCommandProcess;
class BattleSpell;
class TurnBattleDataBase;
class TurnBattleManager;

class BattleAttackInitData {
public:
    BattleAttackInitData() = default;
    // Takes the battle data from the manager.
    BattleAttackInitData(TurnBattleManager* manager, BattleCommandProcess* process, BattleAttrData* attacker,
                         BattleSpell* spell);

    engine::Ref<TurnBattleManager> m_Manager;
    engine::Ref<TurnBattleDataBase> m_DataBase;
    BattleCommandProcess* m_CommandProcess = nullptr;
    BattleAttrData* m_Attacker = nullptr;  // a combatant of the battle data
    BattleSpell* m_Spell = nullptr;        // one of the attacker's spells; none for a normal attack
};

}  // namespace TzTurnBattle
