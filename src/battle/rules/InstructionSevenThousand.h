#pragma once
// The instruction family of the ids 7000 to 7999: one buff drawn at random
// from the row's list and added to the carrier, at once.
#include <cstdint>
#include <memory>
#include <utility>

#include "battle/rules/Instruction.h"
#include "engine/EnumNames.h"

class InstructionSevenThousand : public Instruction {
public:
    TZ_MEMBER_ENUM(EInstSevenThousandType, std::int32_t,
                   (eISVT_7003_RandAddBuff, 7003),
                   (eISVT_7004_RandAddBuff3, 7004))

    InstructionSevenThousand(int instID, std::shared_ptr<IInstOwner> owner) : Instruction(instID, std::move(owner)) {
        BindFamilyMethod();
    }
    bool ExecuteAble() override { return true; }

    // Enters the methods of the family's ids in InstructionCreator's table.
    static void RegisterInstructions();

    // [0] to [4] buff ids (those above 0 enter the draw), [5] their turns.
    static void Inst7003_RandAddBuff(Instruction& inst);
    // Pairs ([0], [1]), ([2], [3]), ([4], [5]): a buff id (above 0 enters the
    // draw) and its turns.
    static void Inst7004_RandAddBuff3(Instruction& inst);
};
