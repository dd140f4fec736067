#pragma once
// The instruction family of the ids 1000 to 1999. The methods of its
// ids are registered in InstructionCreator's method table.
#include <memory>
#include <utility>

#include "battle/rules/Instruction.h"

class InstructionOneThousand : public Instruction {
public:
    InstructionOneThousand(int instID, std::shared_ptr<IInstOwner> owner) : Instruction(instID, std::move(owner)) {
        BindFamilyMethod();
    }
    bool ExecuteAble() override { return true; }
};
