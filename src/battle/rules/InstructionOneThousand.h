#pragma once
// The instruction family of the ids 1000 to 1999: one-shot effects on the
// buff's carrier (hit points, energy, anger, shields, buff removal and
// addition, a reaction to its next hit). Each id's method registers one
// instruction set (condition 1), or acts at once (1003, 1004).
#include <cstdint>
#include <memory>
#include <utility>

#include "battle/rules/Instruction.h"
#include "engine/EnumNames.h"

class InstructionOneThousand : public Instruction {
public:
    TZ_MEMBER_ENUM(EInstOneThousandType, std::int32_t,
                   (eIOTT_1001_HPValue, 1001),
                   (eIOTT_1002_HPPercentage, 1002),
                   (eIOTT_1003_EPValue, 1003),
                   (eIOTT_1004_EPPercentage, 1004),
                   (eIOTT_1021_AbsorbHPPercentage, 1021),
                   (eIOTT_1022_AbsorbEPPercentage, 1022),
                   (eIOTT_1031_SpellAttackDerivedDamage, 1031),
                   (eIOTT_1032_SkillAttackDerivedDamage, 1032),
                   (eIOTT_1084_AddExtraBuffWhileEnd, 1084),
                   (eIOTT_1085_SpellReduceCD, 1085),
                   (eIOTT_1821_EliminateRandomBuff, 1821),
                   (eIOTT_1822_EliminateBuffByPriority, 1822),
                   (eIOTT_1824_AddBuffSpecialBuffAndStack, 1824),
                   (eIOTT_1825_ShiledValue, 1825),
                   (eIOTT_1826_shiledCount, 1826),
                   (eIOTT_1827_ClearShiled, 1827),
                   (eIOTT_1828_IgonreShiledCount, 1828),
                   (eIOTT_1829_BuffOwnerLowerThanGetBuff, 1829),
                   (eIOTT_1830_GetBuffFlagWhenBuffOwnerHpLower, 1830),
                   (eIOTT_1831_AddAngryValue, 1831),
                   (eIOTT_1832_AddAngeyPercentage, 1832))

    InstructionOneThousand(int instID, std::shared_ptr<IInstOwner> owner) : Instruction(instID, std::move(owner)) {
        BindFamilyMethod();
    }
    bool ExecuteAble() override { return true; }

    // Enters the methods of the family's ids in InstructionCreator's table.
    static void RegisterInstructions();

    static void Inst1001_HPValue(Instruction& inst);
    static void Inst1002_HPPercentage(Instruction& inst);
    // Team energy + a value drawn from [0] up to [1] (1004: that many tenths
    // of the full 1000), at once; the carrier must be a battle combatant.
    static void Inst1003_EPValue(Instruction& inst);
    static void Inst1004_EPPercentage(Instruction& inst);
    static void Inst1021_AbsorbHPPercentage(Instruction& inst);
    static void Inst1022_AbsorbEPPercentage(Instruction& inst);
    static void Inst1031_SpellAttackDerivedDamage(Instruction& inst);
    static void Inst1032_SkillAttackDerivedDamage(Instruction& inst);
    static void Inst1084_AddExtraBuffWhileEnd(Instruction& inst);
    static void Inst1085_SpellReduceCD(Instruction& inst);
    static void Inst1821_EliminateRandomBuff(Instruction& inst);
    static void Inst1822_EliminateBuffByPriority(Instruction& inst);
    static void Inst1824_AddBuffSpecialBuffAndStack(Instruction& inst);
    static void Inst1825_InstShiledValue(Instruction& inst);
    static void Inst1826_InstShiledCount(Instruction& inst);
    static void Inst1827_InstShiledCount(Instruction& inst);
    static void Inst1828_InstShiledCount(Instruction& inst);
    static void Inst1829_BuffOwnerLowerThanGetBuff(Instruction& inst);
    static void Inst1830_GetBuffFlagWhenBuffOwnerHpLower(Instruction& inst);
    static void Inst1831_AddAngryValue(Instruction& inst);
    static void Inst1832_AddAngey(Instruction& inst);
};
