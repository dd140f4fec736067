#pragma once
// The shop table: shop keepers' names. Nothing reads its rows.
#include <string>

#include "data/tables/IQueryTable.h"

class ShopQueryRow : public QueryRow {
public:
    int m_ID = 0;
    TableText m_NPCName;

    int ID() const { return m_ID; }

    TZ_QUERY_COLUMNS(ShopQueryRow, m_ID, m_NPCName)
};

class ShopQueryTable : public IQueryTable<ShopQueryRow> {
public:
    TZ_QUERY_TABLE(ShopQueryTable, "C_Store", "商店表")
};
