/*
 * Strips buffs in two steps: the run first selects commands from the carrier's BuffController into
 * a list, then removes them. Which filter applies depends on the instruction id, and
 * SetFunctorData must already have loaded the fields for that same id.
 */
#include "battle/rules/executors/InstR105FunctionExeutor.h"

#include <limits>

#include "battle/rules/BuffController.h"
#include "battle/rules/IBaseAttr.h"
#include "battle/rules/Instruction.h"
#include "engine/Log.h"

namespace {

bool Removable(const BuffCommandData& data) { return !data.HasFlag(eBF_CantRemove); }

}  // namespace

void InstR105FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 1821:
            m_RemovePosBuffProb = instruction->GetVarInt(0);
            m_RemovePosBuffCount = instruction->GetVarInt(1);
            m_RemoveNegBuffProb = instruction->GetVarInt(2);
            m_RemoveNegBuffCount = instruction->GetVarInt(3);
            m_RemoveBuffIDStart = instruction->GetVarInt(4);
            m_RemoveBuffIDEnd = instruction->GetVarInt(5);
            // Ids 0 and 0 become the range 0 to the largest int. If just one bound is below 1 the
            // range is used as given, so 0 to 50 stays 0 to 50.
            if (m_RemoveBuffIDStart < 1 && m_RemoveBuffIDEnd < 1) m_RemoveBuffIDEnd = std::numeric_limits<int>::max();
            break;
        case 1822:
            m_HightPiroty1Start = instruction->GetVarInt(0);
            m_HightPiroty1End = instruction->GetVarInt(1);
            m_LowPiroty1Lower = instruction->GetVarInt(2);
            m_HightPiroty2Start = instruction->GetVarInt(3);
            m_HightPiroty2End = instruction->GetVarInt(4);
            m_LowPiroty2Lower = instruction->GetVarInt(5);
            break;
        default: engine::Log::Error("R105 指令初始化錯誤"); break;
    }
}

bool InstR105FunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                    BattleInstResultData&) {
    IBaseAttr* executor = instruction->ExecutorAttr();
    BuffController* controller = nullptr;
    if (executor == nullptr || !executor->TryGetBuffIntegration(controller) || controller == nullptr) {
        engine::Log::Error("UnProcess Error");
        return true;
    }
    // Removal waits until the walk has ended, so the selection loops do not depend on what
    // RemoveBuffCommand does to the controller's list.
    BuffController::BuffCommandList taken;
    switch (instruction->InstID()) {
        case 1821: {
            // One draw decides for the whole group, not for each buff, and it is made before it is
            // known whether any buff matches.
            const bool positive = Lottery(m_RemovePosBuffProb);
            const bool negative = Lottery(m_RemoveNegBuffProb);
            int positives = 0;
            int negatives = 0;
            for (const auto& command : controller->GetAllBuffCommand()) {
                const BuffCommandData& data = *command->buffCommandData();
                if (data.buffID < m_RemoveBuffIDStart || data.buffID > m_RemoveBuffIDEnd || !Removable(data)) continue;
                // Buffs rejected by id or flag have been skipped already and do not use up the
                // count. With a count of 2 and five eligible positive buffs, the first two are
                // taken; a count of 0 takes none.
                if (data.buffType == eBFT_Positive && positive && positives < m_RemovePosBuffCount) {
                    ++positives;
                    taken.push_back(command);
                } else if (data.buffType == eBFT_Negative && negative && negatives < m_RemoveNegBuffCount) {
                    ++negatives;
                    taken.push_back(command);
                }
            }
            break;
        }
        case 1822:
            for (const auto& command : controller->GetAllBuffCommand()) {
                const BuffCommandData& data = *command->buffCommandData();
                if (!Removable(data)) continue;
                // High priority is bounded on both sides, low priority just from above. For 10, 20
                // and 3, a buff with priorities 20 and 3 matches, one with 20 and 4 does not.
                const bool first = data.highPriority >= m_HightPiroty1Start && data.highPriority <= m_HightPiroty1End &&
                                   data.lowPriority <= m_LowPiroty1Lower;
                // A single 0 among the three switches the second set off. Without this test, an
                // unset second set would match buffs of high priority 0 with low priority 0 or
                // less.
                const bool secondSet = m_HightPiroty2Start != 0 && m_HightPiroty2End != 0 && m_LowPiroty2Lower != 0;
                const bool second = secondSet && data.highPriority >= m_HightPiroty2Start &&
                                    data.highPriority <= m_HightPiroty2End && data.lowPriority <= m_LowPiroty2Lower;
                // A buff that meets both sets is still listed once, so it is removed once.
                if (first || second) taken.push_back(command);
            }
            break;
        default: engine::Log::Error("R105 指令執行錯誤"); break;
    }
    // After an unknown id the list is empty and nothing is removed.
    for (const auto& command : taken) controller->RemoveBuffCommand(command, eRIT_BuffRemove, true);
    return true;
}
