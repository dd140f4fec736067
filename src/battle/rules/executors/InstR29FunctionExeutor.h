#pragma once
// Function 24: a drawn percent of the carrier's hit is drained back as hit
// points (the engine turns the record's percent into HP). The chance is fixed
// at 100 but still drawn, so the battle record holds one outcome per run.
// Bound by 2021 (normal hits, trigger 27) and 2022 (spell and unique-skill
// hits, triggers 28 and 29).
#include "battle/rules/IInstFunctionExeutor.h"

class InstR29FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R29AbsorbHP; }

    int m_prob = 0;
    int m_absorbMinHPPercent = 0;
    int m_absorbMaxHPPercent = 0;
    int m_absorbHP = 0;
    EBioJobType m_limitJobType = eBJT_None;
};
