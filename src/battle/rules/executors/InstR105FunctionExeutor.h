#pragma once
// Function 54: buffs of the carrier are stripped (eRIT_BuffRemove), at once:
//   1821  with chance [0] up to [1] positive buffs and with chance [2] up to
//         [3] negative buffs, first in list order, of ids [4] .. [5] (both
//         below 1: every id); both chances are always drawn
//   1822  the buffs whose high priority lies in [0] .. [1] with low priority
//         at most [2], or else (when [3], [4] and [5] are all set) in
//         [3] .. [4] with low priority at most [5]
// A buff flagged eBF_CantRemove is never taken. Bound on eBIT_T1_Pass with
// the once scope.
#include "battle/rules/IInstFunctionExeutor.h"

class InstR105FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    // Other ids: "R105 指令初始化錯誤".
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R105RemoveProb; }

    int m_RemovePosBuffProb = 0;
    int m_RemovePosBuffCount = 0;
    int m_RemoveNegBuffProb = 0;
    int m_RemoveNegBuffCount = 0;
    int m_RemoveBuffIDStart = 0;
    int m_RemoveBuffIDEnd = 0;
    int m_HightPiroty1Start = 0;
    int m_HightPiroty1End = 0;
    int m_LowPiroty1Lower = 0;
    int m_HightPiroty2Start = 0;
    int m_HightPiroty2End = 0;
    int m_LowPiroty2Lower = 0;
};
