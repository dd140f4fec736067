#pragma once
// The activities table: the event stages with their scenes, level band and
// time window.
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/EActiviesType.h"
#include "data/tables/ExtraColumnCodecs.h"
#include "data/tables/IQueryTable.h"

class ActivitiesQueryRow : public QueryRow {
public:
    static constexpr int DaysIndex = 10;
    static constexpr int BeginTimeIndex = 11;
    static constexpr int EndTimeIndex = 12;

    int m_ID = 0;
    TableText m_Name;
    EActiviesType m_Type = EActiviesType::eAT_ActiviesTypeNone;
    TableText m_Icon;
    int m_SceneID1 = 0;
    int m_SceneID2 = 0;
    int m_SceneID3 = 0;
    int m_SceneID4 = 0;
    int m_MinLevel = 0;
    int m_MaxLevel = 0;
    TableList<int> m_Days;
    uint64_t m_BeginTime = 0;  // the digits yyyymmddhhmm; 0: none
    uint64_t m_EndTime = 0;
    TableText m_Tip;
    int m_ExtraInfo1 = 0;
    int m_ExtraInfo2 = 0;
    float m_ModelOffsetY = 0.0f;
    float m_ModelOffsetZ = 0.0f;

    // The two time cells are read here too: the general walk has no
    // conversion for 64-bit columns and would leave them 0.
    ActivitiesQueryRow() { m_SpecialProcessRowIndex = {DaysIndex, BeginTimeIndex, EndTimeIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    TZ_QUERY_COLUMNS(ActivitiesQueryRow, m_ID, m_Name, m_Type, m_Icon, m_SceneID1, m_SceneID2, m_SceneID3, m_SceneID4,
                     m_MinLevel, m_MaxLevel, m_Days, m_BeginTime, m_EndTime, m_Tip, m_ExtraInfo1, m_ExtraInfo2,
                     m_ModelOffsetY, m_ModelOffsetZ)
};

class ActivitiesQueryTable : public IQueryTable<ActivitiesQueryRow> {
public:
    TZ_QUERY_TABLE(ActivitiesQueryTable, "C_Activities", "活動表")
};
