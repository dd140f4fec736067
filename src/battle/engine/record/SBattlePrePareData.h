#pragma once
// One prepared battle: its waves in fighting order with the current one, the
// inheritance rules of its scene (hit points, energy, the share given back to
// fallen heroes), the damage per run, and, for a battle the server computes,
// whether the server's preparation passed its version checks.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/engine/record/PassDamageTally.h"
#include "battle/engine/record/SBattlePreParePassData.h"

class BioHeroPlayerData;
class SceneQueryRow;
class SceneTransferData;
class SceneTransferDataDetail;

namespace TzTurnBattle {

class TurnBattleTeam;

class SBattlePrePareData : public PassDamageTally {
public:
    using BioList = SBattlePreParePassData::BioList;
    using PassPtr = std::shared_ptr<SBattlePreParePassData>;

    // The version of the battle preparation JSON this client reads.
    static constexpr int BATTLE_PARPARE_DATA_VERSION = 20171211;
    // The table versions the JSON names, in its order.
    static constexpr int kTableVersionCount = 7;

    // A battle without waves.
    explicit SBattlePrePareData(int id);

    // A battle of one wave from two creature lists (expedition, opening).
    static std::shared_ptr<SBattlePrePareData> SingleWave(int id, const SceneQueryRow* sceneRow,
                                                          const std::string& cutsceneName, const std::string& bgm,
                                                          const BioList& home, const BioList& away);
    // A node battle: one wave per monster group of the generator.
    static std::shared_ptr<SBattlePrePareData> NodeBattle(SceneTransferData& transfer, int generateID,
                                                          const std::vector<SceneTransferDataDetail>& details);
    // Arena and duel: one wave of the two records, checked against the
    // preparation text's versions (an empty text is not checked).
    static std::shared_ptr<SBattlePrePareData> ArenaBattle(const std::string& prepareText,
                                                           const SceneQueryRow* sceneRow,
                                                           const BioHeroPlayerData& own,
                                                           const BioHeroPlayerData& enemy);
    // Guild stronghold: one wave per wave of the text, the attacker against
    // each defender's extra line-up.
    static std::shared_ptr<SBattlePrePareData> GuildStrongholdBattle(
        const SceneQueryRow* sceneRow, const std::string& prepareText, const BioHeroPlayerData& attacker,
        const std::vector<std::shared_ptr<BioHeroPlayerData>>& defenders);
    // Guild crystal: one wave per wave of the text, the attacker against the
    // defending creatures the text names, with the text's hit points.
    static std::shared_ptr<SBattlePrePareData> GuildCrystalBattle(const SceneQueryRow* sceneRow,
                                                                  const std::string& prepareText,
                                                                  const BioHeroPlayerData& attacker);

    int ID() const { return m_ID; }
    void SetID(int value) { m_ID = value; }
    bool InVaild() const { return m_InVaild; }
    void SetInVaild(bool value) { m_InVaild = value; }
    bool HpInher = false;
    bool EpInher = false;
    int HpContinue = 0;

    int CurrentRound() const { return m_BattleIndex + 1; }
    int TotalRound() const { return static_cast<int>(m_BattlePassDataList.size()); }
    SBattlePreParePassData* GetRound(int index) const;
    SBattlePreParePassData* GetCurrentRound() const { return GetRound(m_BattleIndex); }
    bool HasNextRountData() const { return m_BattleIndex + 1 < TotalRound(); }
    // Moves to the next wave, which inherits the home side of the one left;
    // none (and no current wave any more) past the last.
    SBattlePreParePassData* ToNextRoundData();
    // The current wave inherits from the given one.
    void InherPassResult(const SBattlePreParePassData* previous);
    // The current wave's home side keeps the wave's outcome by the battle's
    // inheritance rules; its away side keeps energy 0.
    void SaveBattleResult(TurnBattleTeam& homeTeam, TurnBattleTeam& awayTeam);
    void AddPlayerExtBuff(const std::vector<int>& buffIDs);
    // The first wave whose record text is empty (not absent); -1 for none.
    int GetCurrentBattleFirstEmptyResultIndex() const;
    // The preparation JSON's version check, then (unless versionsOnly) the
    // waves. A malformed text, another data version or another table
    // version marks the battle invalid; false then.
    bool DeseriFromJson(const nlohmann::json& root, bool versionsOnly);

    const std::vector<PassPtr>& BattlePassDataList() const { return m_BattlePassDataList; }
    void AddPass(PassPtr pass) { m_BattlePassDataList.push_back(std::move(pass)); }
    int BattleIndex() const { return m_BattleIndex; }

private:
    void TakeInheritance(const SceneQueryRow* sceneRow);
    // Parses the text; a text that is no JSON marks the battle invalid.
    bool Parse(const std::string& prepareText, nlohmann::json& root);
    // Parses the text and gives its wave list; none (the battle invalid)
    // for a text that is no JSON or has no wave list.
    const nlohmann::json* ParseWaves(const std::string& prepareText, nlohmann::json& root);
    void MarkInvalid(const std::string& why);

    int m_BattleIndex = 0;
    std::vector<PassPtr> m_BattlePassDataList;
    bool m_InVaild = false;
    int m_ID = 0;
};

}  // namespace TzTurnBattle
