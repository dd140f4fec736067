#pragma once
// The talent tree table: one row per skill of a skill group; at load the
// table derives each group's skills, layout, unlock rules and tree links.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/EPointType.h"
#include "data/tables/IQueryTable.h"

// Layout of a group on the tree page.
class SubPosData {
public:
    int m_PosX = 0;
    int m_PosY = 0;
    TableList<EPointType> m_PointType;  // connection lines drawn from the node

    TZ_QUERY_COLUMNS(SubPosData, m_PosX, m_PosY, m_PointType)
};

// An unlock rule: the groups it opens, the skills that open them, the cost.
class SubUnLockData {
public:
    TableList<int> m_UnLockGroupID;
    TableList<int> m_UnLockBySkillID;
    int m_UnLockCost = 0;

    TZ_QUERY_COLUMNS(SubUnLockData, m_UnLockGroupID, m_UnLockBySkillID, m_UnLockCost)
};

class ExpertQueryRow : public QueryRow {
public:
    static constexpr int PointDataIndex = 3;
    static constexpr int UnLockDataIndex = 6;

    int m_ID = 0;
    int m_SkillID = 0;
    int m_GroupID = 0;
    // Stored as lists of at most one record: a row may have neither.
    TableList<SubPosData> m_PosData;
    TableList<SubUnLockData> m_UnLockData;

    ExpertQueryRow() { m_SpecialProcessRowIndex = {PointDataIndex, UnLockDataIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    const SubPosData* PosData() const { return m_PosData.empty() ? nullptr : &m_PosData.front(); }
    const SubUnLockData* UnLockData() const { return m_UnLockData.empty() ? nullptr : &m_UnLockData.front(); }

    TZ_QUERY_COLUMNS(ExpertQueryRow, m_ID, m_SkillID, m_GroupID, m_PosData, m_UnLockData)
};

class ExpertQueryTable : public IQueryTable<ExpertQueryRow> {
public:
    TZ_QUERY_TABLE(ExpertQueryTable, "C_Expert", "專精表")

    using IntList = std::vector<int>;

    std::unordered_map<int, IntList> m_GroupSkill;
    std::unordered_map<int, const SubPosData*> m_GroupPosData;
    std::unordered_map<int, IntList> m_UnlockBySkills;
    std::unordered_map<int, int> m_UnlockCost;
    std::unordered_map<int, IntList> m_SkillUnLockGroups;
    std::unordered_map<int, IntList> m_ParentGroups;
    std::unordered_map<int, IntList> m_ChildGroups;

    bool RuntimeInitQueryTable() override;

    // The group's skill ids in row order; null for a group without rows.
    const IntList* GetGroupSkill(int group) const;
    // The skill at position max(point - 1, 0) of the group; 0 past its end.
    int GetSkill(int group, int point) const;
    const SubPosData* GetGruopPosData(int group) const;
    const IntList* GetUnlockBySkills(int group) const;
    int GetUnlockCost(int group) const;
    const IntList* GetSkillUnLockGroups(int skillid) const;
    // The groups whose last skill unlocks the group; null for a root group.
    const IntList* GetParentGroups(int group) const;
    // The groups the group unlocks through its last skill; null for a leaf.
    const IntList* GetChildGroups(int group) const;

private:
    std::vector<int> m_GroupOrder;   // groups in the order first met
    std::vector<int> m_ParentOrder;  // keys of m_ParentGroups in creation order
};
