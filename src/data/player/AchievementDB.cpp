/*
 * Stores achievement states by id and, beside them, the highest progress number seen for each
 * goal. UpdateAchievement feeds both: it replaces the state, then passes the number on under the
 * goal named by the table row. The two can differ, since a newer state with a lower number
 * replaces the old state but leaves the goal's number alone.
 */
#include "data/player/AchievementDB.h"

#include "data/tables/AchievementQueryTable.h"

void AchievementDB::UpdateAchievement(int id, const AchievementQueryRow* achievementData,
                                      std::shared_ptr<AchievementInfo> info) {
    if (info == nullptr) return;
    // The state is kept even without a table row; then no goal progress is filed.
    m_AchievementList.insert_or_assign(id, info);
    if (achievementData != nullptr)
        UpdateAchievementProcess(achievementData->m_achievementType, achievementData->m_resetType,
                                 achievementData->m_achievementTypeValue1, *info);
}

void AchievementDB::UpdateAchievementProcess(EAchievementType type, EAchievementResetType resetType, int value,
                                             const AchievementInfo& info) {
    auto& byValue = m_AchievementType[type][resetType];
    // The first number is stored as it is. Reports of 5, 3 and 8 for one goal leave 5, 5 and 8.
    const auto [it, added] = byValue.try_emplace(value, info.Number);
    if (!added && info.Number > it->second) it->second = info.Number;
}

bool AchievementDB::GetIsComplete(int id) const {
    const auto* info = m_AchievementList.get(id);
    return info != nullptr && (*info)->Complete == 1;
}

bool AchievementDB::GetIsReward(int id) const {
    const auto* info = m_AchievementList.get(id);
    return info != nullptr && (*info)->Reward == 1;
}

int AchievementDB::GetAchievementProcess(EAchievementType type, EAchievementResetType resetType, int value) const {
    // Lookups use find at each level, so asking for an unknown goal adds no empty maps.
    const auto byType = m_AchievementType.find(type);
    if (byType == m_AchievementType.end()) return 0;
    const auto byReset = byType->second.find(resetType);
    if (byReset == byType->second.end()) return 0;
    const auto byValue = byReset->second.find(value);
    return byValue == byReset->second.end() ? 0 : byValue->second;
}
