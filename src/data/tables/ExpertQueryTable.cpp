/*
 * Turns skill rows into a graph of skill groups. ProcessSpecialRowData reads a row's position and
 * unlock cells; RuntimeInitQueryTable then indexes the rows and derives the links between groups.
 * The getters only look up those indexes, so they find nothing before that step.
 */
#include "data/tables/ExpertQueryTable.h"

#include <algorithm>

#include "data/tables/QueryDataTool.h"
#include "data/tables/SheetCells.h"

namespace {
// "" gives an empty list; otherwise every piece is converted (empty: 0).
std::vector<int> IdList(std::string_view cell, char sep) {
    if (cell.empty()) return {};
    return SheetCells::IntPieces(cell, sep).ToVector();
}

template <class Map>
const typename Map::mapped_type* Find(const Map& map, int key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}
}  // namespace

void ExpertQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position == PointDataIndex) {
        SubPosData pos;
        pos.m_PosX = SheetCells::Int(cells, position);
        pos.m_PosY = SheetCells::Int(cells, position + 1);
        // Pieces other than L, M and R are skipped without an error.
        for (std::string_view piece : SheetCells::Pieces(SheetCells::Text(cells, position + 2), ',')) {
            if (piece == "L") pos.m_PointType.push_back(EPointType::ePT_Left);
            else if (piece == "M") pos.m_PointType.push_back(EPointType::ePT_Middle);
            else if (piece == "R") pos.m_PointType.push_back(EPointType::ePT_Right);
        }
        // A block of blank cells adds no record; a node at 0, 0 is kept only if it has a
        // connection line.
        if (pos.m_PosX != 0 || pos.m_PosY != 0 || !pos.m_PointType.empty()) m_PosData.push_back(std::move(pos));
        position += 3;
    } else if (position == UnLockDataIndex) {
        SubUnLockData unlock;
        // The two lists use different separators: commas between groups, semicolons between
        // skills.
        unlock.m_UnLockGroupID = IdList(SheetCells::Text(cells, position), ',');
        unlock.m_UnLockBySkillID = IdList(SheetCells::Text(cells, position + 1), ';');
        unlock.m_UnLockCost = SheetCells::Int(cells, position + 2);
        if (!unlock.m_UnLockGroupID.empty() || !unlock.m_UnLockBySkillID.empty() || unlock.m_UnLockCost != 0)
            m_UnLockData.push_back(std::move(unlock));
        position += 3;
    }
}

bool ExpertQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    for (const ExpertQueryRow& row : m_TableData) {
        // Rows of one group collect their skills in table order, and m_GroupOrder notes each group
        // once, when it first appears.
        auto [skills, added] = m_GroupSkill.try_emplace(row.m_GroupID);
        if (added) m_GroupOrder.push_back(row.m_GroupID);
        skills->second.push_back(row.m_SkillID);
        // The first row with a position wins. The map holds a pointer, not a copy, so the data it
        // points to must stay in place.
        if (const SubPosData* pos = row.PosData()) m_GroupPosData.try_emplace(row.m_GroupID, pos);
        if (const SubUnLockData* rule = row.UnLockData()) {
            for (int g : rule->m_UnLockGroupID) {
                // When several rows unlock the same group, the first one sets its skills and its
                // cost.
                m_UnlockBySkills.try_emplace(g, rule->m_UnLockBySkillID.ToVector());
                m_UnlockCost.try_emplace(g, rule->m_UnLockCost);
            }
            for (int s : rule->m_UnLockBySkillID) m_SkillUnLockGroups.try_emplace(s, rule->m_UnLockGroupID.ToVector());
        }
    }
    for (int h : m_GroupOrder) {
        const IntList& skills = m_GroupSkill[h];
        if (skills.empty()) continue;
        // Only the last skill of a group links it to others. If group 1 has skills 11 and 12, and
        // 12 opens groups 2 and 3, then 1 becomes a parent of both; groups opened by 11 give no
        // link here.
        const IntList* opened = Find(m_SkillUnLockGroups, skills.back());
        if (opened == nullptr) continue;
        for (int m : *opened) {
            auto [parents, added] = m_ParentGroups.try_emplace(m);
            if (added) m_ParentOrder.push_back(m);
            parents->second.push_back(h);
        }
    }
    // Reverses the parent links: with 1 as parent of 2 and 3, the children of 1 become 2 and 3.
    for (int l : m_ParentOrder)
        for (int p : m_ParentGroups[l]) m_ChildGroups[p].push_back(l);
    return result;
}

const ExpertQueryTable::IntList* ExpertQueryTable::GetGroupSkill(int group) const { return Find(m_GroupSkill, group); }

int ExpertQueryTable::GetSkill(int group, int point) const {
    const IntList* skills = GetGroupSkill(group);
    if (skills == nullptr) return 0;
    // Points count from 1, and 0 or less is read as 1. With three skills, point 3 gives index 2,
    // while point 4 is out of range and returns 0.
    const size_t at = static_cast<size_t>(std::max(point - 1, 0));
    return at < skills->size() ? (*skills)[at] : 0;
}

const SubPosData* ExpertQueryTable::GetGruopPosData(int group) const {
    const SubPosData* const* pos = Find(m_GroupPosData, group);
    return pos == nullptr ? nullptr : *pos;
}

const ExpertQueryTable::IntList* ExpertQueryTable::GetUnlockBySkills(int group) const {
    return Find(m_UnlockBySkills, group);
}

int ExpertQueryTable::GetUnlockCost(int group) const {
    const int* cost = Find(m_UnlockCost, group);
    // An unknown group also gives 0, so this result alone does not tell it from a free unlock.
    return cost == nullptr ? 0 : *cost;
}

const ExpertQueryTable::IntList* ExpertQueryTable::GetSkillUnLockGroups(int skillid) const {
    return Find(m_SkillUnLockGroups, skillid);
}

const ExpertQueryTable::IntList* ExpertQueryTable::GetParentGroups(int group) const {
    return Find(m_ParentGroups, group);
}

const ExpertQueryTable::IntList* ExpertQueryTable::GetChildGroups(int group) const {
    return Find(m_ChildGroups, group);
}
