/*
 * Builds the leader's abilities once, at construction, and keeps at most one of them as the
 * current pick. Changing the pick and ending a turn notify the observers last, after the new state
 * is stored. The attribute and command process getters cache nothing: they ask the stage service
 * on each call and return null when it has no adapter or the manager is absent.
 */
#include "battle/engine/state/TrunBattleCharacter.h"

#include "battle/engine/BattleParams.h"
#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/CharInitiativeAbility.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "core/Service.h"
#include "data/player/CharData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"

namespace TzTurnBattle {

TrunBattleCharacter::TrunBattleCharacter(const CharData* charData) {
    if (charData == nullptr) return;
    const SpellQueryTable* spells = QueryDB::Spell();
    const SBattleStagePrePareData* stage = Service<ITurnBattleStage>::Get().BattleStagePrePareData();
    for (EParamIndex index : {e451_CharacterAbility1, e452_CharacterAbility2, e453_CharacterAbility3}) {
        const SpellQueryRow* row = spells != nullptr ? spells->FindDataByID(IntParam(index)) : nullptr;
        // A parameter whose id finds no row, or a row of another spell type, is skipped, so the
        // list can hold fewer than three abilities.
        if (row == nullptr || row->m_SpellType != ESpellType::eST_CharSkill) continue;
        m_CharInitiativeAbilityList.push_back(std::make_shared<CharInitiativeAbility>(row, stage));
    }
    SetNowUseAbility(nullptr);
}

void TrunBattleCharacter::SetNowUseAbility(std::shared_ptr<CharInitiativeAbility> ability) {
    // This acts on the outgoing pick, so it must come before the assignment; passing null restarts
    // that cooldown too, unlike ResetNowUseAbility.
    if (m_NowUseAbility) m_NowUseAbility->SetNowCountDownTurn(m_NowUseAbility->LimitSkillCDTurn());
    UseAbilityed = false;
    m_NowUseAbility = std::move(ability);
    NotifyAll();
}

void TrunBattleCharacter::ResetNowUseAbility() {
    // With no pick, UseAbilityed keeps its value and no observer is notified.
    if (!m_NowUseAbility) return;
    UseAbilityed = false;
    m_NowUseAbility = nullptr;
    NotifyAll();
}

void TrunBattleCharacter::EndTurn() {
    for (const std::shared_ptr<CharInitiativeAbility>& ability : m_CharInitiativeAbilityList) ability->EndTurn();
    NotifyAll();
}

BattleAttrData* TrunBattleCharacter::GetAttr() {
    ITurnBattleStage& stage = Service<ITurnBattleStage>::Get();
    if (!stage.HasStageAdapter()) return nullptr;
    TurnBattleManager* manager = stage.TurnManager();
    TurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr;
    return database != nullptr ? database->GetPlayerTeam().FirstAliveAttr() : nullptr;
}

BattleCommandProcess* TrunBattleCharacter::GetBattleProcess() {
    ITurnBattleStage& stage = Service<ITurnBattleStage>::Get();
    if (!stage.HasStageAdapter()) return nullptr;
    TurnBattleManager* manager = stage.TurnManager();
    return manager != nullptr ? manager->GerProcess() : nullptr;
}

}  // namespace TzTurnBattle
