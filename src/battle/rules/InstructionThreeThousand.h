#pragma once
// The instruction family of the ids 3000 to 3999: effects at the carrier's
// turn ends (3001, 3002, every ExeCycle-th one) and the two gate (decision)
// instructions 3103 and 3104, which decide whether the rest of their buff runs.
#include <cstdint>
#include <memory>
#include <utility>

#include "battle/rules/Instruction.h"
#include "engine/EnumNames.h"

class InstructionThreeThousand : public Instruction {
public:
    static constexpr int kDecisionInstFirst = 3103;
    static constexpr int kDecisionInstSecond = 3104;

    TZ_MEMBER_ENUM(EInstThreeThousandType, std::int32_t,
                   (eITHT_3001_HPValue, 3001),
                   (eITHT_3002_HPPercentage, 3002),
                   (eITHT_3103_ExecutorSatisfyTargetBuffStack, 3103),
                   (eITHT_3104_ExecutorUnsatisfyTargetBuffStack, 3104))

    InstructionThreeThousand(int instID, std::shared_ptr<IInstOwner> owner) : Instruction(instID, std::move(owner)) {
        BindFamilyMethod();
        if (instID == kDecisionInstFirst || instID == kDecisionInstSecond) m_exeFlag = eIFM_DecisionInst;
    }
    bool ExecuteAble() override { return true; }

    // Enters the methods of the family's ids in InstructionCreator's table.
    static void RegisterInstructions();

    static void Inst3001_HPValue(Instruction& inst);
    static void Inst3002_HPPercentage(Instruction& inst);
    // Store the buff-stack test, and its negation, as the gate's answer.
    static void Inst3103_ExecutorSatisfyTargetBuffStack(Instruction& inst);
    static void Inst3104_ExecutorUnsatisfyTargetBuffStack(Instruction& inst);

    // Whether the executor holds buff [0] (normal form) with a stack count
    // from [1] to [2] (0 stands for 1 in both). False, with an error, without
    // attribute record or buff controller, and for buff id 0, which no buff
    // has.
    static bool CheckBuffStackSatisfied(Instruction& inst);
};
