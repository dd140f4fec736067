#pragma once
// The costume table: costume goods by slot and sale period. Only the sheet
// import makes it; the table holder never loads it.
#include <string>
#include <vector>

#include "data/tables/ECostumeType.h"
#include "data/tables/IQueryTable.h"

// A point in time cut from the twelve digits yyyymmddhhmm.
class SubTimeData {
public:
    int m_Year = 0;
    int m_Month = 0;
    int m_Day = 0;
    int m_Hour = 0;
    int m_Min = 0;

    // Pieces missing from a shorter text are 0.
    static SubTimeData Parse(std::string_view digits);

    TZ_QUERY_COLUMNS(SubTimeData, m_Year, m_Month, m_Day, m_Hour, m_Min)
};

class CostumeQueryRow : public QueryRow {
public:
    // The walk meets the two time columns at cells 4 and 5, which hold no
    // time; the times stand in cells 6 and 7. The cell of the end time is
    // also where the walk meets m_LocalLimit, which it does not read.
    static constexpr int BeginTimeColumnIndex = 4;
    static constexpr int EndTimeColumnIndex = 5;
    static constexpr int BeginTimeDataIndex = 6;
    static constexpr int EndTimekDataIndex = 7;

    int m_ID = 0;
    ECostumeType m_CostumeType = ECostumeType::eCT_None;
    int m_ShowSort = 0;
    TableText m_Name;
    SubTimeData m_BeginTime;
    SubTimeData m_EndTime;
    bool m_IsShow = false;
    int m_LocalLimit = 0;

    CostumeQueryRow() { m_SpecialProcessRowIndex = {BeginTimeColumnIndex, EndTimeColumnIndex, EndTimekDataIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    TZ_QUERY_COLUMNS(CostumeQueryRow, m_ID, m_CostumeType, m_ShowSort, m_Name, m_BeginTime, m_EndTime, m_IsShow,
                     m_LocalLimit)
};

class CostumeQueryTable : public IQueryTable<CostumeQueryRow> {
public:
    TZ_QUERY_TABLE(CostumeQueryTable, "C_Costume", "時裝表")
};
