#pragma once
// Function 26: the carrier's attacks ignore a percent of the defender's
// defence (its totals' IgnoreDefencePer) while the buff lasts. Bound by 2049
// on eBIT_T1_Pass; no job limit.
#include "battle/rules/IInstFunctionExeutor.h"

class InstR33FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType removeInstType, Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R33IgnoreDefence; }

    int m_ignoreDefencePer = 0;
};
