#pragma once
// Function 57: a buff about to land on the carrier is blocked with a chance
// when its high priority (of the form being added) equals one of the row's:
// pairs ([0], [1]), ([2], [3]), ([4], [5]) of high priority and chance, each
// matching pair drawing once (the walk does not stop at a block). Bound by
// 2113 on trigger 12.
#include <vector>

#include "battle/rules/IInstFunctionExeutor.h"

class InstR108FunctionExeutor : public IInstFunctionExeutor {
public:
    static constexpr int INVIDE_BUFF_COUNT = 3;

    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R108InvalidHighPioryBuff; }

    std::vector<int> m_InvideBuffHighPiorty;
    std::vector<int> m_InvideBuffProb;
};
