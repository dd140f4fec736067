#pragma once
// The target rules: which side an attack or spell aims at, the candidates of
// a normal attack, the targets of a spell, and a random member of a job.
// Random draws here are not recorded: the record holds the chosen targets.
#include <vector>

#include "battle/engine/state/BattleAttackResult.h"
#include "data/tables/EBioJobType.h"

class BattleInstControler;
class SpellQueryRow;

namespace TzTurnBattle {

class BattleAttrData;
class BattleCommandProcess;
class BattleSpell;
class IBattleTargetAble;
class TurnBattleDataBase;
class TurnBattleTeam;

class TurnBattleTarget {
public:
    // A spell aims at the enemy side when it is an attack, else at the own
    // side; a normal attack at the own side for a healer, else the enemy.
    static TurnBattleTeam& GetAttackTargetTeam(TurnBattleDataBase& database, BattleAttrData* attacker,
                                               const BattleSpell* spell);
    static BattleAttackResult GetAttackTarget(TurnBattleTeam& targetTeam, BattleInstControler* instControler,
                                              IBattleTargetAble* attacker, EAINormalAttackType attackType,
                                              bool targetIsSelf);
    // Every living member of the side, sorted by the kind's rule; a priority
    // job of the attacker's instructions replaces the kind.
    static BattleAttackResult GetEnemyActorList(TurnBattleTeam& targetTeam, BattleInstControler* instControler,
                                                IBattleTargetAble* attacker, EAINormalAttackType attackType,
                                                bool targetIsSelf);
    static BattleAttackResult GetSpellTarget(TurnBattleTeam& targetTeam, BattleInstControler* instControler,
                                             IBattleTargetAble* attacker, const BattleSpell* battleSpell);
    static BattleAttackResult GetSpellTarget(TurnBattleTeam& targetTeam, BattleInstControler* instControler,
                                             IBattleTargetAble* attacker, const SpellQueryRow* spellRow);
    // A uniform pick among the members of the job in a job-sorted list
    // (among all when none has it); none for an empty list.
    static BattleAttrData* GetRandomActorByJob(BattleCommandProcess* process,
                                               const std::vector<BattleAttrData*>& targetList, EBioJobType job);
    static void GetJobRange(const std::vector<BattleAttrData*>& targetList, EBioJobType job, int& start, int& end);
    static EBioJobType GetBioJobType(ESpellTarget spellTarget);
    static EAINormalAttackType ConvertBioJobPriorityToAttackType(EBioJobType job);
    static EBioJobType ConvertSepllTargetJobPriorityToBioJob(ESpellTargetJobPriority priority);
};

}  // namespace TzTurnBattle
