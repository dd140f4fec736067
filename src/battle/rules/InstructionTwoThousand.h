/*
 * Declares the rule type behind a block of numeric ids, with one static method per id.
 * Constructing an object passes the id and owner to the base class and then binds the object to
 * its family method through BindFamilyMethod. The static methods hold no state of their own, so
 * what they work on comes in through the Instruction reference. An id is represented in three
 * places: the enumerator, the method declaration and the table entry made by RegisterInstructions.
 */
#pragma once
// The instruction family of the ids 2000 to 2999: standing effects for as
// long as the buff lasts (stat and energy-gain bonuses, damage, critical and
// heal modifiers, follow-up hits, locks, shields and taunts, buff blocking,
// skill-group effects). Every id's method registers one instruction set of
// scope eBIST_Continue (condition 1); its functions bound to eBIT_T1_Pass act
// at registration and are rolled back when the buff ends.
#include <cstdint>
#include <memory>
#include <utility>

#include "battle/rules/Instruction.h"
#include "engine/EnumNames.h"

// Adds no data members, so the id and the owner live in the Instruction base. Objects of this
// class differ by the id they were built with, not by subclass.
class InstructionTwoThousand : public Instruction {
public:
    // Each value is written out and equals the number inside its enumerator's name, so 2055 stays
    // 2055 whatever is inserted before it. The sequence has gaps, for example from 2002 to 2021,
    // so a number within the range need not be a member, and looping from the first to the last
    // value would pass through ids that have no enumerator.
    TZ_MEMBER_ENUM(EInstTwoThousandType, std::int32_t,
                   (eITTT_2001_MaxHPValue, 2001),
                   (eITTT_2002_MaxHPPercentage, 2002),
                   (eITTT_2021_NormalAttackAbsorbHP, 2021),
                   (eITTT_2022_SpellAttackAbsorbHP, 2022),
                   (eITTT_2023_AttackGainEPValue, 2023),
                   (eITTT_2024_AttackGainEPPercent, 2024),
                   (eITTT_2029_NormalAttackDerivedDamage, 2029),
                   (eITTT_2030_SpellAttackDerivedDamage, 2030),
                   (eITTT_2031_SkillAttackDerivedDamage, 2031),
                   (eITTT_2032_AttackDerivedDamageByHP, 2032),
                   (eITTT_2033_IncreaseAttackDamagePercentage, 2033),
                   (eITTT_2034_IncreaseBeAttackedDamagePercentage, 2034),
                   (eITTT_2035_IncreaseAttackDamageValue, 2035),
                   (eITTT_2036_IncreaseBeAttackedDamageValue, 2036),
                   (eITTT_2037_BeAttackedReflectDamage, 2037),
                   (eITTT_2038_HealValue, 2038),
                   (eITTT_2039_HealPercentage, 2039),
                   (eITTT_2041_IncreaseAttackCriticalProb, 2041),
                   (eITTT_2042_IncreaseBeAttackedCriticalProb, 2042),
                   (eITTT_2043_IncreaseAttackCriticalDamage, 2043),
                   (eITTT_2044_IncreaseBeAttackedCriticalDamage, 2044),
                   (eITTT_2049_IgnoreDefence, 2049),
                   (eITTT_2052_IncreaseActionPoint, 2052),
                   (eITTT_2053_IncreaseActionPointPer, 2053),
                   (eITTT_2055_BlockActorAction, 2055),
                   (eITTT_2074_DamagePreventDeathShieldByTimes, 2074),
                   (eITTT_2081_BaseAttrValue, 2081),
                   (eITTT_2082_BaseAttrPercentage, 2082),
                   (eITTT_2083_BaseAttrHPBelow, 2083),
                   (eITTT_2084_BaseAttrHPAbove, 2084),
                   (eITTT_2111_PosOrNegAddBuffUseless, 2111),
                   (eITTT_2112_InstEffectIgnore, 2112),
                   (eITTT_2113_HighPriorityBuffForbid, 2113),
                   (eITTT_2115_DelayBuffAddProb, 2115),
                   (eITTT_2116_ReduceLimitCDByJob, 2116),
                   (eITTT_2117_OnlyAttackTarget, 2117),
                   (eITTT_2144_CriticalExtraBuff, 2144),
                   (eITTT_2201_SkillGroupIncreaseDamageValue, 2201),
                   (eITTT_2202_SkillGroupIncreaseDamagePercent, 2202),
                   (eITTT_2204_ReduceLimitCDBySkillGroup, 2204),
                   (eITTT_2205_SkillGroupIncreaseCriticalProb, 2205),
                   (eITTT_2206_SkillGroupIncreaseCriticalDamage, 2206),
                   (eITTT_2227_SkillGroupInstLimitIncreaseAbsorbDamage, 2227),
                   (eITTT_2303_SkillGroupAddExtraBuff, 2303),
                   (eITTT_2305_AttackBuffHighQuaitySubDamge, 2305),
                   (eITTT_2306_AttackBuffHighQuaitySubDamgePer, 2306),
                   (eITTT_2307_CountSpecialActionAddBuff, 2307),
                   (eITTT_2308_ReduceBuffTransProb, 2308),
                   (eITTT_2309_OnlyAttackJobActor, 2309),
                   (eITTT_2311_BattleAddAngry, 2311))

    InstructionTwoThousand(int instID, std::shared_ptr<IInstOwner> owner) : Instruction(instID, std::move(owner)) {
        // Runs in the constructor body because the base part, with the id and owner, is complete
        // by then. The object's dynamic type is also already this class, so a virtual call made
        // from here reaches the overrides below; from the base constructor it would not. The owner
        // parameter has been moved from at this point and must not be read here.
        BindFamilyMethod();
    }
    // Answers yes without looking at the id or the owner, so the whole family shares one answer.
    // An id that needs a condition of its own would have to be told apart here.
    bool ExecuteAble() override { return true; }

    // Enters the methods of the family's ids in InstructionCreator's table.
    static void RegisterInstructions();

    // The family methods are static and share one signature, so a plain function pointer can hold
    // any of them. None has a this pointer: members of the instruction are reached through inst,
    // whose static type is the base class.
    static void Inst2001_MaxHPValue(Instruction& inst);
    static void Inst2002_MaxHPPercentage(Instruction& inst);
    static void Inst2021_NormalAttackAbsorbHP(Instruction& inst);
    static void Inst2022_SpellAttackAbsorbHP(Instruction& inst);
    static void Inst2023_AttackGainEPValue(Instruction& inst);
    static void Inst2024_AttackGainEPPercent(Instruction& inst);
    static void Inst2029_NormalAttackDerivedDamage(Instruction& inst);
    static void Inst2030_SpellAttackDerivedDamage(Instruction& inst);
    static void Inst2031_SkillAttackDerivedDamage(Instruction& inst);
    static void Inst2032_AttackDerivedDamageByHP(Instruction& inst);
    static void Inst2033_IncreaseAttackDamagePercentage(Instruction& inst);
    static void Inst2034_IncreaseBeAttackedDamagePercentage(Instruction& inst);
    static void Inst2035_IncreaseAttackDamageValue(Instruction& inst);
    static void Inst2036_IncreaseBeAttackedDamageValue(Instruction& inst);
    static void Inst2037_BeAttackedReflectDamage(Instruction& inst);
    static void Inst2038_HealValue(Instruction& inst);
    static void Inst2039_HealPercentage(Instruction& inst);
    static void Inst2041_IncreaseAttackCriticalProb(Instruction& inst);
    static void Inst2042_IncreaseBeAttackedCriticalProb(Instruction& inst);
    static void Inst2043_IncreaseAttackCriticalDamage(Instruction& inst);
    static void Inst2044_IncreaseBeAttackedCriticalDamage(Instruction& inst);
    static void Inst2049_IgnoreDefence(Instruction& inst);
    // The number ties a method to its id, not the words after it. Id 2052 ends in ActionPoint in
    // the enum and in ActionPointPer here, 2053 is the other way round, and 2309 also has
    // different words in the two places.
    static void Inst2052_IncreaseActionPointPer(Instruction& inst);
    static void Inst2053_IncreaseActionPoint(Instruction& inst);
    static void Inst2055_BlockActorAction(Instruction& inst);
    static void Inst2074_DamagePreventDeathShieldByTimes(Instruction& inst);
    static void Inst2081_BaseAttrValue(Instruction& inst);
    static void Inst2082_BaseAttrPercentage(Instruction& inst);
    static void Inst2083_BaseAttrHPBelow(Instruction& inst);
    static void Inst2084_BaseAttrHPAbove(Instruction& inst);
    static void Inst2111_PosOrNegAddBuffUseless(Instruction& inst);
    static void Inst2112_InstEffectIgnore(Instruction& inst);
    static void Inst2113_HighPriorityBuffForbid(Instruction& inst);
    static void Inst2115_DelayBuffAddProb(Instruction& inst);
    static void Inst2116_ReduceLimitCDByJob(Instruction& inst);
    static void Inst2117_OnlyAttackTarget(Instruction& inst);
    static void Inst2144_CriticalExtraBuff(Instruction& inst);
    static void Inst2201_SkillGroupIncreaseDamageValue(Instruction& inst);
    static void Inst2202_SkillGroupIncreaseDamagePercent(Instruction& inst);
    static void Inst2204_ReduceLimitCDBySkillGroup(Instruction& inst);
    static void Inst2205_SkillGroupIncreaseCriticalProb(Instruction& inst);
    static void Inst2206_SkillGroupIncreaseCriticalDamage(Instruction& inst);
    static void Inst2227_SkillGroupInstLimitIncreaseAbsorbDamage(Instruction& inst);
    static void Inst2303_SkillGroupAddExtraBuff(Instruction& inst);
    static void Inst2305_AttackBuffHighQuaitySubDamge(Instruction& inst);
    static void Inst2306_AttackBuffHighQuaitySubDamgePer(Instruction& inst);
    static void Inst2307_CountSpecialActionAddBuff(Instruction& inst);
    static void Inste2308_ReduceBuffTransProb(Instruction& inst);
    static void Inst2309_PirotyAttackJob(Instruction& inst);
    static void Inst2311_BattleAddAngry(Instruction& inst);
};
