#pragma once
// Function 56: every [1] counted actions of the carrier, chances of buff [2]
// for [5] turns on the targets of the choice [4], with chance [3] plus each
// target's negative-buff addition. What counts ([0]): 1 every action
// (triggers 19, 20, 30), 2 normal attacks (30), 3 spells (19, 20); the count
// is looked at when an action ends (trigger 22), whose record carries no
// spell targets. Bound by 2307.
#include "battle/rules/IInstFunctionExeutor.h"

class InstR107FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    // Not a combatant: "R107執行錯誤 必須要在BattleAttrData"; true in every case.
    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    // Also resets the three counters.
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R107CountActionDoSmoting; }

    void ClearActionCount();

    int m_TriggerAction = 0;
    int m_ActionCount = 0;
    int m_AddBuffID = 0;
    int m_AddBuffProb = 0;
    int m_AddBuffTarget = 0;
    int m_AddBuffTurn = 0;
    int m_AllActionCount = 0;
    int m_NormalAttackCount = 0;
    int m_SpellCount = 0;
};
