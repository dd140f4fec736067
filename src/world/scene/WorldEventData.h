#pragma once
// The record of one world event of a field map: its switch, whether it
// runs when triggered or polls its checks, its checks and its actions.
#include <vector>

#include "world/scene/WEAData.h"
#include "world/scene/WEDData.h"
#include "world/scene/WorldItemData.h"

class WorldEventData : public WorldItemRecord<WorldEventData> {
public:
    int m_eventSwitch = 1;     // 1 on
    bool m_polling = false;    // runs when its checks start to hold, not only when triggered
    int m_maxTriggerTimes = 0;  // 0: no limit
    std::vector<WEDData> m_WEDList;
    std::vector<WEAData> m_WEAList;
};
