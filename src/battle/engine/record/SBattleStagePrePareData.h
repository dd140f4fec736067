#pragma once
// The prepared battles of one stage visit, made by the stage's battle mode:
// the battles with the current one, and the remaining cooldowns of the leader
// abilities, kept across the stage's battles.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/engine/record/SBattlePrePareData.h"

class BioHeroPlayerData;
class SceneQueryRow;
class SceneTransferData;

namespace TzTurnBattle {

class CharInitiativeAbility;
class TurnBattleTeam;

class SBattleStagePrePareData {
public:
    using BioList = SBattlePrePareData::BioList;
    using BattlePtr = std::shared_ptr<SBattlePrePareData>;

    SBattleStagePrePareData() = default;

    // A node stage: one battle per generator with wave details (the scene's
    // buff joins the record's extra buffs, which every battle's home side
    // receives). No battle when the node has no scene row.
    static std::shared_ptr<SBattleStagePrePareData> NodeStage(SceneTransferData& transfer);
    static std::shared_ptr<SBattleStagePrePareData> ExpeditionStage(const SceneQueryRow* sceneRow,
                                                                    const std::string& cutsceneName,
                                                                    const std::string& bgm, const BioList& home,
                                                                    const BioHeroPlayerData& enemy);
    // Two battles (ids 0 and 102) made alike from the same creatures.
    static std::shared_ptr<SBattleStagePrePareData> OpeningStage(const SceneQueryRow* sceneRow,
                                                                 const std::string& cutsceneName,
                                                                 const std::string& bgm, const BioList& home,
                                                                 const BioList& away);
    static std::shared_ptr<SBattleStagePrePareData> ArenaStage(const std::string& prepareText,
                                                               const SceneQueryRow* sceneRow,
                                                               const BioHeroPlayerData& own,
                                                               const BioHeroPlayerData& enemy);
    static std::shared_ptr<SBattleStagePrePareData> GuildStrongholdStage(
        const SceneQueryRow* sceneRow, const std::string& prepareText, const BioHeroPlayerData& attacker,
        const std::vector<std::shared_ptr<BioHeroPlayerData>>& defenders);
    static std::shared_ptr<SBattleStagePrePareData> GuildCrystalStage(const SceneQueryRow* sceneRow,
                                                                      const std::string& prepareText,
                                                                      const BioHeroPlayerData& attacker);

    SBattlePrePareData* CurrentBattle() const;
    SBattlePrePareTeamData* GetCurrentBattlePlayerTeam() const;
    bool HasStageBattleList(int id) const;
    // The new battle's current wave inherits the home side of the old
    // battle's current wave.
    void SetCurrentBattleByIndex(int index);
    void SetCurrentBattlePrePareData(int id);
    // The current battle keeps the wave's outcome; the abilities' remaining
    // cooldowns are kept by spell id.
    void SaveBattleResult(TurnBattleTeam& homeTeam, TurnBattleTeam& awayTeam,
                          const std::vector<std::shared_ptr<CharInitiativeAbility>>& abilities);

    const std::vector<BattlePtr>& StageBattleList() const { return m_StageBattleList; }
    int CurrentStageBattleIndex() const { return m_CurrentStageBattleIndex; }
    // The remaining cooldown kept for an ability spell, or none.
    const int* AbilityRemainCD(int spellID) const;

    // Appends a battle (the battle modes build theirs with the makers above).
    void AddBattle(BattlePtr battle) { m_StageBattleList.push_back(std::move(battle)); }

    std::unordered_map<int, int> m_AbilityRemainCDDic;

private:
    int m_CurrentStageBattleIndex = 0;
    std::vector<BattlePtr> m_StageBattleList;
};

}  // namespace TzTurnBattle
