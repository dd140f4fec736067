#pragma once
// Function 58: the carrier survives a killing blow up to [0] times in the
// battle pass: at the death trigger (11) the record's AvoidDead is set with
// [1] as the percent of max HP kept, and the carrier gives itself buff [2]
// for [3] turns with its buff action. Bound by 2074.
#include "battle/rules/IInstFunctionExeutor.h"

class InstR109FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R109DeadAlive; }

    int m_DeadAvoidTime = 0;
    int m_DeadAvoidHPPer = 0;
    int m_DeadAvoidBuffID = 0;
    int m_BuffTurn = 0;
};
