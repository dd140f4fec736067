/*
 * Walks the avatar through a field scene with a state machine that Update runs while
 * m_peripherySwitch is on. The stand, move and auto-move states first ask ExecutePlayMove, which
 * reads the stick into m_MoveDirection; Moving turns that direction by the camera and steps the
 * nav agent, while MovingToTarget sends the agent after m_PathTarget. Both face the avatar through
 * LookPos, which in explore stages only sets a goal that AdvanceTurn approaches. Init settles
 * m_isAdv, the agent and the stick the states rely on, so it runs before LoadActorTemplateMethod
 * starts the machine.
 */
#include "world/field/PlayerActor.h"

#include <cmath>

#include "battle/engine/BattleParams.h"
#include "battle/rules/BufferEventData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/QueryDB.h"
#include "data/tables/VarDefine.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioListener.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "presentation/actors/ActorEffectControler.h"
#include "presentation/actors/EffectManager.h"
#include "world/field/IFieldStage.h"
#include "world/scene/BornPoints.h"
#include "world/scene/TriggerPoints.h"
#include "world/scene/WorldItemData.h"
#include "world/scene/WorldManager.h"

namespace {

// The largest speed factor the server's game-master rate may give: a rate
// beyond it (a bad or hostile value) would send the avatar through the map
// faster than anything can follow.
constexpr float kMaxGMSpeedRate = 5.0f;

// Only sends the signal, for the one effect the lookup returns; nothing is destroyed here.
void DestroyEffectsUnder(engine::SceneObject* object) {
    if (object == nullptr) return;
    if (engine::Ref<ActorEffectControler> effect = object->GetComponentInChildren<ActorEffectControler>(true))
        EventNote::Invoke(EventKeys::EFFECT_DESTROY, effect);
}

}  // namespace

PlayerActor::~PlayerActor() = default;

// ---------------------------------------------------------------- set-up

void PlayerActor::Init(int bornPointNo) {
    gameObject()->SetTag("Player");
    // The flag keeps a repeated Init from adding the handler twice and tells
    // OnDestroyTemplateMethod whether there is one to remove.
    if (!m_subscribedBorn) {
        EventNote::Add(EventKeys::GOTO_BORN_POINT, EventNote::Message<int>(this, &PlayerActor::GotoBornPoint));
        m_subscribedBorn = true;
    }
    m_transform = engine::Ref<engine::Transform>(transform());
    GotoBornPoint(bornPointNo);
    // This has to precede the first Speed() call: BASE_SPEED picks its parameter by m_isAdv and
    // then keeps the value.
    m_isAdv = Service<IFieldStage>::Get().IsAdventure();

    m_navAgent = GetComponent<engine::NavMeshAgent>();
    if (!m_navAgent) m_navAgent = AddComponent<engine::NavMeshAgent>();
    const float speed = Speed();
    m_navAgent->speed = speed;
    // With no angular speed the agent leaves the rotation to LookPos and AdvanceTurn. The
    // acceleration scales with the speed (a speed of 4 gets 120), so full speed takes about 1/30
    // second at any setting.
    m_navAgent->angularSpeed = 0.0f;
    m_navAgent->acceleration = 30.0f * speed;
    m_navAgent->height = 2.0f;
    m_navAgent->baseOffset = 0.0f;
    m_navAgent->radius = COLLID_RADIUS;
    m_navAgent->SetDestination(transform()->position());

    engine::Ref<engine::CapsuleCollider> body = AddComponent<engine::CapsuleCollider>();
    body->radius = 0.4f;
    body->center = engine::Vector3(0.0f, 1.0f, 0.0f);
    body->height = 2.0f;

    m_joyStick = std::make_unique<JoyStick>(EJoyStickType::eJST_Move);

    // The arrow's parent is kept because the treasure arrows are created under it as well. Without
    // an arrow m_indicator stays null, which the methods here test for.
    if (engine::Ref<engine::SceneObject> arrow = engine::SceneObject::FindByName("Arrow")) {
        m_peripheryCanvasTs = engine::Ref<engine::Transform>(arrow->transform()->parent());
        if (engine::Ref<engine::SceneObject> mark = arrow->FindInDescendants("s70063")) mark->SetActive(true);
        m_indicator = std::make_unique<Indicator>(transform(), arrow.get());
    } else {
        engine::Log::Error("PlayerActor: the scene has no \"Arrow\"; the avatar shows no direction indicator");
    }

    if (!GetComponent<engine::AudioListener>()) AddComponent<engine::AudioListener>();

    // A rate of 0 or below is skipped here, without the warning GMChangeSpeed would log. The call
    // follows the agent's set-up because it overwrites the agent's speed.
    if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData())
        if (ch->GMMoveSpeedRate() > 0.0f) GMChangeSpeed(ch->GMMoveSpeedRate());
}

// Used by Init and by the event. Without a world manager or a point of that number the avatar
// stays where it is; a point without data gives a heading of 0.
void PlayerActor::GotoBornPoint(int bornPointNo) {
    if (!WorldManager::IsValid()) return;
    engine::Ref<BornPoints> born = WorldManager::Instance()->GetBornPointByNo(bornPointNo);
    if (!born) return;
    gameObject()->SetActive(false);
    transform()->SetPosition(born->GetBornPosition());
    const float dir = born->m_bpData ? born->m_bpData->m_borndir : 0.0f;
    transform()->SetRotation(engine::Quaternion::Euler(0.0f, dir, 0.0f));
    gameObject()->SetActive(true);
    // The new position becomes the destination, so the agent does not head for a goal set before
    // the jump.
    if (engine::NavMeshAgent* agent = Agent()) agent->SetDestination(transform()->position());
}

// Adding and removing build their messages from the same object and methods, so that a removal can
// match what was added; a key put in one branch belongs in the other too.
void PlayerActor::Subscribe(bool on) {
    const EventNote::Message<BufferEventData> buff(this, &PlayerActor::EventBuffRemove);
    const EventNote::Message<engine::Ref<engine::Transform>> add(this, &PlayerActor::AddTreasureIndicator);
    const EventNote::Message<engine::Ref<engine::Transform>> remove(this, &PlayerActor::RemoveTreasureIndicator);
    if (on) {
        EventNote::Add(EventKeys::EVENT_BUFFER_REMOVE, buff);
        EventNote::Add(EventKeys::ADD_TREASURE_INDICATOR, add);
        EventNote::Add(EventKeys::REMOVE_TREASURE_INDICATOR, remove);
    } else {
        EventNote::Remove(EventKeys::EVENT_BUFFER_REMOVE, buff);
        EventNote::Remove(EventKeys::ADD_TREASURE_INDICATOR, add);
        EventNote::Remove(EventKeys::REMOVE_TREASURE_INDICATOR, remove);
    }
}

void PlayerActor::LoadActorTemplateMethod() {
    IActor::LoadActorTemplateMethod();
    // A second model load keeps the subscriptions but gets a new state machine, which starts over
    // in the stand state.
    if (!m_subscribedModel) {
        Subscribe(true);
        m_subscribedModel = true;
    }
    m_stateMachine = std::make_unique<StateMachine<PlayerActor>>(*this);
    m_stateMachine->ChangeState(StandPlayerAIStates::Instance());
}

// The flags make a second call remove nothing twice. Clearing m_peripherySwitch makes Update
// return early, so the disposed indicator, which stays in m_indicator, is no longer updated.
void PlayerActor::OnDestroyTemplateMethod() {
    IActor::OnDestroyTemplateMethod();
    if (m_subscribedBorn)
        EventNote::Remove(EventKeys::GOTO_BORN_POINT, EventNote::Message<int>(this, &PlayerActor::GotoBornPoint));
    if (m_subscribedModel) Subscribe(false);
    m_subscribedBorn = m_subscribedModel = false;
    m_peripherySwitch = false;
    if (m_indicator) m_indicator->Dispose();
    for (auto& arrow : m_treasureArrowList) arrow->Dispose();
    m_treasureArrowList.clear();
}

// Looks the agent up as long as the cached reference is empty; the result may still be null, so
// callers test it.
engine::NavMeshAgent* PlayerActor::Agent() {
    if (!m_navAgent) m_navAgent = GetComponent<engine::NavMeshAgent>();
    return m_navAgent.get();
}

bool PlayerActor::Move() const {
    return m_stateMachine && m_stateMachine->IsInState(MovePlayerAIStates::Instance());
}

bool PlayerActor::IsAutoMove() const {
    return m_stateMachine && m_stateMachine->IsInState(AutoMovePlayerAIStates::Instance());
}

void PlayerActor::Update() {
    // The switch stops more than the arrows: with it off the states do not run either, so the
    // avatar neither reads the stick nor follows a path.
    if (!m_peripherySwitch) return;
    if (m_indicator) m_indicator->Update();
    for (auto& arrow : m_treasureArrowList) arrow->Update();
    if (m_stateMachine) m_stateMachine->Execute();
}

// ---------------------------------------------------------------- speed

float PlayerActor::BASE_SPEED() {
    // 0 means not read yet. Once a value other than 0 is read it is kept, so a later change of
    // m_isAdv has no effect on it.
    if (m_baseSpeed == 0.0f)
        m_baseSpeed = TzTurnBattle::FloatParam(m_isAdv ? EParamIndex::e424_ExploreMoveSpeed : EParamIndex::e01_MoveSpeed);
    return m_baseSpeed;
}

// Adds to the factor instead of multiplying it: from 1.0, a change of 0.5 gives 1.5 and a later
// -0.5 brings back 1.0.
void PlayerActor::ChangeSpeed(float speedChangeRate) {
    m_SpeedVariant += speedChangeRate;
    if (engine::NavMeshAgent* agent = Agent()) agent->speed = BASE_SPEED() * m_SpeedVariant;
}

// Replaces the factor, dropping whatever ChangeSpeed had added before.
void PlayerActor::GMChangeSpeed(float speedChangeRate) {
    // The finite test catches NaN, which compares false with both limits and would otherwise reach
    // m_SpeedVariant. Infinity is ignored here as well, not capped, while a rate of 8 becomes 5.
    if (!std::isfinite(speedChangeRate) || speedChangeRate <= 0.0f) {
        engine::Log::Warning(engine::Format("PlayerActor: move rate {0} ignored", speedChangeRate));
        return;
    }
    if (speedChangeRate > kMaxGMSpeedRate) {
        engine::Log::Warning(engine::Format("PlayerActor: move rate {0} capped at {1}", speedChangeRate, kMaxGMSpeedRate));
        speedChangeRate = kMaxGMSpeedRate;
    }
    m_SpeedVariant = speedChangeRate;
    if (engine::NavMeshAgent* agent = Agent()) agent->speed = BASE_SPEED() * m_SpeedVariant;
}

// ---------------------------------------------------------------- stick walking

bool PlayerActor::ExecutePlayMove() {
    // Battle comes first, so no stick input is read during a fight. The false result tells the
    // calling state that the stick gives no movement this frame.
    if (m_IsInBattle) {
        if (m_joyStick) m_joyStick->SetJoyStickActive(false);
        m_MoveDirection = engine::Vector3::zero();
        return false;
    }
    // This lock shuts out the stick only: on false, AutoMovePlayerAIStates goes on to
    // MovingToTarget, so a path under way continues.
    if (Service<IFieldStage>::Get().IsLockAutoMove()) {
        if (m_joyStick) m_joyStick->SetJoyStickActive(false);
        return false;
    }
    if (!m_IsOpenTreasure && !m_IsInNPCEvent && !Service<IFieldStage>::Get().IsInAdvEvent() && m_joyStick) {
        const engine::Vector3 v = m_joyStick->JoystickMove();
        // A zero reading is passed on too, so that letting go clears the direction. A finger
        // exactly on the stick's centre also reads as zero and counts as no movement.
        UpdateDirection(v);
        return v != engine::Vector3::zero();
    }
    return false;
}

// Maps the stick's screen axes to the ground: x stays x and y becomes z. A reading of (30, 40, 0)
// gives (0.6, 0, 0.8); the length is dropped, so a short drag walks as fast as a long one.
void PlayerActor::UpdateDirection(const engine::Vector3& direction) {
    const engine::Vector3 n = direction.Normalized();
    m_MoveDirection = engine::Vector3(n.x, 0.0f, n.y);
}

// Writes the camera-relative direction back to m_MoveDirection, so another call without
// UpdateDirection in between would turn it by the camera again. Without a main camera the stick's
// axes serve as world axes.
void PlayerActor::Moving() {
    m_enableCollisionShield = false;
    engine::NavMeshAgent* agent = Agent();
    engine::Vector3 d = m_MoveDirection.Normalized();
    if (engine::Ref<engine::Camera> camera = engine::Camera::main()) {
        m_MoveDirection = camera->transform()->TransformDirection(m_MoveDirection);
        // Dropping y and normalising again keeps the pace independent of the camera's tilt:
        // forward from a camera tilted 60 degrees down is (0, -0.87, 0.5), which becomes (0, 0, 1)
        // and not half a step.
        m_MoveDirection.y = 0.0f;
        m_MoveDirection = m_MoveDirection.Normalized();
        d = m_MoveDirection;
    }
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 step = d * (BASE_SPEED() * m_SpeedVariant * dt);
    if (step != engine::Vector3::zero()) EventNote::Invoke(EventKeys::EVENT_SIGNAL_SCENECAMERA, step);
    if (agent != nullptr) {
        agent->Move(step);
        // Move shifts the avatar directly; resetting the destination drops a path left from
        // auto-move, which would pull the avatar away again.
        agent->SetDestination(transform()->position());
    }
    LookPos(transform()->position() + step);
    if (m_isAdv) AdvanceTurn();
}

void PlayerActor::AdvanceTurn() {
    // At a speed of 5 the progress grows by 5 * (1 - 0.6) = 2 a second, so a turn takes half a
    // second whatever its angle. Progress may pass 1; Clamp01 then holds the rotation at the goal.
    m_progress += engine::Time::deltaTime() * BASE_SPEED() * m_SpeedVariant * (1.0f - ROTATE_RESISTANCE);
    transform()->SetRotation(engine::Quaternion::Slerp(m_sourceRot, m_targetRot, engine::Mathf::Clamp01(m_progress)));
}

// Height is ignored, so the avatar does not tilt toward the point. Outside explore stages the
// rotation applies at once; in them it is only worked out here, and the caller follows with
// AdvanceTurn to make the turn.
void PlayerActor::LookPos(const engine::Vector3& targetPos) {
    engine::Transform* t = transform();
    const engine::Quaternion before = t->rotation();
    const engine::Vector3 at = t->position();
    const engine::Vector3 flat(targetPos.x - at.x, 0.0f, targetPos.z - at.z);
    if (flat.SqrMagnitude() > 0.0f) t->SetRotation(engine::Quaternion::LookRotation(flat));
    if (!m_isAdv) return;
    // The rotation just set is read back as the goal and undone below. Only a changed goal
    // restarts the blend from the current rotation; the same goal lets the progress run on. With
    // no horizontal offset the current rotation becomes the goal, which ends an unfinished turn.
    const engine::Quaternion now = t->rotation();
    if (!(now == m_targetRot)) {
        m_targetRot = now;
        m_progress = 0.0f;
        m_sourceRot = before;
    }
    t->SetRotation(before);
}

// ---------------------------------------------------------------- auto path

void PlayerActor::EnableAutoMove(engine::Transform* target) {
    // The target is stored before the state changes, as MovingToTarget gives up without one.
    m_PathTarget = engine::Ref<engine::Transform>(target);
    if (m_stateMachine) m_stateMachine->ChangeState(AutoMovePlayerAIStates::Instance());
}

// Leaves the state alone: AutoMovePlayerAIStates returns to standing at its next frame, when
// MovingToTarget finds no target, unless the stick takes over first.
void PlayerActor::DisableAutoMove() {
    if (!m_PathTarget) return;
    engine::NavMeshAgent* agent = Agent();
    // An inactive avatar or an agent off the nav mesh gets no new destination; the target is
    // cleared all the same.
    if (gameObject()->activeSelf() && agent != nullptr && agent->isOnNavMesh())
        agent->SetDestination(transform()->position());
    m_PathTarget = nullptr;
}

bool PlayerActor::MovingToTarget() {
    m_enableCollisionShield = false;
    if (!m_PathTarget) {
        DisableAutoMove();
        return false;
    }
    engine::Transform* t = transform();
    // Arrival means within 1 unit. Outside explore stages that ends the walk; in them it ends at a
    // TriggerPoints sign, while another sign hands over to the next number. With m_currentRoadSign
    // at 3 and a sign 4 present, 4 becomes the target within this call and the avatar walks on
    // without a stop.
    if (engine::Vector3::Distance(t->position(), m_PathTarget->position()) <= 1.0f) {
        if (!m_isAdv) {
            DisableAutoMove();
            return false;
        }
        if (WorldManager* world = WorldManager::Instance()) {
            engine::Ref<engine::Component> sign = world->GetRoadsign(m_currentRoadSign);
            // The cast also yields null for a missing sign, which is then passed like an ordinary
            // one.
            if (dynamic_cast<TriggerPoints*>(sign.get()) != nullptr) {
                DisableAutoMove();
                return false;
            }
            // The number moves on only to a roadsign that exists, so it never
            // runs past the last one while the avatar waits at it.
            if (engine::Ref<engine::Component> next = world->GetRoadsign(m_currentRoadSign + 1)) {
                ++m_currentRoadSign;
                m_PathTarget = engine::Ref<engine::Transform>(next->transform());
            }
        }
    }
    engine::NavMeshAgent* agent = Agent();
    if (!m_IsInBattle) {
        if (agent != nullptr) agent->SetDestination(m_PathTarget->position());
        const engine::Vector3 velocity = agent != nullptr ? agent->velocity() : engine::Vector3::zero();
        EventNote::Invoke(EventKeys::EVENT_SIGNAL_SCENECAMERA, velocity);
        // Farther off the avatar faces the way it moves, since the path may bend around obstacles;
        // within 5 units it faces the target itself.
        if (engine::Vector3::Distance(t->position(), m_PathTarget->position()) <= 5.0f)
            LookPos(m_PathTarget->position());
        else
            LookPos(t->position() + velocity.Normalized());
        if (m_isAdv) AdvanceTurn();
        return true;
    }
    if (agent != nullptr) agent->SetDestination(t->position());
    return false;
}

// ---------------------------------------------------------------- periphery

void PlayerActor::SetIndicate(engine::Transform* targetTS, bool isBiology) {
    if (!m_indicator) return;
    m_indicator->SetIndicatorActive(true);
    m_indicator->SetTargetTransform(targetTS, isBiology);
}

void PlayerActor::SetPeripheryActive(bool active) {
    // Only switching off reaches the stick; MoveMode shows it again at the next press off the UI.
    if (!active && m_joyStick) m_joyStick->SetJoyStickActive(false);
    if (m_indicator) m_indicator->SetIndicatorActive(active);
    SetTreasureIndicatorActive(active);
    m_peripherySwitch = active;
}

void PlayerActor::SetTreasureIndicatorActive(bool active) {
    for (auto& arrow : m_treasureArrowList) arrow->SetIndicatorActive(active);
}

void PlayerActor::SwitchToStand() {
    if (m_passengerActor) m_passengerActor->SwitchAnState(IActorAnimState::Society10);
    if (m_stateMachine) m_stateMachine->ChangeState(StandPlayerAIStates::Instance());
}

void PlayerActor::AddTreasureIndicator(engine::Ref<engine::Transform> ts) {
    // A target added twice gets two arrows, and each RemoveTreasureIndicator call takes one away.
    // Without an EffectManager the objects are still made but carry no effect.
    if (!ts) return;
    engine::Ref<engine::SceneObject> arrow = engine::SceneObject::Create("Treasure_Arrow", m_peripheryCanvasTs.get());
    engine::Ref<engine::RectTransform> rect = arrow->GetComponent<engine::RectTransform>();
    if (!rect) rect = arrow->AddComponent<engine::RectTransform>();
    rect->SetLocalPosition(engine::Vector3::zero());
    rect->SetLocalRotation(engine::Quaternion::identity());
    EffectManager* effects = EffectManager::IsValid() ? EffectManager::instance() : nullptr;
    if (effects != nullptr)
        effects->AddEffectWithRotate("s70069", rect.get(), VarDefine::ETERNAL_EFFECT_EXIST_TIME,
                                     engine::Quaternion::Euler(0.0f, 0.0f, -45.0f), false, false);
    rect->SetLocalPosition(engine::Vector3(0.0f, 62.79999f, 0.0f));
    rect->SetSizeDelta(engine::Vector2(103.0f, 163.0f));
    // The arrow rotates about its pivot, here 0.9 * 163 = 146.7 above the bottom edge and not at
    // the middle.
    rect->SetPivot(engine::Vector2(0.5f, 0.9f));

    engine::Ref<engine::SceneObject> icon = engine::SceneObject::Create("Treasure_Icon");
    engine::Ref<engine::RectTransform> iconRect = icon->AddComponent<engine::RectTransform>();
    iconRect->SetParent(rect.get(), true);
    iconRect->SetLocalPosition(engine::Vector3(18.7f, -165.0f, 0.0f));
    iconRect->SetLocalScale(engine::Vector3::one());
    if (effects != nullptr)
        effects->AddEffectWithRotate("s70070", iconRect.get(), VarDefine::ETERNAL_EFFECT_EXIST_TIME,
                                     engine::Quaternion::identity(), false, false);

    auto indicator = std::make_unique<Indicator>(transform(), arrow.get());
    indicator->SetIndicatorActive(true);
    indicator->SetTargetTransform(ts.get(), true);
    // The offset repeats the icon's local position set above, so a change to one belongs in both.
    indicator->SetFollowIcon(iconRect.get(), engine::Vector3(18.7f, -165.0f, 0.0f), engine::Quaternion::identity());
    m_treasureArrowList.push_back(std::move(indicator));
}

void PlayerActor::RemoveTreasureIndicator(engine::Ref<engine::Transform> ts) {
    for (auto it = m_treasureArrowList.begin(); it != m_treasureArrowList.end(); ++it) {
        Indicator& arrow = **it;
        if (!ts || arrow.TargetTS() != ts.get()) continue;
        // These references are taken before Dispose and erase, because erase deletes the Indicator
        // that arrow refers to. The iterator is invalid from then on, so the method returns
        // instead of looping on.
        engine::Ref<engine::SceneObject> object(arrow.gameObject());
        engine::Ref<engine::Transform> icon(arrow.FollowIcon());
        arrow.Dispose();
        m_treasureArrowList.erase(it);
        // The effects are signalled before Destroy, while their objects still exist.
        if (object) DestroyEffectsUnder(object.get());
        if (icon) DestroyEffectsUnder(icon->gameObject());
        if (object) engine::Object::Destroy(object.get());
        return;
    }
}

void PlayerActor::EventBuffRemove(BufferEventData data) {
    if (data.m_BuffID == 0) return;
    auto it = m_BuffEffectMapping.find(data.m_BuffID);
    if (it != m_BuffEffectMapping.end()) {
        // The id is copied first, since erase invalidates the iterator. The entry goes even when
        // there is no EffectManager.
        const int effect = it->second;
        m_BuffEffectMapping.erase(it);
        if (EffectManager::IsValid()) EffectManager::instance()->RemoveEffectByInstanceID(effect);
    }
    // BuffActionPlayerAIStates watches this id and returns to standing once it is 0.
    if (data.m_BuffID == m_BuffActionBuffID) m_BuffActionBuffID = 0;
}

// ---------------------------------------------------------------- states

StandPlayerAIStates* StandPlayerAIStates::Instance() {
    // One instance, built at the first call, serves every actor, so whatever a state needs to
    // remember has to live in the actor passed in.
    static StandPlayerAIStates instance;
    return &instance;
}
void StandPlayerAIStates::Enter(PlayerActor& actor) { actor.SwitchAnState(IActorAnimState::Stand); }
void StandPlayerAIStates::Execute(PlayerActor& actor) {
    // This call only changes the state; the first step is taken when the move state executes.
    if (actor.ExecutePlayMove()) actor.FSM()->ChangeState(MovePlayerAIStates::Instance());
}

MovePlayerAIStates* MovePlayerAIStates::Instance() {
    static MovePlayerAIStates instance;
    return &instance;
}
void MovePlayerAIStates::Enter(PlayerActor& actor) { actor.SwitchAnState(IActorAnimState::Walk); }
void MovePlayerAIStates::Execute(PlayerActor& actor) {
    if (!actor.ExecutePlayMove()) actor.FSM()->ChangeState(StandPlayerAIStates::Instance());
    actor.Moving();
}

AutoMovePlayerAIStates* AutoMovePlayerAIStates::Instance() {
    static AutoMovePlayerAIStates instance;
    return &instance;
}
void AutoMovePlayerAIStates::Enter(PlayerActor& actor) { actor.SwitchAnState(IActorAnimState::Walk); }
void AutoMovePlayerAIStates::Execute(PlayerActor& actor) {
    // The stick outranks the path. The state changes before the event goes out, so a listener that
    // asks IsAutoMove gets false.
    if (actor.ExecutePlayMove()) {
        actor.FSM()->ChangeState(MovePlayerAIStates::Instance());
        EventNote::Invoke(EventKeys::SWITCH_AUTO_PATH_MOVE);
    } else if (!actor.MovingToTarget()) {
        actor.FSM()->ChangeState(StandPlayerAIStates::Instance());
    }
}

IdlePlayerAIStates* IdlePlayerAIStates::Instance() {
    static IdlePlayerAIStates instance;
    return &instance;
}
// This state defines no Execute and so reads no stick; leaving it takes a change from outside,
// such as SwitchToStand or EnableAutoMove.
void IdlePlayerAIStates::Enter(PlayerActor& actor) { actor.SwitchAnState(IActorAnimState::Stand); }

BuffActionPlayerAIStates* BuffActionPlayerAIStates::Instance() {
    static BuffActionPlayerAIStates instance;
    return &instance;
}
void BuffActionPlayerAIStates::Enter(PlayerActor& actor) {
    const BuffQueryTable* buffs = QueryDB::Buff();
    const BuffQueryRow* row = buffs != nullptr ? buffs->GetDataByID(actor.BuffActionBuffID()) : nullptr;
    if (row == nullptr) {
        actor.FSM()->ChangeState(StandPlayerAIStates::Instance());
        return;
    }
    const IActorAnimState action = IActor::TransActionStringToState(row->m_BuffAction);
    // An action that maps to None starts no animation, yet the state still waits for the buff to
    // go.
    if (action == IActorAnimState::None) return;
    actor.SetActionLoop(true);
    actor.SwitchAnState(action);
}
void BuffActionPlayerAIStates::Execute(PlayerActor& actor) {
    if (actor.BuffActionBuffID() == 0) actor.FSM()->ChangeState(StandPlayerAIStates::Instance());
}
// The loop flag belongs to the actor and would outlast the state, so it is cleared on leaving.
void BuffActionPlayerAIStates::Exit(PlayerActor& actor) { actor.SetActionLoop(false); }
