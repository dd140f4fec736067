#pragma once
// The instruction family of the ids 3000 to 3999. The methods of its ids are
// registered in InstructionCreator's method table; 3103 and 3104 are the gate
// (decision) instructions.
#include <memory>
#include <utility>

#include "battle/rules/Instruction.h"

class InstructionThreeThousand : public Instruction {
public:
    static constexpr int kDecisionInstFirst = 3103;
    static constexpr int kDecisionInstSecond = 3104;

    InstructionThreeThousand(int instID, std::shared_ptr<IInstOwner> owner) : Instruction(instID, std::move(owner)) {
        BindFamilyMethod();
        if (instID == kDecisionInstFirst || instID == kDecisionInstSecond) m_exeFlag = eIFM_DecisionInst;
    }
    bool ExecuteAble() override { return true; }
};
