/*
 * Runs one decision step at a time, from Execute on a live frame or from PreComputer with a fixed
 * step. Both let pending deaths finish and test for a winner before ProcessAttrAction chooses
 * anything. A choice is queued on m_Process and started with EnterNextCommand; helpers that
 * already started it report so, which keeps the callers from advancing the queue twice. Enter must
 * have accepted its data first, since the helpers use m_IdleData unchecked. The step count
 * gathered while precomputing leaves through Exit and comes back through FillResult to pace a
 * replay.
 */
#include "battle/engine/BattleIdleCommand.h"

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/BattleParams.h"
#include "battle/engine/IBattleActor.h"
#include "battle/engine/IBattleSettings.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/TrunBattleCharacter.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "core/UDebug.h"
#include "data/player/BioHeroData.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Log.h"
#include "presentation/actors/IActorAnimState.h"

namespace TzTurnBattle {

namespace {

// Gives the first spell of the class, or null; the pointer is borrowed from the combatant's list
// and must not outlive it.
BattleSpell* SpellOfClass(BattleAttrData* attr, ESpellClass spellClass) {
    for (const std::shared_ptr<BattleSpell>& spell : attr->BattleSpellList)
        if (spell->SpellClass() == spellClass) return spell.get();
    return nullptr;
}

// A spell without a table row counts as no heal, so the hurt-ally condition is not applied to it.
bool IsHeal(const BattleSpell* spell) {
    return spell->SPellQueryData() != nullptr &&
           spell->SPellQueryData()->m_SpellDetailType == ESpellDetailType::eSDT_Heal;
}

}  // namespace

// The early return makes repeated calls harmless: Execute can ask on later frames and Exit can
// unsubscribe without knowing whether a view ever came.
void BattleIdleCommand::Subscribe(bool subscribe) {
    if (subscribe == m_Subscribed) return;
    m_Subscribed = subscribe;
    const EventNote::Message<engine::Ref<engine::Component>> handler(this, &BattleIdleCommand::DeadEnd);
    if (subscribe) EventNote::Add(EventKeys::EVENT_BATTLE_DEAD, handler);
    else EventNote::Remove(EventKeys::EVENT_BATTLE_DEAD, handler);
}

void BattleIdleCommand::Enter(const BattleCommandInitData& initData) {
    // m_TotalUpdateCount is not reset here: FillResult sets it before the init data it returns can
    // reach Enter, and clearing it would lose the length of the replay's wait.
    m_NowUpdateCount = 0;
    m_HasAttackAction = false;
    const BattleIdleInitData* data = std::get_if<BattleIdleInitData>(&initData);
    if (data == nullptr || !data->m_DataBase || !data->m_Manger || data->m_Process == nullptr) {
        UDebug::LogError("Init Idle Command Faild");
        m_HasData = false;
        return;
    }
    m_IdleData = *data;
    m_HasData = true;
    // Only a view's actors raise a death end: a battle without one listens
    // for none (Execute listens once a view has come).
    if (m_IdleData.m_Manger->Viewer() != nullptr) Subscribe(true);
    TurnBattleDataBase& database = *m_IdleData.m_DataBase;
    m_BattleAttrDataList.clear();
    m_BattleAttrDataList.reserve(database.HomeTeam().TeamActor().size() + database.AwayTeam().TeamActor().size());
    // Home goes in before away, and this order decides both who is asked first for automatic
    // skills and who wins a tie in GetCanActionHighAttr.
    for (BattleAttrData* attr : database.HomeTeam().TeamActor()) m_BattleAttrDataList.push_back(attr);
    for (BattleAttrData* attr : database.AwayTeam().TeamActor()) m_BattleAttrDataList.push_back(attr);
    m_IdleTimer = 0.0f;
    m_DeadShowTimer = 0.0f;
    IDLE_MIN_TIMER = m_IdleData.m_Process->IdleMinTimer();
    if (IBattleViewer* viewer = m_IdleData.m_Manger->Viewer()) {
        for (BattleAttrData* attr : m_BattleAttrDataList) {
            IBattleActor* actor = viewer->GetActor(attr->UId);
            // A combatant may have no actor in the view; it still stays in the list and takes part
            // in the decisions.
            if (actor == nullptr) continue;
            actor->ResumeToSourceRot();
            actor->SetNowState(IActorAnimState::Idle);
            actor->SwitchAnState(IActorAnimState::Idle);
        }
    }
}

void BattleIdleCommand::Execute(float deltaTime) {
    if (!m_HasData) return;
    if (!m_Subscribed && m_IdleData.m_Manger->Viewer() != nullptr) Subscribe(true);
    // A pending death holds back everything below, including the idle timer, so no wave ends and
    // nobody acts while it lasts.
    if (HasDeadingActor()) {
        WaitForDeath(deltaTime);
        return;
    }
    m_DeadShowTimer = 0.0f;
    // Tested ahead of the idle minimum, so a decided wave ends without that delay.
    const EBattleTeamType winner = WinnerCheck(true);
    if (winner != eBBTT_None) {
        GameFinalProcess(winner);
        return;
    }
    // The timer is not reset after passing, so the minimum delays only the start. With 0.1 and
    // frames of 0.04 the sums are 0.04, 0.08 and 0.12, and the third frame goes on.
    m_IdleTimer += deltaTime;
    if (m_IdleTimer < IDLE_MIN_TIMER) return;
    BattleCommandProcess* process = m_IdleData.m_Process;
    if (process->ProcessMode() == eBPM_Replay) {
        // A recorded count of 3 holds the replay for three frames past the idle minimum and lets
        // the fourth advance; a count of 0 advances at once.
        if (++m_NowUpdateCount <= m_TotalUpdateCount) return;
        // Nothing recorded is left and no side has won: the record ended
        // before its result, and the replay would wait here for ever.
        if (process->WaitingCount() == 0) {
            engine::Log::Error("[BattleIdleCommand], Execute: the battle record ends without its result; "
                               "the replay ends on the crash path");
            process->CrashProcess("[BattleIdleCommand], Execute: the battle record ends without its result");
            return;
        }
        process->EnterNextCommand();
        return;
    }
    // ProcessAttrAction can return true after GameFinalProcess has already advanced the queue; the
    // identity test stops a second advance from skipping the command just entered.
    if (ProcessAttrAction(deltaTime) && process->GetNowBattleCommand() == this) process->EnterNextCommand();
}

// Returns true only on the call where the guard time is exceeded; exactly 10.0 still waits. The
// timer restarts then, so a death that remains pending gets another full wait before the next
// attempt.
bool BattleIdleCommand::WaitForDeath(float deltaTime) {
    m_DeadShowTimer += deltaTime;
    if (m_DeadShowTimer <= kDeadShowGuardTime) return false;
    m_DeadShowTimer = 0.0f;
    engine::Log::Error("[BattleIdleCommand], Execute: a death was shown for more than 10 s; the fallen leave the field");
    TurnBattleManager* manager = m_IdleData.m_Manger.get();
    IBattleViewer* viewer = manager != nullptr ? manager->Viewer() : nullptr;
    if (viewer == nullptr) return true;
    for (BattleAttrData* attr : m_BattleAttrDataList)
        if (attr->GetHp() <= 0 && viewer->GetActor(attr->UId) != nullptr) manager->ActorRecyle(attr->UId);
    return true;
}

// The order sets the priority: ability, skill use, turn limit, then a normal turn. False means a
// helper has already entered the next command, so the caller must not do so again.
bool BattleIdleCommand::ProcessAttrAction(float deltaTime) {
    // An attacker is already queued, so further steps must not raise action values or pick a
    // second one.
    if (m_HasAttackAction) return true;
    if (UseChAbility()) return false;
    // Automatic requests are made before HeroUseSpell looks for a use to carry out.
    AutoUseSpell();
    if (HeroUseSpell()) return false;
    BattleCommandProcess* process = m_IdleData.m_Process;
    TurnBattleManager* manager = m_IdleData.m_Manger.get();
    const EBattleEndType endType = manager->BattleEndType();
    if (endType == eBET_PVP || endType == eBET_GuildCystResult || endType == eBET_GuildFight) {
        const int limit = IntParam(endType == eBET_PVP ? e435_PVPBattleNormalAttackLimit
                                                       : e436_GuildBattleNormalAttackLimit);
        // With a limit of 30, the wave ends at the first decision where m_TotalTurn is 30, before
        // anyone gains more action value.
        if (process->m_TotalTurn >= limit) {
            GameFinalProcess(WinnerCheck(false));
            return true;
        }
    }
    for (BattleAttrData* attr : m_BattleAttrDataList)
        if (attr->GetHp() > 0 && !process->HasAttacker(attr)) attr->UpdateAction(deltaTime);
    if (!m_HasAttackAction) {
        if (BattleAttrData* actor = GetCanActionHighAttr()) {
            UDebug::LogFormat("Now Action:{0}", actor->UId);
            const bool hero = actor->HeroBio() != nullptr;
            // A monster tries its skill first and falls through to the normal attack when that is
            // refused; a hero's skills come only through HeroUseSpell.
            if (!hero && MonsterProcessSkill(actor)) return false;
            process->AddAttackCommand(actor, nullptr, false);
            m_HasAttackAction = true;
        }
    }
    // Counts only steps that get this far; those that ended early in an ability, a skill or the
    // turn limit are left out of the recorded wait.
    if (process->ProcessMode() == eBPM_PreComputer) ++m_TotalUpdateCount;
    return true;
}

bool BattleIdleCommand::UseChAbility() {
    TrunBattleCharacter* leader = m_IdleData.m_DataBase->BattleCharacter();
    if (leader == nullptr || leader->NowUseAbility() == nullptr) return false;
    m_IdleData.m_Process->InsertChAbilityCommand();
    m_IdleData.m_Process->EnterNextCommand();
    return true;
}

// The player's own heroes get only the normal skill, and only in auto battle. Other heroes try
// awake, then unique, then normal, with at most one request each per pass. Combatants without a
// hero record are skipped.
void BattleIdleCommand::AutoUseSpell() {
    const bool autoBattle = Service<IBattleSettings>::Get().AutoBattle();
    TurnBattleManager* manager = m_IdleData.m_Manger.get();
    TurnBattleDataBase& database = *m_IdleData.m_DataBase;
    for (BattleAttrData* attr : m_BattleAttrDataList) {
        BioHeroData* hero = attr->HeroBio();
        if (hero == nullptr) continue;
        const bool own = hero->IsPlayerHero();
        if (own && !autoBattle) continue;
        if (!own && (AutoUseAwakeSpell(attr, hero) || AutoUseUniqueSpell(attr, hero))) continue;
        BattleSpell* skill = SpellOfClass(attr, eSC_NormalSkill1);
        // The exist test keeps a hero from requesting the same skill again while an earlier
        // request is outstanding.
        if (skill == nullptr || manager->HeroUseSpellExist(attr->UId, eSC_NormalSkill1) || skill->LockUseByEP() ||
            skill->NowCountDownTurn() > 0)
            continue;
        // A heal is held back until someone on the caster's team is hurt.
        if (IsHeal(skill) && !database.HasHurtAttr(attr->TeamType)) continue;
        manager->UseSkill(attr, eSC_NormalSkill1);
    }
}

bool BattleIdleCommand::AutoUseAwakeSpell(BattleAttrData* attr, BioHeroData* hero) {
    if (hero->IsPlayerHero() || attr->GetHp() < 1) return false;
    BattleSpell* spell = attr->GetBattleSpellByClass(eSC_AwakeSkill);
    TurnBattleManager* manager = m_IdleData.m_Manger.get();
    if (spell == nullptr || manager->HeroUseSpellExist(attr->UId, eSC_AwakeSkill) || !attr->CheckAngryTimes() ||
        !attr->CheckAngry())
        return false;
    if (IsHeal(spell) && !m_IdleData.m_DataBase->HasHurtAttr(attr->TeamType)) return false;
    manager->UseSkill(attr, eSC_AwakeSkill);
    return true;
}

// Only the hero whose turn it is in the team's rotation may request a unique skill. A countdown of
// 1 still blocks it, 0 allows it.
bool BattleIdleCommand::AutoUseUniqueSpell(BattleAttrData* attr, BioHeroData* hero) {
    if (hero->IsPlayerHero() || attr->GetHp() < 1) return false;
    TurnBattleTeam& team = m_IdleData.m_DataBase->AttrTeam(attr);
    if (team.GetNowCanUseSpellHero() != attr) return false;
    BattleSpell* spell = attr->GetBattleSpellByClass(eSC_UniqueSkill);
    TurnBattleManager* manager = m_IdleData.m_Manger.get();
    if (spell == nullptr || manager->HeroUseSpellExist(attr->UId, eSC_UniqueSkill) || spell->LockUseByEP() ||
        spell->NowCountDownTurn() >= 1)
        return false;
    if (IsHeal(spell) && !m_IdleData.m_DataBase->HasHurtAttr(attr->TeamType)) return false;
    // The rotation moves on only after every check has passed, so a hero that cannot cast yet
    // keeps its place.
    team.ToNextAutoUseUniqueSpellHero();
    manager->UseSkill(attr, eSC_UniqueSkill);
    return true;
}

// A use whose caster is dead or currently unable to cast is not removed; the method returns false
// and the step continues with normal turns.
bool BattleIdleCommand::HeroUseSpell() {
    TurnBattleManager* manager = m_IdleData.m_Manger.get();
    const SpellUseInfo* found = manager->GetHeroUseSpell();
    if (found == nullptr) return false;
    // Copied because the entry behind the pointer is about to be removed, while the caster and
    // spell class are still taken from it.
    const SpellUseInfo info = *found;
    BattleAttrData* caster = m_IdleData.m_DataBase->GetBattleBioAttr(info.m_uid);
    if (caster == nullptr || caster->GetHp() <= 0 || !caster->CanUseSpell()) return false;
    BattleSpell* spell = caster->GetBattleSpellByClass(info.m_SpellClass);
    if (spell == nullptr) return false;
    manager->RemoveHeroUseSpell(info);
    m_IdleData.m_Process->AddAttackCommand(caster, spell, true);
    m_IdleData.m_Process->EnterNextCommand();
    return true;
}

// True means the skill was queued and already entered, so the caller must not add a normal attack
// as well.
bool BattleIdleCommand::MonsterProcessSkill(BattleAttrData* attr) {
    if (attr->LockByBuffAction() || !attr->CanUseSpell()) return false;
    BattleSpell* spell = attr->GetMonsterSpell(nullptr);
    if (spell == nullptr || !spell->WaitUse() || spell->LockUseByEP() || spell->NowCountDownTurn() >= 1) return false;
    m_IdleData.m_Process->AddAttackCommand(attr, spell, true);
    m_IdleData.m_Process->EnterNextCommand();
    return true;
}

BattleAttrData* BattleIdleCommand::GetCanActionHighAttr() const {
    BattleAttrData* chosen = nullptr;
    for (BattleAttrData* attr : m_BattleAttrDataList) {
        if (attr->CurrentHp() <= 0 || attr->NowActionValue < attr->ActionValueLimit) continue;
        // The strict comparison keeps the earlier combatant on a tie: with limits of 100 and
        // values 120, 130, 130 the second is chosen.
        if (chosen == nullptr || attr->NowActionValue > chosen->NowActionValue) chosen = attr;
    }
    return chosen;
}

// The pre-check looks at deaths alone. The final check, made at the turn limit, gives both guild
// types to the away side, while PVP yields eBBTT_None if both sides still stand. Home is tested
// first, so away wins when both are wiped out.
EBattleTeamType BattleIdleCommand::WinnerCheck(bool isPreCheck) {
    const EBattleEndType endType = m_IdleData.m_Manger->BattleEndType();
    if (!isPreCheck && (endType == eBET_GuildFight || endType == eBET_GuildCystResult)) return eBBTT_AwayTeam;
    TurnBattleDataBase& database = *m_IdleData.m_DataBase;
    if (database.HomeTeam().AllDead()) return eBBTT_AwayTeam;
    if (database.AwayTeam().AllDead()) return eBBTT_HomeTeam;
    return eBBTT_None;
}

bool BattleIdleCommand::GameFinalProcess(EBattleTeamType winnerTeamType) {
    // Stored before the queue advances, so the command entered next can already read the winner.
    m_IdleData.m_Manger->WinnerTeam = winnerTeamType;
    m_IdleData.m_Process->InsertBattleNextCommand();
    m_IdleData.m_Process->EnterNextCommand();
    return true;
}

bool BattleIdleCommand::HasDeadingActor() {
    return m_IdleData.m_Process->HasDeadAttrProcess(m_IdleData.m_Manger.get());
}

// Ignores a component that is not a battle actor, an actor without a combatant, and events
// arriving without valid init data.
void BattleIdleCommand::DeadEnd(engine::Ref<engine::Component> actor) {
    auto* battleActor = dynamic_cast<IBattleActor*>(actor.get());
    if (battleActor == nullptr || !m_HasData) return;
    UDebug::LogFormat("Dead End ON IDLE:{0}", battleActor->Name());
    if (BattleAttrData* attr = battleActor->AttrData()) m_IdleData.m_Manger->ActorRecyle(attr->UId);
}

BattleCommandResultData BattleIdleCommand::Exit() {
    Subscribe(false);
    return BattleIdleResultData{m_TotalUpdateCount};
}

// Does the work of Execute without a frame clock: each call is worth ACTION_STEP_SEC, and neither
// the idle minimum nor the death guard applies. It returns true on every path.
bool BattleIdleCommand::PreComputer() {
    if (!m_HasData || HasDeadingActor()) return true;
    const EBattleTeamType winner = WinnerCheck(true);
    if (winner != eBBTT_None) {
        GameFinalProcess(winner);
        return true;
    }
    if (ProcessAttrAction(BattleAttrData::ACTION_STEP_SEC) && m_IdleData.m_Process->GetNowBattleCommand() == this)
        m_IdleData.m_Process->EnterNextCommand();
    return true;
}

// Turns a recorded result back into init data for a replay. A result of another kind gives default
// init data and leaves the step count as it was.
BattleCommandInitData BattleIdleCommand::FillResult(TurnBattleManager* manager, BattleCommandProcess* process,
                                                     const BattleCommandResultData& resultData) {
    const BattleIdleResultData* recorded = std::get_if<BattleIdleResultData>(&resultData);
    if (recorded == nullptr) return {};
    m_TotalUpdateCount = recorded->m_UpdateCount;
    return BattleIdleInitData(manager, process);
}

}  // namespace TzTurnBattle
