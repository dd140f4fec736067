#pragma once
// The combatants as the battle rules' instructions take them, copied into a
// list borrowed from the spare lists (no list made on the heap per use).
#include <vector>

#include "battle/engine/state/BattleAttrData.h"
#include "battle/rules/SpareList.h"

namespace TzTurnBattle {

struct RuleTargets {
    explicit RuleTargets(const std::vector<BattleAttrData*>& targets) { list->assign(targets.begin(), targets.end()); }
    SpareList<IBattleAttrData*> list;
};

}  // namespace TzTurnBattle
