#pragma once
// The target choice of one attack: the candidates in the target side, with
// the operations that force, sort, trim and pick from them. The target rules
// (TurnBattleTarget) build it; the attack takes its list or its one target.
#include <vector>

#include "data/tables/EAINormalAttackType.h"
#include "data/tables/ESpellTarget.h"
#include "data/tables/ESpellTargetJobPriority.h"

class BattleInstControler;

namespace TzTurnBattle {

class BattleAttrData;
class IBattleTargetAble;
class TurnBattleTeam;

class BattleAttackResult {
public:
    // A negative result puts a1 first.
    using SortDelegate = int (*)(BattleAttrData* a1, BattleAttrData* a2);

    // A normal attack's choice: sorted by hit-point share for the two
    // "lower hit points" kinds, by job for every other.
    BattleAttackResult(TurnBattleTeam* targetTeam, IBattleTargetAble* attacker, EAINormalAttackType attackType,
                       BattleInstControler* instControler);
    // A spell's choice: kind none, no sort rule.
    BattleAttackResult(TurnBattleTeam* targetTeam, IBattleTargetAble* attacker, BattleInstControler* instControler);
    // The candidates' list takes its room from the lists of choices gone
    // before and hands it back when the choice goes: a choice made per attack
    // costs no heap allocation once a few have been made.
    BattleAttackResult(const BattleAttackResult&) = default;
    BattleAttackResult(BattleAttackResult&&) noexcept = default;
    BattleAttackResult& operator=(const BattleAttackResult&) = default;
    BattleAttackResult& operator=(BattleAttackResult&& other) noexcept;
    ~BattleAttackResult();

    void AddAttackTarget(BattleAttrData* target) { m_AttackTargetList.push_back(target); }
    void ClearNullActor();
    // Forced targets (the attacker's instruction totals) replace candidates
    // from the end of the list; none for a healer or with a priority job.
    void AddMustAttackActor();
    // Missing entries removed, forced targets added, then the living ones.
    std::vector<BattleAttrData*> GetAttackTargetList();
    // The same into `out` (cleared first; its room is kept).
    void GetAttackTargetList(std::vector<BattleAttrData*>& out);
    // A normal attack's one target: a forced one first, else by the kind
    // (random draws not recorded); none without candidates.
    BattleAttrData* GetAttackTargetAcotr();
    void SortTargetList();
    // Cuts a spell's candidates to maxCount, those of the priority job last.
    void FilterActorByTarget(int maxCount, ESpellTargetJobPriority bioJobPrior, ESpellTarget spellTarget);

    static int CompareByBioJob(BattleAttrData* a1, BattleAttrData* a2);
    static int CompareByBioHpAndPath(BattleAttrData* a1, BattleAttrData* a2);

    const std::vector<BattleAttrData*>& AttackTargetList() const { return m_AttackTargetList; }
    EAINormalAttackType AiAttackType() const { return m_AiAttackType; }
    TurnBattleTeam* AttackTargetTeam() const { return m_AttackTargetTeam; }

private:
    SortDelegate m_SortDelgate = nullptr;
    EAINormalAttackType m_AiAttackType = eANAT_None;
    std::vector<BattleAttrData*> m_AttackTargetList;
    IBattleTargetAble* m_Attacker = nullptr;
    BattleInstControler* m_BattleInstControler = nullptr;
    TurnBattleTeam* m_AttackTargetTeam = nullptr;
};

}  // namespace TzTurnBattle
