#pragma once
// The marker of the opening battle: while one is bound under
// eDRT_NoviceTechBattle the running battle is the tutorial's opening battle,
// which its second unique skill ends with the cutscene
// BATTLE_END_CUTSCENE_NAME (the countdown is the tutorial manager's,
// IBattleTutorial::BattleTeachEndCount).
#include <cstdint>

#include "core/IRepositoryAble.h"

namespace TzTurnBattle {

class NoviceTechBattleFlag : public IRepositoryAble {
public:
    static constexpr const char* BATTLE_END_CUTSCENE_NAME = "novicefight";

    std::int32_t RepositoryUID() override { return 0; }

    // The bound flag, or null outside the opening battle.
    static NoviceTechBattleFlag* Bound();
};

}  // namespace TzTurnBattle
