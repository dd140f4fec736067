/*
 * Adds a row's numbers to the ShowBuffData record of the instruction's executor. Each method first
 * asks Totals for that record; a null answer ends it without any change. The amounts are added
 * with +=, so several instructions on one carrier pile up in the same record and their order does
 * not matter.
 */
#include "battle/rules/InstructionFiveThousand.h"

#include "battle/rules/IInstAble.h"
#include "battle/rules/InstTool.h"
#include "battle/rules/InstructionCreator.h"
#include "battle/rules/ShowBuffData.h"

namespace {

// The carrier's display totals when it has them and, with `jobLimited`,
// passes the job limit [0]; none otherwise.
ShowBuffData* Totals(Instruction& inst, bool jobLimited) {
    IInstAble* carrier = inst.Executor();
    // A null executor ends up like a carrier without a record, so callers test one pointer.
    ShowBuffData* shown = carrier != nullptr ? carrier->GetShowBuffData() : nullptr;
    if (shown == nullptr) return nullptr;
    // Parameter [0] is read as a job only on request, because 5052 and 5053 keep their amount
    // there.
    if (jobLimited && !InstTool::CheckJobTypeValid(static_cast<EBioJobType>(inst.GetVarInt(0)), carrier)) return nullptr;
    return shown;
}

}  // namespace

void InstructionFiveThousand::Inst5001_MaxHPValue(Instruction& inst) {
    if (ShowBuffData* shown = Totals(inst, true)) shown->m_AddMaxHp += inst.GetVarInt(1);
}

void InstructionFiveThousand::Inst5002_MaxHPPercentage(Instruction& inst) {
    if (ShowBuffData* shown = Totals(inst, true)) shown->m_AddMaxHpPer += inst.GetVarInt(1);
}

void InstructionFiveThousand::Inst5052_ActionPointPercentage(Instruction& inst) {
    if (ShowBuffData* shown = Totals(inst, false)) shown->m_AddActionPointPer += inst.GetVarInt(0);
}

void InstructionFiveThousand::Inst5053_ActionPointValue(Instruction& inst) {
    if (ShowBuffData* shown = Totals(inst, false)) shown->m_AddActionPoint += inst.GetVarInt(0);
}

// With parameters 0, 10, 5, 0, 0, 2 the record gains 10 attack, 5 defence and 2 action points. The
// last field is the one 5053 also feeds.
void InstructionFiveThousand::Inst5081_BaseAttrValue(Instruction& inst) {
    ShowBuffData* shown = Totals(inst, true);
    if (shown == nullptr) return;
    shown->m_AddAttack += inst.GetVarInt(1);
    shown->m_AddDef += inst.GetVarInt(2);
    shown->m_AddCrit += inst.GetVarInt(3);
    shown->m_AddEP += inst.GetVarInt(4);
    shown->m_AddActionPoint += inst.GetVarInt(5);
}

void InstructionFiveThousand::Inst5082_BaseAttrPercentage(Instruction& inst) {
    ShowBuffData* shown = Totals(inst, true);
    if (shown == nullptr) return;
    shown->m_AddAttackPer += inst.GetVarInt(1);
    shown->m_AddDefPer += inst.GetVarInt(2);
    shown->m_AddCritPer += inst.GetVarInt(3);
    shown->m_AddEPPer += inst.GetVarInt(4);
    shown->m_AddActionPointPer += inst.GetVarInt(5);
}

void InstructionFiveThousand::RegisterInstructions() {
    // A plain function pointer, since RegisterInstruction is static.
    auto add = InstructionCreator::RegisterInstruction;
    add(eIFT_5001_MaxHPValue, &Inst5001_MaxHPValue);
    add(eIFT_5002_MaxHPPercentage, &Inst5002_MaxHPPercentage);
    add(eIFT_5052_ActionPointPercentage, &Inst5052_ActionPointPercentage);
    add(eIFT_5053_ActionPointValue, &Inst5053_ActionPointValue);
    add(eIFT_5081_BaseAttrValue, &Inst5081_BaseAttrValue);
    add(eIFT_5082_BaseAttrPercentage, &Inst5082_BaseAttrPercentage);
}
