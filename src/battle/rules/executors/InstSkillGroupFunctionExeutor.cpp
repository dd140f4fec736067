/*
 * Applies an effect only when the spell described by the record shares a skill group with the
 * bound instruction. SetFunctorData fills the group list and the value, and ExecuteTemplateMethod
 * tests the record before it changes anything. Bonuses and drain go into the record passed in,
 * while the cooldown limit change goes to the carrier's own spells, which is why that executor
 * alone has a rollback that does something.
 */
#include "battle/rules/executors/InstSkillGroupFunctionExeutor.h"

#include <algorithm>

#include "battle/rules/IBattleAttrData.h"
#include "battle/rules/Instruction.h"
#include "engine/Log.h"

void InstSkillGroupFunctionExeutor::AppendGroups(Instruction* instruction) {
    for (int i = 0; i < SETS; ++i) m_skillGroupList.push_back(instruction->GetVarInt(i));
}

bool InstSkillGroupFunctionExeutor::MatchesGroup(const BattleInstResultData& record) const {
    // One shared group is enough: record groups 4, 9 match a list holding 9. A record without
    // groups matches nothing.
    return std::any_of(record.SkillGroups.begin(), record.SkillGroups.end(), [&](int group) {
        return std::find(m_skillGroupList.begin(), m_skillGroupList.end(), group) != m_skillGroupList.end();
    });
}

void InstSkillGroupBonusFunctionExeutor::SetFunctorData(Instruction* instruction) {
    // The expected id is fixed at construction. Any other id leaves the list and the bonus
    // untouched.
    if (instruction->InstID() != m_InstID) return;
    AppendGroups(instruction);
    m_Bonus = instruction->GetVarInt(5);
}

bool InstSkillGroupBonusFunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction*,
                                                               BattleInstResultData& record) {
    if (!MatchesGroup(record)) return false;
    // m_Field points at the record member chosen by the derived class, so one body serves all four
    // bonuses. The value adds to what the record already holds: 10 with a bonus of 15 becomes 25.
    record.*m_Field += m_Bonus;
    return true;
}

void InstR73FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2204) return;
    AppendGroups(instruction);
    m_reduceLimitCD = instruction->GetVarInt(1);
}

bool InstR73FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                   BattleInstResultData& record) {
    IBattleAttrData* combatant = ExecutorCombatant(instruction);
    // Tested before the groups, so a carrier that is no combatant is logged even for a spell that
    // would not match.
    if (combatant == nullptr) {
        engine::Log::Error("UnProcess Error");
        return false;
    }
    if (!MatchesGroup(record)) return false;
    AddSpellLimits(combatant, m_reduceLimitCD);
    return true;
}

void InstR73FunctionExeutor::RollBackInst(ERemoveInstType, Instruction* instruction) {
    IBattleAttrData* combatant = ExecutorCombatant(instruction);
    if (combatant == nullptr) {
        engine::Log::Error("UnProcess Error");
        return;
    }
    AddSpellLimits(combatant, -m_reduceLimitCD);
}

void InstR121FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2227) return;
    AppendGroups(instruction);
    m_aborbHPPer = instruction->GetVarInt(5);
}

bool InstR121FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction*,
                                                    BattleInstResultData& record) {
    if (!MatchesGroup(record)) return false;
    // The trigger picks which of the two drain fields grows. A match under another trigger changes
    // neither, yet still returns true.
    if (trigger == eBIT_T54_SpellAttackAbsorbDamage) record.SpellAttackAbsorbHP += m_aborbHPPer;
    if (trigger == eBIT_T55_SkillAttackAbsorbDamage) record.SkillAttackAbsorbHP += m_aborbHPPer;
    return true;
}
