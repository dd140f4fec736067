#pragma once
// SGetRewardData: one reward entry of the reward window.
#include <cstdint>

// What a reward slot holds.
enum class ESlotItemContentType : int32_t {
    eSICT_None = 0,
    eSICT_Currency = 1,
    eSICT_Hero = 2,
    eSICT_Item = 3,
    eSICT_MainKey = 4,
    eSICT_ActivitiesKey = 5,
    eSICT_PVPKey = 6,
};

struct SGetRewardData {
    SGetRewardData() = default;
    SGetRewardData(ESlotItemContentType rewardType, int rewardID, int rewardAmount)
        : m_RewardType(rewardType), m_RewardID(rewardID), m_RewardAmount(rewardAmount) {}

    ESlotItemContentType m_RewardType = ESlotItemContentType::eSICT_None;
    int m_RewardID = 0;
    int m_RewardAmount = 0;
};

