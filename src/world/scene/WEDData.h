#pragma once
// One check of a world event, as the world data stores it.
#include "data/player/MissionDB.h"
#include "world/scene/WorldEventTypes.h"

class WEDData {
public:
    using EConditions = ::EConditions;

    EWEDType m_WEDState = eWED_None;
    int m_genNo = 0;
    int m_genState = 0;
    EConditions m_condition = eC_More;
    int m_monsterAmount = 0;
    int m_eventNo = 0;
    int m_eventState = 0;
    int m_VarNo = 0;
    int m_VarConditionNum = 0;
    EConditions m_PlayerLevelCondition = eC_More;
    int m_PlayerLevelCheck = 0;
    int m_CheckBuffID = 0;
    EConditions m_BuffCheckCondition = eC_More;
    int m_BuffCheckStack = 0;
    EMissionStatus m_MissionCheckCondition = eMS_Invalid;
    int m_MissionIDCheck = 0;
    int m_AchievementCheckCondition = 0;
    int m_AchievementIDCheck = 0;
    bool m_satisfied = false;  // run time: the check held at the previous poll
};
