/*
 * Adds a random flat amount to the carrier's hit points and displays the result. SetFunctorData
 * loads the bounds, and ExecuteTemplateMethod draws, clamps, stores and shows in that order.
 */
#include "battle/rules/executors/InstR1FunctionExeutor.h"

#include "battle/rules/IBaseAttr.h"
#include "battle/rules/InstTool.h"
#include "battle/rules/Instruction.h"
#include "engine/Log.h"

void InstR1FunctionExeutor::SetFunctorData(Instruction* instruction) {
    const int id = instruction->InstID();
    if (id != 1001 && id != 3001) return;
    m_minHPValue = instruction->GetVarInt(0);
    m_maxHPValue = instruction->GetVarInt(1);
}

bool InstR1FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                  BattleInstResultData&) {
    // Drawn before the checks below, so a failed run uses up a draw too.
    const int change = RandomRange(m_minHPValue, m_maxHPValue);
    IBaseAttr* executor = instruction->ExecutorAttr();
    if (executor == nullptr) {
        engine::Log::Error("Functor R1 execute error! Can't find Executor BaseAttr!!");
        return false;
    }
    int maxHp = 0;
    if (!executor->TryGetMaxHp(maxHp)) {
        engine::Log::Error("UnProcess Error");
        return false;
    }
    const int before = executor->GetHp();
    const int after = InstTool::ClampAdd(before, change, maxHp);
    executor->SetHp(after);
    // Shows the change that really took place: at 90 of 100, a draw of 30 displays 10.
    InstTool::ShowValueInBattleUI(executor, after - before, 0.0f);
    return true;
}
