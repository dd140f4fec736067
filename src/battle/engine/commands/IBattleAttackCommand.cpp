/*
 * Runs one attack from entry to exit: Enter books costs and gains, picks the targets and computes
 * the damage, Execute walks through a list of states, and Exit triggers the end action and returns
 * the record. Hit events from the view apply the computed result through m_DamgeResult, and the
 * attack states wait until its total reaches 100. Without an actor for the attacker, on a time-out
 * or in pre-computation, the result is applied in one step instead, so the outcome does not depend
 * on animations. HandOn closes all of these paths.
 */
#include "battle/engine/commands/IBattleAttackCommand.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/BattleParams.h"
#include "battle/engine/IBattleActionBar.h"
#include "battle/engine/IBattleActor.h"
#include "battle/engine/IBattleUI.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/rules/TurnBattleComputer.h"
#include "battle/engine/state/AttackDamgeData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/MonsterBattleSpellControler.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTarget.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/SpareList.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/UDebug.h"
#include "core/UtilText.h"
#include "data/player/BioDataComputer.h"
#include "data/player/BioHeroData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "core/UtilScene.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "presentation/actors/IActor.h"
#include "presentation/actors/IActorAnimState.h"
#include "presentation/staging/cameras/CameraEventData.h"
#include "presentation/staging/cameras/CameraManager.h"

namespace TzTurnBattle {

namespace {

// The attack's spell line, put together on the stack: the line costs an
// attack no heap allocation (a name too long for the buffer takes the heap).
void LogAttackSpell(ESpellClass spellClass) {
    constexpr std::string_view kHead = "BattleAttack Spell:";
    const std::string_view name = engine::EnumTableOf<ESpellClass>().NameOf(
        static_cast<int64_t>(static_cast<std::underlying_type_t<ESpellClass>>(spellClass)));
    char line[96];
    // The head takes 19 of the 96 bytes, so a name of up to 77 characters is joined on the stack;
    // no terminator is needed because the view carries the length. A value without a name in the
    // table goes through EnumName instead.
    if (name.empty() || kHead.size() + name.size() > sizeof line) {
        engine::Log::Info(std::string(kHead) + engine::EnumName(spellClass));
        return;
    }
    std::memcpy(line, kHead.data(), kHead.size());
    std::memcpy(line + kHead.size(), name.data(), name.size());
    engine::Log::Info(std::string_view(line, kHead.size() + name.size()));
}

using State = IBattleAttackCommand::EAttackStateFlow;

// Null stands for an attacker without hero data; AttackProcess then leaves out the EP and anger
// changes but still uses the spell.
BioHeroData* HeroOf(BattleAttrData* attr) {
    return attr != nullptr ? attr->HeroBio() : nullptr;
}

}  // namespace

IBattleAttackCommand::IBattleAttackCommand() = default;

// ---- helpers ----

IBattleViewer* IBattleAttackCommand::Viewer() const {
    TurnBattleManager* manager = Manager();
    return manager != nullptr ? manager->Viewer() : nullptr;
}

// The actor is looked up by UId on each call and not kept, so one that has left the view shows up
// as null. Callers have to check for null even if an earlier call in the same attack gave an
// actor.
IBattleActor* IBattleAttackCommand::ActorOf(const BattleAttrData* attr) const {
    IBattleViewer* viewer = Viewer();
    return viewer != nullptr && attr != nullptr ? viewer->GetActor(attr->UId) : nullptr;
}

// The first target speaks for the whole list. With no target the home team is the fallback, so the
// result alone does not prove that there is a target.
EBattleTeamType IBattleAttackCommand::GetAttackTargetTeam() {
    if (m_AttackTarget.empty() || m_AttackTarget.front() == nullptr) {
        UDebug::Log("NO Attack Target");
        return eBBTT_HomeTeam;
    }
    return m_AttackTarget.front()->TeamType;
}

// Adds or removes the handlers as one set. The two flags are remembered when subscribing, and
// removal goes by the remembered ones, so an unsubscribe call need not pass the same flags. A call
// that asks for the state already held returns at once, which keeps a handler from being added
// twice.
void IBattleAttackCommand::Subscribe(bool subscribe, bool withFly, bool withShots) {
    // The keys are a view's (its actors' hits, shots and death ends, its
    // screen effects), and each handler does nothing without one: a battle
    // without a view listens for none (Execute listens once a view has come).
    if (subscribe == m_Subscribed || (subscribe && Viewer() == nullptr)) return;
    using RefComponent = engine::Ref<engine::Component>;
    using C = IBattleAttackCommand;
    // The messages are built the same way on both paths, so Remove is given the same object and
    // method pairs that Add was given.
    const EventNote::Message<std::shared_ptr<AttackDamgeData>> hit(this, &C::Hit);
    const EventNote::Message<engine::Ref<engine::Transform>> fly(this, &C::SF);
    const EventNote::Message<engine::Ref<IActor>> effectStart(this, &C::SUS);
    const EventNote::Message<engine::Ref<IActor>> effectEnd(this, &C::SUE);
    const EventNote::Message<RefComponent> dead(this, &C::DeadEnd);
    const EventNote::Message<> shoot(this, &C::SS);
    if (subscribe) {
        m_Subscribed = true;
        m_SubscribedFly = withFly;
        m_SubscribedShots = withShots;
        EventNote::Add(EventKeys::EVENT_BATTLE_HIT, hit);
        if (withFly) EventNote::Add(EventKeys::EVENT_BATTLE_SF, fly);
        if (withShots) {
            EventNote::Add(EventKeys::EVENT_UI_EFFECT_START, effectStart);
            EventNote::Add(EventKeys::EVENT_UI_EFFECT_END, effectEnd);
        }
        EventNote::Add(EventKeys::EVENT_BATTLE_DEAD, dead);
        if (withShots) EventNote::Add(EventKeys::EVENT_BATTLE_SS, shoot);
    } else {
        m_Subscribed = false;
        EventNote::Remove(EventKeys::EVENT_BATTLE_HIT, hit);
        if (m_SubscribedFly) EventNote::Remove(EventKeys::EVENT_BATTLE_SF, fly);
        if (m_SubscribedShots) {
            EventNote::Remove(EventKeys::EVENT_UI_EFFECT_START, effectStart);
            EventNote::Remove(EventKeys::EVENT_UI_EFFECT_END, effectEnd);
        }
        EventNote::Remove(EventKeys::EVENT_BATTLE_DEAD, dead);
        if (m_SubscribedShots) EventNote::Remove(EventKeys::EVENT_BATTLE_SS, shoot);
        m_SubscribedFly = false;
        m_SubscribedShots = false;
    }
}

// The flag is set before the process is touched: from then on Execute and the hit, shot and effect
// handlers return early, even if moving on calls back into this command. The idle command has to
// be inserted before EnterNextCommand leaves this one.
void IBattleAttackCommand::HandOn() {
    m_Finished = true;
    BattleCommandProcess* process = Process();
    if (process == nullptr) return;
    process->InsertIdleCommand();
    process->EnterNextCommand();
}

// ---- enter ----

void IBattleAttackCommand::Enter(const BattleCommandInitData& initData) {
    m_TotalExecuTimer = 0.0f;
    const BattleAttackInitData* data = std::get_if<BattleAttackInitData>(&initData);
    // Later methods use Process() and the database without checking them, relying on this flag.
    // Any of the three missing makes the command inert: Execute does nothing and Exit returns the
    // record unprocessed.
    m_HasData = data != nullptr && data->m_CommandProcess != nullptr && data->m_Manager && data->m_DataBase;
    if (!m_HasData) {
        UDebug::LogError("Command Init Faild");
        return;
    }
    m_AttackInitData = *data;
    // Assigned an empty entry, its target list keeps its room.
    static const BattleAttackResultData kNoResult{};
    m_AttackResultData = kNoResult;
    m_ExitAttackCommandType = eEACT_Normal;
    m_Attack = data->m_Attacker;
    if (m_Attack != nullptr) m_UID = m_Attack->UId;
    m_Spell = data->m_Spell;
    if (m_Spell != nullptr) LogAttackSpell(m_Spell->SpellClass());
    m_DamgeResult.Clear();
    BattleCommandProcess& process = *Process();
    ++process.EnterAttackCount;
    UDebug::LogFormat("Enter Attack Count:{0}", process.EnterAttackCount);
    TurnBattleDataBase* database = m_AttackInitData.m_DataBase.get();
    if (m_Attack == nullptr) {
        process.CrashProcess("[IBattleAttackCommand], Enter: Attacker not found!!");
        return;
    }

    // The entry check: a dead or locked attacker records its entry only.
    bool pass = true;
    // Death is tested before the locks, so an attacker that is both dead and locked leaves as
    // eEACT_Dead, and Exit then skips the turn and action value handling that a locked one gets.
    if (m_Attack->GetRealHp() < 1) {
        m_ExitAttackCommandType = eEACT_Dead;
        pass = false;
    } else if (m_Attack->LockByBuffAction() || m_Attack->LockAttack()) {
        if (m_Attack->LockAttack()) UDebug::Log("Buff Lock By Inst Controler");
        if (m_Attack->LockByBuffAction()) UDebug::Log("Buff Lock By Buff Action");
        m_ExitAttackCommandType = eEACT_BuffLock;
        pass = false;
    }
    // The refusal comes before AttackProcess and the target choice, so a refused attacker uses no
    // spell, gains no EP or anger and never subscribes to the view's events.
    if (!pass) {
        m_AttackResultData.EnterWrite(database, m_Attack, m_AttackTarget, m_Spell);
        HandOn();
        return;
    }

    EnterEventNoteRegister();
    m_SlowMotionReay = false;
    m_Shoot2IsShooted = false;
    // SF passes this as the travel value of a normal attack's flight; a spell's flight works out
    // its own from the distance.
    m_TotalFlyTimer = 0.099999994f;
    m_StateFlow.clear();
    m_StateFlow.reserve(kStateFlowRoom);  // a new command's room at once, not step by step
    m_MoveToStandLineActorList.clear();
    EnterTemplateMethod();
    AttackProcess();
    FillAttackTargetList();
    if (m_AttackTarget.empty()) {
        process.CrashProcess("[IBattleAttackCommand], Enter: Attack target not found!!");
        return;
    }
    SetStateFlow();
    // The damage is computed once here, after the targets are known and before any hit. Hit,
    // FinishWithoutView and PreComputer all apply this same m_DamgeResult later, so a change of
    // targets after this point would not be reflected in it.
    TurnBattleComputer::ComputerDamge(m_DamgeResult, m_Attack, m_AttackTarget, m_Spell);
    m_AttackResultData.EnterWrite(database, m_Attack, m_AttackTarget, m_Spell);
    CommandSetting();
}

// Books what the attack costs and earns. A normal attack and eSC_NormalSkill1 earn EP and anger,
// eSC_AwakeSkill uses up the anger, and eSC_UniqueSkill changes neither. The earnings need hero
// data, while UseSpell is called for other attackers too.
void IBattleAttackCommand::AttackProcess() {
    BattleInstControler* controller = &Process()->GetBattleInstControler();
    BioHeroData* hero = HeroOf(m_Attack);
    TurnBattleDataBase* database = m_AttackInitData.m_DataBase.get();
    // EP belongs to the team and anger to the hero, so heroes of one team add to a shared value:
    // with 30 in the team and 5 earned, SetNowEp receives 35.
    auto addEp = [&](EGetEpType type, const SpellQueryRow* row) {
        const int ep = BioDataComputer::GetBioEP(m_Attack->BioData.get(), type, row, controller, m_Attack->UId);
        TurnBattleTeam& team = database->AttrTeam(m_Attack);
        team.SetNowEp(team.NowEp() + static_cast<float>(ep));
    };
    if (m_Spell == nullptr) {
        if (hero != nullptr) {
            addEp(eGET_NormalAttack, nullptr);
            hero->AddAngry(IntParam(e468_AtkAddAngry));
        }
        return;
    }
    switch (m_Spell->SpellClass()) {
        case eSC_NormalSkill1:
            // UseSpell both asks and uses, so it must be called once and before the gains; when it
            // refuses, no EP or anger is booked.
            if (!m_Spell->UseSpell()) {
                Util::ErrorProcess("[IBattleAttackCommand], UseNormalSkill: Current spell can't use now!!");
                return;
            }
            if (hero != nullptr) {
                addEp(eGET_Spell, m_Spell->SPellQueryData());
                hero->AddAngry(IntParam(e470_SkillAddAngry));
            }
            break;
        case eSC_AwakeSkill:
            if (!m_Spell->UseSpell()) {
                Util::ErrorProcess("UnProcess Error");
                return;
            }
            if (hero != nullptr) {
                // The anger is emptied only after UseSpell has accepted the spell, so a refused
                // awake skill keeps it. AngryTimes counts the accepted ones.
                hero->SetNowAngry(0);
                ++hero->AngryTimes;
            }
            break;
        case eSC_UniqueSkill:
            break;
        default:
            Util::ErrorProcess("UnProcess Error");
            break;
    }
}

void IBattleAttackCommand::FillAttackTargetList() {
    BattleCommandProcess& process = *Process();
    // In a replay FillResult has already filled the list from the record. Choosing again here
    // would append to it and could differ from the recorded fight.
    if (process.ProcessMode() == eBPM_Replay) return;
    TurnBattleDataBase& database = *m_AttackInitData.m_DataBase;
    TurnBattleTeam& team = TurnBattleTarget::GetAttackTargetTeam(database, m_Attack, m_Spell);
    BattleInstControler* controller = &process.GetBattleInstControler();
    // A spell may bring in several targets, whereas a normal attack adds one at most, chosen by
    // the attacker's AI attack type. An empty list is reported here, and Enter then stops the
    // process.
    if (m_Spell != nullptr) {
        TurnBattleTarget::GetSpellTarget(team, controller, m_Attack, m_Spell).GetAttackTargetList(m_AttackTarget);
    } else if (BattleAttrData* target =
                   TurnBattleTarget::GetEnemyActorList(team, controller, m_Attack, m_Attack->AIAttackType(), false)
                       .GetAttackTargetAcotr()) {
        m_AttackTarget.push_back(target);
    }
    if (m_AttackTarget.empty()) Util::ErrorProcess("UnProcess Error");
}

// ---- frames ----

void IBattleAttackCommand::Execute(float deltaTime) {
    if (!m_HasData || m_Finished) return;
    // Without an actor no animation or hit event can move the states on, so the attack is settled
    // at once and not left waiting.
    if (AttackerActor() == nullptr) {
        // A moving state names the missing actor the attacker.
        UDebug::LogFormat(m_NowState == State::eMoveToFight ? "Can't Get Attacker:{0}" : "Can't Get Actor:{0}",
                          m_UID);
        FinishWithoutView();
        return;
    }
    if (!m_Subscribed) EnterEventNoteRegister();
    if (!ExecuteStateAction(deltaTime))
        UDebug::LogFormat("Command State Process Faild:{0}", static_cast<int>(m_NowState));
    // The state step may have ended the command through HandOn; the template step must not run on
    // a finished attack. Otherwise it runs in the same frame and already sees the state that the
    // step switched to.
    if (m_Finished) return;
    if (!ExecuteTemplateMethod(deltaTime))
        UDebug::LogFormat("Command Don't Process:{0}", static_cast<int>(m_NowState));
    m_TotalExecuTimer += deltaTime;
    // Passing the limit is only reported here and the attack goes on; ending it by force is the
    // work of GuardTimeOut.
    if (m_TotalExecuTimer > ONE_COMMAND_EXECUTE_TIMER) UDebug::LogError("Attack hit points are set wrongly");
}

// True means that the state was handled, not that it is over: a waiting state returns true frame
// after frame, and the change itself is made by EnterNextState inside the case. False is left for
// a value that no case covers.
bool IBattleAttackCommand::ExecuteStateAction(float deltaTime) {
    IBattleActor* actor = AttackerActor();
    switch (m_NowState) {
        case State::eNone:
        case State::eAttackIdle:
            EnterNextState();
            return true;
        case State::eCharge:
            // Nothing ends a charge of its own: it passes at once, in the
            // list's order.
            EnterNextState();
            return true;
        case State::eMoveToFight:
            if (actor->UpdateMove(deltaTime)) return true;
            actor->SwitchAnState(IActorAnimState::Idle);
            EnterNextState();
            return true;
        case State::eAttack:
            // Two things must be over: the hits and the clip. At a total of 60 the state waits
            // even if the actor is already idle; at 100 it still waits for idle. A running buff
            // action also counts as the clip's end, since it takes the place of the attack's
            // animation state.
            if (m_DamgeResult.m_NowTotalDamge < 100) return true;
            if (actor->NowState() == IActorAnimState::Idle || actor->BuffAction() != IActorAnimState::None)
                EnterNextState();
            return true;
        case State::eMoveBack:
            if (MoveBack(deltaTime)) EnterNextState();
            return true;
        case State::eIdleToNextAction:
            // The command is not handed on while a death is still being processed or a living
            // target is still in the state HealProcess looks for; both are asked anew each frame.
            if (Process()->HasDeadAttrProcess(Manager()) || HealProcess()) return true;
            HandOn();
            return true;
        case State::eStandAttack: {
            // The position is saved each frame so that ProcessShooting can put the fly dummy back
            // where it last was.
            if (engine::Transform* fly = Viewer()->FlyDummy()) m_NowFlyPos = fly->position();
            // The ratio is taken before this frame's time is added. With a camera time of 1.0 and
            // frames of 0.5 it reads 0, 0.5 and 1.0, so the third frame is the first that can
            // leave the state.
            const float ratio = m_NowCamMoveTimer / m_CamMoveTimer;
            m_NowCamMoveTimer += deltaTime;
            if (m_DamgeResult.m_NowTotalDamge >= 100 && ratio >= 1.0f && actor->NowState() == IActorAnimState::Idle)
                EnterNextState();
            return true;
        }
        case State::eStandAttackBack: {
            const float ratio = m_NowCamMoveTimer / m_CamMoveTimer;
            // MoveBack has to run each frame, whatever the ratio, because it also advances the
            // walks. The state ends once the camera time is up and everyone has arrived, in either
            // order.
            const bool moved = MoveBack(deltaTime);
            if (ratio >= 1.0f && moved) {
                EnterNextState();
                return true;
            }
            m_NowCamMoveTimer += deltaTime;
            return true;
        }
        case State::eSkill:
            // Unlike in eAttack, the actor's state alone decides here; the damage total is not
            // asked.
            if (actor->NowState() == IActorAnimState::Idle || actor->BuffAction() != IActorAnimState::None)
                EnterNextState();
            return true;
        case State::eSkillUIShow:
            if (m_NowSkillUIShowTime >= SKILL_UI_TOTAL_SHOW_TIME) EnterNextState();
            // This counts the engine's frame time and not the deltaTime argument, so a different
            // step handed to Execute does not change how long the skill UI stays. The test comes
            // first, so the frame that reaches the limit is still shown.
            m_NowSkillUIShowTime += engine::Time::deltaTime();
            return true;
        // Nothing in this switch ends a cut scene; the change to the next state has to be made
        // from outside it.
        case State::eCutScene:
            return true;
    }
    return false;
}

// Takes the next state off the front of the list: from eMoveToFight, eAttack, eMoveBack the first
// becomes current and two remain. An empty list returns false and leaves m_NowState as it was. The
// skill UI is hidden at each change, so a state that shows it must do so after this call.
bool IBattleAttackCommand::EnterState() {
    if (m_StateFlow.empty()) {
        UDebug::LogWarningFormat("State Empty:{0}", static_cast<int>(m_NowState));
        return false;
    }
    if (IBattleViewer* viewer = Viewer())
        if (IBattleUI* ui = viewer->BattleUI()) ui->SkillUIHide();
    m_NowState = m_StateFlow.front();
    m_StateFlow.erase(m_StateFlow.begin());
    return true;
}

// ---- shared state entries ----

void IBattleAttackCommand::EnterMoveToFight() {
    IBattleActor* actor = AttackerActor();
    if (IBattleViewer* viewer = Viewer()) {
        // Both teams are made kinematic so that physics does not push bodies about while the
        // attacker walks through them. SetTargetsDynamic undoes this for the targets when the blow
        // begins.
        viewer->SetForceKinematic(eBBTT_HomeTeam);
        viewer->SetForceKinematic(eBBTT_AwayTeam);
    }
    engine::Transform* dummy = nullptr;
    IBattleActor* first = m_AttackTarget.empty() ? nullptr : ActorOf(m_AttackTarget.front());
    const SpellQueryRow* row = m_Spell != nullptr ? m_Spell->SPellQueryData() : nullptr;
    if (row != nullptr) {
        // The row chooses the goal: 2 or more is the centre of the field, 1 is the first target's
        // attack dummy. With 0, or with 1 and no actor for the first target, the dummy stays null
        // and MoveToDummy is called with null.
        if (row->m_IsForward >= 2) dummy = m_AttackInitData.m_DataBase->CenterDummy();
        else if (row->m_IsForward == 1 && first != nullptr) dummy = first->AttackDummy();
        else if (first == nullptr) UDebug::LogFormat("attack Can't Find:{0}", m_UID);
        else UDebug::Log("NO Attack Target");
    } else if (m_AttackTarget.empty()) {
        UDebug::Log("NO Attack Target");
    } else if (first == nullptr) {
        // A normal attack has no other place to walk to, so a target without an actor stops the
        // process, and the return keeps the attacker from starting a walk.
        Process()->CrashProcess(engine::Format("[IBattleAttackCommand], GetAttackerMoveDummy: Can't find target({0})",
                                               m_AttackTarget.front()->UId));
        return;
    } else {
        dummy = first->AttackDummy();
    }
    actor->MoveToDummy(dummy);
    actor->SwitchAnState(IActorAnimState::Move);
}

void IBattleAttackCommand::SetTargetsDynamic() {
    for (BattleAttrData* target : m_AttackTarget)
        if (IBattleActor* actor = ActorOf(target)) actor->SetForceDyna();
}

void IBattleAttackCommand::EnterNormalAttack() {
    IBattleActor* actor = AttackerActor();
    SetTargetsDynamic();  // so that the hits can push them
    // A critical hit among the results: the clip's slow motion plays, and
    // the camera zooms in on the attacker.
    actor->SetSlowMotion(m_SlowMotionReay);
    // The state is set by hand as well as switched, because eAttack ends on Idle: an Idle left
    // over from the walk must not be taken for the end of the clip.
    actor->SetNowState(IActorAnimState::Attack1);
    actor->SwitchAnState(IActorAnimState::Attack1);
    if (m_SlowMotionReay) {
        SZoomINData zoom;
        zoom.m_ZoomInFov = CameraManager::GetZoomInFov(static_cast<int>(m_Attack->TeamType));
        zoom.m_target = actor->ActorComponent()->transform();
        EventNote::Invoke(EventKeys::EVENT_ZOOM_IN, zoom);
    }
}

void IBattleAttackCommand::EnterStandAttack() {
    IBattleActor* actor = AttackerActor();
    SetTargetsDynamic();
    actor->SetNowState(IActorAnimState::Attack1);
    actor->SwitchAnState(IActorAnimState::Attack1);
    // Both the timer and the fly dummy start afresh: the ratio in eStandAttack counts from 0, and
    // the dummy sets out from the attacker's own position.
    m_NowCamMoveTimer = 0.0f;
    if (engine::Transform* fly = Viewer()->FlyDummy()) fly->SetPosition(actor->ActorComponent()->transform()->position());
}

// Restarts the camera time but keeps the place: the dummy returns to the position last saved in
// eStandAttack, so the next camera move continues from there and not from the attacker.
void IBattleAttackCommand::ProcessShooting() {
    m_NowCamMoveTimer = 0.0f;
    if (engine::Transform* fly = Viewer()->FlyDummy()) fly->SetPosition(m_NowFlyPos);
}

void IBattleAttackCommand::EnterMoveBack() {
    IBattleActor* actor = AttackerActor();
    actor->MoveToStandPos();
    actor->SwitchAnState(IActorAnimState::Move);
    // Raised whether or not EnterNormalAttack zoomed in, so a zoom made for a critical hit does
    // not outlast the blow.
    EventNote::Invoke(EventKeys::EVENT_ZOOM_OUT);
}

// Advances the walks of the attacker and the living targets back to their stand points and returns
// true once nobody moves. It is meant to be called each frame: a target joins
// m_MoveToStandLineActorList when its walk starts, so the start is given once and later frames
// only update it.
bool IBattleAttackCommand::MoveBack(float deltaTime) {
    bool moving = false;
    if (IBattleActor* actor = AttackerActor()) {
        if (actor->UpdateMove(deltaTime)) moving = true;
        else if (actor->NowState() == IActorAnimState::Move) actor->SwitchAnState(IActorAnimState::Idle);
    }
    for (BattleAttrData* target : m_AttackTarget) {
        if (target == nullptr) continue;
        auto listed = std::find(m_MoveToStandLineActorList.begin(), m_MoveToStandLineActorList.end(), target);
        // A target that has died is taken off the list, so its body is no longer walked or
        // switched to idle.
        if (target->GetHp() < 1) {
            if (listed != m_MoveToStandLineActorList.end()) m_MoveToStandLineActorList.erase(listed);
            continue;
        }
        IBattleActor* actor = ActorOf(target);
        if (actor == nullptr) continue;
        // A body still sliding from a push holds the walks back until it
        // rests; a resting one is made kinematic before it walks.
        if (!actor->IsRigidBodyStop()) return false;
        actor->SetForceKinematic();
        // An attacker that is among its own targets was already advanced above. Listing it too
        // would update its move twice in one frame, so it would walk at double speed.
        if (listed != m_MoveToStandLineActorList.end() || target == m_Attack) continue;
        if (actor->MoveToStandPos()) {
            actor->SwitchAnState(IActorAnimState::Move);
            m_MoveToStandLineActorList.push_back(target);
        }
    }
    // This second loop also covers targets listed just above, so a walk begins to move in the
    // frame that starts it. A target whose MoveToStandPos returned false is not listed and does
    // not hold up the end.
    for (BattleAttrData* listed : m_MoveToStandLineActorList) {
        IBattleActor* actor = ActorOf(listed);
        if (actor == nullptr) continue;
        if (actor->UpdateMove(deltaTime)) moving = true;
        else if (AttackerActor() != nullptr && actor->NowState() == IActorAnimState::Move)
            actor->SwitchAnState(IActorAnimState::Idle);
    }
    return !moving;
}

// Only living targets count, so a dead one cannot keep eIdleToNextAction waiting.
bool IBattleAttackCommand::HealProcess() {
    for (BattleAttrData* target : m_AttackTarget) {
        if (target == nullptr || target->GetHp() <= 0) continue;
        IBattleActor* actor = ActorOf(target);
        if (actor != nullptr && actor->NowState() == IActorAnimState::Society01) return true;
    }
    return false;
}

// Settles the turn's damage, decides deaths and fires the triggers that follow an attack.
// FinishWithoutView and PreComputer call it whatever was done before, so the flag makes a second
// call harmless; without it the damage would be settled twice.
void IBattleAttackCommand::EnterDeadCheck() {
    if (m_DeadChecked) return;
    m_DeadChecked = true;
    BattleInstControler& controller = Process()->GetBattleInstControler();
    m_Attack->DoComputerTurnDamge();
    if (m_Attack->GetHp() < 1) BuffProcessStrategy::DieCheck(m_Attack);
    if (IBattleActor* actor = AttackerActor())
        actor->SwitchAnState(m_Attack->GetHp() < 1 ? IActorAnimState::Dead : IActorAnimState::Idle);
    for (BattleAttrData* target : m_AttackTarget) {
        if (target == nullptr) continue;
        // This trigger comes before the target's damage is settled, so its handlers get the turn's
        // total while it is still pending. It stands before the attacker is skipped, so an
        // attacker hit by its own spell triggers it too.
        if (target->AttackDamgeType == eADT_SpellAttack) {
            BattleInstResultData hit{};
            hit.FinalDamge = target->NowTurnTotalDamge();
            hit.AttackTarget = target;
            controller.TriggerBattleInst(target->UId, eBIT_T40_NormalSpellHit, hit);
        }
        // The attacker's damage was settled before the loop and must not be settled again. It is
        // also cleared at the very end, not here.
        if (target == m_Attack) continue;
        target->DoComputerTurnDamge();
        // Once the battle has ended by total damage, the rest is dropped: later targets are not
        // settled and the after-attack trigger does not fire.
        if (TurnBattleManager* manager = Manager(); manager != nullptr && manager->TotalDamgeEndModeDone) return;
        if (target->GetHp() < 1) BuffProcessStrategy::DieCheck(target);
        if (IBattleActor* actor = ActorOf(target))
            actor->SwitchAnState(target->GetHp() < 1 ? IActorAnimState::Dead : IActorAnimState::Idle);
        target->ClearDamge();
    }
    SpareList<IBattleAttrData*> targets;
    targets->assign(m_AttackTarget.begin(), m_AttackTarget.end());
    BattleInstResultData after{};
    after.SpellTargetList = targets.get();
    // The kind is read from the attacker's AttackDamgeType and not from m_Spell; whatever is
    // neither a spell nor a unique skill attack counts as a normal attack.
    const EBattleInstTrigger trigger = m_Attack->AttackDamgeType == eADT_SpellAttack ? eBIT_T42_NormalSpellAfter
                                       : m_Attack->AttackDamgeType == eADT_UniqueSkillAttack
                                           ? eBIT_T43_UniqueSpellAfter
                                           : eBIT_T41_NormalAttackAfter;
    controller.TriggerBattleInst(m_Attack->UId, trigger, after);
    m_Attack->ClearDamge();
}

// ---- hits ----

void IBattleAttackCommand::Hit(std::shared_ptr<AttackDamgeData> damge) {
    if (!damge || !m_HasData || m_Finished || Viewer() == nullptr) return;
    IBattleActor* actor = AttackerActor();
    if (actor == nullptr) {
        UDebug::LogFormat("Hit Trigger Whne No Actor:{0}", m_UID);
        return;
    }
    // The hit event reaches every listener, whichever actor raised it. Without this check another
    // actor's clip would apply this attack's damage.
    if (damge->m_Actor.get() != actor->ActorComponent()) {
        UDebug::LogFormat("Actor: Trigger Hit Event When {0} Attacking", m_UID);
        return;
    }
    if (m_NowState == State::eStandAttack) EventNote::Invoke(EventKeys::EVENT_ZOOM_OUT, 1.0f);
    HitProcess(*damge);
}

void IBattleAttackCommand::HitProcess(const AttackDamgeData& damge) {
    HitEffectProcess(m_Attack->BioData ? std::string_view(m_Attack->BioData->HitEffect) : std::string_view(), "L04");
    ActorHitProcess(damge);
}

void IBattleAttackCommand::ActorHitProcess(const AttackDamgeData& damge) {
    // The camera shakes only when the hit was processed, and HasCirt is read after that call: a
    // critical result sends 0, any other 1.
    if (TurnBattleComputer::DoHitProcess(m_DamgeResult, &damge, m_Attack, m_AttackTarget, m_Spell))
        EventNote::Invoke(EventKeys::EVENT_CAMERA_SHAKE, m_DamgeResult.HasCirt ? 0 : 1);
}

// The return value tells whether names were given, not whether an effect was shown: targets
// without an actor or without that dummy are passed over and the result is still true.
bool IBattleAttackCommand::HitEffectProcess(std::string_view effectName, std::string_view dummyName) {
    if (effectName.empty() || dummyName.empty()) return false;
    IBattleViewer* viewer = Viewer();
    for (BattleAttrData* target : m_AttackTarget) {
        IBattleActor* actor = ActorOf(target);
        engine::Transform* dummy = actor != nullptr ? actor->GetDummyByName(dummyName) : nullptr;
        if (dummy == nullptr) continue;
        // The viewer needs no check of its own, because ActorOf yields null without one and the
        // loop has then already moved on.
        viewer->PlayEffectSound(viewer->AddEffectOnDummy(effectName, dummy, 2.0f, false, false, true));
    }
    return true;
}

bool IBattleAttackCommand::Shoot2EffectProcess(std::string_view effectName) {
    if (effectName.empty() || m_Shoot2IsShooted) return false;
    // Set before the dummy is looked up, so the effect is tried once per attack: further hits
    // return false even if no dummy was found. It plays once for the target team, not once per
    // target.
    m_Shoot2IsShooted = true;
    if (engine::Transform* dummy = m_AttackInitData.m_DataBase->GetShoot2Dummy(GetAttackTargetTeam())) {
        IBattleViewer* viewer = Viewer();
        viewer->PlayEffectSound(viewer->AddEffect(effectName, dummy->position(), dummy->rotation(), 2.0f, false));
    }
    return true;
}

void IBattleAttackCommand::FaceTo(IBattleActor* actor, const engine::Vector3& point) {
    engine::Transform* at = actor->ActorComponent()->transform();
    engine::Vector3 look = point - at->position();
    // The height is dropped so that the actor turns without tilting: from the origin toward (3, 2,
    // 4) it looks along (3, 0, 4). A point straight above or below leaves no direction, and the
    // rotation stays as it is.
    look.y = 0.0f;
    if (look.SqrMagnitude() > 0.0f) at->SetRotation(engine::Quaternion::LookRotation(look));
}

void IBattleAttackCommand::SetActorLayer(IBattleActor* actor, std::string_view layerName) {
    // A negative layer means that the name is not known; the object then keeps its layer.
    const int layer = engine::Layers::NameToLayer(layerName);
    if (actor != nullptr && layer >= 0) Util::SetLayerRecursively(actor->ActorComponent()->gameObject(), layer);
}

void IBattleAttackCommand::SF(engine::Ref<engine::Transform> dummy) {
    if (!dummy || !m_HasData || m_Finished || Viewer() == nullptr) return;
    IBattleActor* actor = AttackerActor();
    if (actor == nullptr) {
        UDebug::LogFormat("Can't Get Actor:{0}", m_UID);
        return;
    }
    IBattleViewer* viewer = Viewer();
    auto fly = [&](std::string_view name, const engine::Vector3& start, const engine::Vector3& end, float travel) {
        const engine::Vector3 look = end - start;
        const engine::Quaternion rotation =
            look.SqrMagnitude() > 0.0f ? engine::Quaternion::LookRotation(look) : engine::Quaternion::identity();
        viewer->PlayEffectSound(viewer->AddFlyEffect(name, start, end, travel, rotation));
        // The attacker turns with each flight, so after a spell with several targets it faces the
        // last one that had a hit dummy.
        FaceTo(actor, end);
    };
    if (m_Spell != nullptr) {
        const SpellQueryRow* row = m_Spell->SPellQueryData();
        if (row != nullptr && !row->m_FlyEffect.empty()) {
            float speed = 0.0f;
            // A speed that cannot be parsed counts as 0, which makes the travel value below 0 as
            // well.
            if (!engine::TryParseFloat(row->m_FlySpeed, speed)) speed = 0.0f;
            engine::Transform* from = actor->GetDummyByName(row->m_FlyLoc);
            const engine::Vector3 start = from != nullptr ? from->position() : actor->ActorComponent()->transform()->position();
            for (BattleAttrData* target : m_AttackTarget) {
                IBattleActor* targetActor = ActorOf(target);
                engine::Transform* to = targetActor != nullptr ? targetActor->GetDummyByName(row->m_HitPos) : nullptr;
                if (to == nullptr) continue;
                const engine::Vector3 end = to->position();
                // The travel value grows with both factors: a speed of 5 over a distance of 10
                // gives 5 * 0.01 * 10 = 0.5. A larger m_FlySpeed therefore means a larger value,
                // not a shorter flight.
                fly(row->m_FlyEffect, start, end, speed * 0.01f * engine::Vector3::Distance(start, end));
            }
        }
    } else if (m_Attack->BioData && !m_Attack->BioData->FlyEffectName.empty()) {
        // A normal attack sends one flight, at the first target, from the dummy that came with the
        // event. The spell branch ignores that dummy's position and starts from the row's
        // m_FlyLoc.
        IBattleActor* first = m_AttackTarget.empty() ? nullptr : ActorOf(m_AttackTarget.front());
        engine::Transform* l04 = first != nullptr ? first->GetDummyByName("L04") : nullptr;
        if (l04 == nullptr) UDebug::Log("Model: No L04");
        else fly(m_Attack->BioData->FlyEffectName, dummy->position(), l04->position(), m_TotalFlyTimer);
    }
    if (m_NowState == State::eStandAttack) EventNote::Invoke(EventKeys::EVENT_ZOOM_OUT, 1.0f);
}

void IBattleAttackCommand::SS() {
    // Written where the captured log keeps it (the battle's debug log writes nothing).
    if (m_Attack == nullptr) {
        engine::Log::Warning("SS Attacker NULL");
        return;
    }
    if (!m_HasData || m_Finished || Viewer() == nullptr) return;
    IBattleActor* actor = AttackerActor();
    if (actor == nullptr || !actor->HasModel()) {
        UDebug::LogFormat("View Can't Get{0}", m_UID);
        return;
    }
    const SpellQueryRow* row = m_Spell != nullptr ? m_Spell->SPellQueryData() : nullptr;
    if (row == nullptr || row->m_ShootEffect1.empty()) return;
    engine::Transform* at = actor->ActorComponent()->transform();
    // Without an L11 dummy the effect starts at the actor's own position; the rotation is the
    // actor's in both cases.
    engine::Transform* l11 = actor->GetDummyByName("L11");
    IBattleViewer* viewer = Viewer();
    viewer->PlayEffectSound(
        viewer->AddEffect(row->m_ShootEffect1, l11 != nullptr ? l11->position() : at->position(), at->rotation(), 5.0f, false));
}

// The icon comes from this command's spell; the actor passed in serves only to name the source in
// the warning.
void IBattleAttackCommand::SUS(engine::Ref<IActor> actor) {
    if (!m_HasData || m_Finished || Viewer() == nullptr) return;
    const SpellQueryRow* row = m_Spell != nullptr ? m_Spell->SPellQueryData() : nullptr;
    if (row != nullptr && !row->m_SpellUIIcon.empty()) {
        Viewer()->AddUIEffect(row->m_SpellUIIcon, 2.0f);
        return;
    }
    // Written where the captured log keeps it (the battle's debug log writes nothing).
    engine::Log::Warning(std::string(actor ? actor->name() : std::string_view()) + " Spell " +
                         std::to_string(row != nullptr ? row->m_ID : 0) + " UI Effect Name Is Empty");
}

void IBattleAttackCommand::SUE(engine::Ref<IActor>) {
    if (!m_HasData || m_Finished) return;
    if (IBattleViewer* viewer = Viewer()) viewer->RemoveNowUIEffect();
}

// Works on the actor that the event names, not on the attacker, and does not ask m_Finished: a
// death clip may end after the attack was handed on, and its actor still has to be recycled. A
// component that is no battle actor casts to null and is ignored.
void IBattleAttackCommand::DeadEnd(engine::Ref<engine::Component> actor) {
    auto* battleActor = dynamic_cast<IBattleActor*>(actor.get());
    if (battleActor == nullptr || battleActor->AttrData() == nullptr || Manager() == nullptr) return;
    Manager()->ActorRecyle(battleActor->AttrData()->UId);
}

void IBattleAttackCommand::FinishWithoutView() {
    // Below 100, part of the result is still open, so the total is set to 100 and applied by
    // value. At 100 the hits have already applied it, and doing so again would count the damage
    // twice.
    if (m_DamgeResult.m_NowTotalDamge < 100) {
        m_DamgeResult.m_NowTotalDamge = 100;
        TurnBattleComputer::DoHitProcessValue(m_DamgeResult, m_Attack, m_AttackTarget, m_Spell);
    }
    EnterDeadCheck();
    HandOn();
}

void IBattleAttackCommand::GuardTimeOut(BattleCommandProcess&) {
    engine::Log::Error("[IBattleAttackCommand], GuardTimeOut: the attack of " + std::to_string(m_UID) +
                       " is ended with its results applied");
    FinishWithoutView();
}

// ---- exit ----

void IBattleAttackCommand::SwitchCommandActorToIdle() {
    // A dead attacker keeps its death pose.
    if (IBattleActor* actor = AttackerActor())
        if (actor->NowState() != IActorAnimState::Idle && actor->NowState() != IActorAnimState::Dead)
            actor->SwitchAnState(IActorAnimState::Idle);
    for (BattleAttrData* target : m_AttackTarget)
        if (IBattleActor* actor = ActorOf(target))
            if (actor->NowState() != IActorAnimState::Idle) actor->SwitchAnState(IActorAnimState::Idle);
}

void IBattleAttackCommand::RemoveActionBarEffect() {
    if (IBattleViewer* viewer = Viewer())
        if (IBattleUI* ui = viewer->BattleUI())
            if (IBattleActionBar* bar = ui->ActionBar()) bar->SkillEnd(m_Attack);
}

void IBattleAttackCommand::TriggerEndAction() {
    // An attacker with no HP left triggers no end action, which also covers one that died during
    // its own attack.
    if (m_Attack == nullptr || m_Attack->GetHp() < 1 || Process() == nullptr) return;
    BattleInstResultData record{};
    Process()->GetBattleInstControler().TriggerBattleInst(m_Attack->UId, eBIT_T48_EndAction, record);
}

BattleCommandResultData IBattleAttackCommand::Exit() {
    // Runs before the data check so that no handler of this command stays registered, even when
    // Enter was refused.
    ExitEventNoteUnRegister();
    if (!m_HasData) return m_AttackResultData;
    switch (m_ExitAttackCommandType) {
        case eEACT_Dead:
            TriggerEndAction();
            break;
        case eEACT_BuffLock:
            if (m_Attack != nullptr) {
                // A locked attacker still uses up its turn: a monster's spell controller moves on,
                // the turn is ended and the action value goes back to 0, although no attack took
                // place.
                if (MonsterBattleSpellControler* monster = m_Attack->MonsterBattleControler()) monster->NextTurn();
                m_Attack->EndTurn();
                m_Attack->NowActionValue = 0.0f;
            }
            TriggerEndAction();
            break;
        case eEACT_Normal:
            // The handlers are already removed, so an effect end event can no longer clear the UI
            // effect; it is taken away here.
            if (IBattleViewer* viewer = Viewer()) viewer->RemoveNowUIEffect();
            ExitTemplateMethod();
            TriggerEndAction();
            break;
        default:
            UDebug::Log("Exit Mode Faild");
            return {};
    }
    // Written last, after the end action has had its effect.
    m_AttackResultData.ExitWrite();
    return m_AttackResultData;
}

// ---- pre-computation and replay ----

bool IBattleAttackCommand::PreComputer() {
    if (!m_HasData || m_Finished) return true;
    m_DamgeResult.m_NowTotalDamge = 100;
    TurnBattleComputer::DoHitProcessValue(m_DamgeResult, m_Attack, m_AttackTarget, m_Spell);
    EnterDeadCheck();
    HandOn();
    return true;
}

BattleCommandInitData IBattleAttackCommand::FillResult(TurnBattleManager* manager, BattleCommandProcess* process,
                                                       const BattleCommandResultData& resultData) {
    // Turns a recorded result back into init data for a replay. As a side effect it fills
    // m_AttackTarget, which Enter then uses as it stands, so this has to run before Enter on the
    // same command.
    TurnBattleDataBase* database = manager != nullptr ? manager->DataBase() : nullptr;
    if (database == nullptr || process == nullptr) return {};
    const BattleAttackResultData* recorded = std::get_if<BattleAttackResultData>(&resultData);
    if (recorded == nullptr) {
        UDebug::Log("Trans To BattleAttackResult Faild");
        return {};
    }
    BattleAttrData* attacker = database->GetBattleActor(recorded->m_AttackerUID);
    if (attacker == nullptr) {
        UDebug::LogFormat("Not Found Attack:{0}", recorded->m_AttackerUID);
        return {};
    }
    m_AttackTarget.clear();
    for (int uid : recorded->m_TargetUIDList) {
        // An unknown UID is logged and left out; the others keep their recorded order, which
        // matters because the first target decides where the attacker walks.
        if (BattleAttrData* target = database->GetBattleActor(uid)) m_AttackTarget.push_back(target);
        else UDebug::LogFormat("Not Found Attr:{0}", uid);
    }
    BattleSpell* spell = nullptr;
    // Both IDs must be above 0 for a spell; otherwise the spell stays null, which Enter treats as
    // a normal attack. The owner is looked up by its own UID, since it need not be the attacker.
    if (recorded->m_SpellUID > 0 && recorded->m_SpellOwnerUID > 0) {
        BattleAttrData* owner = database->GetBattleBioAttr(recorded->m_SpellOwnerUID);
        if (owner == nullptr) {
            process->CrashProcess(engine::Format(
                "[IBattleAttackCommand], FillResult: BattleAttrData with UID({0}) not found!!", recorded->m_SpellOwnerUID));
            return {};
        }
        const SpellQueryTable* spells = QueryDB::Spell();
        const SpellQueryRow* row = spells != nullptr ? spells->GetDataByID(recorded->m_SpellUID) : nullptr;
        if (owner->BattleBioType == eBBT_Hero) {
            spell = owner->GetUseBattleSpell(row);
            if (spell != nullptr) {
                // A recorded class of -1 means that none was stored, and the spell keeps its own.
                if (static_cast<int>(recorded->m_SpellClass) != -1) spell->SetSpellClass(recorded->m_SpellClass);
                spell->SetWaitUse(true);
            }
        } else {
            spell = owner->GetMonsterSpell(row);
        }
        // A recorded spell that cannot be found stops the process, because passing null on would
        // replay it as a normal attack.
        if (spell == nullptr) {
            process->CrashProcess(engine::Format("[IBattleAttackCommand], FillResult: Failed to get spell with SpellID({0})",
                                                 recorded->m_SpellUID));
            return {};
        }
    }
    return BattleAttackInitData(manager, process, attacker, spell);
}

}  // namespace TzTurnBattle
