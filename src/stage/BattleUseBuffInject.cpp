/*
 * Looks up the buff override in use by its index.
 */
#include "stage/BattleUseBuffInject.h"

namespace TzTurnBattle {

const BattleUseBuffInjectData* BattleUseBuffInject::GetBuffInject() {
    if (m_NowInjectIndex < 0 || m_NowInjectIndex >= static_cast<int>(m_BattleUseBuffInjectDataList.size()))
        return nullptr;
    // Points into the list itself, so changing the list can invalidate it.
    return &m_BattleUseBuffInjectDataList[static_cast<std::size_t>(m_NowInjectIndex)];
}

}  // namespace TzTurnBattle
