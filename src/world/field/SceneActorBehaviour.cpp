/*
 * Walks one field creature and decides when it notices, chases, loses or engages the avatar. The
 * walking methods share m_moveDestPos: wander, path, home and chase steps write a destination
 * there, and Move takes one frame's step toward it. StepTimers feeds the two timers that the timed
 * checks wait on and restart, so it must run each frame before them. EnemyDetection puts the
 * avatar on the BioActor as target, CheckBattleDistance turns a target in reach into one
 * encounter, and LoseTarget releases it again.
 */
#include "world/field/SceneActorBehaviour.h"

#include <cmath>
#include <memory>

#include "battle/engine/BattleTypes.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "world/EventRequirement.h"
#include "world/field/BioActor.h"
#include "world/field/IFieldStage.h"
#include "world/field/PlayerActor.h"
#include "world/scene/TriggerPoints.h"

namespace {

bool NearZero(float v) { return std::fabs(v) < 1e-6f; }

// Ignores height: (0, 5, 0) and (3, 0, 4) are 5 apart.
float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The avatar is free for a creature: not in battle, not opening a chest, not in an NPC's event.
bool AvatarFree(const PlayerActor& avatar) {
    return !avatar.IsInBattle() && !avatar.IsOpenTreasue() && !avatar.IsInNPCEvent();
}

}  // namespace

void SceneActorBehaviour::Init(BioActor* actor) { m_actor = engine::Ref<BioActor>(actor); }

void SceneActorBehaviour::StepTimers(float dt) {
    m_wanderTimer += dt;
    m_seeTimer += dt;
}

// Makes the present position the destination, so no earlier walk goes on, and fills the wander
// timer so that the next Wait or Wander fires without a delay.
void SceneActorBehaviour::Reset() {
    if (BioActor* a = Actor()) m_moveDestPos = a->transform()->position();
    m_wanderTimer = WANDER_TIME;
}

void SceneActorBehaviour::SetMoveSpeed(float speed) {
    BioActor* a = Actor();
    if (a == nullptr || a->IsTreasure()) return;
    m_speed = speed;
    if (engine::NavMeshAgent* agent = a->Agent()) {
        // The agent gets no velocity or acceleration of its own; MoveToDestination pushes it by
        // explicit steps taken from m_speed.
        agent->SetVelocity(engine::Vector3::zero());
        agent->speed = speed * 0.5f;
        agent->acceleration = 0.0f;
    }
}

// Returns true while the creature still has to walk, and false on arrival, for a chest, or without
// an actor or transform.
bool SceneActorBehaviour::MoveToDestination(const engine::Vector3& pos) {
    BioActor* a = Actor();
    if (a == nullptr || a->TS() == nullptr || a->IsTreasure()) return false;
    engine::Transform* t = a->TS();
    const engine::Vector3 at = t->position();
    const engine::Vector3 to = pos - at;
    const float distance = to.Magnitude();
    if (distance < BioActor::DISTANCE_DELTA) return false;
    // Facing uses only the horizontal part, so the creature stays upright on slopes; straight
    // above or below the destination there is no such direction and the old facing stays.
    const engine::Vector3 flat(to.x, 0.0f, to.z);
    if (flat.SqrMagnitude() > 0.0f) t->SetRotation(engine::Quaternion::LookRotation(flat));
    // The direction by the distance already measured (what Normalized gives).
    const engine::Vector3 direction = distance > 1e-5f ? to / distance : engine::Vector3();
    // A speed of 8 gives 8 x 0.25 = 2 units a second, so a frame of 0.02 seconds moves 0.04 units.
    const engine::Vector3 step = direction * (m_speed * engine::Time::deltaTime() * BASE_SPEED_MODIFY);
    if (engine::NavMeshAgent* agent = a->Agent()) agent->Move(step);
    return true;
}

// Path walkers (type 2 and up) never wait. Others roll once per WANDER_TIME, and true means
// m_moveDestPos holds a fresh wander destination; with a MoveProb of 30 about three rolls in ten
// get that far.
bool SceneActorBehaviour::Wait() {
    if (m_pathType > 1) return true;
    BioActor* a = Actor();
    if (a == nullptr || m_wanderTimer < WANDER_TIME) return false;
    m_wanderTimer = 0.0f;
    // Standing still is the result of a failed roll or a failed mesh search, since RandomNavSphere
    // leaves the destination untouched when it fails.
    m_moveDestPos = a->transform()->position();
    const float r = engine::Random::Range(0.0f, 100.0f);
    if (r < a->MoveProb()) return RandomNavSphere(a->BornPos(), a->WanderRange(), m_moveDestPos);
    return false;
}

bool SceneActorBehaviour::RandomNavSphere(const engine::Vector3& origin, float dist, engine::Vector3& moveDestination) {
    const engine::Vector3 random = engine::Random::insideUnitSphere() * dist + origin;
    engine::NavMeshHit hit;
    // The search radius is dist again, measured from the random point: with dist 5 the hit can lie
    // up to 10 units from origin.
    if (!engine::NavMesh::SamplePosition(random, hit, dist, engine::NavMesh::AllAreas)) return false;
    moveDestination = hit.position;
    return true;
}

// Walks until the current destination is reached, then only selects the next one; walking resumes
// with the following call. False means the path is finished, empty (type 2) or not a path type
// handled here.
bool SceneActorBehaviour::GotoNextPoint() {
    BioActor* a = Actor();
    if (a == nullptr) return false;
    // Measured flat, so a path point set above or below the ground still counts as reached.
    if (FlatDistance(a->transform()->position(), m_moveDestPos) > BioActor::DISTANCE_DELTA) {
        Move();
        return true;
    }
    const int count = static_cast<int>(m_pathPoints.size());
    switch (m_pathType) {
    // One pass: m_currentNo stays at count after the last point, so later calls keep returning
    // false and restart the wander timer.
    case 4:
        if (m_currentNo >= count) {
            m_wanderTimer = 0.0f;
            return false;
        }
        m_moveDestPos = m_pathPoints[static_cast<size_t>(m_currentNo++)];
        return true;
    // Back and forth: with three points the order is 0, 1, 2, 1, 0, 1. The direction flips at
    // either end before the next index is taken.
    case 3:
        if (count < 2) return true;
        if (m_currentNo >= count - 1) m_returnMove = true;
        else if (m_currentNo <= 0) m_returnMove = false;
        // Types 2 and 4 can leave m_currentNo equal to count, so after a change of path type the
        // index has to be brought back into range before it is used.
        m_currentNo = std::max(0, std::min(m_currentNo, count - 1));
        m_moveDestPos = m_pathPoints[static_cast<size_t>(m_currentNo)];
        m_currentNo += m_returnMove ? -1 : 1;
        return true;
    // Endless loop: the index runs one past the last point and wraps to 0 on the next arrival.
    case 2:
        if (count == 0) return false;
        if (m_currentNo >= count) m_currentNo = 0;
        m_moveDestPos = m_pathPoints[static_cast<size_t>(m_currentNo++)];
        return true;
    default:
        return false;
    }
}

// True only once the creature is home; false while it walks, and also without an actor.
bool SceneActorBehaviour::ReturnBornPos() {
    BioActor* a = Actor();
    if (a == nullptr) return false;
    m_moveDestPos = a->BornPos();
    if (engine::Vector3::Distance(a->transform()->position(), m_moveDestPos) < BioActor::DISTANCE_DELTA) return true;
    Move();
    return false;
}

// Looks at most once per SEE_TIME and returns false in between, even while a target is held. The
// timer is shared with Seek, so whichever fires first uses up the interval for both.
bool SceneActorBehaviour::EnemyDetection() {
    if (m_seeTimer < SEE_TIME) return false;
    m_seeTimer = 0.0f;
    BioActor* a = Actor();
    if (a == nullptr) return false;
    if (a->Target() != nullptr) return true;
    // A seek range of 0 marks a creature that never notices anyone.
    if (NearZero(a->SeekRange())) return false;
    for (const engine::Ref<engine::Collider>& hit :
         engine::Physics::OverlapSphereWithTag(a->transform()->position(), a->SeekRange(), "Player", 1)) {
        engine::SceneObject* object = hit ? hit->gameObject() : nullptr;
        if (object == nullptr) continue;
        // Only the avatar itself is noticed: a stray object that carries the
        // player tag but no avatar is not taken for one.
        engine::Ref<PlayerActor> avatar = object->GetComponent<PlayerActor>();
        if (!avatar || !AvatarFree(*avatar)) continue;
        a->SetTarget(object);
        return true;
    }
    return false;
}

// Takes back the chest or NPC flag that CheckBattleDistance set on the avatar. This must precede
// ClearTarget, because the avatar is reached through the target.
void SceneActorBehaviour::LoseTarget() {
    BioActor* a = Actor();
    if (a == nullptr) return;
    if (engine::SceneObject* target = a->Target()) {
        if (engine::Ref<PlayerActor> avatar = target->GetComponent<PlayerActor>()) {
            if (a->IsTreasure()) avatar->SetIsOpenTreasue(false);
            else if (a->IsNPC()) avatar->SetIsInNPCEvent(false);
        }
    }
    a->ClearTarget();
    IsInBattle = false;
}

// True means the target was dropped just now. Creatures with HatredChase never drop it here.
bool SceneActorBehaviour::CheckOutOfSeekRange() {
    BioActor* a = Actor();
    if (a == nullptr || a->HatredChase() || a->Target() == nullptr) return false;
    const float d = engine::Vector3::Distance(a->transform()->position(), a->Target()->transform()->position());
    // The extra margin keeps an avatar at the edge from being noticed and lost in turn: seek range
    // 6 and target radius 0.5 hold it up to 7 units.
    if (d <= a->SeekRange() + a->GetTargetRadius() + 0.5f) return false;
    LoseTarget();
    return true;
}

// Path walkers may go anywhere, and a missing actor counts as within range. Others lose their
// target when they are farther from the born position than the wander range.
bool SceneActorBehaviour::ActRangeCheck() {
    if (m_pathType >= 2) return true;
    BioActor* a = Actor();
    if (a == nullptr) return true;
    if (engine::Vector3::Distance(a->transform()->position(), a->BornPos()) > a->WanderRange()) {
        a->ClearTarget();
        return false;
    }
    return true;
}

bool SceneActorBehaviour::CheckOutOfChaseRange() {
    BioActor* a = Actor();
    if (a == nullptr || a->HatredChase() || a->Target() == nullptr) return false;
    const engine::Vector3 at = a->transform()->position();
    if (engine::Vector3::Distance(at, a->BornPos()) <= a->ChaseRange()) return false;
    // Beyond the chase range a close target is still pursued: with a battle distance of 2, one at
    // 3.5 units is kept and one at 4 is lost.
    if (engine::Vector3::Distance(at, a->Target()->transform()->position()) < a->BattleDistance() + 2.0f) return false;
    LoseTarget();
    return true;
}

// Raises the encounter and returns true only in the call that starts it; IsInBattle then blocks
// repeats until it is cleared.
bool SceneActorBehaviour::CheckBattleDistance() {
    BioActor* a = Actor();
    if (a == nullptr || a->Target() == nullptr) return false;
    const auto& group = a->GroupData();
    // Battle group 0 or a battle distance of 0 means the creature has no encounter.
    if (!group || group->m_battleGroup == 0 || NearZero(a->BattleDistance())) return false;
    engine::SceneObject* target = a->Target();
    if (engine::Vector3::Distance(target->transform()->position(), a->transform()->position()) > a->BattleDistance())
        return false;
    engine::Ref<PlayerActor> avatar = target->GetComponent<PlayerActor>();
    if (!avatar || IsInBattle || !AvatarFree(*avatar) || Service<IFieldStage>::Get().IsInAdvEvent()) return false;

    // The spawn number and creature index are stored before the events go out, so that listeners
    // can read which creature was met. The number stays 0 when the parent carries no
    // SpawnBiologies.
    if (CharacterManager* characters = CharacterManager::instance()) {
        int spawnNo = 0;
        if (engine::Transform* parent = a->transform()->parent())
            if (engine::Ref<SpawnBiologies> spawn = parent->gameObject()->GetComponent<SpawnBiologies>())
                spawnNo = spawn->GetObjNo();
        characters->m_battleSpawnNo = spawnNo;
        characters->m_battleSpanwBioIndex = a->GenIndex();
    }
    switch (a->Kind()) {
    case EBioType::eBT_Treasure:
    case EBioType::eBT_GemTreasure:
        if (a->Kind() == EBioType::eBT_Treasure) EventNote::Invoke(EventKeys::BATTLE_RESULT, TzTurnBattle::eBR_BattleWin);
        else a->CheckGemTreasure(group->m_generateID);
        if (JoyStick* stick = avatar->JoyStickVar()) stick->SetJoyStickActive(false);
        avatar->SetIsOpenTreasue(true);
        EventNote::Invoke(EventKeys::LOCK_BUTTON, true);
        IsInBattle = true;
        break;
    case EBioType::eBT_NPC: {
        auto requirement = std::make_shared<EventRequirement>();
        requirement->m_eventNo = a->NPCEventNo();
        EventNote::Invoke(EventKeys::EVENT_TRIGGER, requirement);
        avatar->SetIsInNPCEvent(true);
        IsInBattle = true;
        break;
    }
    default:
        EventNote::Invoke(EventKeys::TRANSFER_TO_BATTLE, group->m_generateID);
        IsInBattle = true;
        avatar->SetIsInBattle(true);
        break;
    }
    return true;
}

void SceneActorBehaviour::Chase() {
    BioActor* a = Actor();
    if (a == nullptr || !a->IsBattleMonster() || a->Target() == nullptr) return;
    // Copied anew on each call, so the walk follows a moving target.
    m_moveDestPos = a->Target()->transform()->position();
    Move();
}

void SceneActorBehaviour::LookTarget() {
    BioActor* a = Actor();
    if (a == nullptr || a->Target() == nullptr) return;
    const engine::Vector3 d = a->Target()->transform()->position() - a->transform()->position();
    if (d.SqrMagnitude() > 0.0f) a->transform()->SetRotation(engine::Quaternion::LookRotation(d));
}

// Needs InitChaseCountDown before each countdown. From 0.5, frames of 0.25 seconds give 0.25, 0
// and -0.25, so the third call is the first to return true, and later ones stay true.
bool SceneActorBehaviour::ChaseCountDown() {
    m_chaseTimer -= engine::Time::deltaTime();
    return m_chaseTimer < 0.0f;
}

// Shares its timer with Wait: a call that fires here also postpones the next wander roll by
// WANDER_TIME.
bool SceneActorBehaviour::Wander() {
    if (m_wanderTimer < WANDER_TIME) return false;
    m_wanderTimer = 0.0f;
    return true;
}

bool SceneActorBehaviour::Seek() {
    if (m_seeTimer < SEE_TIME) return false;
    m_seeTimer = 0.0f;
    return true;
}

// Uses the same full distance and limit as MoveToDestination, so both agree on arrival.
bool SceneActorBehaviour::CheckMovedToTarget() const {
    BioActor* a = Actor();
    return a != nullptr && engine::Vector3::Distance(a->transform()->position(), m_moveDestPos) < BioActor::DISTANCE_DELTA;
}
