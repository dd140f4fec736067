#pragma once
// Function 53: transfers of the buffs [0] .. [1] (ids, inclusive) that the
// carrier gives become less (or more) likely: the transfer record's
// ReduceTransProb grows by [2]. Bound by 2308 on trigger 10.
#include "battle/rules/IInstFunctionExeutor.h"

class InstR104FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R104ReduceTransBuffProb; }

    int m_BuffIDStart = 0;
    int m_BuffIDEnd = 0;
    int m_ReduceBuffProb = 0;
};
