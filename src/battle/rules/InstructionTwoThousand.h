#pragma once
// The instruction family of the ids 2000 to 2999. The methods of its
// ids are registered in InstructionCreator's method table.
#include <memory>
#include <utility>

#include "battle/rules/Instruction.h"

class InstructionTwoThousand : public Instruction {
public:
    InstructionTwoThousand(int instID, std::shared_ptr<IInstOwner> owner) : Instruction(instID, std::move(owner)) {
        BindFamilyMethod();
    }
    bool ExecuteAble() override { return true; }
};
