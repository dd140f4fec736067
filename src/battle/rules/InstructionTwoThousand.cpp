/*
 * Turns each id into a set of trigger and executor pairs and hands it to
 * InstTool::RegisterBattleInst through Continue. No method reads a parameter or computes an
 * amount; the instruction goes along with its set, and the executors do the work when a trigger
 * fires. Many sets sit under eBIT_T1_Pass, while those tied to attacks, heals or buff events list
 * one pair for each event. RegisterInstructions enters the methods in InstructionCreator's table
 * by id.
 */
#include "battle/rules/InstructionTwoThousand.h"

#include "battle/rules/InstTool.h"
#include "battle/rules/InstructionCreator.h"

namespace {

// Fixes the condition type eBIST_Continue for the whole family. The pairs are passed on in the
// order written, repeated triggers included.
void Continue(Instruction& inst, std::initializer_list<InstTool::InstEntry> entries) {
    InstTool::RegisterBattleInst(inst, eBIST_Continue, entries);
}

// 2083 and 2084: four executors each listen to triggers 4, 5 and 6, so each
// of those triggers lists the set four times and one firing runs it four
// times (the heal bonus under trigger 3 once). The servers that compute the
// replayed battles run the same registration, so it stays as it is.
void HpThreshold(Instruction& inst) {
    // Thirteen pairs: 4 executors times 3 triggers, plus the heal pair. Grouping them by trigger
    // or dropping a repeated trigger would change how often the set runs.
    Continue(inst, {{eBIT_T7_NormalAttack, eBIR_R112AttackDamagePer},
                    {eBIT_T8_NormalSpell, eBIR_R112AttackDamagePer},
                    {eBIT_T9_UniqueSpell, eBIR_R112AttackDamagePer},
                    {eBIT_T7_NormalAttack, eBIR_R114DefenceDamagePer},
                    {eBIT_T8_NormalSpell, eBIR_R114DefenceDamagePer},
                    {eBIT_T9_UniqueSpell, eBIR_R114DefenceDamagePer},
                    {eBIT_T7_NormalAttack, eBIR_R115_AttackCritProb},
                    {eBIT_T8_NormalSpell, eBIR_R115_AttackCritProb},
                    {eBIT_T9_UniqueSpell, eBIR_R115_AttackCritProb},
                    {eBIT_T7_NormalAttack, eBIR_R116_AttackCritDamage},
                    {eBIT_T8_NormalSpell, eBIR_R116_AttackCritDamage},
                    {eBIT_T9_UniqueSpell, eBIR_R116_AttackCritDamage},
                    {eBIT_T6_Heal, eBIR_R19_HealAddPer}});
}

}  // namespace

// The battle counterpart of 5001, which adds to the display totals instead. 2002 differs from this
// in the executor alone.
void InstructionTwoThousand::Inst2001_MaxHPValue(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R4MaxHPAdd}});
}
void InstructionTwoThousand::Inst2002_MaxHPPercentage(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R5MaxHPAddPer}});
}
// Normal attacks have an absorb trigger of their own. 2022 covers the other two, so a buff that
// absorbs on every kind of attack needs both ids.
void InstructionTwoThousand::Inst2021_NormalAttackAbsorbHP(Instruction& inst) {
    Continue(inst, {{eBIT_T53_NormalAttackAbsorbDamage, eBIR_R29AbsorbHP}});
}
// Spell and skill hits raise separate triggers, so the executor is listed under both; with one
// entry missing, that kind of hit would not run it.
void InstructionTwoThousand::Inst2022_SpellAttackAbsorbHP(Instruction& inst) {
    Continue(inst, {{eBIT_T54_SpellAttackAbsorbDamage, eBIR_R29AbsorbHP},
                    {eBIT_T55_SkillAttackAbsorbDamage, eBIR_R29AbsorbHP}});
}
// The gain executors R8 and R9 (2024) are separate from the energy executors R6 and R7 that 2081
// and 2082 use.
void InstructionTwoThousand::Inst2023_AttackGainEPValue(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R8EPGainAdd}});
}
void InstructionTwoThousand::Inst2024_AttackGainEPPercent(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R9EPGainAddPer}});
}
// 2029, 2030 and 2031 share one executor; the trigger alone, T49, T50 or T51, decides which kind
// of attack it follows.
void InstructionTwoThousand::Inst2029_NormalAttackDerivedDamage(Instruction& inst) {
    Continue(inst, {{eBIT_T49_NormalAttackDoubleDamage, eBIR_R101MultiAttack}});
}
void InstructionTwoThousand::Inst2030_SpellAttackDerivedDamage(Instruction& inst) {
    Continue(inst, {{eBIT_T50_SpellAttackDoubleDamage, eBIR_R101MultiAttack}});
}
void InstructionTwoThousand::Inst2031_SkillAttackDerivedDamage(Instruction& inst) {
    Continue(inst, {{eBIT_T51_SkillAttackDoubleDamage, eBIR_R101MultiAttack}});
}
// The pairs of 2029 and 2030 in one set. T51 is not listed, so skill attacks do not set it off,
// and the dependence on hit points is not visible in the pairs.
void InstructionTwoThousand::Inst2032_AttackDerivedDamageByHP(Instruction& inst) {
    Continue(inst, {{eBIT_T49_NormalAttackDoubleDamage, eBIR_R101MultiAttack},
                    {eBIT_T50_SpellAttackDoubleDamage, eBIR_R101MultiAttack}});
}
// The three triggers stand for three kinds of attack. The same triple recurs in many sets below;
// leaving one out would exempt that kind of attack.
void InstructionTwoThousand::Inst2033_IncreaseAttackDamagePercentage(Instruction& inst) {
    Continue(inst, {{eBIT_T7_NormalAttack, eBIR_R112AttackDamagePer},
                    {eBIT_T8_NormalSpell, eBIR_R112AttackDamagePer},
                    {eBIT_T9_UniqueSpell, eBIR_R112AttackDamagePer}});
}
// Listens to the same attack triggers as 2033. What puts it on the receiving side is the defence
// executor, so the two must not be swapped.
void InstructionTwoThousand::Inst2034_IncreaseBeAttackedDamagePercentage(Instruction& inst) {
    Continue(inst, {{eBIT_T7_NormalAttack, eBIR_R114DefenceDamagePer},
                    {eBIT_T8_NormalSpell, eBIR_R114DefenceDamagePer},
                    {eBIT_T9_UniqueSpell, eBIR_R114DefenceDamagePer}});
}
// The flat form of 2033, with R111 in place of R112.
void InstructionTwoThousand::Inst2035_IncreaseAttackDamageValue(Instruction& inst) {
    Continue(inst, {{eBIT_T7_NormalAttack, eBIR_R111AttackDamage},
                    {eBIT_T8_NormalSpell, eBIR_R111AttackDamage},
                    {eBIT_T9_UniqueSpell, eBIR_R111AttackDamage}});
}
// The flat form of 2034, with R113 in place of R114.
void InstructionTwoThousand::Inst2036_IncreaseBeAttackedDamageValue(Instruction& inst) {
    Continue(inst, {{eBIT_T7_NormalAttack, eBIR_R113DefenceDamage},
                    {eBIT_T8_NormalSpell, eBIR_R113DefenceDamage},
                    {eBIT_T9_UniqueSpell, eBIR_R113DefenceDamage}});
}
// Reflection has its own trigger, so one pair serves whatever the kind of attack that raised it.
void InstructionTwoThousand::Inst2037_BeAttackedReflectDamage(Instruction& inst) {
    Continue(inst, {{eBIT_T52_DamageRebound, eBIR_R31DamageRebound}});
}
// One set serves both sides of a heal: T6 for healing given and T13 for healing received, each
// with its own executor.
void InstructionTwoThousand::Inst2038_HealValue(Instruction& inst) {
    Continue(inst, {{eBIT_T6_Heal, eBIR_R18_HealAdd}, {eBIT_T13_BeHealed, eBIR_R20_BeHealAdd}});
}
// The triggers of 2038 with the percent executors. Both must be percent forms, or one side of the
// heal would read the row as a flat value.
void InstructionTwoThousand::Inst2039_HealPercentage(Instruction& inst) {
    Continue(inst, {{eBIT_T6_Heal, eBIR_R19_HealAddPer}, {eBIT_T13_BeHealed, eBIR_R21_BeHealAddPer}});
}
// Critical chance is applied for each kind of attack here. The critical attribute is something
// else: 2081 and 2082 change it with R14 and R15 under the pass trigger.
void InstructionTwoThousand::Inst2041_IncreaseAttackCriticalProb(Instruction& inst) {
    Continue(inst, {{eBIT_T7_NormalAttack, eBIR_R115_AttackCritProb},
                    {eBIT_T8_NormalSpell, eBIR_R115_AttackCritProb},
                    {eBIT_T9_UniqueSpell, eBIR_R115_AttackCritProb}});
}
void InstructionTwoThousand::Inst2042_IncreaseBeAttackedCriticalProb(Instruction& inst) {
    Continue(inst, {{eBIT_T7_NormalAttack, eBIR_R117_DefenceCritProb},
                    {eBIT_T8_NormalSpell, eBIR_R117_DefenceCritProb},
                    {eBIT_T9_UniqueSpell, eBIR_R117_DefenceCritProb}});
}
void InstructionTwoThousand::Inst2043_IncreaseAttackCriticalDamage(Instruction& inst) {
    Continue(inst, {{eBIT_T7_NormalAttack, eBIR_R116_AttackCritDamage},
                    {eBIT_T8_NormalSpell, eBIR_R116_AttackCritDamage},
                    {eBIT_T9_UniqueSpell, eBIR_R116_AttackCritDamage}});
}
// The ids 2041 to 2044 map to R115, R117, R116 and R118. The ids alternate between attack and
// defence, while the executor numbers list both attack forms first, so neither order can be
// derived from the other.
void InstructionTwoThousand::Inst2044_IncreaseBeAttackedCriticalDamage(Instruction& inst) {
    Continue(inst, {{eBIT_T7_NormalAttack, eBIR_R118_DefenceCritDamage},
                    {eBIT_T8_NormalSpell, eBIR_R118_DefenceCritDamage},
                    {eBIT_T9_UniqueSpell, eBIR_R118_DefenceCritDamage}});
}
// Sits under the pass trigger, not under the attack triple of 2033.
void InstructionTwoThousand::Inst2049_IgnoreDefence(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R33IgnoreDefence}});
}
// 2052 is the percent form and 2053 the value form, the same split as 5052 and 5053.
void InstructionTwoThousand::Inst2052_IncreaseActionPointPer(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R17ActionAddPer}});
}
void InstructionTwoThousand::Inst2053_IncreaseActionPoint(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R16ActionAdd}});
}
// Registers all five locks together: attack, spell, positive buffs, negative buffs and healing.
// The row's parameters do not narrow the set here.
void InstructionTwoThousand::Inst2055_BlockActorAction(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R60LockAttack},
                    {eBIT_T1_Pass, eBIR_R61LockUseSpell},
                    {eBIT_T1_Pass, eBIR_R62LockAddPosBuff},
                    {eBIT_T1_Pass, eBIR_R63LockAddNegBuff},
                    {eBIT_T1_Pass, eBIR_R64LockHeal}});
}
// Hooks the death trigger. The number of times it may work is not counted here.
void InstructionTwoThousand::Inst2074_DamagePreventDeathShieldByTimes(Instruction& inst) {
    Continue(inst, {{eBIT_T37_Dead, eBIR_R109DeadAlive}});
}
// The order is attack, defence, critical, energy, action points, as in parameters [1] to [5] of
// 5081. The energy executor R6 therefore stands fourth, out of numeric order.
void InstructionTwoThousand::Inst2081_BaseAttrValue(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R10AtkAdd},
                    {eBIT_T1_Pass, eBIR_R12DefAdd},
                    {eBIT_T1_Pass, eBIR_R14CritAdd},
                    {eBIT_T1_Pass, eBIR_R6EPAdd},
                    {eBIT_T1_Pass, eBIR_R16ActionAdd}});
}
// Each executor is the one numbered directly after its flat partner in 2081: R10 becomes R11, R6
// becomes R7, R16 becomes R17.
void InstructionTwoThousand::Inst2082_BaseAttrPercentage(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R11AtkAddPer},
                    {eBIT_T1_Pass, eBIR_R13DefAddPer},
                    {eBIT_T1_Pass, eBIR_R15CritAddPer},
                    {eBIT_T1_Pass, eBIR_R7EPAddPer},
                    {eBIT_T1_Pass, eBIR_R17ActionAddPer}});
}
// Below and above register the same list, so the direction of the comparison can come only from
// the instruction, not from the set.
void InstructionTwoThousand::Inst2083_BaseAttrHPBelow(Instruction& inst) { HpThreshold(inst); }
void InstructionTwoThousand::Inst2084_BaseAttrHPAbove(Instruction& inst) { HpThreshold(inst); }
// Takes two of the five locks of 2055, so the carrier can still attack, cast and be healed as far
// as this set goes.
void InstructionTwoThousand::Inst2111_PosOrNegAddBuffUseless(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R62LockAddPosBuff}, {eBIT_T1_Pass, eBIR_R63LockAddNegBuff}});
}
void InstructionTwoThousand::Inst2112_InstEffectIgnore(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R95IngoreShield}});
}
// Uses the trigger before a buff is added, not T57 after it, because a buff has to be refused
// before the carrier holds it.
void InstructionTwoThousand::Inst2113_HighPriorityBuffForbid(Instruction& inst) {
    Continue(inst, {{eBIT_T38_AddBuffBefore, eBIR_R108InvalidHighPioryBuff}});
}
// Unlike 2113, this is not tied to the arrival of a buff but stands under the pass trigger.
void InstructionTwoThousand::Inst2115_DelayBuffAddProb(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R103ReduceBuffAddProb}});
}
// 2204 is the counterpart by skill group, with its own executor and spell triggers.
void InstructionTwoThousand::Inst2116_ReduceLimitCDByJob(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R119_ReduceLimitCD}});
}
// Steers the target through R97, while 2309 does so through R90; both stand under the pass
// trigger.
void InstructionTwoThousand::Inst2117_OnlyAttackTarget(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R97InstigateTarget}});
}
// The one set under the critical trigger, so a hit that is not critical does not run it.
void InstructionTwoThousand::Inst2144_CriticalExtraBuff(Instruction& inst) {
    Continue(inst, {{eBIT_T5_Critical, eBIR_R120_CritAttachBuff}});
}
// The skill group ids 2201 to 2206 list T8 and T9 but not T7, so a normal attack never sets them
// off.
void InstructionTwoThousand::Inst2201_SkillGroupIncreaseDamageValue(Instruction& inst) {
    Continue(inst, {{eBIT_T8_NormalSpell, eBIR_R67SkillGroupDamage}, {eBIT_T9_UniqueSpell, eBIR_R67SkillGroupDamage}});
}
void InstructionTwoThousand::Inst2202_SkillGroupIncreaseDamagePercent(Instruction& inst) {
    Continue(inst, {{eBIT_T8_NormalSpell, eBIR_R68SkillGroupDamagePer},
                    {eBIT_T9_UniqueSpell, eBIR_R68SkillGroupDamagePer}});
}
// Runs when a spell fires its trigger, whereas the reduction by job in 2116 stands under the pass
// trigger.
void InstructionTwoThousand::Inst2204_ReduceLimitCDBySkillGroup(Instruction& inst) {
    Continue(inst, {{eBIT_T8_NormalSpell, eBIR_R73SkillGroupReduceLimitCD},
                    {eBIT_T9_UniqueSpell, eBIR_R73SkillGroupReduceLimitCD}});
}
// The skill group form of 2041, with an executor of its own; 2206 relates to 2043 in the same way.
void InstructionTwoThousand::Inst2205_SkillGroupIncreaseCriticalProb(Instruction& inst) {
    Continue(inst, {{eBIT_T8_NormalSpell, eBIR_R69SkillGroupCritProb},
                    {eBIT_T9_UniqueSpell, eBIR_R69SkillGroupCritProb}});
}
void InstructionTwoThousand::Inst2206_SkillGroupIncreaseCriticalDamage(Instruction& inst) {
    Continue(inst, {{eBIT_T8_NormalSpell, eBIR_R70SkillGroupCritDamage},
                    {eBIT_T9_UniqueSpell, eBIR_R70SkillGroupCritDamage}});
}
// The absorb triggers of 2022, but with R121 in place of the general R29.
void InstructionTwoThousand::Inst2227_SkillGroupInstLimitIncreaseAbsorbDamage(Instruction& inst) {
    Continue(inst, {{eBIT_T54_SpellAttackAbsorbDamage, eBIR_R121_SkillGroupAbsorbHP},
                    {eBIT_T55_SkillAttackAbsorbDamage, eBIR_R121_SkillGroupAbsorbHP}});
}
// Listens to the triggers after a spell, T42 and T43, so the buff comes once the spell is through
// and not along with its damage triggers T8 and T9.
void InstructionTwoThousand::Inst2303_SkillGroupAddExtraBuff(Instruction& inst) {
    Continue(inst, {{eBIT_T42_NormalSpellAfter, eBIR_R98AddBuff}, {eBIT_T43_UniqueSpellAfter, eBIR_R98AddBuff}});
}
// 2305 and 2306 register identical sets, so flat or percent must be read from the instruction. A
// change to one list most likely belongs in both.
void InstructionTwoThousand::Inst2305_AttackBuffHighQuaitySubDamge(Instruction& inst) {
    Continue(inst, {{eBIT_T7_NormalAttack, eBIR_R106AddDamgeByBuffHighPiory},
                    {eBIT_T8_NormalSpell, eBIR_R106AddDamgeByBuffHighPiory},
                    {eBIT_T9_UniqueSpell, eBIR_R106AddDamgeByBuffHighPiory}});
}
void InstructionTwoThousand::Inst2306_AttackBuffHighQuaitySubDamgePer(Instruction& inst) {
    Continue(inst, {{eBIT_T7_NormalAttack, eBIR_R106AddDamgeByBuffHighPiory},
                    {eBIT_T8_NormalSpell, eBIR_R106AddDamgeByBuffHighPiory},
                    {eBIT_T9_UniqueSpell, eBIR_R106AddDamgeByBuffHighPiory}});
}
// Four moments feed one counting executor: the end of a normal attack, the moment before either
// kind of spell, and the end of an action. Spells count before they run, in contrast to 2303,
// which waits until after them.
void InstructionTwoThousand::Inst2307_CountSpecialActionAddBuff(Instruction& inst) {
    Continue(inst, {{eBIT_T56_NormalAttackEndAction, eBIR_R107CountActionDoSmoting},
                    {eBIT_T45_NormalSpellBefore, eBIR_R107CountActionDoSmoting},
                    {eBIT_T46_UniqueSpellBefore, eBIR_R107CountActionDoSmoting},
                    {eBIT_T48_EndAction, eBIR_R107CountActionDoSmoting}});
}
// Has a trigger of its own for buff transfer, so it stays idle until a transfer is tried.
void InstructionTwoThousand::Inste2308_ReduceBuffTransProb(Instruction& inst) {
    Continue(inst, {{eBIT_T36_TransBuff, eBIR_R104ReduceTransBuffProb}});
}
void InstructionTwoThousand::Inst2309_PirotyAttackJob(Instruction& inst) {
    Continue(inst, {{eBIT_T1_Pass, eBIR_R90AttakTargetJob}});
}
// Covers both dealing and taking damage: the attack triple plus T10 for being hurt, all with R24.
// 1831 and 1832 add anger once, through R22 and R23.
void InstructionTwoThousand::Inst2311_BattleAddAngry(Instruction& inst) {
    Continue(inst, {{eBIT_T7_NormalAttack, eBIR_R24_AngryAddValuePer},
                    {eBIT_T8_NormalSpell, eBIR_R24_AngryAddValuePer},
                    {eBIT_T9_UniqueSpell, eBIR_R24_AngryAddValuePer},
                    {eBIT_T10_BeHurt, eBIR_R24_AngryAddValuePer}});
}

// Each row ties an id to its method by hand, and nothing compares the two names. A new id needs
// the enum entry, the method and a row here; without the row its instruction has no method bound.
void InstructionTwoThousand::RegisterInstructions() {
    auto add = InstructionCreator::RegisterInstruction;
    add(eITTT_2001_MaxHPValue, &Inst2001_MaxHPValue);
    add(eITTT_2002_MaxHPPercentage, &Inst2002_MaxHPPercentage);
    add(eITTT_2021_NormalAttackAbsorbHP, &Inst2021_NormalAttackAbsorbHP);
    add(eITTT_2022_SpellAttackAbsorbHP, &Inst2022_SpellAttackAbsorbHP);
    add(eITTT_2023_AttackGainEPValue, &Inst2023_AttackGainEPValue);
    add(eITTT_2024_AttackGainEPPercent, &Inst2024_AttackGainEPPercent);
    add(eITTT_2029_NormalAttackDerivedDamage, &Inst2029_NormalAttackDerivedDamage);
    add(eITTT_2030_SpellAttackDerivedDamage, &Inst2030_SpellAttackDerivedDamage);
    add(eITTT_2031_SkillAttackDerivedDamage, &Inst2031_SkillAttackDerivedDamage);
    add(eITTT_2032_AttackDerivedDamageByHP, &Inst2032_AttackDerivedDamageByHP);
    add(eITTT_2033_IncreaseAttackDamagePercentage, &Inst2033_IncreaseAttackDamagePercentage);
    add(eITTT_2034_IncreaseBeAttackedDamagePercentage, &Inst2034_IncreaseBeAttackedDamagePercentage);
    add(eITTT_2035_IncreaseAttackDamageValue, &Inst2035_IncreaseAttackDamageValue);
    add(eITTT_2036_IncreaseBeAttackedDamageValue, &Inst2036_IncreaseBeAttackedDamageValue);
    add(eITTT_2037_BeAttackedReflectDamage, &Inst2037_BeAttackedReflectDamage);
    add(eITTT_2038_HealValue, &Inst2038_HealValue);
    add(eITTT_2039_HealPercentage, &Inst2039_HealPercentage);
    add(eITTT_2041_IncreaseAttackCriticalProb, &Inst2041_IncreaseAttackCriticalProb);
    add(eITTT_2042_IncreaseBeAttackedCriticalProb, &Inst2042_IncreaseBeAttackedCriticalProb);
    add(eITTT_2043_IncreaseAttackCriticalDamage, &Inst2043_IncreaseAttackCriticalDamage);
    add(eITTT_2044_IncreaseBeAttackedCriticalDamage, &Inst2044_IncreaseBeAttackedCriticalDamage);
    add(eITTT_2049_IgnoreDefence, &Inst2049_IgnoreDefence);
    // The number decides, not the words after it: 2052 runs the percent executor R17, and 2053 the
    // value executor R16.
    add(eITTT_2052_IncreaseActionPoint, &Inst2052_IncreaseActionPointPer);
    add(eITTT_2053_IncreaseActionPointPer, &Inst2053_IncreaseActionPoint);
    add(eITTT_2055_BlockActorAction, &Inst2055_BlockActorAction);
    add(eITTT_2074_DamagePreventDeathShieldByTimes, &Inst2074_DamagePreventDeathShieldByTimes);
    add(eITTT_2081_BaseAttrValue, &Inst2081_BaseAttrValue);
    add(eITTT_2082_BaseAttrPercentage, &Inst2082_BaseAttrPercentage);
    add(eITTT_2083_BaseAttrHPBelow, &Inst2083_BaseAttrHPBelow);
    add(eITTT_2084_BaseAttrHPAbove, &Inst2084_BaseAttrHPAbove);
    add(eITTT_2111_PosOrNegAddBuffUseless, &Inst2111_PosOrNegAddBuffUseless);
    add(eITTT_2112_InstEffectIgnore, &Inst2112_InstEffectIgnore);
    add(eITTT_2113_HighPriorityBuffForbid, &Inst2113_HighPriorityBuffForbid);
    add(eITTT_2115_DelayBuffAddProb, &Inst2115_DelayBuffAddProb);
    add(eITTT_2116_ReduceLimitCDByJob, &Inst2116_ReduceLimitCDByJob);
    add(eITTT_2117_OnlyAttackTarget, &Inst2117_OnlyAttackTarget);
    add(eITTT_2144_CriticalExtraBuff, &Inst2144_CriticalExtraBuff);
    add(eITTT_2201_SkillGroupIncreaseDamageValue, &Inst2201_SkillGroupIncreaseDamageValue);
    add(eITTT_2202_SkillGroupIncreaseDamagePercent, &Inst2202_SkillGroupIncreaseDamagePercent);
    add(eITTT_2204_ReduceLimitCDBySkillGroup, &Inst2204_ReduceLimitCDBySkillGroup);
    add(eITTT_2205_SkillGroupIncreaseCriticalProb, &Inst2205_SkillGroupIncreaseCriticalProb);
    add(eITTT_2206_SkillGroupIncreaseCriticalDamage, &Inst2206_SkillGroupIncreaseCriticalDamage);
    add(eITTT_2227_SkillGroupInstLimitIncreaseAbsorbDamage, &Inst2227_SkillGroupInstLimitIncreaseAbsorbDamage);
    add(eITTT_2303_SkillGroupAddExtraBuff, &Inst2303_SkillGroupAddExtraBuff);
    add(eITTT_2305_AttackBuffHighQuaitySubDamge, &Inst2305_AttackBuffHighQuaitySubDamge);
    add(eITTT_2306_AttackBuffHighQuaitySubDamgePer, &Inst2306_AttackBuffHighQuaitySubDamgePer);
    add(eITTT_2307_CountSpecialActionAddBuff, &Inst2307_CountSpecialActionAddBuff);
    add(eITTT_2308_ReduceBuffTransProb, &Inste2308_ReduceBuffTransProb);
    add(eITTT_2309_OnlyAttackJobActor, &Inst2309_PirotyAttackJob);
    add(eITTT_2311_BattleAddAngry, &Inst2311_BattleAddAngry);
}
