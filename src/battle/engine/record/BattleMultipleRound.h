#pragma once
// A battle of several waves by its monster groups: the current wave, the
// groups, and the damage dealt per run of the battle.
#include <memory>
#include <optional>
#include <vector>

#include "battle/engine/record/BattleGroupData.h"
#include "battle/engine/record/PassDamageTally.h"

namespace TzTurnBattle {

class BattleMultipleRound : public PassDamageTally {
public:
    using GroupList = std::vector<std::shared_ptr<BattleGroupData>>;

    int CurrentRound() const { return m_BattleIndex + 1; }
    void SetCurrentRound(int value) { m_BattleIndex = value; }
    int TotalRound() const { return m_BattleGroupDatas ? static_cast<int>(m_BattleGroupDatas->size()) : 0; }
    // Stores the groups and starts at the first ("BattleGroupDataList is
    // null!!" and no change without a list).
    void SetCurrentRound(const GroupList* groups);
    std::shared_ptr<BattleGroupData> GetCurrentRoundData() const;
    // Moves on one wave; none past the end.
    std::shared_ptr<BattleGroupData> GetNextRoundData();

    void Dispose() { m_disposed = true; }
    bool IsDisposed() const { return m_disposed; }

    int m_BattleIndex = 0;
    std::optional<GroupList> m_BattleGroupDatas;

private:
    bool m_disposed = false;
};

}  // namespace TzTurnBattle
