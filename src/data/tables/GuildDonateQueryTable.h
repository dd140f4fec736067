#pragma once
// The guild donation table: the donation choices by group.
#include <unordered_map>
#include <vector>

#include "data/tables/EItemPrice.h"
#include "data/tables/IQueryTable.h"

class GuildDonateQueryRow : public QueryRow {
public:
    int m_ID = 0;
    int m_Group = 0;
    int m_Prob = 0;
    int m_GetDonate = 0;  // contribution gained
    EItemPrice m_PriceUnit = eIP_None;
    int m_Price = 0;

    int ID() const { return m_ID; }

    TZ_QUERY_COLUMNS(GuildDonateQueryRow, m_ID, m_Group, m_Prob, m_GetDonate, m_PriceUnit, m_Price)
};

class GuildDonateQueryTable : public IQueryTable<GuildDonateQueryRow> {
public:
    TZ_QUERY_TABLE(GuildDonateQueryTable, "C_GuildDonate", "捐獻表")

    // Donation group to its rows in table order.
    std::unordered_map<int, std::vector<const GuildDonateQueryRow*>> m_GuildDonateGoupMapping;

    bool RuntimeInitQueryTable() override;

    const std::vector<const GuildDonateQueryRow*>* GetDonateGroupData(int group) const;
};
