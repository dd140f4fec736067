#pragma once
// The instruction family of the ids 5000 to 5999 (equipment attributes): they
// add to the carrier's displayed-attribute totals (ShowBuffData) instead of
// battle state, at once. A carrier without display totals changes nothing.
#include <cstdint>
#include <memory>
#include <utility>

#include "battle/rules/Instruction.h"
#include "engine/EnumNames.h"

class InstructionFiveThousand : public Instruction {
public:
    TZ_MEMBER_ENUM(EInstFiveThousandType, std::int32_t,
                   (eIFT_5001_MaxHPValue, 5001),
                   (eIFT_5002_MaxHPPercentage, 5002),
                   (eIFT_5052_ActionPointPercentage, 5052),
                   (eIFT_5053_ActionPointValue, 5053),
                   (eIFT_5081_BaseAttrValue, 5081),
                   (eIFT_5082_BaseAttrPercentage, 5082))

    InstructionFiveThousand(int instID, std::shared_ptr<IInstOwner> owner) : Instruction(instID, std::move(owner)) {
        BindFamilyMethod();
    }
    bool ExecuteAble() override { return true; }

    // Enters the methods of the family's ids in InstructionCreator's table.
    static void RegisterInstructions();

    // [0] job limit (0 every job), [1] value or percent.
    static void Inst5001_MaxHPValue(Instruction& inst);
    static void Inst5002_MaxHPPercentage(Instruction& inst);
    // [0] percent or value; no job limit.
    static void Inst5052_ActionPointPercentage(Instruction& inst);
    static void Inst5053_ActionPointValue(Instruction& inst);
    // [0] job limit; [1] to [5] attack, defence, critical, energy, action
    // points (values or percents).
    static void Inst5081_BaseAttrValue(Instruction& inst);
    static void Inst5082_BaseAttrPercentage(Instruction& inst);
};
