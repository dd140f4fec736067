#pragma once
// The hero assignments of the maze map's four groups.
#include <array>
#include <memory>

#include "core/ISubject.h"

// One group's assignment.
class AssignData {
public:
    int LeftTime = 0;                // seconds left, as the server sends it
    int ItemID = 0;                  // the item the assignment holds; 0 none
    std::array<int, 4> Heros{};      // the heroes assigned; 0 = empty
};

class HeroAssignedData : public ISubject {
public:
    static constexpr int ASSIGN_COUNT = 4;

    HeroAssignedData();

    std::array<std::shared_ptr<AssignData>, ASSIGN_COUNT>& HeroAssignData() { return m_AssignData; }
    void SetHeroAssignData(const std::array<std::shared_ptr<AssignData>, ASSIGN_COUNT>& value) { m_AssignData = value; }
    // The group's record; null outside 0..3.
    std::shared_ptr<AssignData> GetHeroAssigned(int index) const;
    // Whether the group lists the hero id among its heroes (0 is listed
    // while a slot is empty); false outside 0..3.
    bool HeroIsAssigned(int index, int heroID) const;

private:
    std::array<std::shared_ptr<AssignData>, ASSIGN_COUNT> m_AssignData;
};
