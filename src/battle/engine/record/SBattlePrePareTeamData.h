#pragma once
// One side of a prepared wave: the combatants in line-up order (empty seats
// skipped), the side's energy at the start of the wave, its extra and ability
// buffs and the adjustments of a player record.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/engine/record/SBattlePrePareBioData.h"

class BioHeroPlayerData;
class IBioData;
class SceneTransferData;

namespace TzTurnBattle {

class TurnBattleTeam;

class SBattlePrePareTeamData {
public:
    using BioList = std::vector<std::shared_ptr<IBioData>>;

    // From creatures by seat: a record per non-empty seat with the seat as
    // stand position. In a friend battle the boss starts with the friend
    // raid's remaining hit points.
    explicit SBattlePrePareTeamData(const BioList& bioBySeat, const SceneTransferData* transfer = nullptr);
    // From a player record: its adjustments and buffs, and its main or its
    // extra line-up.
    SBattlePrePareTeamData(const BioHeroPlayerData& record, bool useExtraLineUp);

    const std::vector<SBattlePrePareBioData>& BioDataList() const { return m_BioDataList; }
    std::vector<SBattlePrePareBioData>& BioDataList() { return m_BioDataList; }
    // The creature records, in order.
    BioList GetBioList() const;
    bool HasBoss() const;
    bool HasElite() const;
    // Full hit points again for every creature with a record.
    void Alive();
    // Hit points, cooldown, rage and rage count of the records with the same
    // id in the source, then the source's energy.
    void InherBattleResult(const SBattlePrePareTeamData& source);
    // Writes the outcome of a wave from the battle's side.
    void SaveBattleResult(TurnBattleTeam& battleTeam, bool inheritHp, bool inheritEp, int percentBack,
                          bool inheritCd, bool inheritAngry);
    // Reads [creature list, energy]; a list of another length is not read.
    // False for an element of another shape.
    bool DeseriFromJson(const nlohmann::json& node);

    int m_ChID = 0;
    int m_HpAdjust = 0;
    int m_DamgeAdjust = 0;
    int m_DefenseAdjust = 0;
    std::vector<int> m_ExtBuff;
    std::vector<int> m_AbilitySpellBuff;
    std::vector<SBattlePrePareBioData> m_BioDataList;
    int m_NowEP = 0;
};

}  // namespace TzTurnBattle
