#pragma once
// Something that acts on targets: a combatant, or the leader character
// (whose abilities choose targets too). It gives its side, its uid, the
// combatant that stands for it and the command queue of its battle.
#include "data/tables/EBattleTeamType.h"

namespace TzTurnBattle {

class BattleAttrData;
class BattleCommandProcess;

class IBattleTargetAble {
public:
    virtual ~IBattleTargetAble() = default;
    virtual EBattleTeamType GetBattleTeam() = 0;
    virtual int GetUID() = 0;
    virtual BattleAttrData* GetAttr() = 0;
    virtual BattleCommandProcess* GetBattleProcess() = 0;
};

}  // namespace TzTurnBattle
