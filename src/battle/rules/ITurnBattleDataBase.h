#pragma once
// What the battle rules need of the battle engine's battle data
// (TurnBattleDataBase): the combatants of each side and the living ones by uid.
#include <vector>

class IBaseAttr;
class IBattleAttrData;

class ITurnBattleDataBase {
public:
    virtual ~ITurnBattleDataBase() = default;

    // The member list of the combatant's own side, or of the other side, in
    // team order, dead members included; an empty list (and "UnProcess Error"
    // to the error log) for anything that is not a combatant.
    virtual const std::vector<IBattleAttrData*>& GetMyTeamAttrList(IBaseAttr* attr) = 0;
    virtual const std::vector<IBattleAttrData*>& GetEnemyTeamAttrList(IBaseAttr* attr) = 0;
    // The living combatant with that uid (home side first), none otherwise.
    virtual IBattleAttrData* GetBattleActor(int uid) = 0;
};
