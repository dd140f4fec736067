#pragma once
// The instruction family of the ids 7000 to 7999. The methods of its
// ids are registered in InstructionCreator's method table.
#include <memory>
#include <utility>

#include "battle/rules/Instruction.h"

class InstructionSevenThousand : public Instruction {
public:
    InstructionSevenThousand(int instID, std::shared_ptr<IInstOwner> owner) : Instruction(instID, std::move(owner)) {
        BindFamilyMethod();
    }
    bool ExecuteAble() override { return true; }
};
