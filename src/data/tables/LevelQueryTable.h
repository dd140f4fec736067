#pragma once
// The level table: per level the experience totals of the character and of
// heroes, the guild values of that guild level and the hero love thresholds.
#include <cstdint>
#include <unordered_map>

#include "data/tables/IQueryTable.h"

class LevelQueryRow : public QueryRow {
public:
    int m_Level = 0;
    int m_CharExp = 0;  // total character experience of this level
    int m_EpMax = 0;
    uint32_t m_HeroExp = 0;  // total hero experience of this level (0: none)
    int m_HeroLovePoint = 0;  // love threshold of love level m_Level - 1 (0 or less: none)
    int m_MaxAp = 0;
    int m_FamilyNumber = 0;  // member cap of a guild of this level
    uint32_t m_FamilyExp = 0;
    int m_FamilyBuff = 0;
    int m_FamilyShop = 0;
    int m_LoingItemID = 0;
    int m_LoingItemNumber = 0;
    int m_ActivePoint = 0;
    int m_MasterPoint = 0;

    int ID() const { return m_Level; }

    TZ_QUERY_COLUMNS(LevelQueryRow, m_Level, m_CharExp, m_EpMax, m_HeroExp, m_HeroLovePoint, m_MaxAp, m_FamilyNumber,
                     m_FamilyExp, m_FamilyBuff, m_FamilyShop, m_LoingItemID, m_LoingItemNumber, m_ActivePoint,
                     m_MasterPoint)
};

class LevelQueryTable : public IQueryTable<LevelQueryRow> {
public:
    TZ_QUERY_TABLE(LevelQueryTable, "C_Level", "等級表")

    // Love level to its threshold; love levels are numbered from 0.
    std::unordered_map<int, int> m_LoveMapping;

    bool RuntimeInitQueryTable() override;

    // Progress within a love level: (love - previous threshold) / (its
    // threshold - previous threshold); 1 when the level has no threshold.
    float GetLovePercent(int lovelv, int love) const;
    // love plus the thresholds of every love level from loveLv down to 1.
    int GetLoveValue(int loveLv, int love) const;
};
