#pragma once
// The mission table: stage missions with their accept and finish conditions
// and reward commands, each a list of coded records.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/ComplexData.h"
#include "data/tables/EMissionFlag.h"
#include "data/tables/EMissionType.h"
#include "data/tables/IQueryTable.h"
#include "engine/OrderedMap.h"

class MissionQueryRow : public QueryRow {
public:
    static constexpr int AcceptConditionIndex = 4;
    static constexpr int FinishConditionIndex = 6;
    static constexpr int RewardCommandsIndex = 7;
    static constexpr int FirstRewardCommandsIndex = 8;

    int m_ID = 0;
    TableText m_missionName;
    EMissionType m_missionType = EMissionType::eMT_None;
    EMissionFlag m_missionFlag = eMF_None;
    TableList<ComplexData> m_acceptCondition;  // empty: accepted at once
    int m_acceptDialog = 0;
    TableList<ComplexData> m_finishCondition;
    TableList<ComplexData> m_rewardCommands;
    TableList<ComplexData> m_firstrewardCommands;
    int m_finishDialog = 0;
    int m_missionInfo = 0;
    int m_availableLevel = 0;
    int m_areaLimit = 0;
    int m_characterExp = 0;
    uint32_t m_heroExp = 0;
    int m_rewardMoney = 0;
    int m_sceneNo = 0;  // scene the mission belongs to (0: none)

    MissionQueryRow() {
        m_SpecialProcessRowIndex = {AcceptConditionIndex, FinishConditionIndex, RewardCommandsIndex,
                                    FirstRewardCommandsIndex};
    }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    TZ_QUERY_COLUMNS(MissionQueryRow, m_ID, m_missionName, m_missionType, m_missionFlag, m_acceptCondition,
                     m_acceptDialog, m_finishCondition, m_rewardCommands, m_firstrewardCommands, m_finishDialog,
                     m_missionInfo, m_availableLevel, m_areaLimit, m_characterExp, m_heroExp, m_rewardMoney,
                     m_sceneNo)
};

class MissionQueryTable : public IQueryTable<MissionQueryRow> {
public:
    TZ_QUERY_TABLE(MissionQueryTable, "C_Mission", "任務表")

    using SceneMissions = engine::OrderedMap<int, const MissionQueryRow*>;

    // Scene id to its missions (mission id to row, in table order).
    std::unordered_map<int, SceneMissions> m_SceneMission;

    bool RuntimeInitQueryTable() override;

    // The scene's missions; null when it has none.
    const SceneMissions* GetSceneMissions(int sceneId) const;
};
