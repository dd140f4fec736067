#pragma once
// Function 41: the carrier's attacks prefer a job (its totals'
// PiorityAttackJob) while the buff lasts. Bound by 2309 on eBIT_T1_Pass.
#include "battle/rules/IInstFunctionExeutor.h"

class InstR90FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    // Back to no preferred job.
    void RollBackInst(ERemoveInstType removeInstType, Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R90AttakTargetJob; }

    EBioJobType m_targetJobType = eBJT_None;
};
