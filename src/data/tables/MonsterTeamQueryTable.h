#pragma once
// The monster team table: which creatures form an encounter, its elite and
// boss, and the teams that follow it.
#include <string>
#include <vector>

#include "data/tables/IQueryTable.h"

class MonsterTeamQueryRow : public QueryRow {
public:
    static constexpr int NextTeamsIndex = 1;
    static constexpr int MonsterListIndex = 6;
    static constexpr int NormalTeamCount = 5;
    static constexpr int BossTeamCount = 3;
    static constexpr int OtherMonsterCount = 4;
    // The formation grid whose 12 cells the creature block fills.
    static constexpr int TeamRowCount = 4;
    static constexpr int TeamColCount = 3;

    int m_ID = 0;
    TableList<int> m_NextTeams;  // teams that follow this one (positive ids only)
    int m_BossID = 0;
    int m_EliteID = 0;
    int m_EliteProb = 0;
    int m_EliteLoc = 0;  // 1-based team position of the elite
    TableList<int> m_NormalFightMonster;  // 5 entries, 0 = empty
    TableText m_MonsterBGM;
    TableList<int> m_BossFightMonster;  // 3 entries, 0 = empty
    TableList<int> m_OtherMonster;      // 4 entries, 0 = empty

    MonsterTeamQueryRow() { m_SpecialProcessRowIndex = {NextTeamsIndex, MonsterListIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    // The members by position: the boss list when the team has a boss, else
    // the normal list.
    const TableList<int>& MonsterIDList() const { return m_BossID > 0 ? m_BossFightMonster : m_NormalFightMonster; }
    // Every creature of the team once, without zeros: the boss first, then
    // the normal, boss and other lists in order.
    std::vector<int> GetTotalMonster() const;

    TZ_QUERY_COLUMNS(MonsterTeamQueryRow, m_ID, m_NextTeams, m_BossID, m_EliteID, m_EliteProb, m_EliteLoc,
                     m_NormalFightMonster, m_MonsterBGM, m_BossFightMonster, m_OtherMonster)
};

class MonsterTeamQueryTable : public IQueryTable<MonsterTeamQueryRow> {
public:
    TZ_QUERY_TABLE(MonsterTeamQueryTable, "C_MonsterTeam", "怪物隊伍表")

    // Where a boss stands in the formation grid.
    static constexpr int BossStandRow = 1;
    static constexpr int BossStandCol = 1;
};
