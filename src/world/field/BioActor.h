#pragma once
// BioActor: a creature standing in a field scene (monster, elite, boss, NPC,
// treasure chest, a hero team shown as a creature). It holds its movement and
// perception values, born position and path points, its target (the avatar
// once noticed) and battle group, and an AI state machine whose shared states
// use its SceneActorBehaviour. Chests also handle their opening.
//
// Made inactive by its spawn area (Create), given its data (SetData), Init,
// then activated: waking adds a sphere trigger of the seek range and a
// navigation agent (a chest: an obstacle); every enable resets the behaviour
// and chooses the first state one frame later.
#include <memory>
#include <optional>
#include <vector>

#include "battle/engine/record/BattleGroupData.h"
#include "world/field/IStageAvatar.h"
#include "battle/rules/BuffController.h"
#include "battle/rules/IInstAble.h"
#include "core/IRepositoryAble.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "presentation/actors/IActor.h"
#include "world/StateMachine.h"
#include "world/field/SceneActorBehaviour.h"

class AIQueryRow;
class SpawnBiologyData;

class BioActor : public IActor, public IRepositoryAble, public IInstAble, public TzTurnBattle::IStageFieldMonster {
public:
    static constexpr float DISTANCE_DELTA = 0.03f;
    // The notice mark over a battle creature that takes a target, and the
    // marker of a hero team on the field.
    static constexpr const char* kNoticeEffect = "s90311";
    static constexpr const char* kHeroTeamEffect = "s90531";

    BioActor() = default;
    BioActor(const BioActor&) = delete;

    // The creation a spawn area makes: a new inactive object named after the
    // creature number under `parent` at `position`, the actor loaded by its
    // number (no model for number 0), SetData, Init, then activated (left
    // inactive when SetData fails).
    static engine::Ref<BioActor> Create(engine::Transform* parent, int bioId, const engine::Vector3& position,
                                        const AIQueryRow* aiData, std::shared_ptr<SpawnBiologyData> spawnData,
                                        int bioGenIndex, std::shared_ptr<TzTurnBattle::BattleGroupData> group);

    bool SetData(const AIQueryRow* aiData, const std::shared_ptr<SpawnBiologyData>& spawnData, int bioGenIndex,
                 std::shared_ptr<TzTurnBattle::BattleGroupData> battleGroupData);
    void Init();
    void ResetFSM();
    void SetTarget(engine::SceneObject* targetset);
    void AdjustBattleDistanceByNavAgentRadius();
    float GetTargetRadius() const;
    void ResetModelLocalTransform();
    bool IsModelExist() const { return static_cast<bool>(m_ModelRoot); }
    // The effects of the creature's fixed buffs, kept on it until it goes.
    void AddFixedBuffEffects();
    void CheckGemTreasure(int generateID);
    void OpenTreasure(int generaterID, int costGem);
    void CloseTreasure();
    engine::Routine ShowTreasure();

    // ---- kinds ----
    EBioType Kind() const;
    void SetKind(EBioType kind) { m_kind = kind; }
    bool IsTreasure() const;
    bool IsNPC() const { return Kind() == EBioType::eBT_NPC; }
    bool IsBattleMonster() const;

    // ---- properties ----
    engine::Transform* TS() const { return m_transform.get(); }
    StateMachine<BioActor>* FSM() { return m_stateMachine ? &*m_stateMachine : nullptr; }
    SceneActorBehaviour& Behaviour() { return m_actorBehaviour; }
    engine::NavMeshAgent* Agent() const { return m_agent.get(); }
    engine::NavMeshObstacle* Obstacle() const { return m_obstacle.get(); }
    const std::shared_ptr<TzTurnBattle::BattleGroupData>& GroupData() const { return m_battleGroupData; }
    engine::SceneObject* Target() const { return m_target.get(); }
    void ClearTarget() { m_target = nullptr; }
    bool HatredChase() const { return m_hatredChase; }
    void SetHatredChase(bool v) { m_hatredChase = v; }
    int GenIndex() const { return m_genIndex; }
    const engine::Vector3& BornPos() const { return m_bornPos; }
    int NPCEventNo() const { return m_NPCEventNo; }
    IActorAnimState BornAnimState() const { return m_bornAnimState; }
    void SetBornAnimState(IActorAnimState s) { m_bornAnimState = s; }
    bool BornAnimPlayed() const { return m_bornAnimPlayed; }
    void SetBornAnimPlayed(bool v) { m_bornAnimPlayed = v; }
    bool LoopBorn = false;
    float MoveSpeed() const { return m_moveSpeed; }
    float ChaseSpeed() const { return m_chaseSpeed; }
    float MoveProb() const { return m_moveProb; }
    float WanderRange() const { return m_wanderRange; }
    float SeekRange() const { return m_seekRange; }
    float BattleDistance() const { return m_battleDistance; }
    float ChaseRange() const { return m_chaseRange; }
    const std::vector<int>& EffectInstanceIDs() const { return m_effectInstanceIDs; }

    // The creature's buff controller, made on first use with the creature
    // as its owner.
    BuffController& BioBuff();

    // ---- IInstAble: a field creature is no battle combatant ----
    int GetInstAbleID() override { return RepositoryUID(); }
    bool IsBattleInster() override { return false; }
    IBaseAttr* GetAttrData() override { return nullptr; }
    ShowBuffData* GetShowBuffData() override { return nullptr; }

    // ---- actor hooks ----
    void LoadActorTemplateMethod() override;
    void OnDestroyTemplateMethod() override;
    void IActionEnd() override;
    std::int32_t RepositoryUID() override;
    engine::Transform* MonsterTransform() override { return transform(); }
    int BiologyType() override { return static_cast<int>(Kind()); }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Routine ResetNextFrame();

    engine::Ref<engine::Transform> m_transform;
    // Held in place, beside what its states read each frame (made by Init).
    std::optional<StateMachine<BioActor>> m_stateMachine;
    SceneActorBehaviour m_actorBehaviour;
    engine::Ref<engine::NavMeshAgent> m_agent;
    engine::Ref<engine::NavMeshObstacle> m_obstacle;
    engine::Ref<engine::SphereCollider> m_seekVolume;
    std::shared_ptr<TzTurnBattle::BattleGroupData> m_battleGroupData;
    engine::Ref<engine::SceneObject> m_target;
    bool m_hatredChase = false;
    int m_genIndex = 0;
    engine::Vector3 m_bornPos;
    int m_NPCEventNo = 0;
    IActorAnimState m_bornAnimState = IActorAnimState::None;
    bool m_bornAnimPlayed = true;
    std::vector<int> m_effectInstanceIDs;
    std::unique_ptr<BuffController> m_BioBuffControler;
    float m_moveSpeed = 0.0f;
    float m_chaseSpeed = 0.0f;
    float m_moveProb = 0.0f;
    float m_wanderRange = 5.0f;
    float m_seekRange = 5.0f;
    float m_battleDistance = 1.0f;
    float m_chaseRange = 5.0f;
    EBioType m_kind = EBioType::eBT_None;
};

// The creature's states (shared, stateless instances).
#define TZ_BIO_STATE(Name)                               \
    class Name : public IState<BioActor> {               \
    public:                                              \
        static Name* Instance();                         \
        void Enter(BioActor& actor) override;            \
        void Execute(BioActor& actor) override;          \
    };
TZ_BIO_STATE(BornBioAIStates)
TZ_BIO_STATE(WanderBioAIStates)
TZ_BIO_STATE(WaitBioAIStates)
TZ_BIO_STATE(PathBioAIStates)
TZ_BIO_STATE(ReturnAIStates)
TZ_BIO_STATE(IdleBioAIStates)
TZ_BIO_STATE(ChaseBioAIStates)
TZ_BIO_STATE(DeadBioAIStates)
#undef TZ_BIO_STATE
