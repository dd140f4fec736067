#pragma once
// TrunBattleActor: the 3D character of one combatant in a turn battle, on
// the actor base (the model, its animation states and events). It moves
// between the points of the field in timed moves, is pushed back by hits,
// carries buff and shield effects, shows the floating numbers of each hit
// share and plays its death; its model's animation events reach the battle
// engine on the bus ("EVENT_BATTLE_HIT", "EVENT_BATTLE_SF", "EVENT_BATTLE_SS",
// "EVENT_CUT_SCENE_START", "EVENT_CUT_SCENE_END"), and the end of its death
// animation has the battle manager take it off the field.
//
// Hit numbers: each share shows its part of the damage truncated, and the
// share that completes 100 % of an attack shows what is left, so the numbers
// shown for one attack add up to its damage. The push-back total restarts
// with each attack on the actor (the engine ends a combatant's turn on its
// record, not on its actor).
#include <map>
#include <string>
#include <vector>

#include "battle/engine/IBattleActor.h"
#include "battle/rules/SHUDTextData.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "presentation/actors/IActor.h"

#include "presentation/actors/ActorColorControler.h"

namespace TzTurnBattle {

class TrunBattleActor : public IActor, public IBattleActor {
public:
    static constexpr float MAX_ADD_FORCE = 2500.0f;
    enum EShieldState : int {
        ESS_GetCountShield = 0,
        ESS_KeepCountShield = 1,
        ESS_ReleaseCountShield = 2,
        ESS_GetValueShield = 3,
        ESS_KeepValueShield = 4,
        ESS_ReleaseValueShield = 5,
    };

    float m_CloseForce = 550.0f;
    float m_ShootForce = 330.0f;

    void Awake() override;
    void Start() override;

    // ---- actor base hooks ----
    void LoadActorTemplateMethod() override;
    bool CanSwitchAniStateTemplateMethod(IActorAnimState newState) override;
    void RecycleActorTemplateMethod() override;
    void IShootStart() override;
    void IDeadEnd() override;
    void ICutSceneStart() override;
    void ICutSceneEnd() override;
    void ISF(const std::string& dummy) override;
    void IHit(int parenct) override;
    void Enter(IActorAnimState state) override;
    void Exit(IActorAnimState state) override { (void)state; }

    // ---- turn ----
    void StartTurn();
    void EndTurn();
    int RepositoryUID();

    // ---- IBattleActor ----
    engine::Component* ActorComponent() override { return this; }
    std::string_view Name() override { return name(); }
    BattleAttrData* AttrData() override { return m_Attr; }
    void SetAttrData(BattleAttrData* attr) override { m_Attr = attr; }
    EBattleTeamType TeamType() override { return m_Team; }
    void SetTeamType(EBattleTeamType team) override { m_Team = team; }
    void SetForward(int forward) override { m_Forward = forward != 0; }
    bool Forward() const { return m_Forward; }
    IActorAnimState NowState() override { return m_NowState; }
    void SetNowState(IActorAnimState state) override { m_NowState = state; }
    IActorAnimState BuffAction() override { return m_BuffAction; }
    // The base's switch; an accepted switch is also the state now.
    void SwitchAnState(IActorAnimState state) override;
    // The model's animator interrupt (nothing without a model).
    void AnimatorInterrupt() override;
    void SetAnimateAlways() override;
    bool HasModel() override;
    engine::Transform* GetDummyByName(std::string_view name) override;
    void SetSlowMotion(bool on) override;
    void SetStandDummy(engine::Transform* point) override;
    void SetExitDummy(engine::Transform* point) override { m_ExitDummy = point; }
    void SetSourceRot(const engine::Quaternion& rotation) override;
    void ResumeToSourceRot() override;
    bool MoveToStandPos() override { return MoveToDummy(m_StandDummy.get()); }
    bool MoveToExitPos() override { return MoveToDummy(m_ExitDummy.get()); }
    bool MoveToAttackPos(TrunBattleActor* target) { return target != nullptr && MoveToDummy(target->AttackDummy()); }
    bool UpdateMove(float deltaTime) override;
    void SwitchMoveSpeed(bool isEnter) override;
    void SetVisible(bool visible) override;
    void RemoveAllEffect() override;
    std::string DoHurt(bool finalAttack, bool hasForce, int damgePer, const STurnDamageData& damage,
                       bool hideHID) override;
    void DoSpecialDeferDamgeAction(int damgePer, const STurnDamageData& damage) override;
    void DoSpecialAttackDamgeAction(int damgePer) override;
    engine::Transform* AttackDummy() override { return m_AttackDummy.get(); }
    bool MoveToDummy(engine::Transform* dummy) override;

    // ---- ITrunBattleActor ----
    void AddBuffInfoText(const BuffQueryRow* row, bool isTransferred) override;
    void RefreshBuffEffect(int buffID, bool isTransferred, std::string_view effectName,
                           std::string_view locationName) override;
    void RemoveBuffEffect(const BuffQueryRow* row, bool isTransferred) override;
    void SetBuffAction(std::string_view action) override;
    void RefreshBuffAction() override;

    // ---- physics and effects ----
    void SetForceKinematic() override;
    void SetForceDyna() override;
    bool IsRigidBodyStop() override;
    engine::Rigidbody* RigidBody() { return m_RigidBody.get(); }
    float NowForce() const { return m_NowForce; }
    void SetHitEffect(std::string_view effectName);
    void SetDeadEffect();
    void SetShieldEffect(EShieldState state);
    // The zero-damage rule: below 1 the zero-damage word as a positive buff
    // notice, else the number.
    static void GetDamgeUIText(int damage, EBattleTextType& type, std::string& text, EBuffType& buffType,
                               bool& buffInfo);
    bool IsMoving() const { return m_MoveMode; }

private:
    void RaiseHud(const std::string& text, EBattleTextType type, float delay, bool buffInfo, EBuffType buffType);
    int AddOtherEffect(std::string_view name, engine::Transform* at, float existTime, bool keepRotate);
    void RemoveEffect(int instanceID);
    bool IsBoss();
    engine::Transform* ModelParent();

    BattleAttrData* m_Attr = nullptr;
    EBattleTeamType m_Team = eBBTT_None;
    bool m_Forward = false;
    IActorAnimState m_NowState = IActorAnimState::None;
    IActorAnimState m_BuffAction = IActorAnimState::None;
    engine::Ref<engine::Transform> m_StandDummy;
    engine::Ref<engine::Transform> m_ExitDummy;
    engine::Ref<engine::Transform> m_AttackDummy;
    engine::Ref<ActorColorControler> m_ColorControler;
    engine::Ref<engine::Rigidbody> m_RigidBody;
    engine::Quaternion m_SourceRotation;
    bool m_MoveMode = false;
    float m_MoveSpeed = 1.0f;
    float m_NowMoveSec = 0.0f;
    float m_TotalMoveTime = 1.0f;
    engine::Vector3 m_SourcePos;
    engine::Vector3 m_TargetPos;
    float m_NowForce = 0.0f;
    int m_ShownPer = 0;  // percent of the running attack shown on this actor
    int m_KeepCountShieldID = 0;
    int m_KeepValueShieldID = 0;
    std::map<int, int> m_BuffEffectInstanceIDMapping;
    std::map<int, int> m_TransBuffEffectInstanceIDMapping;
    std::vector<int> m_OtherEffectInstanceID;
};

}  // namespace TzTurnBattle
