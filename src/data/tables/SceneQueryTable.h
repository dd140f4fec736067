#pragma once
// The scene table: every place the player can enter, with its maps, team,
// music, buff, entry limits and costs, flags, free variables and dialog.
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/ESceneType.h"
#include "data/tables/IQueryTable.h"
#include "data/tables/FlatIndex.h"

class SceneQueryRow : public QueryRow {
public:
    static constexpr int HeroTeamIndex = 7;
    static constexpr int SceneFlagIndex = 15;
    static constexpr int AreaLimitIndex = 16;
    static constexpr int HPContinueIndex = 21;
    static constexpr int Variable1Index = 28;
    static constexpr int Variable2Index = 29;
    static constexpr int Variable3Index = 30;
    static constexpr int DisplaceHerosIndex = 33;

    int m_ID = 0;
    TableText m_sceneName;
    ESceneType m_sceneType = ESceneType::eST_None;
    TableText m_sceneMap;
    int m_scenePrefab = 0;
    TableText m_battleScene;
    int m_monsterTeam = 0;
    int m_HeroTeamID = 0;
    TableText m_sceneBGM;
    int m_sceneBuff = 0;
    int m_instanceTimes = 0;  // the first row of a group gives the group's limit
    int m_instanceGroupID = 0;
    int m_maxFieldOfView = 0;
    int m_resetTime = 0;
    int m_missionNo = 0;
    TableList<int> m_sceneFlag;
    TableList<int> m_areaLimit;
    int m_instanceReward = 0;
    int m_continueScene = 0;
    int m_HPInher = 0;
    int m_EPInher = 0;
    int m_HPContinue = 0;  // -1 when the cell was empty
    int m_CostAP = 0;
    int m_AutoCostMoney = 0;
    int m_LimitTimeItem = 0;
    int m_LimitTimer = 0;
    int m_DieTime = 0;
    int m_CanUseItem = 0;
    TableList<std::string> m_Variable1;
    TableList<std::string> m_Variable2;
    TableList<std::string> m_Variable3;
    int m_enterDialog = 0;
    int m_RecommendLevel = 0;
    TableList<std::string> m_DisplaceHeros;

    SceneQueryRow() {
        m_SpecialProcessRowIndex = {HeroTeamIndex,  SceneFlagIndex, AreaLimitIndex, HPContinueIndex,
                                    Variable1Index, Variable2Index, Variable3Index, DisplaceHerosIndex};
    }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    bool HasFlag(int flag) const;
    bool IsBattlePointSystem() const { return HasFlag(1); }
    bool IsTimePointSystem() const { return HasFlag(2); }
    bool IsBattleFailReward() const { return HasFlag(3); }
    bool IsNoShowMission() const { return HasFlag(4); }
    bool IsBattlePointEndSystem() const { return HasFlag(5); }
    bool IsCoinUI() const { return HasFlag(6); }
    bool IsVerification() const { return HasFlag(7); }
    bool IsFamilyTech() const { return HasFlag(8); }
    bool IsFamilyDecree() const { return HasFlag(9); }

    TZ_QUERY_COLUMNS(SceneQueryRow, m_ID, m_sceneName, m_sceneType, m_sceneMap, m_scenePrefab, m_battleScene,
                     m_monsterTeam, m_HeroTeamID, m_sceneBGM, m_sceneBuff, m_instanceTimes, m_instanceGroupID,
                     m_maxFieldOfView, m_resetTime, m_missionNo, m_sceneFlag, m_areaLimit, m_instanceReward,
                     m_continueScene, m_HPInher, m_EPInher, m_HPContinue, m_CostAP, m_AutoCostMoney, m_LimitTimeItem,
                     m_LimitTimer, m_DieTime, m_CanUseItem, m_Variable1, m_Variable2, m_Variable3, m_enterDialog,
                     m_RecommendLevel, m_DisplaceHeros)
};

class SceneQueryTable : public IQueryTable<SceneQueryRow> {
public:
    TZ_QUERY_TABLE(SceneQueryTable, "C_Scene", "場景表")

    using SceneGroup = FlatGroup<int, const SceneQueryRow*>;

    // Instance group to its scenes (scene id to row, in table order); the
    // group's entry limit is its first row's.
    FlatGroups<int, int, const SceneQueryRow*> m_SceneGroups;

    bool RuntimeInitQueryTable() override;

    // The group's scenes; null for a group that has none.
    const SceneGroup* GetSceneGroups(int groupId) const;
    // The group's entry limit; 0 for a group that has no scene.
    int GetSceneGroupLimit(int groupId) const;
};
