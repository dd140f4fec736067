#pragma once
// One wave of a prepared battle: the scene, music and cutscene, the two
// sides, the node wave's monster group, how the wave ends and, for a wave the
// server computes, the server's battle record text once it has arrived.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/engine/BattleTypes.h"
#include "battle/engine/record/BattleGroupData.h"
#include "battle/engine/record/SBattlePrePareTeamData.h"
#include "data/tables/ESceneType.h"

class BioHeroPlayerData;
class SceneQueryRow;
class SceneTransferData;

namespace TzTurnBattle {

class SBattlePreParePassData {
public:
    using BioList = SBattlePrePareTeamData::BioList;

    // A wave without teams.
    SBattlePreParePassData() = default;
    // A wave of a client battle from two creature lists (expedition, opening
    // battle); empty without a scene row.
    SBattlePreParePassData(const SceneQueryRow* sceneRow, std::string cutsceneName, std::string bgm,
                           const BioList& home, const BioList& away);
    // A node wave: the player's selected team against the group's monster
    // team or the map player's line-up. Left partly built when a line-up or
    // a row it needs is missing.
    SBattlePreParePassData(SceneTransferData& transfer, std::shared_ptr<BattleGroupData> group);

    // The side of that type; none (with an error naming the type) for any
    // other, and for a wave without that side.
    SBattlePrePareTeamData* GetTeamList(EBattleTeamType teamType) const;
    bool HasBoss(EBattleTeamType teamType) const;
    bool HasElite(EBattleTeamType teamType) const;
    void AddExtBuffToPlayerTeam(const std::vector<int>& buffIDs);
    void SetExtBuff(EBattleTeamType teamType, const std::vector<int>& buffIDs);
    // The home side inherits from the previous wave's home side.
    void InherPassResult(const SBattlePreParePassData& previous);
    // Reads [home team, away team]; false for an element of another shape.
    bool DeseriFromJson(const nlohmann::json& node);

    // The server's record text: empty for arena and duel waves until it
    // arrives; absent for every other wave until then.
    std::optional<std::string> m_ResultStr;
    std::string m_BGM;
    std::string m_CutSceneName;
    int m_SceneID = 0;
    ESceneType m_SceneType = ESceneType::eST_None;
    std::shared_ptr<SBattlePrePareTeamData> m_HomeTeam;
    std::shared_ptr<SBattlePrePareTeamData> m_AwayTeam;
    std::shared_ptr<BattleGroupData> m_BattleGroupData;
    EBattleEndType m_BattleEndType = eBET_Normal;
};

}  // namespace TzTurnBattle
