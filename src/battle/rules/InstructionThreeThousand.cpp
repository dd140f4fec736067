/*
 * Registers the two turn-end effects and answers the two gates. The gates register nothing: they
 * run CheckBuffStackSatisfied at once and store its result on the instruction with
 * SetCondSatisfied.
 */
#include "battle/rules/InstructionThreeThousand.h"

#include "battle/rules/BuffController.h"
#include "battle/rules/IBaseAttr.h"
#include "battle/rules/InstTool.h"
#include "battle/rules/InstructionCreator.h"
#include "engine/Log.h"

void InstructionThreeThousand::Inst3001_HPValue(Instruction& inst) {
    InstTool::RegisterBattleInst(inst, eBIST_Gap, {{eBIT_T47_EndTurn, eBIR_R1HPAdd}}, true);
}

void InstructionThreeThousand::Inst3002_HPPercentage(Instruction& inst) {
    InstTool::RegisterBattleInst(inst, eBIST_Gap, {{eBIT_T47_EndTurn, eBIR_R3HPAddPer}}, true);
}

void InstructionThreeThousand::Inst3103_ExecutorSatisfyTargetBuffStack(Instruction& inst) {
    inst.SetCondSatisfied(CheckBuffStackSatisfied(inst));
}

// Every false of the check becomes satisfied here: a buff not held, a stack out of range, and also
// the cases logged as errors.
void InstructionThreeThousand::Inst3104_ExecutorUnsatisfyTargetBuffStack(Instruction& inst) {
    inst.SetCondSatisfied(!CheckBuffStackSatisfied(inst));
}

bool InstructionThreeThousand::CheckBuffStackSatisfied(Instruction& inst) {
    IBaseAttr* attr = InstTool::GetBioData(inst.Executor());
    if (attr == nullptr) {
        engine::Log::Error("CheckBuffStackSatisfied error! Can't find Executor BaseAttr!!");
        return false;
    }
    BuffController* controller = nullptr;
    if (!attr->TryGetBuffIntegration(controller) || controller == nullptr) {
        engine::Log::Error("CheckBuffStackSatisfied error! Executor buffController is null!!");
        return false;
    }
    const int buffID = inst.GetVarInt(0);
    // No buff has the id 0: the row names no buff to test.
    if (buffID == 0) {
        engine::Log::Error("CheckBuffStackSatisfied error! Buff id is 0!!");
        return false;
    }
    // Not holding the buff is an ordinary answer, so it gives false without an error.
    if (!controller->ContainsBuff(buffID)) return false;
    const std::shared_ptr<BuffCommandData> data = controller->GetBuffCommandData(buffID, false);
    if (data == nullptr) return false;
    // Both bounds count as inside. With [1] = 2 and [2] = 5, 3 stacks pass and 6 fail. With both
    // 0, exactly 1 stack passes. With [1] = 2 and [2] = 0 the range is 2 to 1, which no stack
    // meets.
    const int least = inst.GetVarInt(1) == 0 ? 1 : inst.GetVarInt(1);
    const int most = inst.GetVarInt(2) == 0 ? 1 : inst.GetVarInt(2);
    return least <= data->buffStack && data->buffStack <= most;
}

void InstructionThreeThousand::RegisterInstructions() {
    auto add = InstructionCreator::RegisterInstruction;
    add(eITHT_3001_HPValue, &Inst3001_HPValue);
    add(eITHT_3002_HPPercentage, &Inst3002_HPPercentage);
    add(eITHT_3103_ExecutorSatisfyTargetBuffStack, &Inst3103_ExecutorSatisfyTargetBuffStack);
    add(eITHT_3104_ExecutorUnsatisfyTargetBuffStack, &Inst3104_ExecutorUnsatisfyTargetBuffStack);
}
