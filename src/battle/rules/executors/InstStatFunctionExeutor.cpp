/*
 * Loads stat bonuses from instruction rows and moves them in and out of the carrier's totals.
 * Execution and rollback both go through Change, which differs only in the sign it passes to the
 * Apply of the concrete class. The rows 2081 and 2082 are each shared by five executors, and every
 * one of those picks its own position, so one row can feed several stats through separate
 * executors.
 */
#include "battle/rules/executors/InstStatFunctionExeutor.h"

#include "battle/rules/InstTool.h"
#include "battle/rules/Instruction.h"

bool InstStatFunctionExeutor::Change(Instruction* instruction, int sign) {
    // Both tests come before Apply, so a false result means that no total was touched.
    if (!InstTool::CheckJobTypeValid(m_limitJobType, instruction->Executor())) return false;
    BattleInstTriggerResult* totals = ExecutorTotals(instruction);
    if (totals == nullptr) return false;
    Apply(*totals, sign);
    return true;
}

bool InstStatFunctionExeutor::ExecuteTemplateMethod(EBattleInstTrigger, Instruction* instruction,
                                                    BattleInstResultData&) {
    return Change(instruction, 1);
}

// The result of Change is dropped: a carrier that fails the job test or has no totals is passed
// over without a message.
void InstStatFunctionExeutor::RollBackInst(ERemoveInstType, Instruction* instruction) { Change(instruction, -1); }


void InstR4FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 2001:
            // Position 0 holds the job limit in every row read here except 2052 and 2053, which
            // have none.
            m_limitJobType = JobVar(instruction, 0);
            m_maxHPAdd = instruction->GetVarInt(1);
            break;
        // An id that is not handled leaves the fields as they were. On a new executor they are 0,
        // so running it adds 0.
        default: break;
    }
}

void InstR5FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 2002:
            m_limitJobType = JobVar(instruction, 0);
            m_maxHPAddPer = instruction->GetVarInt(1);
            break;
        default: break;
    }
}

void InstR6FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 2081:
            m_limitJobType = JobVar(instruction, 0);
            // 2081 is the shared flat row: attack at 1, defence at 2, critical value at 3, energy
            // at 4, action speed at 5. From 0, 100, 50, 10, 5, 3 this executor takes 5.
            m_EPAdd = instruction->GetVarInt(4);
            break;
        default: break;
    }
}

void InstR7FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 2082:
            m_limitJobType = JobVar(instruction, 0);
            // 2082 has the same layout as 2081, with percent values, so a position changed in one
            // class of the pair has to be checked in the other.
            m_EPAddPer = instruction->GetVarInt(4);
            break;
        default: break;
    }
}

void InstR8FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 2023:
            m_limitJobType = JobVar(instruction, 0);
            // The value for normal attacks comes first, the one for spell attacks second; R9 reads
            // 2024 in the same order.
            m_normalAttackEPGainAdd = instruction->GetVarInt(1);
            m_spellAttackEPGainAdd = instruction->GetVarInt(2);
            break;
        default: break;
    }
}

void InstR9FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 2024:
            m_limitJobType = JobVar(instruction, 0);
            m_normalAttackEPGainAddPer = instruction->GetVarInt(1);
            m_spellAttackEPGainAddPer = instruction->GetVarInt(2);
            break;
        default: break;
    }
}

void InstR10FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 2081:
            m_limitJobType = JobVar(instruction, 0);
            // In the example row 0, 100, 50, 10, 5, 3 this is the 100.
            m_atkAdd = instruction->GetVarInt(1);
            break;
        default: break;
    }
}

void InstR11FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 2082:
            m_limitJobType = JobVar(instruction, 0);
            m_atkAddPer = instruction->GetVarInt(1);
            break;
        default: break;
    }
}

void InstR12FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 2081:
            m_limitJobType = JobVar(instruction, 0);
            // The 50 of the example row; R13 reads the same position of 2082.
            m_defAdd = instruction->GetVarInt(2);
            break;
        default: break;
    }
}

void InstR13FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 2082:
            m_limitJobType = JobVar(instruction, 0);
            m_defAddPer = instruction->GetVarInt(2);
            break;
        default: break;
    }
}

void InstR14FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 2081:
            m_limitJobType = JobVar(instruction, 0);
            // The 10 of the example row; R15 reads the same position of 2082.
            m_critAdd = instruction->GetVarInt(3);
            break;
        default: break;
    }
}

void InstR15FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 2082:
            m_limitJobType = JobVar(instruction, 0);
            m_critAddPer = instruction->GetVarInt(3);
            break;
        default: break;
    }
}

void InstR16FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 2053:
            // 2053 carries only the speed, at position 0, so the job limit is not read and a new
            // executor keeps eBJT_None. Reading a job here would take the speed value for one.
            m_actionSpeedAdd = instruction->GetVarInt(0);
            break;
        case 2081:
            m_limitJobType = JobVar(instruction, 0);
            // The last value of the shared flat row, behind a job limit, unlike the one in 2053.
            m_actionSpeedAdd = instruction->GetVarInt(5);
            break;
        default: break;
    }
}

void InstR17FunctionExeutor::SetFunctorData(Instruction* instruction) {
    switch (instruction->InstID()) {
        case 2052:
            // The percent counterpart of 2053, again without a job limit.
            m_actionSpeedAddPer = instruction->GetVarInt(0);
            break;
        case 2082:
            m_limitJobType = JobVar(instruction, 0);
            m_actionSpeedAddPer = instruction->GetVarInt(5);
            break;
        default: break;
    }
}
