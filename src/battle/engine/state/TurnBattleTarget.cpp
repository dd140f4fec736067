/*
 * Turns an attack or a spell row into a list of targets. The caller first picks the side with
 * GetAttackTargetTeam, then passes it to GetAttackTarget or GetSpellTarget, which collect members
 * into a BattleAttackResult and sort or filter it. Job preferences come from the attacker's
 * instructions or from the spell row, and the small converters at the end map them between enums
 * by their numeric order. The class keeps no state, so a call depends only on its arguments and
 * the battle data they lead to.
 */
#include "battle/engine/state/TurnBattleTarget.h"

#include <climits>

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/IBattleTargetAble.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/BattleInstControler.h"
#include "core/UtilText.h"
#include "data/tables/SpellQueryTable.h"

namespace TzTurnBattle {

TurnBattleTeam& TurnBattleTarget::GetAttackTargetTeam(TurnBattleDataBase& database, BattleAttrData* attacker,
                                                      const BattleSpell* spell) {
    const SpellQueryRow* row = spell != nullptr ? spell->SPellQueryData() : nullptr;
    bool ownSide = false;
    // The attacker's job matters only when there is no spell. A spell without a row is treated
    // like a non-attack and aims at the own side.
    if (spell != nullptr) ownSide = row == nullptr || row->m_SpellDetailType != ESpellDetailType::eSDT_Attack;
    else ownSide = attacker != nullptr && attacker->GetJobType() == eBJT_Heal;
    return ownSide ? database.GetMyTeam(attacker) : database.GetEnemyTeam(attacker);
}

BattleAttackResult TurnBattleTarget::GetAttackTarget(TurnBattleTeam& targetTeam, BattleInstControler* instControler,
                                                     IBattleTargetAble* attacker, EAINormalAttackType attackType,
                                                     bool targetIsSelf) {
    return GetEnemyActorList(targetTeam, instControler, attacker, attackType, targetIsSelf);
}

BattleAttackResult TurnBattleTarget::GetEnemyActorList(TurnBattleTeam& targetTeam, BattleInstControler* instControler,
                                                       IBattleTargetAble* attacker, EAINormalAttackType attackType,
                                                       bool) {
    if (instControler != nullptr && attacker != nullptr) {
        const EBioJobType priority = instControler->GenBattleInstTriggerResult(attacker->GetUID())->PiorityAttackJob;
        // A real job in the instructions overrides the kind the caller asked for, even the lowest
        // hit points rule of a spell; a value outside the job range leaves it alone.
        if (priority >= eBJT_Defense && priority <= eBJT_Heal) attackType = ConvertBioJobPriorityToAttackType(priority);
    }
    BattleAttackResult result(&targetTeam, attacker, attackType, instControler);
    for (BattleAttrData* member : targetTeam.TeamActor())
        if (member->CurrentHp() > 0) result.AddAttackTarget(member);
    // A side with no living member is reported, yet the empty result is still returned, so callers
    // have to handle a null target.
    if (result.GetAttackTargetAcotr() == nullptr) Util::ErrorProcess("UnProcess Error");
    result.SortTargetList();
    return result;
}

BattleAttackResult TurnBattleTarget::GetSpellTarget(TurnBattleTeam& targetTeam, BattleInstControler* instControler,
                                                    IBattleTargetAble* attacker, const BattleSpell* battleSpell) {
    const SpellQueryRow* row = battleSpell != nullptr ? battleSpell->SPellQueryData() : nullptr;
    if (row == nullptr) return BattleAttackResult(&targetTeam, attacker, instControler);
    return GetSpellTarget(targetTeam, instControler, attacker, row);
}

BattleAttackResult TurnBattleTarget::GetSpellTarget(TurnBattleTeam& targetTeam, BattleInstControler* instControler,
                                                    IBattleTargetAble* attacker, const SpellQueryRow* spellRow) {
    BattleAttackResult result(&targetTeam, attacker, instControler);
    if (spellRow == nullptr) return result;
    // A limit below 1 means no limit: 0 becomes INT_MAX, while 3 stays 3.
    const int most = spellRow->m_MaxActionTarget < 1 ? INT_MAX : spellRow->m_MaxActionTarget;
    // The preferred job is swapped for one that has a living member. With no preference, or no
    // such member, the value falls outside the job range and the attack type becomes
    // eANAT_RandomEnemy.
    const EBioJobType job =
        targetTeam.FindNeastJob(ConvertSepllTargetJobPriorityToBioJob(spellRow->m_SpellTargetJobPriority));
    const EAINormalAttackType attackType =
        job >= eBJT_Defense && job <= eBJT_Heal ? ConvertBioJobPriorityToAttackType(job) : eANAT_RandomEnemy;
    const ESpellTargetJobPriority priority = spellRow->m_SpellTargetJobPriority;
    switch (spellRow->m_SpellTarget) {
        case ESpellTarget::eST_Self: {
            // Only a combatant can target itself. The leader character also acts as an attacker
            // but is not a BattleAttrData, so the cast gives null and the result stays empty. The
            // target side is not consulted for the member added here.
            BattleAttrData* self = dynamic_cast<BattleAttrData*>(attacker);
            if (self == nullptr) {
                Util::ErrorProcess("UnProcess Error");
                return result;
            }
            result.AddAttackTarget(self);
            return result;
        }
        case ESpellTarget::eST_HpLower:
            result = GetEnemyActorList(targetTeam, instControler, attacker, eANAT_EnemyHpLower, false);
            result.FilterActorByTarget(most, priority, ESpellTarget::eST_HpLower);
            return result;
        case ESpellTarget::eST_DefAll:
        case ESpellTarget::eST_MeleeAll:
        case ESpellTarget::eST_RemoteAll:
        case ESpellTarget::eST_HealAll: {
            // When nobody of the spell's job is alive, the nearest job present takes its place, so
            // the spell can hit members of another job. This branch skips GetEnemyActorList, so
            // the attacker's instructions do not change it.
            const EBioJobType wanted = targetTeam.FindNeastJob(GetBioJobType(spellRow->m_SpellTarget));
            for (BattleAttrData* member : targetTeam.TeamActor())
                if (member->CurrentHp() > 0 && member->GetJobType() == wanted) result.AddAttackTarget(member);
            result.FilterActorByTarget(most, priority, ESpellTarget::eST_Max);
            return result;
        }
        case ESpellTarget::eST_NoTarget:
        case ESpellTarget::eST_All:
        case ESpellTarget::eST_NowTarget:
        case ESpellTarget::eST_SelfFront:
        case ESpellTarget::eST_NowTargetOneRow:
            result = GetEnemyActorList(targetTeam, instControler, attacker, attackType, false);
            result.FilterActorByTarget(most, priority, ESpellTarget::eST_Max);
            return result;
        default:
            return result;
    }
}

// Expects members of one job to stand next to each other, as the range runs from the first match
// to the last and takes in whatever lies between. With jobs A, A, B, C, asking for B gives 2 to 2,
// and asking for an absent job gives 0 to 3. An empty list gives 0 to -1.
void TurnBattleTarget::GetJobRange(const std::vector<BattleAttrData*>& targetList, EBioJobType job, int& start,
                                   int& end) {
    start = -1;
    end = -1;
    for (int k = 0; k < static_cast<int>(targetList.size()); ++k) {
        if (targetList[static_cast<std::size_t>(k)]->GetJobType() != job) continue;
        if (start < 0) start = k;
        end = k;
    }
    if (start < 0) {
        start = 0;
        end = static_cast<int>(targetList.size()) - 1;
    }
}

BattleAttrData* TurnBattleTarget::GetRandomActorByJob(BattleCommandProcess* process,
                                                      const std::vector<BattleAttrData*>& targetList,
                                                      EBioJobType job) {
    if (targetList.empty() || process == nullptr) return nullptr;
    int start = 0;
    int end = 0;
    GetJobRange(targetList, job, start, end);
    // The range's end is inclusive, hence the + 1: a job held only by index 2 is drawn with 2 and
    // 3.
    const int pick = process->RandomRange(start, end + 1, false);
    if (pick < 0 || pick >= static_cast<int>(targetList.size())) return nullptr;
    return targetList[static_cast<std::size_t>(pick)];
}

EBioJobType TurnBattleTarget::GetBioJobType(ESpellTarget spellTarget) {
    const int value = static_cast<int>(spellTarget);
    if (value >= static_cast<int>(ESpellTarget::eST_DefAll) && value <= static_cast<int>(ESpellTarget::eST_HealAll))
        return static_cast<EBioJobType>(value - 6);
    return eBJT_None;
}

EAINormalAttackType TurnBattleTarget::ConvertBioJobPriorityToAttackType(EBioJobType job) {
    // The attack types for the jobs must likewise follow the job order, two numbers higher.
    if (job >= eBJT_Defense && job <= eBJT_Heal) return static_cast<EAINormalAttackType>(job + 2);
    return eANAT_RandomEnemy;
}

EBioJobType TurnBattleTarget::ConvertSepllTargetJobPriorityToBioJob(ESpellTargetJobPriority priority) {
    // These priorities share their numbers with the jobs, so the value is cast unchanged.
    if (priority >= eSTJP_DefFirst && priority <= eSTJP_HealFirst) return static_cast<EBioJobType>(priority);
    return eBJT_None;
}

}  // namespace TzTurnBattle
