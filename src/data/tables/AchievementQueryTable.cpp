/*
 * Checks achievements against their date window and builds lookup maps by reset type, by
 * achievement type and by hero and intimacy level. The maps are rebuilt from the loaded rows at
 * table initialisation, and the getters only read them.
 */
#include "data/tables/AchievementQueryTable.h"

#include <cstdint>

#include "data/tables/SheetCells.h"

namespace {
// The calendar day of seconds since 1970 (UTC) as yyyymmdd.
int DayNumber(int time) {
    // Days from 1970-01-01, then the civil date (proleptic Gregorian).
    int64_t t = time;
    // Rounds toward the earlier day for negative times: -1 gives day -1, where plain division
    // would give 0.
    int64_t days = t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
    // Shifts the origin to March 1 of year 0, so a leap day falls at the end of the counted year.
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close a year that began in March, so they belong to the next calendar
    // year. Time 0 gives y 1969, m 1, d 1 and so 19700101.
    if (m <= 2) ++y;
    return static_cast<int>(y * 10000 + m * 100 + d);
}
}  // namespace

void AchievementQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != RewardIndex) return;
    m_achivementReward = ComplexData::ParseCell(SheetCells::Text(cells, position));
    ++position;
}

bool AchievementQueryRow::CheckTime(int time) const {
    const int day = DayNumber(time);
    // Both bounds are inclusive, and a bound of 0 or less is open. The yyyymmdd form makes integer
    // order the same as date order.
    if (m_StartDate > 0 && day < m_StartDate) return false;
    if (m_EndDate > 0 && day > m_EndDate) return false;
    return true;
}

bool AchievementQueryTable::RuntimeInitQueryTable() {
    // Runs first because the loop below needs the base's rows and id dictionary.
    const bool result = IQueryTable::RuntimeInitQueryTable();
    m_AchievementMapping.clear();
    m_AllAchievementGoal.clear();
    m_AllHeroLoveStory.clear();
    m_AchievementMapping.reserve(m_TableData.size());
    m_AllAchievementGoal.reserve(m_TableData.size());
    for (const AchievementQueryRow& row : m_TableData) {
        auto it = m_DictTable.find(row.m_ID);
        // When several rows share an id, only the one the dictionary points to is indexed.
        if (it == m_DictTable.end() || it->second != &row) continue;
        // The maps point into m_TableData, so its rows must stay in place while the maps are used.
        m_AchievementMapping.Add(static_cast<int>(row.m_resetType), row.m_ID, &row);
        m_AllAchievementGoal.Add(static_cast<int>(row.m_achievementType), row.m_ID, &row);
        if (row.m_achievementType == EAchievementType::eAT_HeroIntimate && row.m_achievementDialog > 0)
            m_AllHeroLoveStory.Add(row.HeroID(), row.HeroLoveLV(), row.m_ID);
    }
    // A hero's intimacy level met again keeps its first achievement.
    m_AchievementMapping.Build([](uint32_t) {});
    m_AllAchievementGoal.Build([](uint32_t) {});
    m_AllHeroLoveStory.Build([](uint32_t) {});
    return result;
}

const AchievementQueryTable::AchievementMap* AchievementQueryTable::GetAchievementByResetType(
    EAchievementResetType type) const {
    return m_AchievementMapping.Find(static_cast<int>(type));
}

const AchievementQueryTable::AchievementMap* AchievementQueryTable::GetAchievementByType(EAchievementType type) const {
    return m_AllAchievementGoal.Find(static_cast<int>(type));
}

bool AchievementQueryTable::GetHeroLoveDialogs(int heroId, const LoveStory*& map) const {
    map = m_AllHeroLoveStory.Find(heroId);
    return map != nullptr;
}

int AchievementQueryTable::GetHeroLoveDialog(int heroId, int level) const {
    const LoveStory* story = m_AllHeroLoveStory.Find(heroId);
    const int* id = story != nullptr ? story->get(level) : nullptr;
    // An unknown hero and a level without a dialog both give 0.
    return id == nullptr ? 0 : *id;
}
