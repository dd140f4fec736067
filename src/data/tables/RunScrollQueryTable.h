#pragma once
// The marquee table: scrolling notice texts with a kind and a time window.
// Nothing reads its rows.
#include <string>

#include "data/tables/IQueryTable.h"
#include "data/tables/RunScrollType.h"

class RunScrollQueryRow : public QueryRow {
public:
    int m_ID = 0;
    RunScrollType m_Type = eRST_System;
    TableText m_Content;
    TableText m_BeginTime;
    TableText m_EndTime;

    int ID() const { return m_ID; }

    TZ_QUERY_COLUMNS(RunScrollQueryRow, m_ID, m_Type, m_Content, m_BeginTime, m_EndTime)
};

class RunScrollQueryTable : public IQueryTable<RunScrollQueryRow> {
public:
    TZ_QUERY_TABLE(RunScrollQueryTable, "C_RunScroll", "跑馬燈表")
};
