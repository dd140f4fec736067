/*
 * Parses the condition and reward cells of a mission row, and groups the loaded rows by scene. The
 * groups point into m_TableData, so they hold only while that list is unchanged.
 */
#include "data/tables/MissionQueryTable.h"

#include "data/tables/SheetCells.h"

void MissionQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    TableList<ComplexData>* list = nullptr;
    switch (position) {
        case AcceptConditionIndex: list = &m_acceptCondition; break;
        case FinishConditionIndex: list = &m_finishCondition; break;
        case RewardCommandsIndex: list = &m_rewardCommands; break;
        case FirstRewardCommandsIndex: list = &m_firstrewardCommands; break;
        // Any other column leaves the row and position untouched; a parsed one moves position on
        // by one.
        default: return;
    }
    *list = ComplexData::ParseCell(SheetCells::Text(cells, position));
    ++position;
}

bool MissionQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    m_SceneMission.clear();
    for (const MissionQueryRow& row : m_TableData) {
        // Rows without a scene are left out, so GetSceneMissions(0) gives null.
        if (row.m_sceneNo == 0) continue;
        m_SceneMission[row.m_sceneNo].try_emplace(row.m_ID, &row);
    }
    return result;
}

const MissionQueryTable::SceneMissions* MissionQueryTable::GetSceneMissions(int sceneId) const {
    auto it = m_SceneMission.find(sceneId);
    return it == m_SceneMission.end() ? nullptr : &it->second;
}
