#pragma once
// Function 48: the carrier's normal skill (class eSC_NormalSkill1), when it
// belongs to one of the row's groups ([0] to [4], those above 0), gets [5]
// added to its countdown. Bound by 1085 on eBIT_T1_Pass with the once scope.
#include <vector>

#include "battle/rules/IInstFunctionExeutor.h"

class InstR99FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    // Not a combatant: "R99執行錯誤 必須要在BattleAttrData". True in every case.
    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    // A row shorter than a group position: "R99內部執行錯誤", the groups read
    // so far kept and the countdown change left as it was.
    void SetFunctorData(Instruction* instruction) override;
    // Only the combatant test and its message.
    void RollBackInst(ERemoveInstType removeInstType, Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R99ReduceSpellCD; }

    std::vector<int> m_SkillGroupList;
    int m_AddCDTime = 0;
};
