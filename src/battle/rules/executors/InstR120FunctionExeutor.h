#pragma once
// Function 69: a critical hit of the carrier may attach buff [1] for [2]
// turns to it with chance [0]: an entry of the record's CritExtraBuff list,
// merged (chances and turns summed) with an entry of the same buff. Bound by
// 2144 on trigger 2.
#include "battle/rules/IInstFunctionExeutor.h"

class InstR120FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R120_CritAttachBuff; }

    int m_prob = 0;
    int m_buffID = 0;
    int m_turn = 0;
};
