/*
 * Plays one attack of a battle from a script: Enter picks and logs the targets and starts the
 * animation, Hit gathers the hit shares that the animation's events report, and Execute, called
 * frame by frame, applies the damage and later ends the turn. Damage, animation and log are static
 * and shared by all instances, so a test sets them after Register, which resets them. The event
 * subscriptions last from Enter to Exit.
 */
#include "ScriptedAttack.h"

#include <algorithm>

#include "battle/engine/BattleCommandFactory.h"
#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/IBattleActor.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/AttackDamgeData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTarget.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/tables/SpellQueryTable.h"

namespace tztest {

void ScriptedAttackCommand::Register() {
    // One class serves all three kinds; Enter tells a spell from a normal attack by whether the
    // data carries a spell.
    for (EBattleCommandName name : {eBCN_BattleNormalAttack, eBCN_BattleSpellAttack, eBCN_BattleUniqueSkill})
        BattleCommandFactory::RegisterCommand<ScriptedAttackCommand>(name);
    Damage() = [](BattleAttrData&) { return 0; };
    Animation() = IActorAnimState::Attack1;
    Attacks().clear();
}

std::function<int(BattleAttrData&)>& ScriptedAttackCommand::Damage() {
    // Empty until Register stores the zero-damage default; calling an empty std::function throws,
    // so Register must run before an attack is executed.
    static std::function<int(BattleAttrData&)> damage;
    return damage;
}

IActorAnimState& ScriptedAttackCommand::Animation() {
    static IActorAnimState animation = IActorAnimState::Attack1;
    return animation;
}

std::vector<ScriptedHit>& ScriptedAttackCommand::Attacks() {
    static std::vector<ScriptedHit> attacks;
    return attacks;
}

void ScriptedAttackCommand::Subscribe(bool subscribe) {
    // Makes repeated calls harmless: Exit may unsubscribe even when Enter returned early and never
    // subscribed.
    if (subscribe == m_Subscribed) return;
    m_Subscribed = subscribe;
    // Both branches use the same object and method pairs, so Remove is handed exactly what Add
    // was.
    const EventNote::Message<std::shared_ptr<AttackDamgeData>> hit(this, &ScriptedAttackCommand::Hit);
    const EventNote::Message<engine::Ref<engine::Component>> dead(this, &ScriptedAttackCommand::DeadEnd);
    if (subscribe) {
        EventNote::Add(EventKeys::EVENT_BATTLE_HIT, hit);
        EventNote::Add(EventKeys::EVENT_BATTLE_DEAD, dead);
    } else {
        EventNote::Remove(EventKeys::EVENT_BATTLE_HIT, hit);
        EventNote::Remove(EventKeys::EVENT_BATTLE_DEAD, dead);
    }
}

void ScriptedAttackCommand::Enter(const BattleCommandInitData& initData) {
    const BattleAttackInitData* data = std::get_if<BattleAttackInitData>(&initData);
    // get_if gives null when the variant holds another kind of data. Without usable data the
    // command stays inert: no subscription, and Execute returns at once.
    m_HasData = data != nullptr && data->m_Attacker != nullptr && data->m_CommandProcess != nullptr && data->m_Manager;
    if (!m_HasData) return;
    m_Data = *data;
    BattleAttrData* attacker = m_Data.m_Attacker;
    BattleCommandProcess& process = *m_Data.m_CommandProcess;
    ++process.EnterAttackCount;
    m_AttackerUID = attacker->UId;
    attacker->StartTurn();
    TurnBattleDataBase& database = *m_Data.m_DataBase;
    TurnBattleTeam& team = TurnBattleTarget::GetAttackTargetTeam(database, attacker, m_Data.m_Spell);
    BattleInstControler* controller = &process.GetBattleInstControler();
    m_Targets.clear();
    // A spell may yield several targets; a normal attack takes one at most, chosen by the
    // attacker's AI attack type.
    if (m_Data.m_Spell != nullptr) {
        m_Targets = TurnBattleTarget::GetSpellTarget(team, controller, attacker, m_Data.m_Spell).GetAttackTargetList();
        m_Data.m_Spell->UseSpell();
    } else if (BattleAttrData* target = TurnBattleTarget::GetEnemyActorList(team, controller, attacker,
                                                                            attacker->AIAttackType(), false)
                                            .GetAttackTargetAcotr()) {
        m_Targets.push_back(target);
    }
    m_Result = BattleAttackResultData{};
    m_Result.m_AttackerUID = attacker->UId;
    for (BattleAttrData* target : m_Targets) {
        m_Result.m_TargetUIDList.push_back(target->UId);
        Attacks().push_back({attacker->UId, target->UId});
    }
    // An attack that found nobody is still logged, with target 0, so tests can count it.
    if (m_Targets.empty()) Attacks().push_back({attacker->UId, 0});
    // Subscribed before the animation starts, so that a hit raised during the switch is not
    // missed.
    Subscribe(true);
    if (IBattleViewer* viewer = m_Data.m_Manager->Viewer())
        if (IBattleActor* actor = viewer->GetActor(attacker->UId)) actor->SwitchAnState(Animation());
}

void ScriptedAttackCommand::Hit(std::shared_ptr<AttackDamgeData> hit) {
    if (!hit || !m_HasData) return;
    IBattleViewer* viewer = m_Data.m_Manager->Viewer();
    IBattleActor* actor = viewer != nullptr ? viewer->GetActor(m_AttackerUID) : nullptr;
    // The hit event reaches every subscriber, so hits of actors other than this attacker are
    // dropped.
    if (actor == nullptr || hit->m_Actor.get() != actor->ActorComponent()) return;
    // A share of 0 counts as the whole hit, and the sum stops at 100: 40 then 60 gives 100, and so
    // does 60 then 60.
    m_Shares = std::min(100, m_Shares + (hit->m_DamgePer == 0 ? 100 : hit->m_DamgePer));
}

void ScriptedAttackCommand::DeadEnd(engine::Ref<engine::Component> actor) {
    auto* battleActor = dynamic_cast<IBattleActor*>(actor.get());
    // Applies to whichever battle actor died, not only to this attack's targets.
    if (battleActor != nullptr && battleActor->AttrData() != nullptr && m_HasData)
        m_Data.m_Manager->ActorRecyle(battleActor->AttrData()->UId);
}

void ScriptedAttackCommand::Execute(float) {
    if (!m_HasData) return;
    BattleAttrData* attacker = m_Data.m_Attacker;
    BattleCommandProcess& process = *m_Data.m_CommandProcess;
    IBattleViewer* viewer = m_Data.m_Manager->Viewer();
    // First phase: wait for the full 100 percent, then apply the damage exactly once, however many
    // hits made up the sum.
    if (!m_Applied) {
        if (m_Shares < 100) return;
        m_Applied = true;
        // Asked once per attack, so each enemy target takes the same number.
        const int damage = Damage()(*attacker);
        for (BattleAttrData* target : m_Targets) {
            // Targets on the attacker's own side are logged but take no damage.
            if (target->TeamType == attacker->TeamType) continue;
            target->NowTurnDirectDamge += damage;
            // Settled before GetHp is read below, since the choice between Dead and Idle depends
            // on the HP left; the turn's damage is cleared only afterwards.
            target->DoComputerTurnDamge();
            if (IBattleActor* actor = viewer != nullptr ? viewer->GetActor(target->UId) : nullptr)
                actor->SwitchAnState(target->GetHp() < 1 ? IActorAnimState::Dead : IActorAnimState::Idle);
            target->ClearDamge();
        }
        // The turn ends in a later call at the earliest, even if nobody died.
        return;
    }
    // Second phase: hold the turn open while the process still reports deaths in progress.
    if (process.HasDeadAttrProcess(m_Data.m_Manager.get())) return;
    attacker->EndTurn();
    attacker->ResetAction();
    // The idle command is queued before moving on, so that there is a command to enter.
    process.InsertIdleCommand();
    process.EnterNextCommand();
}

BattleCommandResultData ScriptedAttackCommand::Exit() {
    Subscribe(false);
    return m_Result;
}

}  // namespace tztest
