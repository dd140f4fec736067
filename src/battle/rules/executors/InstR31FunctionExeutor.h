#pragma once
// Function 25: part of a hit the carrier takes may be sent back to the
// attacker: the record's rebound chance and percent grow (the engine draws
// the rebound once from the totals). Limited by the carrier's job and the
// attacker's creature kind and job (0 every kind). Bound by 2037 (trigger 26).
#include "battle/rules/IInstFunctionExeutor.h"
#include "battle/rules/Instruction.h"

class InstR31FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R31DamageRebound; }

    int m_prob = 0;
    int m_reboundDamagePer = 0;
    EBioJobType m_limitJobType = eBJT_None;
    EInstMonsterType m_limitTargetMonsterType = eInstMAll;
    EBioJobType m_limitTargetJobType = eBJT_None;
};
