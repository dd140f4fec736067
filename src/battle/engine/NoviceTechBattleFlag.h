#pragma once
// The marker of the opening battle: while one is bound under
// eDRT_NoviceTechBattle the running battle is the tutorial's opening battle.
// It also carries that battle's ending countdown: the first unique skill that
// deals its damage arms the ending with its spell id, the next one ends the
// battle with the cutscene BATTLE_END_CUTSCENE_NAME. A new flag is bound for
// every opening battle, so the countdown starts afresh each time.
#include <cstdint>

#include "core/IRepositoryAble.h"

namespace TzTurnBattle {

class NoviceTechBattleFlag : public IRepositoryAble {
public:
    static constexpr const char* BATTLE_END_CUTSCENE_NAME = "novicefight";

    std::int32_t RepositoryUID() override { return 0; }

    // The bound flag, or null outside the opening battle.
    static NoviceTechBattleFlag* Bound();

    // 1 until a unique skill arms the ending, then 0.
    std::int32_t m_BattleTeachEndCount = 1;
    // The spell id of the unique skill that armed the ending (0: not armed).
    std::int32_t m_BattleTeachEndSkill = 0;
};

}  // namespace TzTurnBattle
