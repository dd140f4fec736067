/*
 * Creates all four group records up front and sends both lookups through one range check, so a bad
 * index gives null or false.
 */
#include "data/player/HeroAssignedData.h"

#include <algorithm>

HeroAssignedData::HeroAssignedData() {
    for (std::shared_ptr<AssignData>& assign : m_AssignData) assign = std::make_shared<AssignData>();
}

std::shared_ptr<AssignData> HeroAssignedData::GetHeroAssigned(int index) const {
    if (index < 0 || index >= ASSIGN_COUNT) return nullptr;
    return m_AssignData[static_cast<size_t>(index)];
}

bool HeroAssignedData::HeroIsAssigned(int index, int heroID) const {
    const std::shared_ptr<AssignData> assign = GetHeroAssigned(index);
    // This also covers a group set to null through SetHeroAssignData.
    if (assign == nullptr) return false;
    return std::find(assign->Heros.begin(), assign->Heros.end(), heroID) != assign->Heros.end();
}
