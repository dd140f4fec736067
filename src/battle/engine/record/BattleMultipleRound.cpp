/*
 * Steps through the monster groups of a battle by a zero-based index that reading and advancing
 * share; a group list has to be set before either yields a group.
 */
#include "battle/engine/record/BattleMultipleRound.h"

#include "core/UDebug.h"

namespace TzTurnBattle {

void BattleMultipleRound::SetCurrentRound(const GroupList* groups) {
    if (groups == nullptr) {
        UDebug::LogError("BattleGroupDataList is null!!");
        return;
    }
    // The list is copied, but its elements are shared pointers, so the groups themselves stay
    // shared.
    m_BattleGroupDatas = *groups;
    m_BattleIndex = 0;
}

std::shared_ptr<BattleGroupData> BattleMultipleRound::GetCurrentRoundData() const {
    if (!m_BattleGroupDatas) {
        UDebug::LogError("Get Current BattleGroupData Faild");
        return nullptr;
    }
    if (m_BattleIndex < 0 || m_BattleIndex >= static_cast<int>(m_BattleGroupDatas->size())) {
        UDebug::LogError("Get Current BattleGroupData Index Faild");
        return nullptr;
    }
    return (*m_BattleGroupDatas)[static_cast<std::size_t>(m_BattleIndex)];
}

std::shared_ptr<BattleGroupData> BattleMultipleRound::GetNextRoundData() {
    if (!m_BattleGroupDatas) return nullptr;
    // The index moves before the bounds check, so a call on the last wave returns null and leaves
    // the index one past the end.
    ++m_BattleIndex;
    if (m_BattleIndex < 0 || m_BattleIndex >= static_cast<int>(m_BattleGroupDatas->size())) return nullptr;
    return (*m_BattleGroupDatas)[static_cast<std::size_t>(m_BattleIndex)];
}

}  // namespace TzTurnBattle
