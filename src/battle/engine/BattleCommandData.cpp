/*
 * Fills the init records a command is entered with from the manager and the queue, and leads from
 * a stage to its current battle. The records that hold battle data ask the manager for it once,
 * when they are built, so they keep what it returned then; without a manager that pointer is null.
 */
#include "battle/engine/BattleCommandData.h"

#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/SBattleStagePrePareData.h"

namespace TzTurnBattle {

BattleGenerCommandInitData::BattleGenerCommandInitData(TurnBattleManager* manager, BattleCommandProcess* process)
    : m_CommandProcess(process), m_Manager(manager), m_Database(manager != nullptr ? manager->DataBase() : nullptr) {}

BattleIdleInitData::BattleIdleInitData(TurnBattleManager* manager, BattleCommandProcess* process)
    : m_Manger(manager), m_DataBase(manager != nullptr ? manager->DataBase() : nullptr), m_Process(process) {}

CutsceneInitData::CutsceneInitData(TurnBattleManager* manager, BattleCommandProcess* process, std::string cutSceneName,
                                   bool isFinal)
    : m_Manager(manager), m_Process(process), m_CutSceneName(std::move(cutSceneName)), m_IsFinal(isFinal) {}

BattleAttackInitData::BattleAttackInitData(TurnBattleManager* manager, BattleCommandProcess* process,
                                           BattleAttrData* attacker, BattleSpell* spell)
    : m_Manager(manager),
      m_DataBase(manager != nullptr ? manager->DataBase() : nullptr),
      m_CommandProcess(process),
      m_Attacker(attacker),
      m_Spell(spell) {}

SBattlePrePareData* ITurnBattleStage::CurrentBattle() {
    // Goes through the stage's preparation data, so a null result means either that there is none
    // or that it has no current battle.
    SBattleStagePrePareData* stage = BattleStagePrePareData();
    return stage != nullptr ? stage->CurrentBattle() : nullptr;
}

}  // namespace TzTurnBattle
