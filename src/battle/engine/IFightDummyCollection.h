#pragma once
// The stand points of a battle scene (FightDummyCollection of the battle
// view): filled from a scene node, then asked for the point of a side,
// creature kind and stand location, the second shooting point of a side, the
// field centre and the camera look point. None when a point is absent.
#include "data/tables/EBattleTeamType.h"
#include "data/tables/EBioType.h"

namespace engine {
class Transform;
}

namespace TzTurnBattle {

class IFightDummyCollection {
public:
    virtual ~IFightDummyCollection() = default;

    virtual void FillDummy(engine::Transform* root) = 0;
    virtual engine::Transform* GetDummy(EBattleTeamType team, EBioType bioType, int loc) = 0;
    virtual engine::Transform* GetShoot2Dummy(EBattleTeamType team) = 0;
    virtual engine::Transform* Center() = 0;
    virtual engine::Transform* CamLook() = 0;
};

}  // namespace TzTurnBattle
