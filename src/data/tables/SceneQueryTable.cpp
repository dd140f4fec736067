#include "data/tables/SceneQueryTable.h"

#include <algorithm>

#include "data/tables/ExcelParserDebugTool.h"
#include "data/tables/SheetCells.h"

void SceneQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    const std::string_view cell = SheetCells::Text(cells, position);
    switch (position) {
        case HeroTeamIndex:
            m_HeroTeamID = SheetCells::Int(cells, position);
            if (m_monsterTeam != 0 && m_HeroTeamID != 0)
                ExcelParserDebugTool::LogError("場景表 ID:" + std::to_string(m_ID) + " 怪物隊伍" +
                                               std::to_string(m_monsterTeam) + " 英雄隊伍" +
                                               std::to_string(m_HeroTeamID) + " 同時存在非0值 !!");
            break;
        case SceneFlagIndex: m_sceneFlag = SheetCells::IntPieces(cell, ';'); break;
        case AreaLimitIndex: m_areaLimit = SheetCells::IntPieces(cell, ';'); break;
        case HPContinueIndex: m_HPContinue = cell.empty() ? -1 : SheetCells::Int(cells, position); break;
        case Variable1Index: m_Variable1 = SheetCells::TextPieces(cell, ';'); break;
        case Variable2Index: m_Variable2 = SheetCells::TextPieces(cell, ';'); break;
        case Variable3Index: m_Variable3 = SheetCells::TextPieces(cell, ';'); break;
        case DisplaceHerosIndex: m_DisplaceHeros = SheetCells::TextPieces(cell, ';'); break;
        default: return;
    }
    ++position;
}

bool SceneQueryRow::HasFlag(int flag) const {
    return std::find(m_sceneFlag.begin(), m_sceneFlag.end(), flag) != m_sceneFlag.end();
}

bool SceneQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    m_SceneGroups.clear();
    m_SceneGroupLimit.clear();
    for (const SceneQueryRow& row : m_TableData) {
        m_SceneGroups[row.m_instanceGroupID].try_emplace(row.m_ID, &row);
        m_SceneGroupLimit.try_emplace(row.m_instanceGroupID, row.m_instanceTimes);
    }
    return result;
}

const SceneQueryTable::SceneGroup* SceneQueryTable::GetSceneGroups(int groupId) const {
    auto it = m_SceneGroups.find(groupId);
    return it == m_SceneGroups.end() ? nullptr : &it->second;
}

int SceneQueryTable::GetSceneGroupLimit(int groupId) const {
    auto it = m_SceneGroupLimit.find(groupId);
    return it == m_SceneGroupLimit.end() ? 0 : it->second;
}
