#pragma once
// Function 68: while the buff lasts, every spell of the carrier has [1] added
// to its cooldown limit (its observers told), when the carrier passes the job
// limit [0]; the buff's end takes it back. Bound by 2116 on eBIT_T1_Pass.
#include "battle/rules/IInstFunctionExeutor.h"

class InstR119FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    // Not a combatant: "UnProcess Error", false.
    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType removeInstType, Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R119_ReduceLimitCD; }

    EBioJobType m_limitJobType = eBJT_None;
    int m_reduceLimitCD = 0;

private:
    bool Change(Instruction* instruction, int change);
};
