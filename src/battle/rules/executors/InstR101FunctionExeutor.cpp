/*
 * Extends one hit into a chain of extra hits. SetFunctorData collects chance and percent lists per
 * kind of attack; the run then checks both units, the controller and the HP gate, picks the lists
 * by trigger and walks them pair by pair. The extra hits leave through the record, so rollback has
 * nothing to undo.
 */
#include "battle/rules/executors/InstR101FunctionExeutor.h"

#include <algorithm>

#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/IBaseAttr.h"
#include "battle/rules/Instruction.h"
#include "battle/rules/ShiledData.h"
#include "engine/Log.h"

// Pair i comes from positions 2i and 2i + 1: three pairs read 0 to 5, two pairs read 0 to 3.
// Values are appended, never replaced, so binding again on the same object lengthens the lists.
void InstR101FunctionExeutor::AppendPairs(Instruction* instruction, std::vector<int>& prob,
                                          std::vector<int>& damage) const {
    for (int i = 0; i < DERIVED_DAMAGE_AMOUNT; ++i) {
        prob.push_back(instruction->GetVarInt(i * DERIVED_ATTACK_ITEMS));
        damage.push_back(instruction->GetVarInt(i * DERIVED_ATTACK_ITEMS + 1));
    }
}

void InstR101FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 1031:
        case 2030: AppendPairs(instruction, m_spellMultiAttackProb, m_spellMultiAttackDamage); break;
        case 1032:
        case 2031: AppendPairs(instruction, m_skillMultiAttackProb, m_skillMultiAttackDamage); break;
        case 2029: AppendPairs(instruction, m_normalMultiAttackProb, m_normalMultiAttackDamage); break;
        case 2032:
            // Must come before the AppendPairs calls, which read this count. With 3 pairs they
            // would also take position 4, the HP limit, as a chance.
            DERIVED_DAMAGE_AMOUNT = 2;
            AppendPairs(instruction, m_normalMultiAttackProb, m_normalMultiAttackDamage);
            AppendPairs(instruction, m_spellMultiAttackProb, m_spellMultiAttackDamage);
            m_HPLimit = instruction->GetVarInt(4);
            m_determineTarget = eDT_Target;
            break;
        default: break;
    }
}

bool InstR101FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                                                    BattleInstResultData& record) {
    IBaseAttr* executor = instruction->ExecutorAttr();
    IBaseAttr* target = record.AttackTarget;
    int executorMax = 0;
    int targetMax = 0;
    if (executor == nullptr || target == nullptr || !executor->TryGetMaxHp(executorMax) ||
        !target->TryGetMaxHp(targetMax)) {
        engine::Log::Error("UnProcess Error");
        return false;
    }
    BattleInstControler* controler = InstControler();
    if (controler == nullptr) {
        engine::Log::Error("R101 failed! Can't find attacker's instController");
        return false;
    }
    int percent = 0;
    // The limit itself still passes: with a limit of 30, a unit at 30 percent goes on and one at
    // 31 ends the run without a log entry. Unless 2032 was bound, the gate looks at the carrier
    // with a limit of 100.
    if (!TryGetHpPercent(m_determineTarget == eDT_Self ? executor : target, percent) || percent > m_HPLimit)
        return false;

    const std::vector<int>* prob = nullptr;
    const std::vector<int>* damage = nullptr;
    switch (trigger) {
        case eBIT_T49_NormalAttackDoubleDamage:
            prob = &m_normalMultiAttackProb;
            damage = &m_normalMultiAttackDamage;
            break;
        case eBIT_T50_SpellAttackDoubleDamage:
            prob = &m_spellMultiAttackProb;
            damage = &m_spellMultiAttackDamage;
            break;
        case eBIT_T51_SkillAttackDoubleDamage:
            prob = &m_skillMultiAttackProb;
            damage = &m_skillMultiAttackDamage;
            break;
        default:
            engine::Log::Error("R101 multiAttackProb or multiAttackDamage does not initialize!!");
            return false;
    }

    ShiledData& shield = *controler->GenBattleInstTriggerResult(target->GetId())->Shiled;
    for (std::size_t i = 0; i < prob->size() && i < damage->size(); ++i) {
        if ((*damage)[i] <= 0) continue;
        if (!Lottery(std::min((*prob)[i], 100))) break;
        // Integer arithmetic drops the fraction: 30 percent of 255 is 7650 / 100 = 76. The base is
        // the first hit's total each time, so extra hits do not build on one another.
        const int extra = (*damage)[i] * record.TotalAddDamge / 100;
        record.DoubleDamageList.push_back(shield.ComputerDamge(executor->GetId(), extra));
    }
    return true;
}
