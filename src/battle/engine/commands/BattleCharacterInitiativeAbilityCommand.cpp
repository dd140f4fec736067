/*
 * Carries the leader ability from its init data to the hand-over to the idle command. Enter
 * resolves the ability's spell and its targets, Execute counts the time and calls PlayHitDisplay
 * once, and AllActorInIdle then holds the command until the hurt animations are over. Exit
 * releases the ability on the leader. All of this hangs on m_HasData, which Enter sets: when it is
 * false, Execute and Exit do nothing.
 */
#include "battle/engine/commands/BattleCharacterInitiativeAbilityCommand.h"

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/BattleParams.h"
#include "battle/engine/IBattleActor.h"
#include "battle/engine/IBattleUI.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/CharInitiativeAbility.h"
#include "battle/engine/state/TrunBattleCharacter.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTarget.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "core/UDebug.h"
#include "engine/Log.h"
#include "presentation/actors/IActorAnimState.h"

namespace TzTurnBattle {

void BattleCharacterInitiativeAbilityCommand::Enter(const BattleCommandInitData& initData) {
    const BattleGenerCommandInitData* data = std::get_if<BattleGenerCommandInitData>(&initData);
    TrunBattleCharacter* leader = data != nullptr && data->m_Database ? data->m_Database->BattleCharacter() : nullptr;
    // The leader must already have an ability picked when the command is entered, since the spell
    // and the targets are both derived from it. The manager is not part of this test, so later
    // code checks it for null.
    m_HasData = data != nullptr && data->m_CommandProcess != nullptr && leader != nullptr &&
                leader->NowUseAbility() != nullptr;
    if (!m_HasData) {
        UDebug::LogError("Command Init Faild");
        return;
    }
    m_GenerCommandData = *data;
    m_AttackTarget.clear();
    m_NowTotalTimer = 0.0f;
    leader->UseAbilityed = true;
    leader->NotifyAll();
    m_spell = leader->NowUseAbility()->Spell();
    TurnBattleDataBase& database = *m_GenerCommandData.m_Database;
    m_AttackTarget = TurnBattleTarget::GetSpellTarget(database.GetPlayerTeam(),
                                                      &m_GenerCommandData.m_CommandProcess->GetBattleInstControler(),
                                                      leader, m_spell)
                         .GetAttackTargetList();
    // Without targets the command still runs through its stages, but the ability display is not
    // opened and the effect time is not read from the parameter; it keeps its earlier value, which
    // is 2 s in a new object.
    if (m_AttackTarget.empty()) {
        UDebug::Log("Ability No Target");
        return;
    }
    m_ShowEffectTimer = FloatParam(e397_AbilityEffectTime);
    TurnBattleManager* manager = m_GenerCommandData.m_Manager.get();
    if (IBattleViewer* viewer = manager != nullptr ? manager->Viewer() : nullptr) viewer->SetAbilitySkillUIShow(m_spell);
    m_HitDisplay = false;
}

void BattleCharacterInitiativeAbilityCommand::Execute(float deltaTime) {
    if (!m_HasData || m_HandedOn) return;
    m_NowTotalTimer += deltaTime;
    // The two branches exclude each other, so the hit and the hand-over cannot fall in the same
    // frame even after a very long one. With an effect time of 1.5 s the hit comes at 1.5 s and
    // the hand-over at 3.5 s at the earliest.
    if (m_NowTotalTimer >= m_ShowEffectTimer && !m_HitDisplay) {
        PlayHitDisplay();
    } else if (m_NowTotalTimer >= m_ShowEffectTimer + m_ShowMaxTimer && AllActorInIdle()) {
        // Set before the queue moves on, so a further Execute on this object cannot hand over a
        // second time. The idle command is inserted first so that it is in the queue when the next
        // command is entered.
        m_HandedOn = true;
        m_GenerCommandData.m_CommandProcess->InsertIdleCommand();
        m_GenerCommandData.m_CommandProcess->EnterNextCommand();
    }
}

void BattleCharacterInitiativeAbilityCommand::PlayHitDisplay() {
    TurnBattleManager* manager = m_GenerCommandData.m_Manager.get();
    IBattleViewer* viewer = manager != nullptr ? manager->Viewer() : nullptr;
    if (viewer != nullptr)
        if (IBattleUI* ui = viewer->BattleUI()) ui->SetAbilitySkillUIHide();
    // Marked before the check for targets, because Execute reaches its second stage only with this
    // flag set; an ability without targets would otherwise stay in the first one.
    m_HitDisplay = true;
    if (m_AttackTarget.empty()) return;
    BattleAttrData* first = m_AttackTarget.front();
    // AddSpellBuff takes a list of interface pointers, and a vector of BattleAttrData pointers
    // does not convert to one, so the pointers are copied.
    const std::vector<IBattleAttrData*> targets(m_AttackTarget.begin(), m_AttackTarget.end());
    BuffProcessStrategy::AddSpellBuff(first, m_spell, &targets, true);
    // The side of the first target decides for the whole list: home team targets get the buffs
    // without the hurt animation.
    if (viewer == nullptr || first->TeamType == eBBTT_HomeTeam) return;
    for (BattleAttrData* target : m_AttackTarget)
        if (IBattleActor* actor = viewer->GetActor(target->UId)) actor->SwitchAnState(IActorAnimState::Hurt01);
}

// Only the Hurt01 state counts as busy. A missing viewer or a target without an actor does not
// hold the command back, so it can still end when nothing is shown.
bool BattleCharacterInitiativeAbilityCommand::AllActorInIdle() {
    TurnBattleManager* manager = m_GenerCommandData.m_Manager.get();
    IBattleViewer* viewer = manager != nullptr ? manager->Viewer() : nullptr;
    if (viewer == nullptr) return true;
    for (BattleAttrData* target : m_AttackTarget)
        if (IBattleActor* actor = viewer->GetActor(target->UId))
            if (actor->NowState() == IActorAnimState::Hurt01) return false;
    return true;
}

BattleCommandResultData BattleCharacterInitiativeAbilityCommand::Exit() {
    if (!m_HasData) return {};
    if (TrunBattleCharacter* leader = m_GenerCommandData.m_Database ? m_GenerCommandData.m_Database->BattleCharacter()
                                                                    : nullptr) {
        // Must stay behind the m_HasData check: after a refused Enter, the leader's ability and
        // flag are left as they were.
        leader->SetNowUseAbility(nullptr);
        leader->UseAbilityed = false;
    }
    return {};
}

BattleCommandInitData BattleCharacterInitiativeAbilityCommand::FillResult(TurnBattleManager*, BattleCommandProcess*,
                                                                          const BattleCommandResultData&) {
    engine::Log::Error("[BattleCharacterInitiativeAbilityCommand], FillResult: a leader ability cannot be replayed");
    return {};
}

}  // namespace TzTurnBattle
