/*
 * Reads the skill slots of each row, then builds two indexes by hero: one to the positions of its
 * rows, one to the learn levels of its first elite skill. A hero's n-th row in table order is its
 * skill level n, so row order carries meaning throughout. The lookups read both indexes and
 * therefore need RuntimeInitQueryTable to have run; those that return an entry point into the
 * table's own rows.
 */
#include "data/tables/HeroSpellLearnQueryTable.h"

#include <algorithm>
#include <cstdint>

#include "data/tables/SheetCells.h"
#include "engine/Log.h"

// Five slots of three cells take cells 2 to 16. From version 2 on, the awake skill takes four
// more, 17 to 20, so the walk resumes at 21 instead of 17.
void HeroSpellLearnQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != ProcessSpecialRowDataIndex) return;
    int p = position;
    m_SpellLearnDataList.reserve(m_SpellLearnDataList.size() + LearnSpellCount + (Version >= 2.0f ? 1 : 0));
    for (int slot = 0; slot < LearnSpellCount; ++slot) {
        SpellLearnData entry;
        // The lookups use the slot class as an index into this list, so entries must be pushed in
        // slot order.
        entry.m_SpellClass = static_cast<ESpellClass>(slot);
        entry.m_SpellID = SheetCells::Int(cells, p++);
        entry.m_SpellLearnLv = SheetCells::Int(cells, p++);
        entry.m_SpellLvUpMoney = SheetCells::Int(cells, p++);
        m_SpellLearnDataList.push_back(entry);
    }
    if (Version >= 2.0f) {
        SpellLearnData awake;
        awake.m_SpellClass = eSC_AwakeSkill;
        awake.m_SpellID = SheetCells::Int(cells, p++);
        awake.m_SpellLearnLv = SheetCells::Int(cells, p++);
        awake.m_SpellLvUpMoney = SheetCells::Int(cells, p++);
        awake.m_SpellLvUpTowerMoney = SheetCells::Int(cells, p++);
        m_SpellLearnDataList.push_back(awake);
    }
    position = p;
}

bool HeroSpellLearnQueryTable::RuntimeInitQueryTable() {
    bool result = IQueryTable::RuntimeInitQueryTable();
    m_HeroSpellLearnMapping.reserve(m_HeroSpellLearnMapping.size() + m_TableData.size());
    // Each hero's elite pairs in row order, the pairs kept so far first.
    struct Elite {
        int hero;
        int lv;
        int spell;
        uint32_t row;  // UINT32_MAX: kept before this pass
    };
    std::vector<Elite> elites;
    // The index is cleared and refilled below, so its present pairs are carried over here.
    for (const auto& e : m_HeroEilte1Mapping.Entries()) elites.push_back({e.key, e.value.first, e.value.second, UINT32_MAX});
    for (size_t i = 0; i < m_TableData.size(); ++i) {
        const HeroSpellLearnQueryRow& row = m_TableData[i];
        m_HeroSpellLearnMapping.Add(row.m_HeroID, static_cast<uint32_t>(i));
        const auto& list = row.m_SpellLearnDataList;
        // Such a row adds no elite pair but is already indexed as a skill level, so later levels
        // keep their numbers.
        if (list.size() <= static_cast<size_t>(eSC_EliteSkill1)) continue;
        const SpellLearnData& elite = list[eSC_EliteSkill1];
        elites.push_back({row.m_HeroID, elite.m_SpellLearnLv, elite.m_SpellID, static_cast<uint32_t>(i)});
    }
    m_HeroSpellLearnMapping.Build();
    // Stable, so the pairs of one hero stay in row order, on which both the duplicate check and
    // GetHeroEilte1 depend.
    std::stable_sort(elites.begin(), elites.end(), [](const Elite& a, const Elite& b) { return a.hero < b.hero; });
    // A learn level met again for the same hero is logged, in row order,
    // and the pair dropped.
    std::vector<uint32_t> repeated;
    m_HeroEilte1Mapping.clear();
    m_HeroEilte1Mapping.reserve(elites.size());
    // (Added in hero order, so the index stays sorted as it grows.)
    for (size_t k = 0; k < elites.size(); ++k) {
        bool seen = false;
        // The first pair of a level wins: with learn levels 1, 20, 20 the third pair is dropped,
        // whatever its spell.
        for (const auto& kept : m_HeroEilte1Mapping.Find(elites[k].hero)) seen = seen || kept.value.first == elites[k].lv;
        if (seen) {
            repeated.push_back(static_cast<uint32_t>(k));
            continue;
        }
        m_HeroEilte1Mapping.Add(elites[k].hero, {elites[k].lv, elites[k].spell});
    }
    // The repeats were gathered hero by hero; this puts them back in row order for the log.
    std::sort(repeated.begin(), repeated.end(),
              [&elites](uint32_t a, uint32_t b) { return elites[a].row < elites[b].row; });
    for (const uint32_t k : repeated) {
        engine::Log::Error("Table:" + std::string(GetTableName()) + " Hero:" + std::to_string(elites[k].hero) +
                           " Elite Skill Learn Level Repeating:" + std::to_string(elites[k].lv) +
                           " In Row:" + std::to_string(elites[k].row));
        // A repeat makes the result false, but both indexes are complete and usable by then.
        result = false;
    }
    return result;
}

const SpellLearnData* HeroSpellLearnQueryTable::GetSpellLearnData(int heroID, int nowRank, int spellClass) const {
    return GetHeroSpellLearns(heroID).At(nowRank, spellClass);
}

// Works on a borrowed span of the hero's index entries, so the object must not outlive the table
// or a rebuild of its index. A default-made object has no table and gives null, and an unknown
// hero has no rows and fails the rank check.
const SpellLearnData* HeroSpellLearns::At(int nowRank, int spellClass) const {
    if (m_Table == nullptr || spellClass < 0 || spellClass >= eSC_Max) return nullptr;
    if (nowRank < 0 || static_cast<size_t>(nowRank) >= m_Rows.size()) return nullptr;
    const auto& list = m_Table->m_TableData[m_Rows[static_cast<size_t>(nowRank)].value].m_SpellLearnDataList;
    if (static_cast<size_t>(spellClass) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(spellClass)];
}

// Counts matching rows, not the highest level: if levels 0 and 2 give the slot a spell and level 1
// does not, the result is 2.
int HeroSpellLearnQueryTable::GetSkillCount(int heroID, int spellClass) const {
    if (spellClass < 0 || spellClass >= eSC_Max) return 0;
    int count = 0;
    for (const auto& entry : m_HeroSpellLearnMapping.Find(heroID)) {
        const auto& list = m_TableData[entry.value].m_SpellLearnDataList;
        if (static_cast<size_t>(spellClass) >= list.size()) continue;
        const SpellLearnData& learn = list[static_cast<size_t>(spellClass)];
        if (learn.m_SpellLearnLv >= 0 && learn.m_SpellID > 0) ++count;
    }
    return count;
}

int HeroSpellLearnQueryTable::GetHeroEilte1(int heroID, int herolv) const {
    int spell = 0;
    for (const auto& entry : m_HeroEilte1Mapping.Find(heroID)) {
        // Stops at the first level not reached, which suits learn levels that rise in row order.
        // With pairs (1, 100), (20, 101), (40, 102), hero level 25 passes the first two and
        // returns 101.
        if (entry.value.first > herolv) break;
        spell = entry.value.second;
    }
    return spell;
}
