#pragma once
// Function 45: one buff drawn from the row's list is added to the carrier,
// from the buff's giver, with its turns and its buff action. Bound by 7003
// (ids [0] to [4], turns [5]) and 7004 (pairs of id and turns), on
// eBIT_T1_Pass with the once scope; only ids above 0 enter the list.
//
// A row without any id above 0 still makes its range draw (0 from 0 .. 0),
// keeping the battle record in step, and adds nothing, with an error.
#include <vector>

#include "battle/rules/IInstFunctionExeutor.h"

class InstR96FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R96RandAddBuff; }

    std::vector<int> m_RandAddBuffList;
    std::vector<int> m_RandAddBuffTurnList;
};
