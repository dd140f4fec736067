#pragma once
// PlayerActor: the player's avatar walking through a field scene. It walks by
// the move stick relative to the direction the camera looks, or by auto path
// toward a target the stage hands it (in explore stages along the numbered
// roadsigns); it carries the flags the creatures and the stage read at
// encounters, goes to numbered born points ("GOTO_BORN_POINT"), owns the
// direction indicator and one arrow per treasure chest, and its speed can be
// scaled (and set by the server's game-master rate).
//
// The stage creates it, calls Init, registers it under
// eDRK_MainPlayerInBattleScene and attaches its model (LoadActorTemplateMethod
// then subscribes the buff and treasure keys and starts the stand state).
#include <map>
#include <memory>
#include <vector>

#include "core/IRepositoryAble.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "world/field/IStageAvatar.h"
#include "presentation/actors/IActor.h"
#include "presentation/staging/cutscenes/ICutsceneAvatar.h"
#include "world/StateMachine.h"
#include "world/field/Indicator.h"
#include "world/field/JoyStick.h"

struct BufferEventData;

class PlayerActor : public IActor,
                    public IRepositoryAble,
                    public ICutsceneAvatar,
                    public TzTurnBattle::IStageAvatar {
public:
    static constexpr const char* GOTO_BORN_POINT = "GOTO_BORN_POINT";
    static constexpr const char* ADD_TREASURE_INDICATOR = "ADD_TREASURE_INDICATOR";
    static constexpr const char* REMOVE_TREASURE_INDICATOR = "REMOVE_TREASURE_INDICATOR";
    static constexpr float COLLID_RADIUS = 0.3f;
    static constexpr float ROTATE_RESISTANCE = 0.6f;

    PlayerActor() = default;
    PlayerActor(const PlayerActor&) = delete;
    ~PlayerActor() override;

    // ---- set-up ----
    void Init(int bornPointNo);
    void GotoBornPoint(int bornPointNo);
    void LoadActorTemplateMethod() override;
    void OnDestroyTemplateMethod() override;
    std::int32_t RepositoryUID() override { return 0; }

    // ---- walking ----
    bool ExecutePlayMove();
    void UpdateDirection(const engine::Vector3& direction);
    void Moving();
    void LookPos(const engine::Vector3& targetPos);
    void EnableAutoMove(engine::Transform* target) override;
    void DisableAutoMove() override;
    bool MovingToTarget();
    void ChangeSpeed(float speedChangeRate);
    void GMChangeSpeed(float speedChangeRate);
    float BASE_SPEED();
    float Speed() { return BASE_SPEED() * m_SpeedVariant; }
    float SpeedVariant() const { return m_SpeedVariant; }

    // ---- periphery ----
    void SetIndicate(engine::Transform* targetTS, bool isBiology);
    void SetPeripheryActive(bool active) override;
    bool PeripherySwitch() const { return m_peripherySwitch; }
    void SetTreasureIndicatorActive(bool active) override;
    void SetJoyStickActive(bool active) override {
        if (m_joyStick) m_joyStick->SetJoyStickActive(active);
    }
    void HideJoyStickImage(bool hide) override {
        if (m_joyStick) m_joyStick->HideImage(hide);
    }
    void SetIndicatorActive(bool active) override {
        if (m_indicator) m_indicator->SetIndicatorActive(active);
    }
    engine::SceneObject* AvatarObject() override { return gameObject(); }
    void SwitchToStand() override;
    void AddTreasureIndicator(engine::Ref<engine::Transform> ts);
    void RemoveTreasureIndicator(engine::Ref<engine::Transform> ts);
    void EventBuffRemove(BufferEventData data);

    // ---- flags and properties ----
    engine::Transform* PathTarget() const { return m_PathTarget.get(); }
    bool IsInBattle() const { return m_IsInBattle; }
    void SetIsInBattle(bool v) override { m_IsInBattle = v; }
    bool IsOpenTreasue() const { return m_IsOpenTreasure; }
    void SetIsOpenTreasue(bool v) { m_IsOpenTreasure = v; }
    bool IsInNPCEvent() const { return m_IsInNPCEvent; }
    void SetIsInNPCEvent(bool v) { m_IsInNPCEvent = v; }
    // The stage turns the shield on as a battle starts; trigger volumes ignore the avatar meanwhile.
    void EnableCollisionShield() override { m_enableCollisionShield = true; }
    bool CollisionShieldOn() const { return m_enableCollisionShield; }
    void SetEnableCollisionShield(bool v) { m_enableCollisionShield = v; }
    int CurrentRoadSign() override { return m_currentRoadSign; }
    void SetCurrentRoadSign(int v) { m_currentRoadSign = v; }
    JoyStick* JoyStickVar() { return m_joyStick.get(); }
    Indicator* IndicatorVar() { return m_indicator.get(); }
    const std::vector<std::unique_ptr<Indicator>>& TreasureArrows() const { return m_treasureArrowList; }
    engine::Ref<IActor> PassengerActor() const { return m_passengerActor; }
    void SetPassengerActor(engine::Ref<IActor> actor) { m_passengerActor = std::move(actor); }
    StateMachine<PlayerActor>* FSM() { return m_stateMachine.get(); }
    int BuffActionBuffID() const { return m_BuffActionBuffID; }
    bool Move() const;
    bool IsAutoMove() const;
    const engine::Vector3& MoveDirection() const { return m_MoveDirection; }
    bool IsAdventure() const { return m_isAdv; }
    engine::NavMeshAgent* Agent();

    void Update() override;

private:
    void Subscribe(bool on);
    void AdvanceTurn();

    engine::Ref<engine::Transform> m_transform;
    engine::Ref<engine::NavMeshAgent> m_navAgent;
    engine::Vector3 m_MoveDirection;
    float m_baseSpeed = 0.0f;
    float m_SpeedVariant = 1.0f;
    engine::Ref<engine::Transform> m_PathTarget;
    bool m_IsInBattle = false;
    bool m_IsOpenTreasure = false;
    bool m_IsInNPCEvent = false;
    bool m_enableCollisionShield = false;
    int m_currentRoadSign = 1;
    engine::Ref<engine::Transform> m_peripheryCanvasTs;
    bool m_peripherySwitch = true;
    std::unique_ptr<JoyStick> m_joyStick;
    std::unique_ptr<Indicator> m_indicator;
    std::unique_ptr<StateMachine<PlayerActor>> m_stateMachine;
    int m_BuffActionBuffID = 0;
    std::map<int, int> m_BuffEffectMapping;
    bool m_isAdv = false;
    engine::Quaternion m_sourceRot;
    engine::Quaternion m_targetRot;
    float m_progress = 0.0f;
    engine::Ref<IActor> m_passengerActor;
    std::vector<std::unique_ptr<Indicator>> m_treasureArrowList;
    bool m_subscribedModel = false;
    bool m_subscribedBorn = false;
};

// The avatar's states (shared, stateless instances).
class StandPlayerAIStates : public IState<PlayerActor> {
public:
    static StandPlayerAIStates* Instance();
    void Enter(PlayerActor& actor) override;
    void Execute(PlayerActor& actor) override;
};
class MovePlayerAIStates : public IState<PlayerActor> {
public:
    static MovePlayerAIStates* Instance();
    void Enter(PlayerActor& actor) override;
    void Execute(PlayerActor& actor) override;
};
class AutoMovePlayerAIStates : public IState<PlayerActor> {
public:
    static AutoMovePlayerAIStates* Instance();
    void Enter(PlayerActor& actor) override;
    void Execute(PlayerActor& actor) override;
};
class IdlePlayerAIStates : public IState<PlayerActor> {
public:
    static IdlePlayerAIStates* Instance();
    void Enter(PlayerActor& actor) override;
};
// Plays the action of the buff BuffActionBuffID names, looping, until the
// buff goes (the id back to 0); without its buff row the avatar stands.
class BuffActionPlayerAIStates : public IState<PlayerActor> {
public:
    static BuffActionPlayerAIStates* Instance();
    void Enter(PlayerActor& actor) override;
    void Execute(PlayerActor& actor) override;
    void Exit(PlayerActor& actor) override;
};
