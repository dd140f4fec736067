/*
 * Registers the same random-buff pair for both ids, once each, and leaves the parameters unread.
 */
#include "battle/rules/InstructionSevenThousand.h"

#include "battle/rules/InstTool.h"
#include "battle/rules/InstructionCreator.h"

void InstructionSevenThousand::Inst7003_RandAddBuff(Instruction& inst) {
    InstTool::RegisterBattleInst(inst, eBIST_Onece, {{eBIT_T1_Pass, eBIR_R96RandAddBuff}});
}

// Identical to 7003, so the pair layout must be recognised from the instruction, not from the set.
void InstructionSevenThousand::Inst7004_RandAddBuff3(Instruction& inst) {
    InstTool::RegisterBattleInst(inst, eBIST_Onece, {{eBIT_T1_Pass, eBIR_R96RandAddBuff}});
}

void InstructionSevenThousand::RegisterInstructions() {
    auto add = InstructionCreator::RegisterInstruction;
    add(eISVT_7003_RandAddBuff, &Inst7003_RandAddBuff);
    add(eISVT_7004_RandAddBuff3, &Inst7004_RandAddBuff3);
}
