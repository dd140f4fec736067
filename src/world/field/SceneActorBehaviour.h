#pragma once
// SceneActorBehaviour: the movement and perception of one field creature.
// Its states call it to walk toward a destination (speed value x 0.25 units a
// second, through the creature's navigation agent), pick random wander
// destinations, follow path points, walk home, notice the avatar, tell when
// the avatar got away, and decide the encounter: a battle creature raises
// "TRANSFER_TO_BATTLE" with its group's generate id, an NPC "EVENT_TRIGGER"
// with its world event, a plain chest "BATTLE_RESULT" with a win, a gem chest
// opens its window.
#include <vector>

#include "engine/Ref.h"
#include "engine/Vector3.h"

class BioActor;

class SceneActorBehaviour {
public:
    static constexpr float BASE_SPEED_MODIFY = 0.25f;
    static constexpr float WANDER_TIME = 5.0f;
    static constexpr float SEE_TIME = 0.5f;
    static constexpr float CHASE_READY_TIME = 0.5f;

    void Init(BioActor* actor);
    BioActor* Actor() const { return m_actor.get(); }
    // Each frame before the creature's state runs.
    void StepTimers(float dt);
    void Reset();
    void SetMoveSpeed(float speed);
    float MoveSpeedValue() const { return m_speed; }
    bool MoveToDestination(const engine::Vector3& pos);
    bool Move() { return MoveToDestination(m_moveDestPos); }
    bool Wait();
    static bool RandomNavSphere(const engine::Vector3& origin, float dist, engine::Vector3& moveDestination);
    void AddPathPoint(const engine::Vector3& pointPos) { m_pathPoints.push_back(pointPos); }
    bool GotoNextPoint();
    bool ReturnBornPos();
    bool EnemyDetection();
    bool CheckOutOfSeekRange();
    bool ActRangeCheck();
    bool CheckOutOfChaseRange();
    bool CheckBattleDistance();
    void Chase();
    void LookTarget();
    void InitChaseCountDown() { m_chaseTimer = CHASE_READY_TIME; }
    bool ChaseCountDown();
    bool Wander();
    bool Seek();
    bool CheckMovedToTarget() const;

    int PathType() const { return m_pathType; }
    void SetPathType(int type) { m_pathType = type; }
    const std::vector<engine::Vector3>& PathPoints() const { return m_pathPoints; }
    const engine::Vector3& MoveDestPos() const { return m_moveDestPos; }
    void SetMoveDestPos(const engine::Vector3& p) { m_moveDestPos = p; }
    bool IsInBattle = false;

private:
    void LoseTarget();

    engine::Ref<BioActor> m_actor;
    float m_speed = 0.0f;
    float m_wanderTimer = 0.0f;
    float m_seeTimer = SEE_TIME;
    float m_chaseTimer = CHASE_READY_TIME;
    int m_pathType = 0;
    int m_currentNo = 0;
    bool m_returnMove = false;
    std::vector<engine::Vector3> m_pathPoints;
    engine::Vector3 m_moveDestPos;
};
