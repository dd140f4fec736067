#pragma once
// What the stage asks of the field avatar and of the field monsters, found in
// the live-object repository: the avatar is the first object bound under
// eDRK_MainPlayerInBattleScene, the monsters are those under
// eDRK_BioActorInMapScene. The field world's avatar and monster components
// implement these beside IRepositoryAble; every avatar step of the stage is
// skipped when none is bound.
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace TzTurnBattle {

class IStageAvatar {
public:
    virtual ~IStageAvatar() = default;

    virtual engine::SceneObject* AvatarObject() = 0;
    // The joystick, the direction and the treasure indicators.
    virtual void SetPeripheryActive(bool active) = 0;
    virtual void SwitchToStand() = 0;
    virtual void EnableAutoMove(engine::Transform* target) = 0;
    virtual void DisableAutoMove() = 0;
    virtual void EnableCollisionShield() = 0;
    virtual void SetIsInBattle(bool inBattle) = 0;
    virtual void SetJoyStickActive(bool active) = 0;
    virtual void HideJoyStickImage(bool hide) = 0;
    virtual void SetIndicatorActive(bool active) = 0;
    virtual void SetTreasureIndicatorActive(bool active) = 0;
    // The number of the road sign the avatar heads for; 0 for none.
    virtual int CurrentRoadSign() = 0;
};

class IStageFieldMonster {
public:
    virtual ~IStageFieldMonster() = default;

    virtual engine::Transform* MonsterTransform() = 0;
    // The monster's biology type (EBiologyType: 7 treasure, 8 gem treasure).
    virtual int BiologyType() = 0;
};

}  // namespace TzTurnBattle
