#pragma once
// The player's achievement states, and the best progress reported for each
// goal (goal kind, reset type, first goal value), which achievements of the
// same goal share.
#include <memory>
#include <unordered_map>

#include "data/player/AchievementInfo.h"
#include "data/tables/EAchievementResetType.h"
#include "data/tables/EAchievementType.h"
#include "engine/OrderedMap.h"

class AchievementQueryRow;

class AchievementDB {
public:
    using ProgressMap =
        std::unordered_map<EAchievementType, std::unordered_map<EAchievementResetType, std::unordered_map<int, int>>>;

    AchievementDB() { m_AchievementType.reserve(3); }

    // Adds or replaces the state, then files its progress under the row's goal.
    void UpdateAchievement(int id, const AchievementQueryRow* achievementData, std::shared_ptr<AchievementInfo> info);
    // Files the progress; a held number is replaced only by a larger one.
    void UpdateAchievementProcess(EAchievementType type, EAchievementResetType resetType, int value,
                                  const AchievementInfo& info);
    bool GetIsComplete(int id) const;
    bool GetIsReward(int id) const;
    // The best progress of the goal; 0 when absent.
    int GetAchievementProcess(EAchievementType type, EAchievementResetType resetType, int value) const;

    engine::OrderedMap<int, std::shared_ptr<AchievementInfo>> m_AchievementList;
    ProgressMap m_AchievementType;
};
