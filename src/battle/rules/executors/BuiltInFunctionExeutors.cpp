/*
 * Binds function values to executor classes in the instruction factory, one call for each value.
 * Classes without a header of their own name come from the family headers: the heal header brings
 * R18 to R21, the anger header R22 to R24 and the hit header R111 to R118. In those families a
 * class reads its row's numbers in SetFunctorData and uses them in ExecuteTemplateMethod, so a
 * binding here decides which pair of methods serves a value. The R number in a name is not the
 * value itself: R24 is value 23 and R111 is value 60.
 */
#include "battle/rules/executors/BuiltInFunctionExeutors.h"

#include "battle/rules/BattleInstFactory.h"
#include "battle/rules/executors/InstAngryFunctionExeutor.h"
#include "battle/rules/executors/InstHealFunctionExeutor.h"
#include "battle/rules/executors/InstHitFunctionExeutor.h"
#include "battle/rules/executors/InstLockFunctionExeutor.h"
#include "battle/rules/executors/InstR100FunctionExeutor.h"
#include "battle/rules/executors/InstR101FunctionExeutor.h"
#include "battle/rules/executors/InstR103FunctionExeutor.h"
#include "battle/rules/executors/InstR104FunctionExeutor.h"
#include "battle/rules/executors/InstR105FunctionExeutor.h"
#include "battle/rules/executors/InstR106FunctionExeutor.h"
#include "battle/rules/executors/InstR107FunctionExeutor.h"
#include "battle/rules/executors/InstR108FunctionExeutor.h"
#include "battle/rules/executors/InstR109FunctionExeutor.h"
#include "battle/rules/executors/InstR110FunctionExeutor.h"
#include "battle/rules/executors/InstR119FunctionExeutor.h"
#include "battle/rules/executors/InstR120FunctionExeutor.h"
#include "battle/rules/executors/InstR1FunctionExeutor.h"
#include "battle/rules/executors/InstR29FunctionExeutor.h"
#include "battle/rules/executors/InstR31FunctionExeutor.h"
#include "battle/rules/executors/InstR33FunctionExeutor.h"
#include "battle/rules/executors/InstR3FunctionExeutor.h"
#include "battle/rules/executors/InstR90FunctionExeutor.h"
#include "battle/rules/executors/InstR96FunctionExeutor.h"
#include "battle/rules/executors/InstR97FunctionExeutor.h"
#include "battle/rules/executors/InstR98FunctionExeutor.h"
#include "battle/rules/executors/InstR99FunctionExeutor.h"
#include "battle/rules/executors/InstShieldFunctionExeutor.h"
#include "battle/rules/executors/InstSkillGroupFunctionExeutor.h"
#include "battle/rules/executors/InstStatFunctionExeutor.h"

// The class and the value are separate arguments that the compiler does not check against each
// other, so a mismatched pair still builds. The value passed must be the one the class returns
// from GetBattleInstFunctionType, as InstR22FunctionExeutor returns eBIR_R22_AngryAdd. A new
// executor needs both its header above and a line here.
void RegisterBuiltInFunctionExecutors() {
    using F = BattleInstFactory;
    // The lines run by rising R number and each value appears once; keeping that order makes a
    // double or forgotten binding easy to spot.
    F::RegisterFunctionExecutor<InstR1FunctionExeutor>(eBIR_R1HPAdd);
    F::RegisterFunctionExecutor<InstR3FunctionExeutor>(eBIR_R3HPAddPer);
    F::RegisterFunctionExecutor<InstR4FunctionExeutor>(eBIR_R4MaxHPAdd);
    F::RegisterFunctionExecutor<InstR5FunctionExeutor>(eBIR_R5MaxHPAddPer);
    F::RegisterFunctionExecutor<InstR6FunctionExeutor>(eBIR_R6EPAdd);
    F::RegisterFunctionExecutor<InstR7FunctionExeutor>(eBIR_R7EPAddPer);
    F::RegisterFunctionExecutor<InstR8FunctionExeutor>(eBIR_R8EPGainAdd);
    F::RegisterFunctionExecutor<InstR9FunctionExeutor>(eBIR_R9EPGainAddPer);
    F::RegisterFunctionExecutor<InstR10FunctionExeutor>(eBIR_R10AtkAdd);
    F::RegisterFunctionExecutor<InstR11FunctionExeutor>(eBIR_R11AtkAddPer);
    F::RegisterFunctionExecutor<InstR12FunctionExeutor>(eBIR_R12DefAdd);
    F::RegisterFunctionExecutor<InstR13FunctionExeutor>(eBIR_R13DefAddPer);
    F::RegisterFunctionExecutor<InstR14FunctionExeutor>(eBIR_R14CritAdd);
    F::RegisterFunctionExecutor<InstR15FunctionExeutor>(eBIR_R15CritAddPer);
    F::RegisterFunctionExecutor<InstR16FunctionExeutor>(eBIR_R16ActionAdd);
    F::RegisterFunctionExecutor<InstR17FunctionExeutor>(eBIR_R17ActionAddPer);
    // R18 and R20 both read rows of instruction 2038, and R19 and R21 both read rows of 2039: the
    // healer's bonus stands at [1], the healed side's at [2]. Both classes of a pair have to be
    // bound, or one half of such a row has no executor to read it.
    F::RegisterFunctionExecutor<InstR18FunctionExeutor>(eBIR_R18_HealAdd);
    F::RegisterFunctionExecutor<InstR19FunctionExeutor>(eBIR_R19_HealAddPer);
    F::RegisterFunctionExecutor<InstR20FunctionExeutor>(eBIR_R20_BeHealAdd);
    F::RegisterFunctionExecutor<InstR21FunctionExeutor>(eBIR_R21_BeHealAddPer);
    // The anger classes change the carrier's attribute directly, while the heal and hit classes
    // only add to the record they are handed. Their RollBackInst is empty, so they do not take the
    // anger back when the instruction is removed.
    F::RegisterFunctionExecutor<InstR22FunctionExeutor>(eBIR_R22_AngryAdd);
    F::RegisterFunctionExecutor<InstR23FunctionExeutor>(eBIR_R23_AngryAddPer);
    F::RegisterFunctionExecutor<InstR24FunctionExeutor>(eBIR_R24_AngryAddValuePer);
    F::RegisterFunctionExecutor<InstR29FunctionExeutor>(eBIR_R29AbsorbHP);
    F::RegisterFunctionExecutor<InstR31FunctionExeutor>(eBIR_R31DamageRebound);
    F::RegisterFunctionExecutor<InstR33FunctionExeutor>(eBIR_R33IgnoreDefence);
    F::RegisterFunctionExecutor<InstR39FunctionExeutor>(eBIR_R39ShiledPer);
    F::RegisterFunctionExecutor<InstR40FunctionExeutor>(eBIR_R40ShiledAttPer);
    F::RegisterFunctionExecutor<InstR41FunctionExeutor>(eBIR_R41ShiledCount);
    F::RegisterFunctionExecutor<InstR60FunctionExeutor>(eBIR_R60LockAttack);
    F::RegisterFunctionExecutor<InstR61FunctionExeutor>(eBIR_R61LockUseSpell);
    F::RegisterFunctionExecutor<InstR62FunctionExeutor>(eBIR_R62LockAddPosBuff);
    F::RegisterFunctionExecutor<InstR63FunctionExeutor>(eBIR_R63LockAddNegBuff);
    F::RegisterFunctionExecutor<InstR64FunctionExeutor>(eBIR_R64LockHeal);
    F::RegisterFunctionExecutor<InstR67FunctionExeutor>(eBIR_R67SkillGroupDamage);
    F::RegisterFunctionExecutor<InstR68FunctionExeutor>(eBIR_R68SkillGroupDamagePer);
    F::RegisterFunctionExecutor<InstR69FunctionExeutor>(eBIR_R69SkillGroupCritProb);
    F::RegisterFunctionExecutor<InstR70FunctionExeutor>(eBIR_R70SkillGroupCritDamage);
    F::RegisterFunctionExecutor<InstR73FunctionExeutor>(eBIR_R73SkillGroupReduceLimitCD);
    // The step from R73 to R90 passes over eBIR_R89BuffTransProb, which has no executor class to
    // bind.
    F::RegisterFunctionExecutor<InstR90FunctionExeutor>(eBIR_R90AttakTargetJob);
    F::RegisterFunctionExecutor<InstR93FunctionExeutor>(eBIR_R93ClearShiled);
    F::RegisterFunctionExecutor<InstR94FunctionExeutor>(eBIR_R94IngoreShieldTime);
    F::RegisterFunctionExecutor<InstR95FunctionExeutor>(eBIR_R95IngoreShield);
    F::RegisterFunctionExecutor<InstR96FunctionExeutor>(eBIR_R96RandAddBuff);
    F::RegisterFunctionExecutor<InstR97FunctionExeutor>(eBIR_R97InstigateTarget);
    F::RegisterFunctionExecutor<InstR98FunctionExeutor>(eBIR_R98AddBuff);
    F::RegisterFunctionExecutor<InstR99FunctionExeutor>(eBIR_R99ReduceSpellCD);
    F::RegisterFunctionExecutor<InstR100FunctionExeutor>(eBIR_R100RemoveBuffAddBuf);
    F::RegisterFunctionExecutor<InstR101FunctionExeutor>(eBIR_R101MultiAttack);
    // R102 is passed over in the same way between R101 and this line.
    F::RegisterFunctionExecutor<InstR103FunctionExeutor>(eBIR_R103ReduceBuffAddProb);
    F::RegisterFunctionExecutor<InstR104FunctionExeutor>(eBIR_R104ReduceTransBuffProb);
    F::RegisterFunctionExecutor<InstR105FunctionExeutor>(eBIR_R105RemoveProb);
    F::RegisterFunctionExecutor<InstR106FunctionExeutor>(eBIR_R106AddDamgeByBuffHighPiory);
    F::RegisterFunctionExecutor<InstR107FunctionExeutor>(eBIR_R107CountActionDoSmoting);
    F::RegisterFunctionExecutor<InstR108FunctionExeutor>(eBIR_R108InvalidHighPioryBuff);
    F::RegisterFunctionExecutor<InstR109FunctionExeutor>(eBIR_R109DeadAlive);
    F::RegisterFunctionExecutor<InstR110FunctionExeutor>(eBIR_R110Absorb);
    // R111 to R118 are aliases of one template that differ in function value, record field and
    // SetFunctorData. Rows of 2083 and 2084 are shared out by position among five classes: [0] is
    // the HP limit for all of them, then [1] goes to R112, [2] to R114, [3] to R115, [4] to R116
    // and [5] to R19.
    F::RegisterFunctionExecutor<InstR111FunctionExeutor>(eBIR_R111AttackDamage);
    F::RegisterFunctionExecutor<InstR112FunctionExeutor>(eBIR_R112AttackDamagePer);
    F::RegisterFunctionExecutor<InstR113FunctionExeutor>(eBIR_R113DefenceDamage);
    F::RegisterFunctionExecutor<InstR114FunctionExeutor>(eBIR_R114DefenceDamagePer);
    F::RegisterFunctionExecutor<InstR115FunctionExeutor>(eBIR_R115_AttackCritProb);
    F::RegisterFunctionExecutor<InstR116FunctionExeutor>(eBIR_R116_AttackCritDamage);
    F::RegisterFunctionExecutor<InstR117FunctionExeutor>(eBIR_R117_DefenceCritProb);
    F::RegisterFunctionExecutor<InstR118FunctionExeutor>(eBIR_R118_DefenceCritDamage);
    F::RegisterFunctionExecutor<InstR119FunctionExeutor>(eBIR_R119_ReduceLimitCD);
    // Binding R121 after this line would give instruction 2227 an effect, and replays would then
    // part from the results they were computed with.
    F::RegisterFunctionExecutor<InstR120FunctionExeutor>(eBIR_R120_CritAttachBuff);
}
