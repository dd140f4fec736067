#pragma once
// The numbers of one attack (normal attack, spell or unique skill): for each
// target one record (STurnDamageData) with the damage or heal, the critical
// flag, the hit points drained back, the extra hits and the rebound; the
// turn's pending amounts left on the combatants for the death check to apply;
// the hit shares handed to the target actors for display; and, after the
// last share, the buff checks and the spell's buffs.
//
// Stateless. Every chance and random value is drawn through the attacker's
// (or target's) command queue with the record flag set, in this order per
// target: a heal takes its range draw, its critical lottery and, on a
// critical, one lottery per critical extra buff; a damage its critical
// lottery, on a critical one lottery per critical extra buff, then the
// rebound lottery. Draws of the instruction triggers come where they stand.
// The order is part of the battle record.
#include <vector>

#include "battle/engine/rules/TurnDamageResult.h"
#include "battle/rules/AttachBuffData.h"
#include "battle/rules/STurnDamageData.h"
#include "data/tables/ESceneType.h"

class IBaseAttr;
class IBioData;
class SpellQueryRow;

namespace TzTurnBattle {

class AttackDamgeData;
class BattleAttrData;
class BattleSpell;

// The creature kind an instruction asks about.
enum EInstMonsterType : int { eInstMNone = 0, eInstMMonster = 1, eInstMBoss = 2, eInstMHero = 3 };

class TurnBattleComputer {
public:
    // The records of one attack on its targets (in order, missing entries
    // skipped), with the pending amounts on attacker and targets.
    static void ComputerDamge(TurnDamageResult& damegeResult, BattleAttrData* attacker,
                              const std::vector<BattleAttrData*>& attackTarget, BattleSpell* battleSpell);
    // One hit share: shown on every target's actor; after the last share the
    // results go to the buff checks. True when a record is an attack.
    static bool DoHitProcess(TurnDamageResult& damegeResult, const AttackDamgeData* damge, BattleAttrData* attacker,
                             const std::vector<BattleAttrData*>& attackTarget, BattleSpell* battleSpell);
    // The buff checks of every record, the unique skill's reserved energy
    // released, and the spell's buffs (unless laid before the damage).
    static void DoHitProcessValue(TurnDamageResult& damegeResult, BattleAttrData* attacker,
                                  const std::vector<BattleAttrData*>& attackTarget, BattleSpell* battleSpell);

    // Fills one record: the amount, then (for damage) drain, extra hits and
    // rebound, each from the final amount. The target list only with a spell.
    static void SetDamgeData(STurnDamageData& damageData, IBaseAttr* attacker, IBaseAttr* defer,
                             const SpellQueryRow* spell, const std::vector<BattleAttrData*>* attackList);
    // The final amount of a record (heal or damage) with the scene factor.
    static int ComputerDamge(STurnDamageData& damageData);
    static int BattleDamage(STurnDamageData& damageData);
    static int BattleHeal(STurnDamageData& damageData);
    static void AbsorDamge(STurnDamageData& damageData);
    static void DoubleDamge(STurnDamageData& damageData, const std::vector<BattleAttrData*>* attackList);
    static void ReboundDamage(STurnDamageData& damageData);

    // Damage and heal factors of a scene (the arena and the abyss; 1.0 for
    // every other scene).
    static void GetSpecialModify(ESceneType sceneType, float& outSpecialDamage, float& outSpecialHeal);

    static int ComputerAttackDamge(float attackerATK, float deferValidDEF);
    static int ComputerSpellDamge(int attackerATK, float deferValidDEF, float spellDamgeFixed);
    static int ComputerAttackHeal(float attackAtk, float equipFix, float buffPercent, float buffValue,
                                  float adjustPercent, float floatPercent);
    static int ComputerSpellHeal(float spellDamgeFix, float attackAtk, float equipFix, float buffPercent,
                                 float buffValue, float adjustPercent, float floatPercent);

    // Each buff of the list goes onto the critical attacker or healer itself
    // when its chance draw succeeds.
    static void CriticalAddExtraBuff(IBaseAttr* baseAttr, const std::vector<AttachBuffData>& critExtraBuff);

    static EInstMonsterType GetBuffBioType(const IBioData* selfBioData, const IBioData* checkTarget);
    static EInstMonsterType GetBuffBioType(IBaseAttr* selfBioAttr, IBaseAttr* checkTargetAttr);
};

}  // namespace TzTurnBattle
