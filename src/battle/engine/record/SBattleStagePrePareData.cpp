/*
 * Assembles the battles of a stage and keeps track of the one being fought. Each factory fills the
 * list and then selects index 0, and every later switch goes through SetCurrentBattleByIndex,
 * which passes the home side's state from the battle left to the one entered. SaveBattleResult
 * therefore has to run before a switch, or the next battle inherits stale values. Spell countdowns
 * are kept on the stage itself, apart from the battles, so they outlast a switch.
 */
#include "battle/engine/record/SBattleStagePrePareData.h"

#include "battle/engine/state/CharInitiativeAbility.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/SpellQueryTable.h"

namespace TzTurnBattle {

namespace {

// The opening stage's first battle has id 0, so this id tells the second one apart when
// SetCurrentBattlePrePareData looks it up.
constexpr int kOpeningSecondBattleID = 102;

// A stage of one battle, selected.
std::shared_ptr<SBattleStagePrePareData> StageOf(SBattleStagePrePareData::BattlePtr battle) {
    auto stage = std::make_shared<SBattleStagePrePareData>();
    stage->AddBattle(std::move(battle));
    stage->SetCurrentBattleByIndex(0);
    return stage;
}

}  // namespace

std::shared_ptr<SBattleStagePrePareData> SBattleStagePrePareData::NodeStage(SceneTransferData& transfer) {
    auto stage = std::make_shared<SBattleStagePrePareData>();
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* sceneRow = scenes != nullptr ? scenes->GetDataByID(transfer.m_NodeID) : nullptr;
    // An unknown node gives a stage without battles rather than a null pointer, so callers can ask
    // it for its current battle and get none.
    if (sceneRow == nullptr) return stage;
    // Has to come before the loop, which gives this list to the home side of the battles it
    // builds. The buff is added to the transfer's own list and stays there after the return.
    // Without a list, neither the scene's buff nor any extra buff is applied.
    if (transfer.m_ExtraBuffs && sceneRow->m_sceneBuff > 0) transfer.m_ExtraBuffs->push_back(sceneRow->m_sceneBuff);
    if (transfer.m_Detail) {
        for (const auto& [generateID, details] : *transfer.m_Detail) {
            // A generator without details gets no battle, and an id that already has one is not
            // built again, which keeps the lookup by id unambiguous.
            if (details.empty() || stage->HasStageBattleList(generateID)) continue;
            BattlePtr battle = SBattlePrePareData::NodeBattle(transfer, generateID, details);
            if (transfer.m_ExtraBuffs) battle->AddPlayerExtBuff(*transfer.m_ExtraBuffs);
            stage->AddBattle(std::move(battle));
        }
    }
    // With an empty list index 0 is out of range, and CurrentBattle gives null.
    stage->SetCurrentBattleByIndex(0);
    return stage;
}

std::shared_ptr<SBattleStagePrePareData> SBattleStagePrePareData::ExpeditionStage(const SceneQueryRow* sceneRow,
                                                                                 const std::string& cutsceneName,
                                                                                 const std::string& bgm,
                                                                                 const BioList& home,
                                                                                 const BioHeroPlayerData& enemy) {
    // The enemy fights with the main line-up; its extra line-up, adjustments and buffs are not
    // passed on.
    return StageOf(SBattlePrePareData::SingleWave(0, sceneRow, cutsceneName, bgm, home, enemy.m_BioHeroData));
}

std::shared_ptr<SBattleStagePrePareData> SBattleStagePrePareData::OpeningStage(const SceneQueryRow* sceneRow,
                                                                              const std::string& cutsceneName,
                                                                              const std::string& bgm,
                                                                              const BioList& home,
                                                                              const BioList& away) {
    auto stage = std::make_shared<SBattleStagePrePareData>();
    stage->AddBattle(SBattlePrePareData::SingleWave(0, sceneRow, cutsceneName, bgm, home, away));
    // Built from the same two line-ups as the first battle, but as a battle of its own. Its home
    // side takes over the first one's hit points, cooldowns, rage and energy only when the stage
    // switches to it.
    stage->AddBattle(SBattlePrePareData::SingleWave(kOpeningSecondBattleID, sceneRow, cutsceneName, bgm, home, away));
    stage->SetCurrentBattleByIndex(0);
    return stage;
}

std::shared_ptr<SBattleStagePrePareData> SBattleStagePrePareData::ArenaStage(const std::string& prepareText,
                                                                            const SceneQueryRow* sceneRow,
                                                                            const BioHeroPlayerData& own,
                                                                            const BioHeroPlayerData& enemy) {
    return StageOf(SBattlePrePareData::ArenaBattle(prepareText, sceneRow, own, enemy));
}

std::shared_ptr<SBattleStagePrePareData> SBattleStagePrePareData::GuildStrongholdStage(
    const SceneQueryRow* sceneRow, const std::string& prepareText, const BioHeroPlayerData& attacker,
    const std::vector<std::shared_ptr<BioHeroPlayerData>>& defenders) {
    return StageOf(SBattlePrePareData::GuildStrongholdBattle(sceneRow, prepareText, attacker, defenders));
}

std::shared_ptr<SBattleStagePrePareData> SBattleStagePrePareData::GuildCrystalStage(const SceneQueryRow* sceneRow,
                                                                                   const std::string& prepareText,
                                                                                   const BioHeroPlayerData& attacker) {
    return StageOf(SBattlePrePareData::GuildCrystalBattle(sceneRow, prepareText, attacker));
}

SBattlePrePareData* SBattleStagePrePareData::CurrentBattle() const {
    // The index can be out of range, since SetCurrentBattleByIndex stores any value; such an index
    // means that no battle is selected.
    if (m_CurrentStageBattleIndex < 0 || m_CurrentStageBattleIndex >= static_cast<int>(m_StageBattleList.size()))
        return nullptr;
    return m_StageBattleList[static_cast<std::size_t>(m_CurrentStageBattleIndex)].get();
}

SBattlePrePareTeamData* SBattleStagePrePareData::GetCurrentBattlePlayerTeam() const {
    SBattlePrePareData* battle = CurrentBattle();
    // Null at any step, from no battle through no wave to no home side, ends in a null result.
    SBattlePreParePassData* wave = battle != nullptr ? battle->GetCurrentRound() : nullptr;
    return wave != nullptr ? wave->m_HomeTeam.get() : nullptr;
}

bool SBattleStagePrePareData::HasStageBattleList(int id) const {
    for (const BattlePtr& battle : m_StageBattleList)
        if (battle && battle->ID() == id) return true;
    return false;
}

void SBattleStagePrePareData::SetCurrentBattleByIndex(int index) {
    // The old battle must be fetched before the index changes, because CurrentBattle reads that
    // index.
    SBattlePrePareData* old = CurrentBattle();
    m_CurrentStageBattleIndex = index;
    SBattlePrePareData* now = CurrentBattle();
    // Inheritance needs two different battles: selecting the current one again must not feed it
    // its own state. The source is the wave the old battle had reached, so a battle left in its
    // third wave hands on that wave's home side, not the first one's.
    if (now != nullptr && old != nullptr && now != old) now->InherPassResult(old->GetCurrentRound());
}

// An id that no battle has leaves the selection as it is; with duplicate ids the first battle in
// the list is taken.
void SBattleStagePrePareData::SetCurrentBattlePrePareData(int id) {
    for (std::size_t k = 0; k < m_StageBattleList.size(); ++k) {
        if (m_StageBattleList[k] && m_StageBattleList[k]->ID() == id) {
            SetCurrentBattleByIndex(static_cast<int>(k));
            return;
        }
    }
}

void SBattleStagePrePareData::SaveBattleResult(TurnBattleTeam& homeTeam, TurnBattleTeam& awayTeam,
                                               const std::vector<std::shared_ptr<CharInitiativeAbility>>& abilities) {
    if (SBattlePrePareData* battle = CurrentBattle()) battle->SaveBattleResult(homeTeam, awayTeam);
    for (const std::shared_ptr<CharInitiativeAbility>& ability : abilities) {
        if (!ability || ability->Spell() == nullptr) continue;
        // Stored per spell id, so a later save overwrites the earlier countdown, and of two
        // abilities with the same spell the last one counts. Spells absent from this list keep
        // their earlier entry. This happens even when no battle is selected.
        m_AbilityRemainCDDic[ability->Spell()->m_ID] = ability->NowCountDownTurn();
    }
}

const int* SBattleStagePrePareData::AbilityRemainCD(int spellID) const {
    auto it = m_AbilityRemainCDDic.find(spellID);
    // Null means that no countdown was saved for the spell, which differs from a saved 0. The
    // pointer leads into the stage's own map, so it must not outlive the stage, and a later save
    // changes the value seen through it.
    return it != m_AbilityRemainCDDic.end() ? &it->second : nullptr;
}

}  // namespace TzTurnBattle
