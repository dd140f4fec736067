#pragma once
// Function 52: negative buffs land less (or more) often on the carrier: the
// amount [1] is added to its negative-buff chance addition for the jobs [0]
// names (0 every job, 1 to 4 one job, any other code none) while the buff
// lasts. Bound by 2115 on eBIT_T1_Pass; reads its variables on each call.
#include "battle/rules/IInstFunctionExeutor.h"

class InstR103FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction*) override {}
    void RollBackInst(ERemoveInstType removeInstType, Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R103ReduceBuffAddProb; }

private:
    void Change(Instruction* instruction, int sign);
};
