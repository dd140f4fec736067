#pragma once
// The battle mode of a friend duel: prepared like an arena fight (one
// server-computed battle of the two teams), told apart from it by its kind.
#include "stage/modes/PVPBattleSceneStragtegy.h"

class PVPDuelStrategy : public PVPBattleSceneStragtegy {
public:
    using PVPBattleSceneStragtegy::PVPBattleSceneStragtegy;
};
