/*
 * Maps each id of the family to trigger and executor pairs and hands them to
 * InstTool::RegisterBattleInst. Most methods do so through Once, which fixes the condition type.
 * 1003 and 1004 register nothing: they draw an amount and pass it straight to the battle manager.
 * Apart from those two, no method reads a parameter; the instruction itself travels with the
 * registration and carries them. RegisterInstructions enters the methods in InstructionCreator's
 * table.
 */
#include "battle/rules/InstructionOneThousand.h"

#include "battle/rules/IBattleAttrData.h"
#include "battle/rules/IBattleCommandProcess.h"
#include "battle/rules/ITurnBattleManager.h"
#include "battle/rules/InstTool.h"
#include "battle/rules/InstructionCreator.h"
#include "engine/Log.h"

namespace {

// Fixes the condition type eBIST_Onece, so callers state just their pairs. The list lives until
// the calling statement ends.
void Once(Instruction& inst, std::initializer_list<InstTool::InstEntry> entries) {
    InstTool::RegisterBattleInst(inst, eBIST_Onece, entries);
}

// 1003 and 1004: the drawn amount goes to the carrier's side at once.
void AddTeamEp(Instruction& inst, bool percent) {
    // Needs a battle attribute record; any other carrier gives null and ends in the error.
    auto* combatant = AsBattleAttr(inst.ExecutorAttr());
    if (combatant == nullptr) {
        engine::Log::Error("Add Ep Need Is Battle Attr");
        return;
    }
    IBattleCommandProcess* process = combatant->GetBattleProcess();
    // The manager is reached through the combatant's process. A null process also yields a null
    // manager, so the one test below covers both.
    ITurnBattleManager* manager = process != nullptr ? process->Manger() : nullptr;
    if (manager == nullptr) {
        engine::Log::Error("UnProcess Error");
        return;
    }
    // Drawn after the null checks, so a call that fails takes no random number. The draw is a
    // whole number and turns into a float just for the manager.
    const int ep = process->RandomRange(inst.GetVarInt(0), inst.GetVarInt(1), true);
    if (percent) {
        manager->ReceiveAddEpPer(combatant, static_cast<float>(ep));
    } else {
        manager->ReceiveAddEp(combatant, static_cast<float>(ep));
    }
}

}  // namespace

// Same executor as 3001, but run after the buff is added instead of at turn ends.
void InstructionOneThousand::Inst1001_HPValue(Instruction& inst) {
    Once(inst, {{eBIT_T57_AddBuffAfter, eBIR_R1HPAdd}});
}
void InstructionOneThousand::Inst1002_HPPercentage(Instruction& inst) {
    Once(inst, {{eBIT_T57_AddBuffAfter, eBIR_R3HPAddPer}});
}
void InstructionOneThousand::Inst1003_EPValue(Instruction& inst) { AddTeamEp(inst, false); }
void InstructionOneThousand::Inst1004_EPPercentage(Instruction& inst) { AddTeamEp(inst, true); }
// 1021 and 1022 register the same pair, so hit points and energy can be told apart only through
// the instruction, not through the set.
void InstructionOneThousand::Inst1021_AbsorbHPPercentage(Instruction& inst) {
    Once(inst, {{eBIT_T40_NormalSpellHit, eBIR_R110Absorb}});
}
void InstructionOneThousand::Inst1022_AbsorbEPPercentage(Instruction& inst) {
    Once(inst, {{eBIT_T40_NormalSpellHit, eBIR_R110Absorb}});
}
// The same pair as 2030, which registers it with eBIST_Continue; 1032 and 2031 correspond in the
// same way.
void InstructionOneThousand::Inst1031_SpellAttackDerivedDamage(Instruction& inst) {
    Once(inst, {{eBIT_T50_SpellAttackDoubleDamage, eBIR_R101MultiAttack}});
}
void InstructionOneThousand::Inst1032_SkillAttackDerivedDamage(Instruction& inst) {
    Once(inst, {{eBIT_T51_SkillAttackDoubleDamage, eBIR_R101MultiAttack}});
}
// Calls RegisterBattleInst directly because it needs eBIST_Continue, which Once cannot give.
void InstructionOneThousand::Inst1084_AddExtraBuffWhileEnd(Instruction& inst) {
    InstTool::RegisterBattleInst(inst, eBIST_Continue, {{eBIT_T1_Pass, eBIR_R100RemoveBuffAddBuf}});
}
void InstructionOneThousand::Inst1085_SpellReduceCD(Instruction& inst) {
    Once(inst, {{eBIT_T1_Pass, eBIR_R99ReduceSpellCD}});
}
// Shares its pair with 1822; random choice or priority is not settled by the registration.
void InstructionOneThousand::Inst1821_EliminateRandomBuff(Instruction& inst) {
    Once(inst, {{eBIT_T1_Pass, eBIR_R105RemoveProb}});
}
void InstructionOneThousand::Inst1822_EliminateBuffByPriority(Instruction& inst) {
    Once(inst, {{eBIT_T1_Pass, eBIR_R105RemoveProb}});
}
// 1824, 1829 and 1830 register this same pair, so a change to eBIR_R98AddBuff touches all three,
// and 2303 as well.
void InstructionOneThousand::Inst1824_AddBuffSpecialBuffAndStack(Instruction& inst) {
    Once(inst, {{eBIT_T1_Pass, eBIR_R98AddBuff}});
}
// Two executors in one set under the same trigger, while the other methods here list one.
void InstructionOneThousand::Inst1825_InstShiledValue(Instruction& inst) {
    Once(inst, {{eBIT_T1_Pass, eBIR_R39ShiledPer}, {eBIT_T1_Pass, eBIR_R40ShiledAttPer}});
}
void InstructionOneThousand::Inst1826_InstShiledCount(Instruction& inst) {
    Once(inst, {{eBIT_T1_Pass, eBIR_R41ShiledCount}});
}
// Runs the clearing executor eBIR_R93ClearShiled; 1826 and 1828, with the same name ending, run
// others.
void InstructionOneThousand::Inst1827_InstShiledCount(Instruction& inst) {
    Once(inst, {{eBIT_T1_Pass, eBIR_R93ClearShiled}});
}
void InstructionOneThousand::Inst1828_InstShiledCount(Instruction& inst) {
    Once(inst, {{eBIT_T1_Pass, eBIR_R94IngoreShieldTime}});
}
void InstructionOneThousand::Inst1829_BuffOwnerLowerThanGetBuff(Instruction& inst) {
    Once(inst, {{eBIT_T1_Pass, eBIR_R98AddBuff}});
}
void InstructionOneThousand::Inst1830_GetBuffFlagWhenBuffOwnerHpLower(Instruction& inst) {
    Once(inst, {{eBIT_T1_Pass, eBIR_R98AddBuff}});
}
// Anger, like the hit points of 1001, waits for the trigger after the buff is added; 1832 is the
// percent form.
void InstructionOneThousand::Inst1831_AddAngryValue(Instruction& inst) {
    Once(inst, {{eBIT_T57_AddBuffAfter, eBIR_R22_AngryAdd}});
}
void InstructionOneThousand::Inst1832_AddAngey(Instruction& inst) {
    Once(inst, {{eBIT_T57_AddBuffAfter, eBIR_R23_AngryAddPer}});
}

// An id left out here still gets an instruction object, but with no method bound to it. Listing an
// id twice would keep the later method.
void InstructionOneThousand::RegisterInstructions() {
    auto add = InstructionCreator::RegisterInstruction;
    add(eIOTT_1001_HPValue, &Inst1001_HPValue);
    add(eIOTT_1002_HPPercentage, &Inst1002_HPPercentage);
    add(eIOTT_1003_EPValue, &Inst1003_EPValue);
    add(eIOTT_1004_EPPercentage, &Inst1004_EPPercentage);
    add(eIOTT_1021_AbsorbHPPercentage, &Inst1021_AbsorbHPPercentage);
    add(eIOTT_1022_AbsorbEPPercentage, &Inst1022_AbsorbEPPercentage);
    add(eIOTT_1031_SpellAttackDerivedDamage, &Inst1031_SpellAttackDerivedDamage);
    add(eIOTT_1032_SkillAttackDerivedDamage, &Inst1032_SkillAttackDerivedDamage);
    add(eIOTT_1084_AddExtraBuffWhileEnd, &Inst1084_AddExtraBuffWhileEnd);
    add(eIOTT_1085_SpellReduceCD, &Inst1085_SpellReduceCD);
    add(eIOTT_1821_EliminateRandomBuff, &Inst1821_EliminateRandomBuff);
    add(eIOTT_1822_EliminateBuffByPriority, &Inst1822_EliminateBuffByPriority);
    add(eIOTT_1824_AddBuffSpecialBuffAndStack, &Inst1824_AddBuffSpecialBuffAndStack);
    add(eIOTT_1825_ShiledValue, &Inst1825_InstShiledValue);
    add(eIOTT_1826_shiledCount, &Inst1826_InstShiledCount);
    add(eIOTT_1827_ClearShiled, &Inst1827_InstShiledCount);
    add(eIOTT_1828_IgonreShiledCount, &Inst1828_InstShiledCount);
    add(eIOTT_1829_BuffOwnerLowerThanGetBuff, &Inst1829_BuffOwnerLowerThanGetBuff);
    add(eIOTT_1830_GetBuffFlagWhenBuffOwnerHpLower, &Inst1830_GetBuffFlagWhenBuffOwnerHpLower);
    add(eIOTT_1831_AddAngryValue, &Inst1831_AddAngryValue);
    add(eIOTT_1832_AddAngeyPercentage, &Inst1832_AddAngey);
}
