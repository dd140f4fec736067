// The buffs laid before the first turn of a wave. The pre-battle buff rules
// (the heroes' feature and elite spells and equipment buffs, recorded in the
// queue's pre-battle list; the PvE extras; a replay's recorded list) are not
// built yet: a wave starts with the fixed buffs of its monsters only.
#include "battle/engine/TurnBattleManager.h"

namespace TzTurnBattle {

void TurnBattleManager::AddPreBattleBuff(bool isResumeFromData) { (void)isResumeFromData; }

void TurnBattleManager::AddPVEBuff() {}

}  // namespace TzTurnBattle
