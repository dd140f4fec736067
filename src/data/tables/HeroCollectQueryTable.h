#pragma once
// The hero collection table: the heroes of the collection screen in five
// groups, with each hero's letter grades and each group's title and image.
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/ECollectBelong.h"
#include "data/tables/ECollectRank.h"
#include "data/tables/IQueryTable.h"

class HeroCollectQueryRow : public QueryRow {
public:
    int m_ID = 0;
    int m_HeroID = 0;
    ECollectBelong m_BelongGroup = ECB_None;
    int m_BelongName = 0;  // text id of the group's title
    TableText m_BelongImg;
    int m_Sort = 0;  // order within the group, ascending
    ECollectRank m_HPRank = ECR_None;
    ECollectRank m_AtkRank = ECR_None;
    ECollectRank m_DefRank = ECR_None;
    ECollectRank m_CritRank = ECR_None;
    ECollectRank m_TechRank = ECR_None;

    int ID() const { return m_ID; }

    TZ_QUERY_COLUMNS(HeroCollectQueryRow, m_ID, m_HeroID, m_BelongGroup, m_BelongName, m_BelongImg, m_Sort, m_HPRank,
                     m_AtkRank, m_DefRank, m_CritRank, m_TechRank)
};

// A collection group's title and image.
class CollectGroupData {
public:
    CollectGroupData(int belongName, std::string belongImg)
        : m_BelongName(belongName), m_BelongImg(std::move(belongImg)) {}
    int BelongName() const { return m_BelongName; }
    const std::string& BelongImg() const { return m_BelongImg; }

private:
    int m_BelongName = 0;
    std::string m_BelongImg;
};

class HeroCollectQueryTable : public IQueryTable<HeroCollectQueryRow> {
public:
    TZ_QUERY_TABLE(HeroCollectQueryTable, "C_Collection", "收藏表")

    // Group to its rows in display order.
    std::unordered_map<int, std::vector<const HeroCollectQueryRow*>> m_IndexGroupMapping;
    // Group to its title and image (from its first row in row order).
    std::unordered_map<int, CollectGroupData> m_CollectData;

    bool RuntimeInitQueryTable() override;

    // The group's rows in display order; null for a group without rows.
    const std::vector<const HeroCollectQueryRow*>* GetGroupHeros(int group) const;
    const CollectGroupData* GetGroupData(int group) const;
    // The first row of the group, in display order, of that hero; null when none.
    const HeroCollectQueryRow* GetCollectHeroByGroupID(int group, int ID) const;
    // The first row of the hero, searching the groups in the order they were
    // first met in the table; null when none.
    const HeroCollectQueryRow* GetDataByHeroID(int heroID) const;

private:
    std::vector<int> m_GroupOrder;
};
