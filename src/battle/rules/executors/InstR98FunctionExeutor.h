#pragma once
// Function 47: buffs added on conditions, by instruction:
//   1824  one chance of buff [3] on the carrier per buff it holds whose high
//         priority lies in [0] .. [1] with at least [2] stacks
//   1829  one chance of buff [1] when the carrier's HP fraction is at most [0] %
//   1830  arms the carrier's low-HP buff: [1] for [2] turns the first time its
//         HP fraction falls to [0] % or below
//   2303  after a normal spell (trigger 16) or unique skill (17) of the groups
//         [0], [1]: a chance of buff [3] on each living target of the choice [2]
// Every chance is the row's plus the receiver's negative-buff addition; the
// buffs come from the carrier, without their buff action.
#include <vector>

#include "battle/rules/IInstFunctionExeutor.h"

class IBattleAttrData;

class InstR98FunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    // The carrier must be a battle combatant ("R98執行錯誤 必須要在BattleAttrData").
    // True in every case.
    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    // Other ids: "R98 錯誤指令:" and the id.
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R98AddBuff; }

    float m_BuffOwnerHpPer = 0.0f;
    int m_AddBuffID = 0;
    int m_AddBuffProb = 0;
    int m_AddBuffTurn = 0;
    int m_BuffHighPioryStart = 0;
    int m_BuffHighPioryEnd = 0;
    int m_BuffStackCount = 0;
    std::vector<int> m_SkillGroup;
    int m_BuffTargetFlag = 0;

private:
    // One chance draw for the receiver and, on success, the buff from the giver.
    void TryAddBuff(IBattleAttrData* giver, IBattleAttrData* receiver) const;
    void AfterSpell(EBattleInstTrigger trigger, IBattleAttrData* executor, const BattleInstResultData& record) const;
};
