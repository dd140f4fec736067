/*
 * Plays the surroundings of a turn battle for tests, with actors driven by frame counts and timers
 * instead of real animations. A state switch on an actor only queues work; later Update calls
 * carry it out, one prelude or hit per call, and report it through EventNote. The view finds
 * actors in a map by uid, which AddActor fills and LoadActor does not, so a loaded actor is
 * unknown to the view until it is added. View and action bar also record what they were asked to
 * do, for tests to check afterwards.
 */
#include "BattleDoubles.h"

#include <algorithm>

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/state/AttackDamgeData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace tztest {

TestHero::TestHero(int id, EBioJobType job, int hp, int atk, int speed, int star) {
    m_ID = id;
    m_Lv = 1;
    m_Star = star;
    JobType = job;
    BioType = EBioType::eBT_Hero;
    HeroPowerAttr = SBaseAttr(hp, atk, 0, 0, 0, speed);
    BuffedNowHp = hp;
    // Six null slots: the list exists and can be indexed, but no slot holds a spell.
    SpellInfoList = std::make_shared<std::vector<const SpellQueryRow*>>(6, nullptr);
}

// ---- actor ----

bool TestBattleActor::StartMove() {
    m_MoveLeft = moveTime;
    return moveTime > 0.0f;
}

// Returns true while the move is still running, so the call that uses up the time already returns
// false. With moveTime 0.35 and steps of 0.125, the calls return true, true, false.
bool TestBattleActor::UpdateMove(float deltaTime) {
    if (m_MoveLeft <= 0.0f) return false;
    m_MoveLeft -= deltaTime;
    return m_MoveLeft > 0.0f;
}

// Dead is final here: only SetNowState, which skips these checks, can leave it. An actor with no
// hp left accepts nothing but Dead. A refused switch changes nothing and is not added to states.
void TestBattleActor::SwitchAnState(IActorAnimState state) {
    if (m_State == IActorAnimState::Dead) return;
    if (state == IActorAnimState::Dead && refusesDeath) return;
    if (m_Attr != nullptr && m_Attr->GetHp() <= 0 && state != IActorAnimState::Dead) return;
    m_State = state;
    states.push_back(state);
    switch (state) {
        case IActorAnimState::Attack1:
            m_PendingHits = hitShares;
            m_PendingPreludes = 0;
            break;
        case IActorAnimState::Shoot1:
            m_PendingHits = hitShares;
            m_PendingPreludes = 2;  // shoot start, then the projectile
            m_CutsceneAction = false;
            break;
        case IActorAnimState::Trigger:
        case IActorAnimState::Shoot51:
            m_PendingHits = hitShares;
            m_PendingPreludes = 1;  // cutscene start; its end follows the hits
            m_CutsceneAction = true;
            break;
        case IActorAnimState::Dead:
            m_DeathLeft = deathTime;
            break;
        default:
            break;
    }
}

// Leaves m_State and a running death timer alone, so an interrupted actor can still report the end
// of its death.
void TestBattleActor::AnimatorInterrupt() {
    ++interrupts;
    m_PendingHits.clear();
    m_PendingPreludes = 0;
    m_CutsceneAction = false;
}

// With hitShares {40, 60}, a shot takes four calls: shoot start, projectile, hit 40, hit 60. Hits
// wait until the prelude count reaches zero.
void TestBattleActor::Update() {
    using RefComponent = engine::Ref<engine::Component>;
    if (m_SlideLeft > 0) --m_SlideLeft;
    if (m_PendingPreludes > 0) {
        if (m_CutsceneAction) {
            EventNote::Invoke(EventKeys::EVENT_CUT_SCENE_START);
        } else if (m_PendingPreludes == 2) {
            EventNote::Invoke(EventKeys::EVENT_BATTLE_SS);
        } else {
            EventNote::Invoke(EventKeys::EVENT_BATTLE_SF, engine::Ref<engine::Transform>(transform()));
        }
        --m_PendingPreludes;
    } else if (!m_PendingHits.empty()) {
        const int share = m_PendingHits.front();
        // Removed before the event is raised, because a handler may call back into this actor and
        // clear or refill the queue.
        m_PendingHits.erase(m_PendingHits.begin());
        EventNote::Invoke(EventKeys::EVENT_BATTLE_HIT, std::make_shared<AttackDamgeData>(RefComponent(this), share));
        if (m_PendingHits.empty()) {
            if (m_CutsceneAction) EventNote::Invoke(EventKeys::EVENT_CUT_SCENE_END);
            m_CutsceneAction = false;
            // A handler of the hit may have switched this actor to Dead, which must not be
            // overwritten. The direct assignment also keeps this return to Idle out of states.
            if (m_State != IActorAnimState::Dead) m_State = IActorAnimState::Idle;
        }
    }
    // A negative value means no death is running, so the end is reported once per death. With
    // deathTime 0.3 and steps of 0.125, the third call takes the timer below zero and raises the
    // event.
    if (m_DeathLeft >= 0.0f) {
        m_DeathLeft -= engine::Time::deltaTime();
        if (m_DeathLeft < 0.0f && raisesDeathEnd) EventNote::Invoke(EventKeys::EVENT_BATTLE_DEAD, RefComponent(this));
    }
}

// ---- action bar ----

void TestActionBar::Notify(ISubject* subject) {
    // Other kinds of subject are ignored, as is a notification that arrives while the process has
    // no current command.
    if (auto* process = dynamic_cast<BattleCommandProcess*>(subject))
        if (process->GetNowBattleCommand() != nullptr) entered.push_back(process->GetNowBattleCommandName());
}

// ---- view ----

void TestBattleViewer::SetActiveCam(ECameraType type, bool visible) {
    m_Cam = type;
    Log(std::string(type == eBossCam ? "BossCam " : "NormalCam ") + (visible ? "on" : "off"));
}

void TestBattleViewer::InitBattleStageViewer(engine::Transform*, engine::SceneObject* bossCam,
                                             engine::SceneObject* normalCam, engine::SceneObject*) {
    initialised = bossCam != nullptr && normalCam != nullptr;
}

IBattleActor* TestBattleViewer::LoadActor(BattleAttrData& attr, const engine::Vector3&) {
    // Fails before anything is created, so the uid does not appear in loaded either.
    if (std::find(failLoad.begin(), failLoad.end(), attr.UId) != failLoad.end()) return nullptr;
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("actor_" + std::to_string(attr.UId), transform());
    engine::Ref<TestBattleActor> actor = object->AddComponent<TestBattleActor>();
    loaded.push_back(attr.UId);
    return actor.get();
}

void TestBattleViewer::AddActor(int uid, IBattleActor* actor) {
    // An actor of another type is stored as null, which is why the loops over this map test each
    // entry.
    actors[uid] = engine::Ref<TestBattleActor>(dynamic_cast<TestBattleActor*>(actor));
}

TestBattleActor* TestBattleViewer::GetActor(int uid) {
    auto it = actors.find(uid);
    return it != actors.end() ? it->second.get() : nullptr;
}

void TestBattleViewer::ActorRecyle(int uid) {
    // Recorded before the lookup, so a uid without an actor, or one recycled twice, is listed as
    // well.
    recycled.push_back(uid);
    auto it = actors.find(uid);
    if (it == actors.end()) return;
    if (it->second) engine::Object::Destroy(it->second->gameObject());
    actors.erase(it);
}

void TestBattleViewer::SetAllActorVisible(bool visible) {
    for (auto& [uid, actor] : actors)
        if (actor) actor->SetVisible(visible);
    Log(visible ? "Actors on" : "Actors off");
}

// Starts at most one death per call, in ascending uid order. If actors 3 and 5 have no hp left,
// the first call switches 3, the second 5, and the third returns false. An actor that refuses
// death is found again on each call, so the result stays true and later uids are not reached.
bool TestBattleViewer::HasDeadProcess() {
    for (auto& [uid, actor] : actors) {
        if (!actor || actor->AttrData() == nullptr || actor->AttrData()->GetHp() > 0) continue;
        if (actor->NowState() == IActorAnimState::Dead) continue;
        actor->SwitchAnState(IActorAnimState::Dead);
        return true;
    }
    return false;
}

void TestBattleViewer::SetCutsceneBattleState(bool inBattle) {
    Log(inBattle ? "CutsceneState on" : "CutsceneState off");
    if (inBattle) m_CutsceneLeft = cutsceneFrames;
}

// Counts calls, not time: with cutsceneFrames at 2, it returns true twice and then false. Polling
// it more than once per frame shortens the cutscene.
bool TestBattleViewer::IsCutscenePlaying() {
    if (m_CutsceneLeft <= 0) return false;
    --m_CutsceneLeft;
    return true;
}

int TestBattleViewer::AddEffectOnDummy(std::string_view name, engine::Transform*, float existTime, bool, bool, bool) {
    // std::to_string writes six decimals, so a time of 1.5 is logged as "1.500000", and HasCall
    // needs that exact text.
    Log("Effect " + std::string(name) + " " + std::to_string(existTime));
    return 1;
}

void TestBattleViewer::SetForceKinematic(EBattleTeamType team) {
    for (auto& entry : actors)
        if (entry.second && entry.second->TeamType() == team) entry.second->SetForceKinematic();
}

void TestBattleViewer::SetAllActorLayer(std::string_view layerName) {
    Log("Layer " + std::string(layerName));
    for (auto& entry : actors)
        if (entry.second) entry.second->gameObject()->SetLayer(layerName);
}

bool TestBattleViewer::HasCall(const std::string& line) const {
    return std::find(calls.begin(), calls.end(), line) != calls.end();
}

void TestPresentation::AddViewer(engine::SceneObject& battleRoot) { battleRoot.AddComponent<TestBattleViewer>(); }

// ---- stage ----

TestStage::TestStage() {
    EventNote::Add(EventKeys::RESTART_TO_BATTLE, EventNote::Message<bool>(this, &TestStage::Restart));
}

TestStage::~TestStage() {
    // Must name the same object and method as the constructor's Add; otherwise the event could
    // still call a destroyed stage.
    EventNote::Remove(EventKeys::RESTART_TO_BATTLE, EventNote::Message<bool>(this, &TestStage::Restart));
}

void TestStage::AddSceneStar(ESceneInfoTargetType type, int value) {
    if (type == eSITT_DieTimes) dieStars += value;
    if (type == eSITT_UseUniqueSpell) uniqueStars += value;
}

// Counts each request, even one that returns early for lack of a manager or battle. The old battle
// is cleared before the wave is looked up, so with no current round the manager stays cleared and
// nothing new starts.
void TestStage::Restart(bool) {
    ++restarts;
    TurnBattleManager* battle = manager.get();
    SBattlePrePareData* current = CurrentBattle();
    if (battle == nullptr || current == nullptr) return;
    battle->Clear();
    if (SBattlePreParePassData* wave = current->GetCurrentRound()) battle->InitBattleGame(*wave);
}

}  // namespace tztest

namespace tztest {

// The assignments run after the HeroData constructor and replace whatever it put in these fields,
// so the hero has exactly the given values and starts with its hp full.
TestOwnHero::TestOwnHero(int id, EBioJobType job, int hp, int atk, int speed) : HeroData(0, 0, id, 1, 1, 0) {
    JobType = job;
    BioType = EBioType::eBT_Hero;
    HeroPowerAttr = SBaseAttr(hp, atk, 0, 0, 0, speed);
    BuffedNowHp = hp;
    SpellInfoList = std::make_shared<std::vector<const SpellQueryRow*>>(6, nullptr);
}

}  // namespace tztest
