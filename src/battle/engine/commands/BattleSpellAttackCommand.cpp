#include "battle/engine/commands/BattleSpellAttackCommand.h"

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/IBattleActor.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstResultData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/UDebug.h"
#include "data/tables/SpellQueryTable.h"
#include "presentation/actors/IActorAnimState.h"

namespace TzTurnBattle {

void BattleSpellAttackCommand::Recycle() { *this = FreshCommand<BattleSpellAttackCommand>(); }

void BattleSpellAttackCommand::EnterTemplateMethod() {
    BattleInstResultData record{};
    Process()->GetBattleInstControler().TriggerBattleInst(m_Attack->UId, eBIT_T45_NormalSpellBefore, record);
}

void BattleSpellAttackCommand::SetStateFlow() {
    using S = EAttackStateFlow;
    const SpellQueryRow* row = m_Spell != nullptr ? m_Spell->SPellQueryData() : nullptr;
    m_StateFlow.clear();
    if (row != nullptr && row->m_IsForward > 0) m_StateFlow.push_back(S::eMoveToFight);
    m_StateFlow.push_back(S::eAttackIdle);
    if (m_Spell != nullptr && m_Spell->ChargeActionID() > 0) m_StateFlow.push_back(S::eCharge);
    for (S state : {S::eSkillUIShow, S::eSkill, S::eMoveBack, S::eIdleToNextAction}) m_StateFlow.push_back(state);
    m_NowState = S::eNone;
}

bool BattleSpellAttackCommand::EnterNextState() {
    IBattleActor* actor = AttackerActor();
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
            if (row == nullptr || row->m_SkillShoIcon.empty()) {
                m_NowSkillUIShowTime = SKILL_UI_TOTAL_SHOW_TIME;
                return false;
            }
            m_NowSkillUIShowTime = 0.0f;
            if (IBattleViewer* viewer = Viewer()) viewer->SetSkillUiShow(row, m_Attack->TeamType == eBBTT_AwayTeam);
            break;
        case EAttackStateFlow::eSkill:
            actor->SetNowState(IActorAnimState::Shoot1);
            actor->SwitchAnState(IActorAnimState::Shoot1);
            break;
        case EAttackStateFlow::eMoveBack:
            EventNote::Invoke(EventKeys::EVENT_RESUME_SPELL_CAMERA);
            EnterMoveBack();
            break;
        case EAttackStateFlow::eIdleToNextAction:
            EnterDeadCheck();
            if (m_Spell != nullptr) EventNote::Invoke(EventKeys::EVENT_ZOOM_OUT);
            break;
        default:
            UDebug::LogFormat("Spell Attack Don't Process:{0}", static_cast<int>(m_NowState));
            break;
    }
    return true;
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
    EventNote::Invoke(EventKeys::EVENT_RESUME_SPELL_CAMERA);
}

}  // namespace TzTurnBattle
