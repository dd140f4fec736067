#pragma once
// Function 46: the carrier is made to attack the buff's giver (an entry of
// its totals' provoker list, made when the function is bound and removed
// with the buff). Bound by 2117 on eBIT_T1_Pass.
#include "battle/rules/IInstFunctionExeutor.h"

class InstR97FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger, Instruction*, BattleInstResultData&) override { return true; }
    // Without a giver: "沒有挑撥的對象" and no entry.
    void SetFunctorData(Instruction* instruction) override;
    // Removes the entries of the instruction's buff.
    void RollBackInst(ERemoveInstType removeInstType, Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R97InstigateTarget; }
};
