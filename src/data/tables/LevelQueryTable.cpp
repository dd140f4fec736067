/*
 * Collects the love points of the level rows into a threshold map, which both getters read; until
 * RuntimeInitQueryTable fills it, they give 1 and the plain love value.
 */
#include "data/tables/LevelQueryTable.h"

#include "engine/Log.h"

bool LevelQueryTable::RuntimeInitQueryTable() {
    bool result = IQueryTable::RuntimeInitQueryTable();
    for (size_t i = 0; i < m_TableData.size(); ++i) {
        const LevelQueryRow& row = m_TableData[i];
        if (row.m_HeroLovePoint <= 0) continue;
        // A row of level 3 sets love level 2; a repeated level keeps the first threshold and turns
        // the result false.
        if (!m_LoveMapping.try_emplace(row.m_Level - 1, row.m_HeroLovePoint).second) {
            engine::Log::Error("Table:" + std::string(GetTableName()) + " Love Level Repeating:" +
                               std::to_string(row.m_Level - 1) + " In Row:" + std::to_string(i));
            result = false;
        }
    }
    return result;
}

float LevelQueryTable::GetLovePercent(int lovelv, int love) const {
    auto it = m_LoveMapping.find(lovelv);
    if (it == m_LoveMapping.end()) return 1.0f;
    // With thresholds 100 and 300 for levels 1 and 2, love 150 at level 2 gives 50 / 200 = 0.25.
    auto prev = m_LoveMapping.find(lovelv - 1);
    const int before = prev == m_LoveMapping.end() ? 0 : prev->second;
    return static_cast<float>(love - before) / static_cast<float>(it->second - before);
}

int LevelQueryTable::GetLoveValue(int loveLv, int love) const {
    int value = love;
    for (int lv = loveLv; lv >= 1; --lv) {
        auto it = m_LoveMapping.find(lv);
        if (it != m_LoveMapping.end()) value += it->second;
    }
    return value;
}
