/*
 * Holds the candidates of one attack and narrows them to a list or to a single target. A normal
 * attack sorts by the rule its constructor chose and draws one target in GetAttackTargetAcotr; a
 * spell trims with FilterActorByTarget and reads GetAttackTargetList. Both ways out let the
 * attacker's instruction totals force a target. The steps edit one stored list in place, so their
 * order matters: trimming for lower hit points relies on an order set beforehand. The candidates
 * are borrowed pointers and are not freed here.
 */
#include "battle/engine/state/BattleAttackResult.h"

#include <algorithm>

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/IBattleTargetAble.h"
#include "battle/engine/state/TurnBattleTarget.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/SpareList.h"
#include "battle/rules/StableSort.h"
#include "core/UDebug.h"

namespace TzTurnBattle {

namespace {

// The attacker's totals, or none.
BattleInstTriggerResult* TotalsOf(BattleInstControler* controller, IBattleTargetAble* attacker) {
    // Without a controller or an attacker there are no totals, and the callers then go on without
    // forced targets.
    if (controller == nullptr || attacker == nullptr) return nullptr;
    return controller->GenBattleInstTriggerResult(attacker->GetUID()).get();
}

bool Contains(const std::vector<BattleAttrData*>& list, const BattleAttrData* attr) {
    return std::find(list.begin(), list.end(), attr) != list.end();
}

using TargetList = std::vector<BattleAttrData*>;
TargetList TakeList() { return SpareList<BattleAttrData*>::Take(); }
void GiveList(TargetList& list) { SpareList<BattleAttrData*>::Give(list); }

}  // namespace

BattleAttackResult::BattleAttackResult(TurnBattleTeam* targetTeam, IBattleTargetAble* attacker,
                                       EAINormalAttackType attackType, BattleInstControler* instControler)
    : m_SortDelgate(attackType == eANAT_EnemyHpLower || attackType == eANAT_SelfHpLower ? &CompareByBioHpAndPath
                                                                                        : &CompareByBioJob),
      m_AiAttackType(attackType),
      m_AttackTargetList(TakeList()),
      m_Attacker(attacker),
      m_BattleInstControler(instControler),
      m_AttackTargetTeam(targetTeam) {}

BattleAttackResult::BattleAttackResult(TurnBattleTeam* targetTeam, IBattleTargetAble* attacker,
                                       BattleInstControler* instControler)
    : m_AttackTargetList(TakeList()),
      m_Attacker(attacker),
      m_BattleInstControler(instControler),
      m_AttackTargetTeam(targetTeam) {}

BattleAttackResult& BattleAttackResult::operator=(BattleAttackResult&& other) noexcept {
    // Assigning an object to itself must do nothing; the list would otherwise be given away before
    // it is moved from.
    if (this != &other) {
        // The old list goes back to the spare lists before it is overwritten; a plain member-wise
        // move would not hand its room on to a later choice.
        GiveList(m_AttackTargetList);
        m_SortDelgate = other.m_SortDelgate;
        m_AiAttackType = other.m_AiAttackType;
        m_AttackTargetList = std::move(other.m_AttackTargetList);
        m_Attacker = other.m_Attacker;
        m_BattleInstControler = other.m_BattleInstControler;
        m_AttackTargetTeam = other.m_AttackTargetTeam;
    }
    return *this;
}

BattleAttackResult::~BattleAttackResult() { GiveList(m_AttackTargetList); }

void BattleAttackResult::ClearNullActor() { std::erase(m_AttackTargetList, nullptr); }

void BattleAttackResult::AddMustAttackActor() {
    BattleAttrData* attacker = m_Attacker != nullptr ? m_Attacker->GetAttr() : nullptr;
    BattleInstTriggerResult* totals = TotalsOf(m_BattleInstControler, m_Attacker);
    if (attacker == nullptr || totals == nullptr || m_AttackTargetTeam == nullptr) return;
    // A healer keeps its own choice, and a priority job in the totals outranks the forced list.
    // GetAttackTargetAcotr tests the same two conditions, so keep them in step.
    if (attacker->GetJobType() == eBJT_Heal || totals->PiorityAttackJob != eBJT_None) return;
    for (int uid : totals->OnlyAttackList()) {
        BattleAttrData* forced = m_AttackTargetTeam->GetAttr(uid);
        // The team test leaves an attack on the attacker's own side alone: there the forced uid,
        // if found, belongs to a team mate.
        if (forced == nullptr || forced->CurrentHp() <= 0 || forced->TeamType == attacker->TeamType) continue;
        if (Contains(m_AttackTargetList, forced)) continue;
        // The forced target takes the last candidate's place, so the list does not grow unless it
        // was empty. With [A, B, C] and X forced it becomes [A, B, X].
        if (!m_AttackTargetList.empty()) m_AttackTargetList.pop_back();
        m_AttackTargetList.push_back(forced);
    }
}

std::vector<BattleAttrData*> BattleAttackResult::GetAttackTargetList() {
    std::vector<BattleAttrData*> alive;
    alive.reserve(m_AttackTargetList.size());
    GetAttackTargetList(alive);
    return alive;
}

void BattleAttackResult::GetAttackTargetList(std::vector<BattleAttrData*>& out) {
    out.clear();
    // Nulls go first because the loop below reads its entries unchecked. This step and the next
    // change the stored candidates; dead ones are left out of the result but stay stored.
    ClearNullActor();
    AddMustAttackActor();
    for (BattleAttrData* attr : m_AttackTargetList)
        if (attr->CurrentHp() > 0) out.push_back(attr);
}

BattleAttrData* BattleAttackResult::GetAttackTargetAcotr() {
    ClearNullActor();
    // Sorting comes before the choice because the default case takes the front entry. The random
    // kinds draw an index into the sorted list too.
    SortTargetList();
    if (m_AttackTargetList.empty()) return nullptr;
    BattleAttrData* attacker = m_Attacker != nullptr ? m_Attacker->GetAttr() : nullptr;
    BattleInstTriggerResult* totals = TotalsOf(m_BattleInstControler, m_Attacker);
    if (attacker != nullptr && totals != nullptr && !totals->OnlyAttackList().empty() &&
        attacker->GetJobType() != eBJT_Heal && totals->PiorityAttackJob == eBJT_None && m_AttackTargetTeam != nullptr) {
        for (int uid : totals->OnlyAttackList()) {
            BattleAttrData* forced = m_AttackTargetTeam->GetAttr(uid);
            // A forced target is returned straight from the team, whether or not it is among the
            // candidates, and the candidate list stays as it is. The first living opponent in the
            // forced list wins.
            if (forced != nullptr && forced->CurrentHp() > 0 && forced->TeamType != attacker->TeamType) return forced;
        }
    }
    BattleCommandProcess* process = m_Attacker != nullptr ? m_Attacker->GetBattleProcess() : nullptr;
    if (process == nullptr) {
        UDebug::LogError("Battle Process Faild");
        return nullptr;
    }
    const int count = static_cast<int>(m_AttackTargetList.size());
    switch (m_AiAttackType) {
        case eANAT_RandomEnemy:
        case eANAT_RandomSelf: {
            const int pick = process->RandomRange(0, count, false);
            // A draw outside the list gives no target instead of reading past the end.
            return pick >= 0 && pick < count ? m_AttackTargetList[static_cast<std::size_t>(pick)] : nullptr;
        }
        case eANAT_Defense:
            return TurnBattleTarget::GetRandomActorByJob(process, m_AttackTargetList, eBJT_Defense);
        case eANAT_Melee:
            return TurnBattleTarget::GetRandomActorByJob(process, m_AttackTargetList, eBJT_Melee);
        case eANAT_Remote:
            return TurnBattleTarget::GetRandomActorByJob(process, m_AttackTargetList, eBJT_Remote);
        case eANAT_Heal:
            return TurnBattleTarget::GetRandomActorByJob(process, m_AttackTargetList, eBJT_Heal);
        default:
            return m_AttackTargetList.front();
    }
}

void BattleAttackResult::SortTargetList() {
    if (m_SortDelgate == nullptr) return;
    SortDelegate compare = m_SortDelgate;
    // Ties keep the order in which the candidates were added, so the front entry is predictable
    // when two compare equal.
    StableSort(m_AttackTargetList.begin(), m_AttackTargetList.end(), [compare](BattleAttrData* a, BattleAttrData* b) { return compare(a, b) < 0; });
}

void BattleAttackResult::FilterActorByTarget(int maxCount, ESpellTargetJobPriority bioJobPrior,
                                             ESpellTarget spellTarget) {
    BattleCommandProcess* process = m_Attacker != nullptr ? m_Attacker->GetBattleProcess() : nullptr;
    if (process == nullptr) {
        UDebug::LogError("Battle Process Faild");
        return;
    }
    // A list already short enough keeps its order and its entries. maxCount has to be 0 or more,
    // since the last loop removes entries until the size is down to it.
    if (static_cast<int>(m_AttackTargetList.size()) <= maxCount) return;
    if (bioJobPrior != eSTJP_None) {
        EBioJobType job = TurnBattleTarget::ConvertSepllTargetJobPriorityToBioJob(bioJobPrior);
        if (job == eBJT_None) UDebug::LogErrorFormat("Unkown jobType:{0}", static_cast<int>(bioJobPrior));
        std::vector<BattleAttrData*> others;
        // Living candidates of other jobs are the first to go. With five living candidates, one of
        // the priority job, and maxCount 2, three of the four others are drawn out and the
        // priority one stays.
        for (BattleAttrData* attr : m_AttackTargetList)
            if (attr != nullptr && attr->CurrentHp() > 0 && attr->GetJobType() != job) others.push_back(attr);
        while (!others.empty() && static_cast<int>(m_AttackTargetList.size()) > maxCount) {
            const int pick = process->RandomRange(0, static_cast<int>(others.size()), false);
            const std::size_t at = static_cast<std::size_t>(std::clamp(pick, 0, static_cast<int>(others.size()) - 1));
            // Both lists must lose the entry, or a later draw could pick a candidate that is
            // already gone.
            std::erase(m_AttackTargetList, others[at]);
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    while (static_cast<int>(m_AttackTargetList.size()) > maxCount) {
        // Dropping from the end keeps the weakest only if the list is already sorted with the
        // lowest hit points first; no sort happens here.
        if (spellTarget == ESpellTarget::eST_HpLower) {
            m_AttackTargetList.pop_back();
            continue;
        }
        const int count = static_cast<int>(m_AttackTargetList.size());
        const int pick = std::clamp(process->RandomRange(0, count, false), 0, count - 1);
        m_AttackTargetList.erase(m_AttackTargetList.begin() + pick);
    }
}

int BattleAttackResult::CompareByBioJob(BattleAttrData* a1, BattleAttrData* a2) {
    // A null sorts after a real entry, and two nulls compare equal: with only a1 null the result
    // is 1, which puts a2 first.
    if (a1 == nullptr || a2 == nullptr) return (a1 == nullptr ? 1 : 0) - (a2 == nullptr ? 1 : 0);
    return static_cast<int>(a1->GetJobType()) - static_cast<int>(a2->GetJobType());
}

int BattleAttackResult::CompareByBioHpAndPath(BattleAttrData* a1, BattleAttrData* a2) {
    if (a1 == nullptr || a2 == nullptr) return (a1 == nullptr ? 1 : 0) - (a2 == nullptr ? 1 : 0);
    // The share decides before the amount: 300 of 1000 (0.3) comes before 50 of 100 (0.5). At
    // equal shares the smaller amount goes first, then the job order decides.
    const float p1 = a1->RealNowHpPercent();
    const float p2 = a2->RealNowHpPercent();
    if (p1 < p2) return -1;
    if (p1 > p2) return 1;
    const int h1 = a1->GetHp();
    const int h2 = a2->GetHp();
    if (h1 != h2) return h1 < h2 ? -1 : 1;
    return CompareByBioJob(a1, a2);
}

}  // namespace TzTurnBattle
