#pragma once
// Small helpers shared by the instruction methods and the function executors.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "battle/rules/BattleInst.h"
#include "battle/rules/EBattleInstFunction.h"
#include "battle/rules/EBattleInstTrigger.h"
#include "battle/rules/Instruction.h"
#include "battle/rules/STurnDamageData.h"
#include "data/tables/EBioJobType.h"
#include "data/tables/InstVariables.h"

class IBaseAttr;
class IBattleCommandProcess;
class IInstAble;

class InstTool {
public:
    // One trigger/function entry of an instruction set.
    struct InstEntry {
        EBattleInstTrigger trigger;
        EBattleInstFunction function;
    };
    // What a registering instruction does: a set of the scope on the
    // executor's battle process, one AddTriggerFunctor per entry in order
    // (condition eBIC_C1_Pass), the instruction's ExeCycle as the set's cycle
    // when `withCycle`, then AddBattleInst, which fires eBIT_T1_Pass on it.
    // An executor without battle process registers nothing.
    static void RegisterBattleInst(Instruction& instruction, EBattleInstScopeTime scope,
                                   std::initializer_list<InstEntry> entries, bool withCycle = false);

    // The target's battle attributes; logs "IInstAble Target NULL" or
    // "Target Can't Get AttrData" and gives none.
    static IBaseAttr* GetBioData(IInstAble* target);
    // Whether the job limit admits the target (eBJT_None admits every job).
    static bool CheckJobTypeValid(EBioJobType limit, IInstAble* target);
    // Whether the creature-kind limit admits the target (eInstMAll admits all).
    static bool CheckMonsterTypeValid(EInstMonsterType limit, IInstAble* target);
    // Monster, boss or hero by creature kind; every other kind (and none)
    // gives eInstMEnd.
    static EInstMonsterType GetInstMonsterTypeByBioData(IBaseAttr* attr);
    // Attri x r / 100 in single precision, truncated, with the rate r drawn
    // by the process's recorded range draw from LowRate up to HighRate.
    static int RandomAttributePercentToValue(IBattleCommandProcess* process, int Attri, int LowRate, int HighRate);
    // A floating number over the target: a heal text for a value above 0, a
    // damage text of the magnitude below 0, nothing for 0.
    static void ShowValueInBattleUI(IBaseAttr* target, int value, float delay);

    // The kinds a limit field stands for: 0 means every kind.
    static std::vector<int> GetMonsterTypeEffectRange(EInstMonsterType type);
    static std::vector<int> GetJobTypeEffectRange(EBioJobType job);
    static std::vector<int> GetAttackTypeRange(EAttackDamageType type);
    static std::vector<int> GetIsAffectedByBuff(int value);

    // value + change kept within 0 .. max (computed without overflow).
    static int ClampAdd(int value, std::int64_t change, int max);

    // Variable `index` of an instruction record; 0, with the error
    // "Inst({0}) has no variable {1}", for a position the record lacks.
    static float GetInstVar(const InstVariables& variables, int index);
    // The same over the `count` values of instruction `instID`.
    static float GetInstVar(int instID, const float* values, int count, int index);
    // A variable as an integer: truncated toward zero, saturating
    // (engine::SaturateToInt).
    static int ToInt(float value);
};
