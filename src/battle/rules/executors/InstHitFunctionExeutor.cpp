/*
 * Adds one value to one field of a hit's record, with a single execute path for eight functions.
 * The constructor fixes the field through a member pointer, and the specialised SetFunctorData of
 * each function fills the limits and the three values from its row. ExecuteTemplateMethod then
 * tests the limits and picks the value by trigger. Values start at 0, so a row with an unknown id
 * adds nothing.
 */
#include "battle/rules/executors/InstHitFunctionExeutor.h"

#include "battle/rules/IBaseAttr.h"
#include "battle/rules/InstTool.h"

void InstHitFunctionExeutor::ReadLimits(Instruction* instruction, int jobAt, int kindAt, int targetJobAt) {
    m_limitJobType = JobVar(instruction, jobAt);
    m_limitTargetMonsterType = static_cast<EInstMonsterType>(instruction->GetVarInt(kindAt));
    m_limitTargetJobType = JobVar(instruction, targetJobAt);
}

// The result tells the caller which layout the row has: true means only its value is left to read,
// false means nothing has been changed.
bool InstHitFunctionExeutor::ReadHpGate(Instruction* instruction) {
    const int id = instruction->InstID();
    if (id != 2083 && id != 2084) return false;
    m_HPLimitType = id == 2083 ? eHPL_Below : eHPL_Above;
    m_HPLimit = instruction->GetVarInt(0);
    return true;
}

void InstHitFunctionExeutor::ReadValues(Instruction* instruction, int first, int sign) {
    // With first 1 and sign -1, a row holding 10, 20, 30 at [1] to [3] is stored as -10, -20, -30.
    for (int i = 0; i < 3; ++i) m_Values[i] = sign * instruction->GetVarInt(first + i);
}

void InstHitFunctionExeutor::ReadValue(Instruction* instruction, int position, int sign) {
    const int value = sign * instruction->GetVarInt(position);
    for (int& entry : m_Values) entry = value;
}

bool InstHitFunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                                                   BattleInstResultData& record) {
    IInstAble* other = record.AttackTarget != nullptr ? record.AttackTarget->GetInstAble() : nullptr;
    if (!InstTool::CheckJobTypeValid(m_limitJobType, instruction->Executor())) return false;
    if (!InstTool::CheckMonsterTypeValid(m_limitTargetMonsterType, other)) return false;
    if (!InstTool::CheckJobTypeValid(m_limitTargetJobType, other)) return false;
    // Rows without an HP gate keep eHPL_None here.
    if (!HpLimitPasses(instruction->ExecutorAttr(), m_HPLimitType, m_HPLimit)) return false;
    switch (trigger) {
        case eBIT_T7_NormalAttack: record.*m_Field += m_Values[0]; break;
        case eBIT_T8_NormalSpell: record.*m_Field += m_Values[1]; break;
        case eBIT_T9_UniqueSpell: record.*m_Field += m_Values[2]; break;
        // On another trigger nothing is added, yet the call still returns true once the limits
        // pass.
        default: break;
    }
    return true;
}

// The template only declares SetFunctorData, so a further alias needs its own specialisation,
// declared in the header and defined here, or the program does not link.
template <>
void InstR111FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2035) return;
    ReadLimits(instruction, 0, 4, 5);
    ReadValues(instruction, 1, 1);
}

template <>
void InstR112FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (ReadHpGate(instruction)) {
        ReadValue(instruction, 1, 1);
    } else if (instruction->InstID() == 2033) {
        ReadLimits(instruction, 0, 4, 5);
        ReadValues(instruction, 1, 1);
    }
}

template <>
void InstR113FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2036) return;
    ReadLimits(instruction, 0, 4, 5);
    // The sign is turned while reading, so the execute path can add for both sides alike.
    ReadValues(instruction, 1, -1);
}

template <>
void InstR114FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (ReadHpGate(instruction)) {
        // A gated row with 15 at [2] stores -15 for all three kinds of hit.
        ReadValue(instruction, 2, -1);
    } else if (instruction->InstID() == 2034) {
        ReadLimits(instruction, 0, 4, 5);
        ReadValues(instruction, 1, -1);
    }
}

template <>
void InstR115FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (ReadHpGate(instruction)) {
        ReadValue(instruction, 3, 1);
    } else if (instruction->InstID() == 2041) {
        // One value serves all three hits, so the limits sit closer to the front than in 2033 to
        // 2036; [2] is not read here.
        ReadLimits(instruction, 0, 3, 4);
        ReadValue(instruction, 1, 1);
    }
}

template <>
void InstR116FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (ReadHpGate(instruction)) {
        ReadValue(instruction, 4, 1);
    } else if (instruction->InstID() == 2043) {
        ReadLimits(instruction, 0, 3, 4);
        ReadValue(instruction, 1, 1);
    }
}

template <>
void InstR117FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2042) return;
    // The limits follow straight after the value, one position earlier than in 2041 and 2043.
    ReadLimits(instruction, 0, 2, 3);
    ReadValue(instruction, 1, 1);
}

template <>
void InstR118FunctionExeutor::SetFunctorData(Instruction* instruction) {
    if (instruction->InstID() != 2044) return;
    ReadLimits(instruction, 0, 2, 3);
    ReadValue(instruction, 1, 1);
}
