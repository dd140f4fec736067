#include "data/player/ActiviesData.h"

#include <algorithm>

bool ActiviesData::AddEventList(int activeID) {
    if (std::find(m_NowEventList.begin(), m_NowEventList.end(), activeID) != m_NowEventList.end()) return false;
    m_NowEventList.push_back(activeID);
    return true;
}
