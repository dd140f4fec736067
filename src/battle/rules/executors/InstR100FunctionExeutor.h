#pragma once
// Function 49: when the buff ends by a normal removal (its turns ran out),
// the carrier may receive buff [1] for [2] turns from itself, with chance [0]
// plus its negative-buff addition; one draw per counted run. Other endings
// add nothing. Bound by 1084 on eBIT_T1_Pass.
#include "battle/rules/IInstFunctionExeutor.h"

class InstR100FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger, Instruction*, BattleInstResultData&) override { return true; }
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType removeInstType, Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R100RemoveBuffAddBuf; }

    int m_BuffProb = 0;
    int m_BuffID = 0;
    int m_BuffTurn = 0;
};
