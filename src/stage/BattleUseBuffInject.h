#pragma once
// The spell-buff overrides of the scripted opening battle: bound under
// eDRT_BattleUseBuffInject while the opening battle runs, the battle rules
// put the entry in use in place of a spell's buff.
#include <vector>

#include "battle/rules/IBattleUseBuffInject.h"
#include "core/IRepositoryAble.h"

namespace TzTurnBattle {

class BattleUseBuffInject : public IRepositoryAble, public IBattleUseBuffInject {
public:
    std::int32_t RepositoryUID() override { return 0; }

    bool IsSelfBuff() override { return m_IsSelfBuff; }
    int GetBuffProb() override { return m_BuffProb; }
    int GetBuffID() override { return m_BuffID; }
    int GetBuffTurn() override { return m_BuffTurn; }
    // The entry at m_NowInjectIndex; none outside the list.
    const BattleUseBuffInjectData* GetBuffInject() override;

    int m_NowInjectIndex = 0;
    bool m_IsSelfBuff = false;
    int m_BuffProb = 100;
    int m_BuffID = 34021;
    int m_BuffTurn = 2;
    std::vector<BattleUseBuffInjectData> m_BattleUseBuffInjectDataList;
};

}  // namespace TzTurnBattle
