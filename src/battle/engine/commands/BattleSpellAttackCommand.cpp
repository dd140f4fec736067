/*
 * Runs a spell through a state list built for that spell: SetStateFlow adds the move forward and
 * the charge only when the spell's data asks for them, and EnterNextState starts the work of each
 * state. EnterSkill stages the shoot by putting caster, targets and effects on a separate layer
 * and hiding the other overhead bars. ResumeLayers undoes this in two steps, actors and bars at
 * the move back, the effect layer at the closing state. Hits are handled by HitProcess.
 */
#include "battle/engine/commands/BattleSpellAttackCommand.h"

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/IBattleActor.h"
#include "battle/engine/IBattleUI.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstResultData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/UDebug.h"
#include "core/UtilText.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Transform.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/actors/IActor.h"
#include "presentation/actors/IActorAnimState.h"
#include "presentation/staging/cameras/CameraEventData.h"
#include "presentation/staging/cameras/CameraManager.h"

namespace TzTurnBattle {

// The whole object is replaced, so no spell, target or banner time of the last use is left behind.
void BattleSpellAttackCommand::Recycle() { *this = FreshCommand<BattleSpellAttackCommand>(); }

void BattleSpellAttackCommand::EnterTemplateMethod() {
    BattleInstResultData record{};
    Process()->GetBattleInstControler().TriggerBattleInst(m_Attack->UId, eBIT_T45_NormalSpellBefore, record);
}

void BattleSpellAttackCommand::SetStateFlow() {
    using S = EAttackStateFlow;
    const SpellQueryRow* row = m_Spell != nullptr ? m_Spell->SPellQueryData() : nullptr;
    // The states are appended one by one below, so a list from before has to go first.
    m_StateFlow.clear();
    // The shortest flow has five states. With m_IsForward 1 and a ChargeActionID above 0 it has
    // seven: move, idle, charge, banner, skill, move back, closing. The move back is listed even
    // when there was no move forward.
    if (row != nullptr && row->m_IsForward > 0) m_StateFlow.push_back(S::eMoveToFight);
    m_StateFlow.push_back(S::eAttackIdle);
    if (m_Spell != nullptr && m_Spell->ChargeActionID() > 0) m_StateFlow.push_back(S::eCharge);
    for (S state : {S::eSkillUIShow, S::eSkill, S::eMoveBack, S::eIdleToNextAction}) m_StateFlow.push_back(state);
    m_NowState = S::eNone;
}

bool BattleSpellAttackCommand::EnterNextState() {
    IBattleActor* actor = AttackerActor();
    // Checked before EnterState, so a missing actor leaves the current state where it is and
    // nothing is handed on.
    if (actor == nullptr) {
        UDebug::LogFormat("View Can't Get{0}", m_UID);
        return false;
    }
    if (!EnterState()) {
        HandOn();
        return false;
    }
    const SpellQueryRow* row = m_Spell != nullptr ? m_Spell->SPellQueryData() : nullptr;
    switch (m_NowState) {
        case EAttackStateFlow::eMoveToFight:
            EnterMoveToFight();
            break;
        case EAttackStateFlow::eAttackIdle:
        case EAttackStateFlow::eCharge:
            break;
        case EAttackStateFlow::eSkillUIShow:
            // A spell without an icon has no banner. The timer is put at the full show time
            // instead of 0, the value it would have once a banner had run its course.
            if (row == nullptr || row->m_SkillShoIcon.empty()) {
                m_NowSkillUIShowTime = SKILL_UI_TOTAL_SHOW_TIME;
                return false;
            }
            m_NowSkillUIShowTime = 0.0f;
            if (IBattleViewer* viewer = Viewer()) viewer->SetSkillUiShow(row, m_Attack->TeamType == eBBTT_AwayTeam);
            break;
        case EAttackStateFlow::eSkill:
            EnterSkill(actor, row);
            break;
        case EAttackStateFlow::eMoveBack:
            // The actors return to the default layer before the walk back starts. Passing false
            // leaves the effect layer name in place until the closing state.
            ResumeLayers(false);
            EventNote::Invoke(EventKeys::EVENT_RESUME_SPELL_CAMERA);
            EnterMoveBack();
            break;
        case EAttackStateFlow::eIdleToNextAction:
            ResumeLayers(true);
            EnterDeadCheck();
            if (m_Spell != nullptr) EventNote::Invoke(EventKeys::EVENT_ZOOM_OUT);
            break;
        default:
            UDebug::LogFormat("Spell Attack Don't Process:{0}", static_cast<int>(m_NowState));
            break;
    }
    return true;
}

void BattleSpellAttackCommand::EnterSkill(IBattleActor* actor, const SpellQueryRow* row) {
    IBattleViewer* viewer = Viewer();
    IBattleUI* ui = viewer->BattleUI();
    // All bars are hidden first, then those of the caster and of each target are shown again; the
    // other way round they would be hidden too.
    if (ui != nullptr) ui->SetAllHIDVisible(false);
    actor->SetSlowMotion(true);
    if (ui != nullptr) ui->SetHIDVisible(m_UID, true);
    EffectManager::instance()->SetLayerName(UN_SCENE_BLACK_LAYER);
    SetActorLayer(actor, UN_SCENE_BLACK_LAYER);
    // Sum and count give the middle of the targets that have an actor: two of them at x 2 and x 6
    // make the caster face x 4. Targets without an actor are left out of both.
    engine::Vector3 sum;
    int shown = 0;
    for (BattleAttrData* target : m_AttackTarget) {
        IBattleActor* targetActor = ActorOf(target);
        if (targetActor == nullptr) continue;
        if (ui != nullptr) ui->SetHIDVisible(target->UId, true);
        SetActorLayer(targetActor, UN_SCENE_BLACK_LAYER);
        targetActor->SetForceDyna();
        sum = sum + targetActor->ActorComponent()->transform()->position();
        ++shown;
    }
    // Gain and heal spells do not turn the caster. The check on shown also keeps the division
    // below from dividing by zero.
    if (row != nullptr && shown > 0 && row->m_SpellDetailType != ESpellDetailType::eSDT_Gain &&
        row->m_SpellDetailType != ESpellDetailType::eSDT_Heal)
        FaceTo(actor, sum / static_cast<float>(shown));
    IActorAnimState shoot = row != nullptr ? IActor::TransActionStringToState(row->m_ShootAction) : IActorAnimState::None;
    // A missing row and an action text that maps to no state both end here. The spell then uses
    // Shoot1, so the skill state has an animation to play.
    if (shoot == IActorAnimState::None) {
        Util::ErrorProcess("NO Shoot Action");
        shoot = IActorAnimState::Shoot1;
    }
    actor->SetNowState(shoot);
    actor->SwitchAnState(shoot);
    engine::Ref<engine::Transform> caster(actor->ActorComponent()->transform());
    // A row that names a take in m_spellTake gets its own spell camera. Otherwise the camera zooms
    // in on the caster, with a field of view chosen by team and row.
    if (row == nullptr || row->m_spellTake.empty()) {
        SZoomINData zoom;
        zoom.m_ZoomInFov = CameraManager::GetZoomInFov(static_cast<int>(m_Attack->TeamType), row);
        zoom.m_target = caster;
        EventNote::Invoke(EventKeys::EVENT_ZOOM_IN, zoom);
    } else {
        EventNote::Invoke(EventKeys::EVENT_SPELL_CAMERA, SpellCamInfo(row, caster));
    }
}

void BattleSpellAttackCommand::ResumeLayers(bool effectsToo) {
    if (effectsToo) EffectManager::instance()->ResumeLayerNameToDefualt();
    IBattleViewer* viewer = Viewer();
    if (IBattleUI* ui = viewer->BattleUI()) ui->SetAllHIDVisible(true);
    // Resets every actor, not just those EnterSkill moved, so no list of the moved ones has to be
    // kept.
    viewer->SetAllActorLayer("Default");
}

void BattleSpellAttackCommand::HitProcess(const AttackDamgeData& damge) {
    const SpellQueryRow* row = m_Spell != nullptr ? m_Spell->SPellQueryData() : nullptr;
    // The effects need the spell's row, the hit itself does not: the damage is still processed
    // when there is none.
    if (row != nullptr) {
        Shoot2EffectProcess(row->m_ShootEffect2);
        HitEffectProcess(row->m_HitEffect, row->m_HitPos);
    }
    ActorHitProcess(damge);
}

void BattleSpellAttackCommand::ExitTemplateMethod() {
    if (m_Attack == nullptr) {
        UDebug::Log("[BattleSpellAttackCommand], ExitTemplateMethod: Attacker is null!!");
        return;
    }
    if (m_Attack->BattleBioType == eBBT_Monster) {
        m_Attack->EndTurn();
        m_Attack->NowActionValue = 0.0f;
    }
    if (AttackerActor() != nullptr) SwitchCommandActorToIdle();
    RemoveActionBarEffect();
    // Also raised at the move back. Raising it here as well covers a command that is left before
    // it reaches that state.
    EventNote::Invoke(EventKeys::EVENT_RESUME_SPELL_CAMERA);
}

}  // namespace TzTurnBattle
