/*
 * Raises or lowers the carrier's anger for three functions that differ only in how the amount is
 * found. SetFunctorData copies the numbers out of the row first; ExecuteTemplateMethod then works
 * out an amount and hands it to AddAngry, which does the checks and the write. The record of the
 * hit is not touched.
 */
#include "battle/rules/executors/InstAngryFunctionExeutor.h"

#include <cstdint>

#include "battle/rules/IBaseAttr.h"
#include "battle/rules/InstTool.h"
#include "battle/rules/Instruction.h"
#include "engine/Log.h"

namespace {
constexpr char kR22NoExecutor[] = "Functor R22 execute error! Can't find Executor BaseAttr!!";
// R24 reports a missing executor with R23's text.
constexpr char kR23NoExecutor[] = "Functor R23 execute error! Can't find Executor BaseAttr!!";
}  // namespace

// The amount comes as a callable because a percent needs the maximum, which is known only after
// both checks have passed. The template is defined here, not in the header, so only code in this
// file can instantiate it.
template <class Amount>
bool InstAngryFunctionExeutor::AddAngry(Instruction* instruction, const char* missingExecutor, Amount amount) {
    IBaseAttr* executor = instruction->ExecutorAttr();
    if (executor == nullptr) {
        engine::Log::Error(missingExecutor);
        return false;
    }
    int maxAngry = 0;
    if (!executor->TryGetMaxAngry(maxAngry)) {
        engine::Log::Error("UnProcess Error");
        return false;
    }
    // With anger 90, a maximum of 100 and an amount of 20, the result stops at 100.
    executor->SetAngry(InstTool::ClampAdd(executor->GetAngry(), amount(maxAngry), maxAngry));
    return true;
}

void InstR22FunctionExeutor::SetFunctorData(Instruction* instruction) {
    // Any other id leaves both bounds at 0.
    if (instruction->InstID() != 1831) return;
    m_minAngryValue = instruction->GetVarInt(0);
    m_maxAngryValue = instruction->GetVarInt(1);
}

bool InstR22FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                   BattleInstResultData&) {
    // Drawn before AddAngry looks for the executor, so a call that then fails has made its draw as
    // well.
    const int value = RandomRange(m_minAngryValue, m_maxAngryValue);
    return AddAngry(instruction, kR22NoExecutor, [&](int) { return static_cast<std::int64_t>(value); });
}

void InstR23FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 1832) return;
    m_minAngryPercent = instruction->GetVarInt(0);
    m_maxAngryPercent = instruction->GetVarInt(1);
}

bool InstR23FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                   BattleInstResultData&) {
    const int percent = RandomRange(m_minAngryPercent, m_maxAngryPercent);
    // A drawn 25 with a maximum of 150 gives 3750 / 100 = 37.
    return AddAngry(instruction, kR23NoExecutor,
                    [&](int maxAngry) { return static_cast<std::int64_t>(GetRandomAngry(percent, maxAngry)); });
}

void InstR24FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2311) return;
    m_AngryType = instruction->GetVarInt(0);
    m_AngryValue = instruction->GetVarInt(1);
    m_AngryPercent = instruction->GetVarInt(2);
}

bool InstR24FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                                                   BattleInstResultData&) {
    // Tested before the trigger, so a missing executor is logged even on an occasion the row does
    // not name.
    if (instruction->ExecutorAttr() == nullptr) {
        engine::Log::Error(kR23NoExecutor);
        return false;
    }
    EBattleInstTrigger occasion = eBIT_None;
    switch (m_AngryType) {
        case 1: occasion = eBIT_T7_NormalAttack; break;
        case 2: occasion = eBIT_T8_NormalSpell; break;
        case 3: occasion = eBIT_T9_UniqueSpell; break;
        case 4: occasion = eBIT_T10_BeHurt; break;
        // Taking the current trigger as the occasion makes the test below pass.
        default: occasion = trigger; break;
    }
    if (trigger != occasion) return false;
    return AddAngry(instruction, kR23NoExecutor, [&](int maxAngry) {
        // Value 10 and percent 20 with a maximum of 120 add 10 + 24 = 34. The sum is formed in 64
        // bits.
        return static_cast<std::int64_t>(m_AngryValue) + GetRandomAngry(m_AngryPercent, maxAngry);
    });
}
