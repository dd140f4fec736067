/*
 * Adds the gold and item count dropped in the stage to the stored values at each read; a null drop
 * list counts as 0.
 */
#include "battle/engine/state/BattleRewardData.h"

#include "data/local/CharacterManager.h"

namespace TzTurnBattle {

int BattleRewardData::NowMoney() const { return CharacterManager::GetDropGold() + m_Money; }

int BattleRewardData::NowBouns() const {
    const auto* drops = CharacterManager::GetDropItemList();
    return (drops != nullptr ? static_cast<int>(drops->size()) : 0) + m_Bouns;
}

}  // namespace TzTurnBattle
