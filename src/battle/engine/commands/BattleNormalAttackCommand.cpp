/*
 * Runs a plain attack as a list of states. SetStateFlow picks the melee or the ranged list by the
 * attacker's ShootRange and, for the ranged one, also derives the flight and camera times.
 * EnterNextState then starts the work of the state EnterState has made current, and calls HandOn
 * when EnterState returns false. Two rule triggers bracket the attack, one on entering and one on
 * leaving, the latter after the turn has been ended.
 */
#include "battle/engine/commands/BattleNormalAttackCommand.h"

#include <algorithm>

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/IBattleActor.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/MonsterBattleSpellControler.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstResultData.h"
#include "core/UDebug.h"
#include "core/UtilText.h"
#include "data/player/BioHeroData.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Component.h"
#include "engine/Transform.h"

namespace TzTurnBattle {

// Assigning a fresh command resets every member at once, so a reused object keeps no state or
// timer of its last attack.
void BattleNormalAttackCommand::Recycle() { *this = FreshCommand<BattleNormalAttackCommand>(); }

void BattleNormalAttackCommand::EnterTemplateMethod() {
    if (MonsterBattleSpellControler* monster = m_Attack->MonsterBattleControler()) monster->NextTurn();
    BattleInstResultData record{};
    Process()->GetBattleInstControler().TriggerBattleInst(m_Attack->UId, eBIT_T44_NormalAttackBefore, record);
}

void BattleNormalAttackCommand::SetStateFlow() {
    using S = EAttackStateFlow;
    // A ShootRange of 0 or 1 walks to the target and back. From 2 on the attacker stays where it
    // stands, so that list has no move states.
    if (m_Attack->ShootRange <= 1) {
        m_StateFlow = {S::eMoveToFight, S::eAttackIdle, S::eAttack, S::eMoveBack, S::eIdleToNextAction};
    } else {
        // Flight time per unit of distance, so a larger value is a slower shot. Attackers without
        // hero data keep this default; a hero's row replaces it: m_ShootSpeed 5 gives 0.05, and
        // over a distance of 10 the flight takes 0.5.
        float speed = 0.02f;
        if (BioHeroData* hero = m_Attack->HeroBio()) {
            const HeroQueryTable* heroes = QueryDB::Hero();
            const HeroQueryRow* row = heroes != nullptr ? heroes->GetDataByID(hero->GetHeroID()) : nullptr;
            if (row == nullptr) {
                Util::ErrorProcess("UnProcess Error");
                m_NowState = S::eNone;
                return;
            }
            speed = static_cast<float>(row->m_ShootSpeed) * 0.01f;
        }
        m_StateFlow = {S::eAttackIdle, S::eStandAttack, S::eStandAttackBack, S::eIdleToNextAction};
        IBattleActor* actor = AttackerActor();
        IBattleActor* first = m_AttackTarget.empty() ? nullptr : ActorOf(m_AttackTarget.front());
        // Distance is measured to the first target alone, however many there are. Without both
        // actors the timers stay as they were.
        if (actor != nullptr && first != nullptr) {
            const float distance = engine::Vector3::Distance(actor->ActorComponent()->transform()->position(),
                                                             first->ActorComponent()->transform()->position());
            m_TotalFlyTimer = speed * distance;
            m_NowCamMoveTimer = 0.0f;
            // Only the camera time is held between the two limits. The flight time keeps its raw
            // value, so the two differ for very near or very far targets.
            m_CamMoveTimer = std::clamp(speed * distance, ATTACK_MIN_TIMER, ATTACK_MAX_TIMER);
        }
    }
    m_NowState = S::eNone;
}

bool BattleNormalAttackCommand::EnterNextState() {
    // Must come before the switch, which reads the state that is current after this call.
    if (!EnterState()) {
        HandOn();
        return false;
    }
    switch (m_NowState) {
        case EAttackStateFlow::eMoveToFight: EnterMoveToFight(); break;
        case EAttackStateFlow::eAttackIdle: break;
        case EAttackStateFlow::eAttack: EnterNormalAttack(); break;
        case EAttackStateFlow::eMoveBack: EnterMoveBack(); break;
        case EAttackStateFlow::eIdleToNextAction: EnterDeadCheck(); break;
        case EAttackStateFlow::eStandAttack: EnterStandAttack(); break;
        case EAttackStateFlow::eStandAttackBack: ProcessShooting(); break;
        default: UDebug::LogFormat("Normal Attack Don't Process:{0}", static_cast<int>(m_NowState)); break;
    }
    return true;
}

void BattleNormalAttackCommand::ExitTemplateMethod() {
    if (m_Attack == nullptr) {
        UDebug::Log("Exit Attacker Faild");
        return;
    }
    // Cleared before EndTurn and trigger 56, so whatever those run already sees an action value of
    // 0.
    m_Attack->NowActionValue = 0.0f;
    m_Attack->EndTurn();
    BattleInstResultData record{};
    Process()->GetBattleInstControler().TriggerBattleInst(m_Attack->UId, eBIT_T56_NormalAttackEndAction, record);
    // The turn is ended above whether or not the attacker still has an actor; only this visual
    // step needs one.
    if (AttackerActor() != nullptr) SwitchCommandActorToIdle();
}

}  // namespace TzTurnBattle
