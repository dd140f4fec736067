#pragma once
// One monster group of a node entry: its team, kind, elite flag and what it
// drops. A value: copies do not share their lists.
#include <cstdint>
#include <vector>

#include "engine/OrderedMap.h"

// What a monster group is made of.
enum EMonsterTeamType : std::int32_t {
    eMTT_Biology = 0,  // a monster team of the tables
    eMTT_BioHero = 1,  // another player's heroes
};

class SceneTransferDataDetail {
public:
    // All zero, no lists.
    SceneTransferDataDetail() = default;
    // The three values and empty drop lists.
    SceneTransferDataDetail(int monsterTeamID, EMonsterTeamType monsterTeamType, int isBornElite)
        : m_MonsterTeamID(monsterTeamID), m_MonsterTeamType(monsterTeamType), m_IsBornElite(isBornElite),
          m_HasLists(true) {}

    // Appends to the gold list when there is one.
    void AddDropGold(int gold) {
        if (m_HasLists) m_DropGold.push_back(gold);
    }
    // Adds an amount to an item's drop (summed when the item comes twice).
    void AddDropItem(int itemID, int amount) {
        if (m_HasLists) m_DropItem[itemID] += amount;
    }
    // The sum of the gold list.
    int GetDropGold() const {
        int sum = 0;
        for (int gold : m_DropGold) sum += gold;
        return sum;
    }
    bool HasLists() const { return m_HasLists; }

    int m_MonsterTeamID = 0;
    EMonsterTeamType m_MonsterTeamType = eMTT_Biology;
    int m_IsBornElite = 0;
    std::vector<int> m_DropGold;                // one amount per drop entry, zeros included
    engine::OrderedMap<int, int> m_DropItem;    // item id -> amount

private:
    bool m_HasLists = false;
};
