#pragma once
// The battle data of the battle scene: every combatant by battle uid, the two
// sides, the home side's combatants, the battle type and player side, the
// reward record, the stand points of the scene and the player's leader
// character. A component on the battle root's object, held by the battle
// manager.
#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/engine/BattleTypes.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/ITurnBattleDataBase.h"
#include "battle/rules/RulePool.h"
#include "data/tables/EBioType.h"
#include "engine/Component.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace TzTurnBattle {

class BattleRewardData;
class IFightDummyCollection;
class SBattlePrePareTeamData;
class TrunBattleCharacter;
class TurnBattleManager;

class TurnBattleDataBase : public engine::Component, public ITurnBattleDataBase {
public:
    TurnBattleDataBase();
    ~TurnBattleDataBase() override;

    // The stand points of the scene (boss and normal sets from
    // "Dummy/BossFight" and "Dummy/NormalFight") and a new leader character
    // from the signed-in character. A missing node is logged and ends it.
    void Init(engine::SceneObject* battleSceneRoot);
    // New sides, no combatants, a new reward record (every battle start).
    void Reset();
    // No combatants; each side's battle buffs removed.
    void Clear();
    // Builds the side's combatants from its preparation, in order.
    void InitTeam(TurnBattleManager* manager, EBattleTeamType teamType, const SBattlePrePareTeamData* teamData);
    // The creature id when free, else id x 100 + 1, + 2, ...
    int GenBattleUID(int bioID) const;
    // A home combatant has that creature id.
    bool IsPlayer(int bioID) const;

    TurnBattleTeam& AttrTeam(const BattleAttrData* attr) { return GetMyTeam(attr); }
    TurnBattleTeam& GetMyTeam(const BattleAttrData* attr);
    TurnBattleTeam& GetEnemyTeam(const BattleAttrData* attr);
    TurnBattleTeam& GetEnemyTeam(EBattleTeamType myTeamType);
    TurnBattleTeam& GetBattleTeam(EBattleTeamType teamType);
    TurnBattleTeam& GetPlayerTeam() { return GetBattleTeam(PlayerTeam); }
    TurnBattleTeam& GetNonPlayerTeam() { return GetEnemyTeam(PlayerTeam); }
    TurnBattleTeam& HomeTeam() { return *m_HomeTeam; }
    TurnBattleTeam& AwayTeam() { return *m_AwayTeam; }

    // ITurnBattleDataBase
    const std::vector<IBattleAttrData*>& GetMyTeamAttrList(IBaseAttr* attr) override;
    const std::vector<IBattleAttrData*>& GetEnemyTeamAttrList(IBaseAttr* attr) override;
    // The living combatant with that uid, home side first.
    BattleAttrData* GetBattleActor(int uid) override;

    // The combatant with that uid, dead or alive.
    BattleAttrData* GetBattleBioAttr(int uid) const;
    // Some member of the side is below full hit points (the dead count).
    bool HasHurtAttr(EBattleTeamType teamType) const;
    // Every home combatant's unique-skill button re-reads its energy lock.
    void NotifyUniqueSpell();

    // The points of the battle type's set; none for an arena battle.
    engine::Transform* GetDummy(EBattleTeamType teamType, EBioType bioType, int loc);
    engine::Transform* GetShoot2Dummy(EBattleTeamType teamType);
    engine::Transform* CenterDummy();
    engine::Transform* CamLook();

    // The combatants by uid (the map's nodes come from the rule pool).
    using BioDB = std::unordered_map<int, std::shared_ptr<BattleAttrData>, std::hash<int>, std::equal_to<int>,
                                     RuleAllocator<std::pair<const int, std::shared_ptr<BattleAttrData>>>>;
    const BioDB& BattleBioDB() const { return m_BattleBioDB; }
    const std::vector<BattleAttrData*>& HeroAttrList() const { return m_HeroAttrList; }
    BattleRewardData* RewardData() const { return m_RewardData.get(); }
    TrunBattleCharacter* BattleCharacter() const { return m_BattleCharacter.get(); }
    void SetBattleCharacter(std::shared_ptr<TrunBattleCharacter> character) { m_BattleCharacter = std::move(character); }

    EBattleType BattleType = eBAT_Normal;
    EBattleTeamType PlayerTeam = eBBTT_HomeTeam;

private:
    IFightDummyCollection* DummySet();

    BioDB m_BattleBioDB;
    std::vector<BattleAttrData*> m_HeroAttrList;
    std::shared_ptr<TurnBattleTeam> m_HomeTeam;
    std::shared_ptr<TurnBattleTeam> m_AwayTeam;
    std::shared_ptr<BattleRewardData> m_RewardData;
    std::unique_ptr<IFightDummyCollection> m_BossFightDummyCollection;
    std::unique_ptr<IFightDummyCollection> m_NormalFightDummyCollection;
    std::shared_ptr<TrunBattleCharacter> m_BattleCharacter;
    const std::vector<IBattleAttrData*> m_NoMembers;
};

}  // namespace TzTurnBattle
