#include "data/tables/HeroSpellLearnQueryTable.h"

#include "data/tables/SheetCells.h"
#include "engine/Log.h"

void HeroSpellLearnQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != ProcessSpecialRowDataIndex) return;
    int p = position;
    for (int slot = 0; slot < LearnSpellCount; ++slot) {
        SpellLearnData entry;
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
    for (size_t i = 0; i < m_TableData.size(); ++i) {
        const HeroSpellLearnQueryRow& row = m_TableData[i];
        m_HeroSpellLearnMapping[row.m_HeroID].push_back(&row);
        const std::vector<SpellLearnData>& list = row.m_SpellLearnDataList;
        if (list.size() <= static_cast<size_t>(eSC_EliteSkill1)) continue;
        const SpellLearnData& elite = list[eSC_EliteSkill1];
        std::vector<std::pair<int, int>>& pairs = m_HeroEilte1Mapping[row.m_HeroID];
        bool repeated = false;
        for (const auto& [lv, spell] : pairs) repeated = repeated || lv == elite.m_SpellLearnLv;
        if (repeated) {
            engine::Log::Error("Table:" + std::string(GetTableName()) + " Hero:" + std::to_string(row.m_HeroID) +
                               " Elite Skill Learn Level Repeating:" + std::to_string(elite.m_SpellLearnLv) +
                               " In Row:" + std::to_string(i));
            result = false;
            continue;
        }
        pairs.emplace_back(elite.m_SpellLearnLv, elite.m_SpellID);
    }
    return result;
}

const SpellLearnData* HeroSpellLearnQueryTable::GetSpellLearnData(int heroID, int nowRank, int spellClass) const {
    if (spellClass < 0 || spellClass >= eSC_Max) return nullptr;
    auto hero = m_HeroSpellLearnMapping.find(heroID);
    if (hero == m_HeroSpellLearnMapping.end()) return nullptr;
    if (nowRank < 0 || static_cast<size_t>(nowRank) >= hero->second.size()) return nullptr;
    const std::vector<SpellLearnData>& list = hero->second[static_cast<size_t>(nowRank)]->m_SpellLearnDataList;
    if (static_cast<size_t>(spellClass) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(spellClass)];
}

int HeroSpellLearnQueryTable::GetSkillCount(int heroID, int spellClass) const {
    if (spellClass < 0 || spellClass >= eSC_Max) return 0;
    auto hero = m_HeroSpellLearnMapping.find(heroID);
    if (hero == m_HeroSpellLearnMapping.end()) return 0;
    int count = 0;
    for (const HeroSpellLearnQueryRow* row : hero->second) {
        const std::vector<SpellLearnData>& list = row->m_SpellLearnDataList;
        if (static_cast<size_t>(spellClass) >= list.size()) continue;
        const SpellLearnData& entry = list[static_cast<size_t>(spellClass)];
        if (entry.m_SpellLearnLv >= 0 && entry.m_SpellID > 0) ++count;
    }
    return count;
}

int HeroSpellLearnQueryTable::GetHeroEilte1(int heroID, int herolv) const {
    auto hero = m_HeroEilte1Mapping.find(heroID);
    if (hero == m_HeroEilte1Mapping.end()) return 0;
    int spell = 0;
    for (const auto& [lv, id] : hero->second) {
        if (lv > herolv) break;
        spell = id;
    }
    return spell;
}
