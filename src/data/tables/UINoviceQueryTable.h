#pragma once
// The screen-tutorial table: which tutorial asset plays on which screen for
// a tutorial type. The tutorial copies its rows; the table has no lookups of
// its own.
#include <string>

#include "data/tables/IQueryTable.h"

class UINoviceQueryRow : public QueryRow {
public:
    int m_ID = 0;              // the tutorial type id
    TableText m_UIName;      // the screen name
    TableText m_NoviceName;  // the tutorial asset to play on that screen

    int ID() const { return m_ID; }
    TZ_QUERY_COLUMNS(UINoviceQueryRow, m_ID, m_UIName, m_NoviceName)
};

class UINoviceQueryTable : public IQueryTable<UINoviceQueryRow> {
public:
    TZ_QUERY_TABLE(UINoviceQueryTable, "C_UINovice", "介面教學表")
};
