#pragma once
// The currency table: each currency kind's texts, icons and cap.
#include <string>

#include "data/tables/IQueryTable.h"

class CurrencyQueryRow : public QueryRow {
public:
    int m_ID = 0;  // the currency kind
    int m_CurrencyTextID = 0;
    TableText m_CurrencyIcon;
    TableText m_CurrencySmallIcon;
    // A gain is allowed while the cap is at least the amount plus the gain.
    int m_CurrencyLimit = 0;
    int m_CurrencyContentID = 0;

    int ID() const { return m_ID; }

    TZ_QUERY_COLUMNS(CurrencyQueryRow, m_ID, m_CurrencyTextID, m_CurrencyIcon, m_CurrencySmallIcon, m_CurrencyLimit,
                     m_CurrencyContentID)
};

class CurrencyQueryTable : public IQueryTable<CurrencyQueryRow> {
public:
    TZ_QUERY_TABLE(CurrencyQueryTable, "C_Currency", "貨幣表")
};
