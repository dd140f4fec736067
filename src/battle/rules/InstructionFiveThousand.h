#pragma once
// The instruction family of the ids 5000 to 5999 (equipment attributes). The
// methods of its ids are registered in InstructionCreator's method table.
#include <memory>
#include <utility>

#include "battle/rules/Instruction.h"

class InstructionFiveThousand : public Instruction {
public:
    InstructionFiveThousand(int instID, std::shared_ptr<IInstOwner> owner) : Instruction(instID, std::move(owner)) {
        BindFamilyMethod();
    }
    bool ExecuteAble() override { return true; }
};
