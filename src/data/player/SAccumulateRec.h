#pragma once
// Accumulated deposit records of the welfare activities.
#include <cstdint>
#include <functional>

enum EActivityType : std::int32_t {
    eACT_UnKnow = 0,
    eACT_FirstDepositGift = 1,
    eACT_MonthlyGift = 2,
    eACT_GrowingGift = 3,
    eACT_DayDeposit = 4,
    eACT_WeeklyDeposit = 5,
    eACT_ContinuityDeposit = 6,
    eACT_Max = 7,
};

enum EActivityFlag : std::int32_t {
    eACF_UnKnow = 0,
    eACF_Onces = 1,
    eACF_ExchangeNextDayReset = 2,
    eACF_Max = 3,
};

enum EDepositType : std::int32_t {
    eEDT_None = 0,
    eEDT_Cash = 1,
    eEDT_Gem = 2,
    eEDT_Max = 3,
};

// One accumulated deposit record, filled from the welfare list's keys
// "ActivityType", "IndexID", "AccumulateCount", "ActivityFlag" and "DepositType".
class SAccumulateRec {
public:
    EActivityType m_ActivityType = eACT_UnKnow;
    uint32_t m_IndexID = 0;
    EActivityFlag m_nActivityFlag = eACF_UnKnow;
    EDepositType m_nDepositType = eEDT_None;
    uint32_t m_nAccumulateCount = 0;
};

// The key of a deposit record, compared field by field.
struct SAccumulateCountKey {
    SAccumulateCountKey() = default;
    SAccumulateCountKey(EActivityType activityType, EDepositType depositType, uint32_t indexID)
        : ActivityType(activityType), DepositType(depositType), IndexID(indexID) {}

    bool operator==(const SAccumulateCountKey&) const = default;

    EActivityType ActivityType = eACT_UnKnow;
    EDepositType DepositType = eEDT_None;
    uint32_t IndexID = 0;
};

template <>
struct std::hash<SAccumulateCountKey> {
    size_t operator()(const SAccumulateCountKey& key) const noexcept {
        size_t h = std::hash<int32_t>()(key.ActivityType);
        h = h * 31 + std::hash<int32_t>()(key.DepositType);
        return h * 31 + std::hash<uint32_t>()(key.IndexID);
    }
};
