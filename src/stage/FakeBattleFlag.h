#pragma once
// The marker of the fake-battle mode: while one is bound under
// eDRT_FakeBattleMode every scene type maps to the opening battle.
#include "core/IRepositoryAble.h"

namespace TzTurnBattle {

class FakeBattleFlag : public IRepositoryAble {
public:
    std::int32_t RepositoryUID() override { return 0; }
};

}  // namespace TzTurnBattle
