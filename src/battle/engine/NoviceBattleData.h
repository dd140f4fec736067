#pragma once
// The value of "BATTLE_JUDGE": what happened in a battle for the tutorial's
// end conditions (side 0 home, 1 away; the combatant's place in its side; the
// kind of event and its value). The tutorial listens for it.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(ENoviceBattleType, std::int32_t,
        (ENBT_EP, 0),
        (ENBT_CanUseNormalSkill, 1),
        (ENBT_CanUseSpecialSkill, 2),
        (ENBT_CanUseAwakeSkill, 3),
        (ENBT_UseNormalSkillSkill, 4),
        (ENBT_UseSpecialSkill, 5),
        (ENBT_UseAwakeSkill, 6))

class NoviceBattleData {
public:
    NoviceBattleData(int camp, int locate, ENoviceBattleType conditionType, int conditionValue)
        : m_Camp(camp), m_Locate(locate), m_ConditionType(conditionType), m_ConditionValue(conditionValue) {}

    int m_Camp = 0;
    int m_Locate = 0;
    ENoviceBattleType m_ConditionType = ENBT_EP;
    int m_ConditionValue = 0;

    // Whether a tutorial step waits for battle moments ("BATTLE_JUDGE" has a
    // listener).
    static bool Listened();
    // Raises "BATTLE_JUDGE" with the moment, only while a step listens.
    static void Report(int camp, int locate, ENoviceBattleType conditionType, int conditionValue);
};
