/*
 * Holds the parameters of all action kinds side by side in one flat record. m_WEAState decides
 * which of them WorldEventItem::Execute reads; the rest keep their defaults.
 */
#pragma once
// One action of a world event, as the world data stores it; the world event
// runs its actions when its checks allow.
#include <cstdint>
#include <string>

#include "engine/EnumNames.h"
#include "world/scene/WorldEventTypes.h"

class WEAData {
public:
    TZ_MEMBER_ENUM(EBuffTarget, std::int32_t, (eBT_Player, 0), (eBT_Bio, 1))

    EWEAType m_WEAState = eWEA_None;
    int m_mapNo = 0;
    bool m_donotShowIcon = false;
    int m_bornPointNo = 0;
    // Above 0, a random offset drawn with this bound is added to m_bornPointNo.
    int m_randomNumber = 0;
    int m_genNo = 0;
    int m_genSwitch = 0;
    int m_monsterClear = 0;
    int m_eventNo = 0;
    int m_eventSwitch = 0;
    float m_delaySeconds = 0.0f;
    std::string m_cutsceneName;
    int m_triggerPointNo = 0;
    int m_triggerPointSwitch = 0;
    int m_conversationID = 0;
    int m_teamID = 0;
    int m_effectID = 0;
    std::string m_effectName;
    int m_effectNo = 0;
    int m_cutsceneTextID = 0;
    // Buff actions aimed at anything but eBT_Player do nothing.
    EBuffTarget m_BuffTarget = eBT_Player;
    int m_BuffID = 0;
    float m_ExistTimer = 0.0f;
    int m_RandomVarNo = 0;
    int m_RandomVarMin = 0;
    int m_RandomVarMax = 0;
    int m_TriggerEffectPointSwitch = 0;
    int m_ModifyVarNo = 0;
    // 0 adds m_ModifyVarValue to the variable, any other value subtracts it.
    int m_ModifyVarWay = 0;
    int m_ModifyVarValue = 0;
    int m_CompleteAchievementID = 0;
    int m_AddTime = 0;
    int m_AddScore = 0;
    int m_MonsterTeamType = 0;
};
