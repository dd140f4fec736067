/*
 * Changes the carrier's shield when a trigger fires. The shared ExecuteTemplateMethod finds the
 * shield and hands it to the Apply of the concrete class, which works with the values its
 * SetFunctorData stored beforehand. The lasting pierce settings are kept as sums on the shield, so
 * that several buffs can overlap and each rollback takes back its own share.
 */
#include "battle/rules/executors/InstShieldFunctionExeutor.h"

#include <algorithm>

#include "battle/rules/IBaseAttr.h"
#include "battle/rules/InstTool.h"
#include "battle/rules/Instruction.h"
#include "battle/rules/ShiledData.h"
#include "core/UDebug.h"

namespace {

// The three shield settings of 1827, 1828 and 2112: [0], [1], [2].
void ReadThree(Instruction* instruction, int& value, int& count, int& prob) {
    value = instruction->GetVarInt(0);
    count = instruction->GetVarInt(1);
    prob = instruction->GetVarInt(2);
}

}  // namespace

bool InstShieldFunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                      BattleInstResultData&) {
    ShiledData* shield = ExecutorShield(instruction);
    // A missing shield is the one case that returns false; a lost draw in R93 still returns true.
    if (shield == nullptr) return false;
    Apply(instruction, *shield);
    return true;
}

void InstR39FunctionExeutor::SetFunctorData(Instruction* instruction) {
    // R39 and R40 both read 1825, each from its own position. Under another id the value stays as
    // it was, 0 on a new executor.
    if (instruction->InstID() == 1825) m_shieldValueResult = instruction->GetVarInt(0);
}

void InstR39FunctionExeutor::Apply(Instruction*, ShiledData& shield) { shield.AddShieldValue(m_shieldValueResult); }

void InstR40FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() == 1825) m_shieldAttackChangeSourceValue = instruction->GetVar(1);
}

void InstR40FunctionExeutor::Apply(Instruction* instruction, ShiledData& shield) {
    IBaseAttr* executor = instruction->ExecutorAttr();
    // Without an executor the attack counts as 0, so the amount added comes to 0.
    const int attack = executor != nullptr ? executor->GetAtk() : 0;
    // The attack is read when the trigger fires, not when the row is bound. An attack of 250 with
    // a setting of 15 gives 37.5, so the value part grows by 37.
    shield.AddShieldValue(InstTool::ToInt(static_cast<float>(attack) * (m_shieldAttackChangeSourceValue / 100.0f)));
}

void InstR41FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() == 1826) m_shieldCount = instruction->GetVarInt(0);
}

void InstR41FunctionExeutor::Apply(Instruction*, ShiledData& shield) { shield.AddShiledCount(m_shieldCount); }

void InstR93FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() == 1827) ReadThree(instruction, m_clearShiledValue, m_clearShiledCount, m_clearShiledProb);
}

void InstR93FunctionExeutor::Apply(Instruction*, ShiledData& shield) {
    // One draw decides for both parts. The two settings are plain switches after that: 1 and 500
    // have the same effect.
    if (Lottery(m_clearShiledProb)) {
        UDebug::Log("清除護盾成功(機率)");
        shield.ClearShiled(m_clearShiledValue > 0, m_clearShiledCount > 0);
    } else {
        UDebug::Log("清除護盾失敗(機率)");
    }
}

void InstR94FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() == 1828) ReadThree(instruction, m_ingoreShieldValue, m_ingoreShieldCount, m_ingoreShieldProb);
}

void InstR94FunctionExeutor::Apply(Instruction*, ShiledData& shield) {
    if (m_ingoreShieldValue > 0) shield.OnceIgnoreValue = true;
    if (m_ingoreShieldCount > 0) shield.OnceIgnoreCount = true;
    // The chance is assigned, not summed: a run with 50 followed by one with 30 leaves 30. It is
    // written even when neither flag is raised.
    shield.OnceIgnoreProb = m_ingoreShieldProb;
}

void InstR95FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() == 2112) ReadThree(instruction, m_ingoreShieldValue, m_ingoreShieldCount, m_ingoreShieldProb);
}

void InstR95FunctionExeutor::Apply(Instruction*, ShiledData& shield) {
    // Counted rather than flagged: with two such buffs the counter is 2, and the end of one leaves
    // 1 for the other.
    if (m_ingoreShieldValue > 0) ++shield.IgnoreValue;
    if (m_ingoreShieldCount > 0) ++shield.IgnoreCount;
    // Overlapping chances sum, so 30 and 20 make 50, and the rollback of the second returns it to
    // 30.
    shield.IgonreProb += m_ingoreShieldProb;
}

void InstR95FunctionExeutor::RollBackInst(ERemoveInstType, Instruction* instruction) {
    ShiledData* shield = ExecutorShield(instruction);
    if (shield == nullptr) return;
    if (m_ingoreShieldValue > 0) --shield->IgnoreValue;
    if (m_ingoreShieldCount > 0) --shield->IgnoreCount;
    shield->IgonreProb -= m_ingoreShieldProb;
    // The floor comes after the subtractions: a counter already at 0 would go to -1 and is set
    // back to 0, so it cannot swallow the next buff's increment.
    shield->IgnoreValue = std::max(0, shield->IgnoreValue);
    shield->IgnoreCount = std::max(0, shield->IgnoreCount);
    shield->IgonreProb = std::max(0, shield->IgonreProb);
}
