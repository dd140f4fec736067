#pragma once
// Function 50: follow-up hits after a hit of the carrier (triggers 23 normal,
// 24 spell, 25 unique skill). Each (chance, damage percent) pair of the
// trigger's lists is an independent chance taken in order (a chance above
// 100 draws with 100); the first failed draw ends the chain, and pairs with a
// percent of 0 or less are passed over without a draw. Every extra hit is
// that percent of the first hit's total damage, goes through the target's
// shield, and what passes is appended to the record's DoubleDamageList.
//   1031, 2030 (24): spell lists; 1032, 2031 (25): skill lists; 2029 (23):
//   normal lists, pairs ([0], [1]), ([2], [3]), ([4], [5]).
//   2032 (23 and 24): pairs ([0], [1]), ([2], [3]) into the normal and the
//   spell lists, only against a target at or below [4] % HP; each binding
//   appends again, so its lists hold the pairs twice.
#include <vector>

#include "battle/rules/IInstFunctionExeutor.h"

class InstR101FunctionExeutor : public IInstFunctionExeutor {
public:
    static constexpr int DERIVED_ATTACK_TIMES = 3;
    static constexpr int DERIVED_ATTACK_ITEMS = 2;
    static constexpr int FULL_HP = 100;

    // Whose HP the gate looks at.
    enum EDetermineTarget { eDT_Self = 0, eDT_Target = 1 };

    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R101MultiAttack; }

    std::vector<int> m_normalMultiAttackProb;
    std::vector<int> m_normalMultiAttackDamage;
    std::vector<int> m_spellMultiAttackProb;
    std::vector<int> m_spellMultiAttackDamage;
    std::vector<int> m_skillMultiAttackProb;
    std::vector<int> m_skillMultiAttackDamage;
    int DERIVED_DAMAGE_AMOUNT = 3;  // pairs read per binding
    int m_HPLimit = FULL_HP;
    EDetermineTarget m_determineTarget = eDT_Self;

private:
    void AppendPairs(Instruction* instruction, std::vector<int>& prob, std::vector<int>& damage) const;
};
