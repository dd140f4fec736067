/*
 * Gives the carrier one buff picked at random from the instruction's candidates. SetFunctorData
 * builds a list of ids and a list of turns, and ExecuteTemplateMethod uses one drawn index for
 * both.
 */
#include "battle/rules/executors/InstR96FunctionExeutor.h"

#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/Instruction.h"
#include "core/UDebug.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

void InstR96FunctionExeutor::SetFunctorData(Instruction* instruction) {
    auto add = [&](int idIndex, int turnIndex) {
        const int buffID = instruction->GetVarInt(idIndex);
        // Skips the id and its turns together, which keeps both lists the same length.
        if (buffID <= 0) return;
        m_RandAddBuffList.push_back(buffID);
        m_RandAddBuffTurnList.push_back(instruction->GetVarInt(turnIndex));
    };
    switch (instruction->InstID()) {
        case 7003:
            // Five ids share the turns in var 5.
            for (int i = 0; i <= 4; ++i) add(i, 5);
            break;
        case 7004:
            // Steps by two, reading the pairs (0, 1), (2, 3) and (4, 5).
            for (int i = 0; i <= 4; i += 2) add(i, i + 1);
            break;
        default: break;
    }
}

bool InstR96FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                   BattleInstResultData&) {
    // The size is the exclusive upper bound: three candidates draw 0, 1 or 2.
    const int pick = RandomRange(0, static_cast<int>(m_RandAddBuffList.size()));
    UDebug::LogWarning("隨機上Buff並設定Icon動作.");
    if (pick < 0 || pick >= static_cast<int>(m_RandAddBuffList.size())) {
        engine::Log::Error(engine::Format("R96: Inst({0}) has no buff id to draw from", instruction->InstID()));
        return true;
    }
    const auto index = static_cast<std::size_t>(pick);
    BuffProcessStrategy::AddBuff(instruction->GiverAttr(), instruction->ExecutorAttr(), m_RandAddBuffList[index],
                                 m_RandAddBuffTurnList[index], false, true);
    return true;
}
