/*
 * Parses the scene columns that need special handling and indexes the loaded rows by instance
 * group. ProcessSpecialRowData takes one cell per call and moves position past it.
 * RuntimeInitQueryTable then builds the groups that both group getters search, so they depend on
 * it having run.
 */
#include "data/tables/SceneQueryTable.h"

#include <algorithm>

#include "data/tables/ExcelParserDebugTool.h"
#include "data/tables/SheetCells.h"

void SceneQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    const std::string_view cell = SheetCells::Text(cells, position);
    switch (position) {
        case HeroTeamIndex:
            m_HeroTeamID = SheetCells::Int(cells, position);
            // Relies on m_ID and m_monsterTeam being filled already; they are columns 0 and 6,
            // before this one at 7. A row naming both teams is only logged and keeps both values.
            if (m_monsterTeam != 0 && m_HeroTeamID != 0)
                ExcelParserDebugTool::LogError("場景表 ID:" + std::to_string(m_ID) + " 怪物隊伍" +
                                               std::to_string(m_monsterTeam) + " 英雄隊伍" +
                                               std::to_string(m_HeroTeamID) + " 同時存在非0值 !!");
            break;
        case SceneFlagIndex: m_sceneFlag = SheetCells::IntPieces(cell, ';'); break;
        case AreaLimitIndex: m_areaLimit = SheetCells::IntPieces(cell, ';'); break;
        // An empty cell becomes -1 so that it stays distinct from a written 0.
        case HPContinueIndex: m_HPContinue = cell.empty() ? -1 : SheetCells::Int(cells, position); break;
        case Variable1Index: m_Variable1 = SheetCells::TextPieces(cell, ';'); break;
        case Variable2Index: m_Variable2 = SheetCells::TextPieces(cell, ';'); break;
        case Variable3Index: m_Variable3 = SheetCells::TextPieces(cell, ';'); break;
        case DisplaceHerosIndex: m_DisplaceHeros = SheetCells::TextPieces(cell, ';'); break;
        // Leaves position unmoved for a column not handled here.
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
    m_SceneGroups.reserve(m_TableData.size());
    // The groups hold pointers into m_TableData, so changing that list later would leave them
    // dangling.
    for (const SceneQueryRow& row : m_TableData) m_SceneGroups.Add(row.m_instanceGroupID, row.m_ID, &row);
    m_SceneGroups.Build([](uint32_t) {});
    return result;
}

const SceneQueryTable::SceneGroup* SceneQueryTable::GetSceneGroups(int groupId) const {
    return m_SceneGroups.Find(groupId);
}

int SceneQueryTable::GetSceneGroupLimit(int groupId) const {
    // A group's first row (in row order) always has its place in the group.
    const SceneGroup* group = m_SceneGroups.Find(groupId);
    // If a group's rows in table order have m_instanceTimes 3 and 5, the limit is 3.
    return group == nullptr || group->empty() ? 0 : group->begin()->second->m_instanceTimes;
}
