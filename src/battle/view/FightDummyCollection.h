#pragma once
// FightDummyCollection and TeamDummy: the stand points of one battle scene.
// FillDummy reads a "NormalFight" or "BossFight" node laid out as
//   Home / Away            the two sides, each with
//     Monster / 0, 1, ...  monster places in child order
//     Hero / 0, 1, ...     hero places in child order
//     Shoot2               the side's second shooting point
//   CameraLook, Center
// and the battle places its actors by side, creature kind and place. A
// lookup creates nothing: a kind without places, a negative place or one
// past the list answers none.
#include <vector>

#include "battle/engine/IFightDummyCollection.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace TzTurnBattle {

class TeamDummy {
public:
    // Appends the children of "Monster" and "Hero" and takes "Shoot2".
    void FillDummy(engine::Transform* side);
    engine::Transform* GetDummy(EBioType bioType, int loc) const;
    engine::Transform* Shoot2Dummy() const { return m_Shoot2Dummy.get(); }
    void SetShoot2Dummy(engine::Transform* point) { m_Shoot2Dummy = point; }

private:
    std::vector<engine::Ref<engine::Transform>> m_MonsterDummy;
    std::vector<engine::Ref<engine::Transform>> m_HeroDummy;
    engine::Ref<engine::Transform> m_Shoot2Dummy;
};

class FightDummyCollection : public IFightDummyCollection {
public:
    void FillDummy(engine::Transform* root) override;
    // The home side's for eBBTT_HomeTeam, the away side's for any other.
    engine::Transform* GetDummy(EBattleTeamType team, EBioType bioType, int loc) override;
    engine::Transform* GetShoot2Dummy(EBattleTeamType team) override;
    engine::Transform* Center() override { return m_Center.get(); }
    engine::Transform* CamLook() override { return m_CamLook.get(); }

private:
    const TeamDummy& Side(EBattleTeamType team) const {
        return team == eBBTT_HomeTeam ? m_HomeTeamDummy : m_AwayTeamDummy;
    }

    TeamDummy m_HomeTeamDummy;
    TeamDummy m_AwayTeamDummy;
    engine::Ref<engine::Transform> m_Center;
    engine::Ref<engine::Transform> m_CamLook;
};

}  // namespace TzTurnBattle
