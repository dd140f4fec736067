#pragma once
// Function 59: when the carrier is hit by a normal spell (trigger 14), a
// drawn percent ([0] .. [1]) of the hit's final damage goes to the buff's
// giver as hit points (1021) or to the carrier's side as energy (1022). Bound
// with the once scope, so only the first such hit counts.
#include "battle/rules/IInstFunctionExeutor.h"

class InstR110FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    // Giver or target missing: "R110執行錯誤"; true in every case.
    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R110Absorb; }

    int m_SpellAbsorHpPerMin = 0;
    int m_SpellAbsorHpPerMax = 0;
    int m_SpellAbsorEPPerMin = 0;
    int m_SpellAbsorEpPerMax = 0;
};
