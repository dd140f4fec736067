#pragma once
// Function 2: the carrier's hit points change by a drawn percent of its
// maximum, or, when the row gives no such percents, by a drawn percent of the
// giver's attack times the heal factor; kept within 0 .. the maximum. A loss
// of an away combatant counts toward the stage battle's damage record. Bound
// by 1002 (as its buff lands) and 3002 (at turn ends).
#include "battle/rules/IInstFunctionExeutor.h"

class InstR3FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R3HPAddPer; }

    // The amount: max HP x a rate drawn from the HP percents when both are
    // set; else a = the giver's attack x a rate drawn from the caster
    // percents when both are set, and a below 1 as it is, otherwise a x the
    // heal factor (parameter e32_HealParam), truncated; else 0, undrawn.
    int RandomHp(IBaseAttr* giver, int maxHp);

    int m_minHPPercent = 0;
    int m_maxHPPercent = 0;
    int m_casterMinAtkPercent = 0;
    int m_casterMaxAtkPercent = 0;
};
