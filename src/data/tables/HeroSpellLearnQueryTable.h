#pragma once
// The hero skill table: per hero and skill level, the spell of each of the
// six skill slots, from which hero level and at what cost.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "data/tables/ESpellClass.h"
#include "data/tables/FlatIndex.h"
#include "data/tables/IQueryTable.h"

// One skill slot's entry in a skill level.
class SpellLearnData {
public:
    ESpellClass m_SpellClass = eSC_None;
    int m_SpellID = 0;  // 0 or less: none
    int m_SpellLearnLv = 0;
    int m_SpellLvUpMoney = 0;
    int m_SpellLvUpTowerMoney = 0;  // only the awake skill has one

    TZ_QUERY_COLUMNS(SpellLearnData, m_SpellClass, m_SpellID, m_SpellLearnLv, m_SpellLvUpMoney, m_SpellLvUpTowerMoney)
};

class HeroSpellLearnQueryRow : public QueryRow {
public:
    static constexpr int ProcessSpecialRowDataIndex = 2;
    static constexpr int LearnSpellCount = 5;
    static constexpr int AwakeIndex = 17;
    static constexpr int AwakeNumber = 1;

    int m_ID = 0;
    int m_HeroID = 0;
    // One entry per slot in slot order: five, six with the awake skill.
    TableList<SpellLearnData> m_SpellLearnDataList;

    HeroSpellLearnQueryRow() { m_SpecialProcessRowIndex = {ProcessSpecialRowDataIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);
    bool CheckVersion(int) { return true; }

    TZ_QUERY_COLUMNS(HeroSpellLearnQueryRow, m_ID, m_HeroID, m_SpellLearnDataList)
};

class HeroSpellLearnQueryTable;

// One hero's skill levels, found once: GetSpellLearnData over them without
// looking the hero up again.
class HeroSpellLearns {
public:
    HeroSpellLearns() = default;
    HeroSpellLearns(const HeroSpellLearnQueryTable* table, std::span<const FlatIndex<int, uint32_t>::Entry> rows)
        : m_Table(table), m_Rows(rows) {}
    // As HeroSpellLearnQueryTable::GetSpellLearnData for this hero.
    const SpellLearnData* At(int nowRank, int spellClass) const;

private:
    const HeroSpellLearnQueryTable* m_Table = nullptr;
    std::span<const FlatIndex<int, uint32_t>::Entry> m_Rows;
};

class HeroSpellLearnQueryTable : public IQueryTable<HeroSpellLearnQueryRow> {
public:
    TZ_QUERY_TABLE(HeroSpellLearnQueryTable, "C_HeroSkill", "英雄技能表")

    // Hero id to the positions of its rows in row order: its skill levels.
    FlatIndex<int, uint32_t> m_HeroSpellLearnMapping;
    // Hero id to the (learn level, spell id) pairs of its first elite skill,
    // in row order, each learn level once.
    FlatIndex<int, std::pair<int, int>> m_HeroEilte1Mapping;

    bool RuntimeInitQueryTable() override;

    // The entry of a slot at a skill level (0-based); null outside the
    // slots, the hero's levels, or when the level has no entry for the slot.
    const SpellLearnData* GetSpellLearnData(int heroID, int nowRank, int spellClass) const;
    // The hero's skill levels, for many reads of them.
    HeroSpellLearns GetHeroSpellLearns(int heroID) const { return {this, m_HeroSpellLearnMapping.Find(heroID)}; }
    // How many of the hero's levels give the slot a spell (spell id above 0,
    // learn level at least 0).
    int GetSkillCount(int heroID, int spellClass) const;
    // The first elite skill of a hero at a hero level: the spell of the last
    // pair, in row order, whose learn level the hero has reached before the
    // first pair it has not; 0 when none.
    int GetHeroEilte1(int heroID, int herolv) const;
};
