#pragma once
// Function 55: more damage for each buff the target holds whose high
// priority lies in [0] .. [1]: per matching buff the hit's TotalAddDamge
// grows by the flat value plus the percent of its unbuffed damage of the
// hit's kind (trigger 4 normal, 5 spell, 6 unique skill). 2305 gives flat
// values ([2], [3], [4]), 2306 percents.
#include "battle/rules/IInstFunctionExeutor.h"

class InstR106FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    // A target missing or without buff controller: "UnProcess Error", true.
    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R106AddDamgeByBuffHighPiory; }

    int m_BuffHighPStart = 0;
    int m_BuffHighPEnd = 0;
    int m_NormalAttackDamgeAdd = 0;
    int m_SpellAttackDamgeAdd = 0;
    int m_UniqueSpellAttackDamgeAdd = 0;
    int m_NormalAttackDamgeAddPer = 0;
    int m_SpellAttackDamgeAddPer = 0;
    int m_UniqueSpellAttackDamgeAddPer = 0;
};
