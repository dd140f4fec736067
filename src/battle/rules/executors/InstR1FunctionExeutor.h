#pragma once
// Function 1: the carrier's hit points change by a whole number drawn from
// the least up to (not including) the greatest value, kept within 0 .. its
// maximum; the change is shown over it. Bound by 1001 (as its buff lands)
// and 3001 (at turn ends).
#include "battle/rules/IInstFunctionExeutor.h"

class InstR1FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R1HPAdd; }

    int m_minHPValue = 0;
    int m_maxHPValue = 0;
};
