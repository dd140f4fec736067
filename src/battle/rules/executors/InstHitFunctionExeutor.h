#pragma once
// The hit modifiers (functions 60 to 67, R111 to R118): a value added to one
// field of the hit's record on triggers 4, 5 and 6 (normal attack, spell,
// unique skill), for the attacker's side (R111, R112, R115, R116) or the
// defender's (R113, R114, R117, R118). Each runs only when the carrier passes
// its job limit and the other side of the hit passes the creature-kind and
// job limits (0 every kind); R112, R114, R115 and R116 bound by 2083 or 2084
// also need the carrier's HP percent at or below (2083) or at or above (2084)
// the row's [0].
//   R111 2035  AttackDamageAdd       [1] normal, [2] spell, [3] unique; kind [4], job [5]
//   R112 2033  AttackDamageAddPer    as 2035;        2083/2084: all three [1]
//   R113 2036  DefenceDamageAdd      as 2035, negated (the damage computation subtracts it)
//   R114 2034  DefenceDamageAddPer   as 2036;        2083/2084: all three -[2]
//   R115 2041  AttackCritProb        [1]; kind [3], job [4]; 2083/2084: [3]
//   R116 2043  AttackCritDamage      [1]; kind [3], job [4]; 2083/2084: [4]
//   R117 2042  DefenceCritProb       [1]; kind [2], job [3]
//   R118 2044  DefenceCritDamage     [1]; kind [2], job [3]
#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/IInstFunctionExeutor.h"
#include "battle/rules/Instruction.h"

class InstHitFunctionExeutor : public IInstFunctionExeutor {
public:
    InstHitFunctionExeutor(IBattleCommandProcess* process, EBattleInstFunction function,
                           int BattleInstResultData::*field)
        : IInstFunctionExeutor(process), m_Function(function), m_Field(field) {}

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return m_Function; }

    EBioJobType m_limitJobType = eBJT_None;
    EInstMonsterType m_limitTargetMonsterType = eInstMAll;
    EBioJobType m_limitTargetJobType = eBJT_None;
    EHPLimit m_HPLimitType = eHPL_None;
    int m_HPLimit = 100;

protected:
    // The job limit [jobAt] and the other side's limits [kindAt], [targetJobAt].
    void ReadLimits(Instruction* instruction, int jobAt, int kindAt, int targetJobAt);
    // 2083 / 2084: the HP gate at [0]. False for any other id.
    bool ReadHpGate(Instruction* instruction);
    // The values of the normal, spell and unique-skill hits: positions
    // [first], [first + 1], [first + 2], or one position for all three.
    void ReadValues(Instruction* instruction, int first, int sign);
    void ReadValue(Instruction* instruction, int position, int sign);

    int m_Values[3] = {0, 0, 0};  // by trigger 4, 5, 6

private:
    EBattleInstFunction m_Function;
    int BattleInstResultData::*m_Field;
};

// One class per function value, each reading its instructions' rows.
template <EBattleInstFunction F, int BattleInstResultData::*Field>
class InstHitFunctionExeutorOf : public InstHitFunctionExeutor {
public:
    explicit InstHitFunctionExeutorOf(IBattleCommandProcess* process) : InstHitFunctionExeutor(process, F, Field) {}
    void SetFunctorData(Instruction* instruction) override;
};

using InstR111FunctionExeutor = InstHitFunctionExeutorOf<eBIR_R111AttackDamage, &BattleInstResultData::AttackDamageAdd>;
using InstR112FunctionExeutor =
    InstHitFunctionExeutorOf<eBIR_R112AttackDamagePer, &BattleInstResultData::AttackDamageAddPer>;
using InstR113FunctionExeutor =
    InstHitFunctionExeutorOf<eBIR_R113DefenceDamage, &BattleInstResultData::DefenceDamageAdd>;
using InstR114FunctionExeutor =
    InstHitFunctionExeutorOf<eBIR_R114DefenceDamagePer, &BattleInstResultData::DefenceDamageAddPer>;
using InstR115FunctionExeutor =
    InstHitFunctionExeutorOf<eBIR_R115_AttackCritProb, &BattleInstResultData::AttackCritProb>;
using InstR116FunctionExeutor =
    InstHitFunctionExeutorOf<eBIR_R116_AttackCritDamage, &BattleInstResultData::AttackCritDamage>;
using InstR117FunctionExeutor =
    InstHitFunctionExeutorOf<eBIR_R117_DefenceCritProb, &BattleInstResultData::DefenceCritProb>;
using InstR118FunctionExeutor =
    InstHitFunctionExeutorOf<eBIR_R118_DefenceCritDamage, &BattleInstResultData::DefenceCritDamage>;

template <>
void InstR111FunctionExeutor::SetFunctorData(Instruction* instruction);
template <>
void InstR112FunctionExeutor::SetFunctorData(Instruction* instruction);
template <>
void InstR113FunctionExeutor::SetFunctorData(Instruction* instruction);
template <>
void InstR114FunctionExeutor::SetFunctorData(Instruction* instruction);
template <>
void InstR115FunctionExeutor::SetFunctorData(Instruction* instruction);
template <>
void InstR116FunctionExeutor::SetFunctorData(Instruction* instruction);
template <>
void InstR117FunctionExeutor::SetFunctorData(Instruction* instruction);
template <>
void InstR118FunctionExeutor::SetFunctorData(Instruction* instruction);
