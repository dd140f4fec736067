#pragma once
// The damage records of one attack command, one per target in target order,
// and the running hit share in percent that the attack's hit events have
// shown so far (0 .. 100; the results are applied when it reaches 100).
#include <vector>

#include "battle/rules/STurnDamageData.h"

namespace TzTurnBattle {

class TurnDamageResult {
public:
    TurnDamageResult();

    // Share back to 0, records gone; HasCirt stays.
    void Clear();
    void AddDamge(const STurnDamageData& damage) { m_DamgeDataList.push_back(damage); }
    // The first record of that attacker on that target; an all-zero record
    // ("UnProcess Error") when there is none.
    STurnDamageData FindDamgeData(int attackUID, int defUID) const;
    // Adds one hit share: 0 is a whole hit (100); a share of 100 or more
    // after an earlier one completes the attack; the total stays within 100.
    void UpdateDamgePer(int per);
    bool IsFinalAttack() const { return m_NowTotalDamge > 99; }

    int m_NowTotalDamge = 0;
    std::vector<STurnDamageData> m_DamgeDataList;
    bool HasCirt = false;
};

}  // namespace TzTurnBattle
