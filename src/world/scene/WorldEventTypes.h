#pragma once
// The kinds of world event actions and checks, and the comparisons of the
// checks. WorldEventItem names them as its own (WorldEventItem::EWEAType).
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(EWEAType, std::int32_t, (eWEA_None, 0), (eWEA_Transport, 1), (eWEA_GenSwtich, 2), (eWEA_EventSwitch, 3),
        (eWEA_EventTrigger, 4), (eWEA_CutscenePlayCamera, 5), (eWEA_CutscenePlayScene, 6), (eWEA_TriggerPointSwitch, 7),
        (eWEA_Conversation, 8), (eWEA_Battle, 9), (eWEA_AttackPlayer, 10), (eWEA_ShowDirTriggerPoint, 11),
        (eWEA_ShowDirSpawnBiology, 12), (eWEA_AddEffect, 13), (eWEA_DeleteEffect, 14), (eWEA_CutsceneBlackScreen, 15),
        (eWEA_GiveBuff, 16), (eWEA_RemoveBuff, 17), (eWEA_RandomVar, 18), (eWEA_TriggerPointEffect, 19),
        (eWEA_ModifyVar, 20), (eWEA_CompleteAchievement, 21), (eWEA_CompleteMission, 22), (eWEA_RandomExploreEvent, 23),
        (eWEA_AddTime, 24), (eWEA_AddScore, 25))

TZ_ENUM(EWEDType, std::int32_t, (eWED_None, 0), (eWED_GenState, 1), (eWED_GenMonsterAmount, 2), (eWED_EventSwitch, 3),
        (eWED_Pass, 4), (eWED_VarSize, 5), (eWED_PlayerLevelCheck, 6), (eWED_BuffCheck, 7), (eWED_MissionCheck, 8),
        (eWED_AchievementCheck, 9), (eWED_PrestigeCheck, 10), (eWED_TriggerTimes, 11))

// The comparison of a check: the current value against the record's threshold.
TZ_ENUM(EConditions, std::int32_t, (eC_More, 0), (eC_MoreEqual, 1), (eC_Equal, 2), (eC_NotEqual, 3), (eC_Less, 4),
        (eC_LessEqual, 5))

// Whether value compares to threshold as the condition asks; false for a
// condition that is none of them.
inline bool CompareCondition(EConditions condition, int value, int threshold) {
    switch (condition) {
        case eC_More: return value > threshold;
        case eC_MoreEqual: return value >= threshold;
        case eC_Equal: return value == threshold;
        case eC_NotEqual: return value != threshold;
        case eC_Less: return value < threshold;
        case eC_LessEqual: return value <= threshold;
    }
    return false;
}
