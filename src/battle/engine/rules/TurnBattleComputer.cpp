/*
 * Works out an attack in two phases that meet in a TurnDamageResult. ComputerDamge comes first: it
 * fills a record per target through SetDamgeData, leaves pending amounts on the combatants and
 * stores the records. DoHitProcess then runs per hit share, finds those records again by attacker
 * and target id, and hands over to DoHitProcessValue once the shares are complete. Within a record
 * the amount must exist before drain, extra hits and rebound, which are percentages or instruction
 * answers based on it. Instructions answer by writing into a BattleInstResultData, so a trigger
 * has to run before its fields are read.
 */
#include "battle/engine/rules/TurnBattleComputer.h"

#include <array>
#include <cmath>

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/BattleParams.h"
#include "battle/engine/IBattleActor.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/rules/RuleTargets.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/AttackDamgeData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/SpareList.h"
#include "core/UDebug.h"
#include "core/UtilText.h"
#include "data/player/BioDataComputer.h"
#include "data/player/IBioData.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Mathf.h"
#include "engine/text/Numbers.h"

namespace TzTurnBattle {

namespace {

// A float formula's amount: rounded up, then to an integer without undefined
// behaviour (NaN, as from an attack of 0 on a defence of 0, gives 0).
int CeilToInt(float value) { return engine::SaturateToInt(std::ceil(value)); }

BattleInstControler* ControllerOf(BattleAttrData* attr) {
    BattleCommandProcess* process = attr->GetBattleProcess();
    return process != nullptr ? &process->GetBattleInstControler() : nullptr;
}

// Without a command queue nothing is triggered and the record keeps what it held, so callers that
// read it afterwards need no check of their own.
void Trigger(BattleAttrData* attr, EBattleInstTrigger trigger, BattleInstResultData& record) {
    if (BattleInstControler* controller = ControllerOf(attr)) controller->TriggerBattleInst(attr->UId, trigger, record);
}

// Any kind other than spell or unique skill, eADT_None included, counts as a normal attack.
EBattleInstTrigger KindTrigger(EAttackDamageType kind) {
    switch (kind) {
        case eADT_SpellAttack: return eBIT_T8_NormalSpell;
        case eADT_UniqueSkillAttack: return eBIT_T9_UniqueSpell;
        default: return eBIT_T7_NormalAttack;
    }
}

// A parameter of the scene factors: its value when the table has more rows
// than its index, else the default; then a percent.
float SceneFactor(EParamIndex index, float fallback) {
    const ParameterQueryTable* table = QueryDB::Parameter();
    float value = fallback;
    // The index counts from zero, so index n needs at least n + 1 rows. A value of 70 comes back
    // as 0.7.
    if (table != nullptr && table->GetDataCount() > static_cast<int>(index)) value = FloatParam(index);
    return value / 100.0f;
}

// A spell's skill groups (SpellQueryRow::GetSkillGroups), held here for the
// instruction record: no list on the heap per hit. Zeros for no spell.
struct SkillGroupsOf {
    explicit SkillGroupsOf(const SpellQueryRow* spell) {
        if (spell != nullptr) list = {spell->m_SkillGroup1, spell->m_SkillGroup2, spell->m_SkillGroup3};
    }
    std::array<int, 3> list{};
};

// Decides at which of two points a spell's buffs are laid: ComputerDamge lays them when the bit is
// set, DoHitProcessValue when it is not. Both must ask this same test, or a spell would lay its
// buffs twice or not at all. Flags of 12 (8 + 4) mean before the damage, flags of 4 after the last
// share.
bool LaysBuffsBeforeDamage(const SpellQueryRow* row) { return row != nullptr && (row->m_SpellOperFlag & 8) != 0; }

// The instruction record of what follows a hit (a drain, extra hits, a
// rebound): the hit's damage, and the other side of the hit as target. The
// side whose instructions are asked (the attacker, or the defender for a
// rebound) as a combatant; none, with the error, when a side is missing.
BattleAttrData* FollowUpRecord(STurnDamageData& damageData, bool deferAsks, BattleInstResultData& record) {
    IBaseAttr* asks = deferAsks ? damageData.m_InDefer : damageData.m_InAttacker;
    IBaseAttr* other = deferAsks ? damageData.m_InAttacker : damageData.m_InDefer;
    auto* attr = AsCombatant(asks);
    if (attr == nullptr || other == nullptr) {
        Util::ErrorProcess("UnProcess Error");
        return nullptr;
    }
    // This is the amount after critical, shield and scene factor, since SetDamgeData stores it
    // before it calls any follow-up.
    record.TotalAddDamge = damageData.m_OutTotalDamge;
    record.AttackTarget = other;
    return attr;
}

IBattleViewer* ViewerOf(BattleAttrData* attr) {
    TurnBattleManager* manager = attr != nullptr ? attr->Manager() : nullptr;
    return manager != nullptr ? manager->Viewer() : nullptr;
}

}  // namespace

// ---- one attack ----

void TurnBattleComputer::ComputerDamge(TurnDamageResult& damegeResult, BattleAttrData* attacker,
                                       const std::vector<BattleAttrData*>& attackTarget, BattleSpell* battleSpell) {
    if (attacker == nullptr) return;
    // The attacker's pending amounts start from zero, so nothing is carried over from its previous
    // attack. The rebound depends on this most, because it is summed over the targets below.
    attacker->NowTurnDirectDamge = 0;
    attacker->SetNowTurnViewDamge(0);
    attacker->AttackDamgeType = eADT_None;
    attacker->NowTurnAbsorbDamage = 0;
    attacker->NowTurnAbsorbEpDamge = 0;
    attacker->NowTurnDoubleDamage = 0;
    attacker->NowTurnReboundDamage = 0;
    const SpellQueryRow* row = battleSpell != nullptr ? battleSpell->SPellQueryData() : nullptr;
    // These buffs go on before the first amount is computed, so the calculation for every target
    // runs with them in place.
    if (LaysBuffsBeforeDamage(row)) {
        RuleTargets targets(attackTarget);
        BuffProcessStrategy::AddSpellBuff(attacker, row, targets.list.get(), true);
    }
    for (BattleAttrData* target : attackTarget) {
        if (target == nullptr) continue;
        STurnDamageData record;
        // For a normal attack the list is null, and DoubleDamge then leaves the record's spell
        // targets unset.
        SetDamgeData(record, attacker, target, row, battleSpell != nullptr ? &attackTarget : nullptr);
        target->AttackDamgeType = record.AttackDamgeType();
        // The sign tells the two apart: a heal of 120 is left on the target as -120, damage of 120
        // as 120.
        target->NowTurnDirectDamge = record.TargetIsSelf ? -record.m_OutTotalDamge : record.m_OutTotalDamge;
        if (record.m_OutCirt) damegeResult.HasCirt = true;
        attacker->AttackDamgeType = record.AttackDamgeType();
        attacker->NowTurnAbsorbDamage = record.HPAbsorbValue;
        attacker->NowTurnAbsorbEpDamge = record.EPAbsorbValue;
        for (int extra : record.MultiDamgeResultList) target->NowTurnDoubleDamage += extra;
        // Rebounds from several targets add up on the attacker: 10 from one and 15 from another
        // make 25.
        attacker->NowTurnReboundDamage += record.DeferReboundDamage;
        // Stored last, when the record is complete; DoHitProcess later works from this stored
        // record, not from a new calculation.
        damegeResult.AddDamge(record);
    }
}

void TurnBattleComputer::SetDamgeData(STurnDamageData& damageData, IBaseAttr* attacker, IBaseAttr* defer,
                                      const SpellQueryRow* spell, const std::vector<BattleAttrData*>* attackList) {
    damageData.m_InAttacker = attacker;
    damageData.m_InDefer = defer;
    damageData.m_InSpellData = spell;
    // Despite its name this flag selects healing over damage, whoever the target is. With a spell,
    // every detail type except eSDT_Attack takes the heal path; without one, the attacker's job
    // decides, so a healer's normal attack heals.
    damageData.TargetIsSelf = spell != nullptr ? spell->m_SpellDetailType != ESpellDetailType::eSDT_Attack
                                               : attacker != nullptr && attacker->GetJobType() == eBJT_Heal;
    damageData.m_OutTotalDamge = ComputerDamge(damageData);
    // Cleared ahead of the return for heals, so that a heal record carries no extra hits.
    damageData.MultiDamgeResultList.clear();
    if (damageData.TargetIsSelf) return;
    AbsorDamge(damageData);
    DoubleDamge(damageData, attackList);
    ReboundDamage(damageData);
}

int TurnBattleComputer::ComputerDamge(STurnDamageData& damageData) {
    if (damageData.m_InAttacker == nullptr) return Util::ErrorProcess("Damge Attack Error");
    IBattleCommandProcess* process = damageData.m_InAttacker->GetBattleProcess();
    // The cast is needed to reach the manager, which knows the scene. A null queue also casts to
    // null, so the one check below covers both a missing queue and one of another type.
    auto* queue = dynamic_cast<BattleCommandProcess*>(process);
    if (queue == nullptr) return Util::ErrorProcess("Battle Process Error");
    float damageFactor = 1.0f;
    float healFactor = 1.0f;
    TurnBattleManager* manager = queue->GetManager();
    // Without a manager the scene counts as eST_None, which leaves both factors at 1.0.
    GetSpecialModify(manager != nullptr ? manager->BattleSceneType() : ESceneType::eST_None, damageFactor, healFactor);
    if (damageData.TargetIsSelf) return CeilToInt(static_cast<float>(BattleHeal(damageData)) * healFactor);
    // The scene factor is applied after critical and shield, so the shield works on the unscaled
    // damage. With a factor of 0.7, damage of 101 becomes 70.7 and is rounded up to 71.
    return CeilToInt(static_cast<float>(BattleDamage(damageData)) * damageFactor);
}

// ---- damage ----

int TurnBattleComputer::BattleDamage(STurnDamageData& damageData) {
    auto* attacker = AsCombatant(damageData.m_InAttacker);
    auto* defer = AsCombatant(damageData.m_InDefer);
    if (attacker == nullptr || defer == nullptr) return Util::ErrorProcess("UnProcess Error");
    BattleCommandProcess* process = attacker->GetBattleProcess();
    if (process == nullptr) {
        UDebug::LogError("Battle Process Failed");
        return 0;
    }
    BattleInstControler& controller = process->GetBattleInstControler();
    const SpellQueryRow* spell = damageData.m_InSpellData;
    const int atk = attacker->GetAtk();
    const int def = defer->GetDef();
    const int ignore = controller.GenBattleInstTriggerResult(attacker->UId)->IgnoreDefencePer;
    // The ignored share is a percentage of the defence: 200 defence with 25 ignored leaves 150.
    const float validDef = static_cast<float>(def) * (100.0f - static_cast<float>(ignore)) / 100.0f;
    // m_PowerAdd is a percentage, so 150 multiplies the spell's damage by 1.5 and 0 gives a base
    // of 0.
    const int base = spell == nullptr
                         ? ComputerAttackDamge(static_cast<float>(atk), validDef)
                         : ComputerSpellDamge(atk, validDef, static_cast<float>(spell->m_PowerAdd) / 100.0f);

    const SkillGroupsOf groups(spell);
    BattleInstResultData ra{};
    BattleInstResultData rd{};
    ra.UnBuffDamge = base;
    if (spell != nullptr) ra.SkillGroups = groups.list;
    const EBattleInstTrigger kind = KindTrigger(damageData.AttackDamgeType());
    ra.AttackTarget = defer;
    // Both sides get the same kind of trigger, each with the other as its target, and both run
    // through the attacker's controller. Attack fields are read from ra and defence fields from
    // rd.
    controller.TriggerBattleInst(attacker->UId, kind, ra);
    rd.AttackTarget = attacker;
    controller.TriggerBattleInst(defer->UId, kind, rd);

    // Both percentages are taken from base, not from the running sum, so they don't compound. With
    // base 200, attack +10 and +20 percent, defence 5 and 10 percent, and no total addition: 200 +
    // 10 + 40 - 5 - 20 = 225.
    int damage = base + ra.AttackDamageAdd + ra.AttackDamageAddPer * base / 100 - rd.DefenceDamageAdd -
                 rd.DefenceDamageAddPer * base / 100 + ra.TotalAddDamge;
    // Strong defence can push the sum below zero; damage stops at 0 so that a hit can't turn into
    // a negative amount.
    if (damage < 0) damage = 0;

    const int critA = BioDataComputer::GetBioCrit(attacker->BioData.get(), &controller, attacker->UId);
    const int critD = BioDataComputer::GetBioCrit(defer->BioData.get(), &controller, defer->UId);
    // Only the attacker's lead in crit counts, and the floor at 0 keeps the square root defined.
    // Crit 150 against 50 gives 10 + 5 = 15 before the instructions' additions; against a higher
    // crit the 5 remains.
    const float root = std::sqrt(static_cast<float>(std::max(0, critA - critD)));
    const int chance = engine::SaturateToInt(root + 5.0f + static_cast<float>(ra.AttackCritProb) +
                                             static_cast<float>(rd.DefenceCritProb));
    damageData.m_OutCirt = process->Lottery(chance, true);
    if (damageData.m_OutCirt) {
        // The critical triggers write into the same two records, so they must run before the bonus
        // and the extra buffs are read from them.
        controller.TriggerBattleInst(attacker->UId, eBIT_T5_Critical, ra);
        controller.TriggerBattleInst(defer->UId, eBIT_T5_Critical, rd);
        const float bonus = static_cast<float>(ra.AttackCritDamage + rd.DefenceCritDamage) / 100.0f;
        CriticalAddExtraBuff(attacker, ra.CritExtraBuff);
        // A critical multiplies by 1.5 plus the bonus. Damage of 200 with critical damage of 40
        // and 10 from the two sides gives a bonus of 0.5, a factor of 2.0 and so 400; with no
        // bonus it gives 300.
        damage = engine::SaturateToInt(static_cast<float>(damage) * (bonus + 1.5f));
    }
    // The after-buff trigger sees the damage as it stands now. The total addition is cleared
    // because it already went into that damage.
    ra.UnBuffDamge = damage;
    ra.TotalAddDamge = 0;
    controller.TriggerBattleInst(attacker->UId, eBIT_T34_AttackAfterBuff, ra);
    // The defender's shield comes last, so it meets the damage with buffs and critical included,
    // and what it returns is the result.
    return controller.GenBattleInstTriggerResult(defer->UId)->Shiled->ComputerDamge(attacker->UId, damage);
}

// ---- heal ----

int TurnBattleComputer::BattleHeal(STurnDamageData& damageData) {
    auto* healer = AsCombatant(damageData.m_InAttacker);
    auto* target = AsCombatant(damageData.m_InDefer);
    if (healer == nullptr || target == nullptr) return Util::ErrorProcess("UnProcess Error");
    BattleCommandProcess* process = healer->GetBattleProcess();
    if (process == nullptr) return Util::ErrorProcess("Battle Process Faild");
    // Such a record has no amount of its own; leaving here means it sets off no triggers and takes
    // no random draws.
    if (damageData.BattleDamageAct() == eBDA_AttrGain) return 0;
    BattleInstControler& controller = process->GetBattleInstControler();
    const SpellQueryRow* spell = damageData.m_InSpellData;
    const int atk = healer->GetAtk();

    BattleInstResultData ra{};
    BattleInstResultData rd{};
    ra.AttackTarget = target;
    rd.AttackTarget = healer;
    controller.TriggerBattleInst(healer->UId, eBIT_T6_Heal, ra);
    controller.TriggerBattleInst(target->UId, eBIT_T13_BeHealed, rd);
    const EAttackDamageType kind = damageData.AttackDamgeType();
    const SkillGroupsOf groups(spell);
    // The skill groups are set after the two heal triggers, so only the triggers from here on see
    // them, and a normal attack goes without them.
    if (kind != eADT_NormalAttack && spell != nullptr) ra.SkillGroups = groups.list;
    controller.TriggerBattleInst(healer->UId, KindTrigger(kind), ra);
    controller.TriggerBattleInst(target->UId, KindTrigger(kind), rd);

    // What the healer gives and what the target receives are added together before the formula, so
    // it doesn't matter which side a bonus comes from.
    const float buffValue = static_cast<float>(ra.HealAdd + rd.BeHealAdd);
    const float buffPercent = static_cast<float>(ra.HealAddPer + rd.BeHealAddPer);
    bool found = false;
    float adjust = FloatParam(e32_HealParam, &found);
    // A missing parameter is logged and makes the formula's result 0, but the function goes on, so
    // the random draws below still take place.
    if (!found) {
        UDebug::LogError("EParamIndex.e32_HealParam");
        adjust = 0.0f;
    }
    const int r = process->RandomRange(-3, 3, true);
    // Spreads the heal around its computed value: a draw of -3 gives 0.97, 0 gives 1.0 and 3 gives
    // 1.03.
    const float floatPercent = (static_cast<float>(r) + 100.0f) / 100.0f;
    int amount = 0;
    if (spell != nullptr) {
        float fix = static_cast<float>(spell->m_PowerAdd) / 100.0f;
        // A spell with no power set heals at full strength instead of for nothing, unlike a damage
        // spell, whose base would be 0.
        if (engine::Mathf::Approximately(fix, 0.0f)) fix = 1.0f;
        amount = ComputerSpellHeal(fix, static_cast<float>(atk), 0.0f, buffPercent, buffValue, adjust, floatPercent);
    } else {
        amount = ComputerAttackHeal(static_cast<float>(atk), 0.0f, buffPercent, buffValue, adjust, floatPercent);
    }
    if (amount < 0) amount = 0;

    const int crit = BioDataComputer::GetBioCrit(healer->BioData.get(), &controller, healer->UId);
    float critAdjust = FloatParam(e492_HealerCriticalAdjust, &found);
    if (!found) {
        UDebug::LogError("EParamIndex.e492_HealerCriticalAdjust");
        critAdjust = 0.0f;
    }
    // The target's crit plays no part here, unlike for damage. Crit 25 with an adjustment of 0.5
    // gives (5 + 5) * 0.5 = 5. A missing adjustment makes the chance 0.
    const int chance = engine::SaturateToInt((std::sqrt(static_cast<float>(crit)) + 5.0f) * critAdjust);
    damageData.m_OutCirt = process->Lottery(chance, true);
    if (damageData.m_OutCirt) {
        controller.TriggerBattleInst(healer->UId, eBIT_T5_Critical, ra);
        controller.TriggerBattleInst(target->UId, eBIT_T5_Critical, rd);
        CriticalAddExtraBuff(healer, ra.CritExtraBuff);
        // A critical heal has a fixed factor of 1.5; the records' critical damage fields are not
        // used.
        amount = engine::SaturateToInt(static_cast<float>(amount) * 1.5f);
    }
    // The lock is tested after all triggers and draws, so a locked target uses up the same draws
    // as any other. The critical flag and the healer's extra buffs also stand, though the amount
    // is 0.
    if (controller.GenBattleInstTriggerResult(target->UId)->LockHealCount >= 1) return 0;
    return amount;
}

// ---- drain, extra hits, rebound ----

void TurnBattleComputer::AbsorDamge(STurnDamageData& damageData) {
    BattleInstResultData record{};
    BattleAttrData* attacker = FollowUpRecord(damageData, false, record);
    if (attacker == nullptr) return;
    const SpellQueryRow* spell = damageData.m_InSpellData;
    const SkillGroupsOf groups(spell);
    if (spell != nullptr) record.SkillGroups = groups.list;
    int value = 0;
    // The drain kind follows the spell row itself: no row is a normal attack, a unique skill has
    // its own trigger, and any other row counts as a spell. Each trigger answers in its own field.
    if (spell == nullptr) {
        Trigger(attacker, eBIT_T53_NormalAttackAbsorbDamage, record);
        value = record.NormalAttackAbsorbHP;
    } else if (spell->m_SpellType == ESpellType::eST_UniqueSkill) {
        Trigger(attacker, eBIT_T55_SkillAttackAbsorbDamage, record);
        value = record.SkillAttackAbsorbHP;
    } else {
        Trigger(attacker, eBIT_T54_SpellAttackAbsorbDamage, record);
        value = record.SpellAttackAbsorbHP;
    }
    // The answer is a percentage of the final damage, with the fraction dropped: 20 percent of 150
    // drains 30, and 15 percent of 50 drains 7.
    damageData.HPAbsorbValue = value * damageData.m_OutTotalDamge / 100;
}

void TurnBattleComputer::DoubleDamge(STurnDamageData& damageData, const std::vector<BattleAttrData*>* attackList) {
    BattleInstResultData record{};
    BattleAttrData* attacker = FollowUpRecord(damageData, false, record);
    if (attacker == nullptr) return;
    // The record points into this list, so it has to stay alive until the trigger below has run.
    SpareList<IBattleAttrData*> targets;
    if (attackList != nullptr) {
        targets->assign(attackList->begin(), attackList->end());
        record.SpellTargetList = targets.get();
    }
    switch (damageData.AttackDamgeType()) {
        case eADT_SpellAttack: Trigger(attacker, eBIT_T50_SpellAttackDoubleDamage, record); break;
        case eADT_UniqueSkillAttack: Trigger(attacker, eBIT_T51_SkillAttackDoubleDamage, record); break;
        default: Trigger(attacker, eBIT_T49_NormalAttackDoubleDamage, record); break;
    }
    // The entries are amounts, one per extra hit, and ComputerDamge adds them up on the target.
    // The main damage stays unchanged.
    damageData.MultiDamgeResultList = std::move(record.DoubleDamageList);
}

void TurnBattleComputer::ReboundDamage(STurnDamageData& damageData) {
    BattleInstResultData record{};
    BattleAttrData* defer = FollowUpRecord(damageData, true, record);
    if (defer == nullptr) return;
    BattleCommandProcess* process = defer->GetBattleProcess();
    if (process == nullptr) {
        UDebug::LogError("Get Battle Process Failed");
        return;
    }
    process->GetBattleInstControler().TriggerBattleInst(defer->UId, eBIT_T52_DamageRebound, record);
    // Set to 0 first, so a lost draw leaves no rebound. On a won draw, 30 percent of 200 damage
    // sends back 60, while the target's own damage is not reduced.
    damageData.DeferReboundDamage = 0;
    if (process->Lottery(record.ReboundProb, true))
        damageData.DeferReboundDamage = engine::SaturateToInt(static_cast<float>(record.ReboundDamagePer) *
                                                              static_cast<float>(damageData.m_OutTotalDamge) / 100.0f);
}

// ---- hit shares ----

bool TurnBattleComputer::DoHitProcess(TurnDamageResult& damegeResult, const AttackDamgeData* damge,
                                      BattleAttrData* attacker, const std::vector<BattleAttrData*>& attackTarget,
                                      BattleSpell* battleSpell) {
    if (damge == nullptr || attacker == nullptr) return false;
    // Must come before the loop, as the actors and the test at the end ask whether this share
    // completes the attack.
    damegeResult.UpdateDamgePer(damge->m_DamgePer);
    bool attack = false;
    IBattleViewer* viewer = ViewerOf(attacker);
    for (BattleAttrData* target : attackTarget) {
        if (target == nullptr) continue;
        // A target without a stored record yields an empty one with no attacker, which is why the
        // next line tests the attacker before it counts an attack.
        const STurnDamageData record = damegeResult.FindDamgeData(attacker->UId, target->UId);
        if (record.BattleDamageAct() == eBDA_Attack && record.m_InAttacker != nullptr) attack = true;
        // Missing viewers or actors skip only the display; the return value and the final buff
        // checks don't depend on them.
        if (IBattleActor* actor = viewer != nullptr ? viewer->GetActor(target->UId) : nullptr) {
            actor->DoHurt(damegeResult.IsFinalAttack(), true, damge->m_DamgePer, record, false);
            actor->DoSpecialDeferDamgeAction(damge->m_DamgePer, record);
        }
    }
    if (IBattleActor* actor = viewer != nullptr ? viewer->GetActor(attacker->UId) : nullptr)
        actor->DoSpecialAttackDamgeAction(damge->m_DamgePer);
    if (damegeResult.IsFinalAttack()) DoHitProcessValue(damegeResult, attacker, attackTarget, battleSpell);
    return attack;
}

void TurnBattleComputer::DoHitProcessValue(TurnDamageResult& damegeResult, BattleAttrData* attacker,
                                           const std::vector<BattleAttrData*>& attackTarget, BattleSpell* battleSpell) {
    if (attacker == nullptr) return;
    for (BattleAttrData* target : attackTarget) {
        if (target == nullptr) continue;
        const STurnDamageData record = damegeResult.FindDamgeData(attacker->UId, target->UId);
        // For each target the damage check runs before the attack check, and both are done for all
        // targets before the spell lays its buffs below.
        BuffProcessStrategy::SubDamageCheck(record);
        BuffProcessStrategy::AttackCheck(record);
    }
    // A normal attack ends here: it has neither reserved energy to release nor buffs to lay.
    if (battleSpell == nullptr) return;
    if (battleSpell->SpellClass() == eSC_UniqueSkill)
        if (TurnBattleManager* manager = attacker->Manager())
            if (TurnBattleDataBase* database = manager->DataBase()) database->AttrTeam(attacker).ClearUnUseEp(attacker->UId);
    const SpellQueryRow* row = battleSpell->SPellQueryData();
    if (row != nullptr && !LaysBuffsBeforeDamage(row)) {
        RuleTargets targets(attackTarget);
        BuffProcessStrategy::AddSpellBuff(attacker, row, targets.list.get(), true);
    }
}

// ---- formulas ----

void TurnBattleComputer::GetSpecialModify(ESceneType sceneType, float& outSpecialDamage, float& outSpecialHeal) {
    // Both factors are set first, so a scene not named below leaves amounts unchanged.
    outSpecialDamage = 1.0f;
    outSpecialHeal = 1.0f;
    if (sceneType == ESceneType::eST_Abyss) {
        outSpecialDamage = SceneFactor(e535_AbyssDamage, 70.0f);
        outSpecialHeal = SceneFactor(e536_AbyssHeal, 30.0f);
    } else if (sceneType == ESceneType::eST_Colosseum) {
        outSpecialDamage = SceneFactor(e297_PvpBattleDamge, 70.0f);
        outSpecialHeal = SceneFactor(e298_PvpBattleHeal, 30.0f);
    }
}

// Defence equal to the attack halves the damage, and more defence lowers it further without
// reaching zero. Attack 100 against 50 gives 100 / 1.5 = 66.7, rounded up to 67.
int TurnBattleComputer::ComputerAttackDamge(float attackerATK, float deferValidDEF) {
    return CeilToInt(attackerATK / (deferValidDEF / attackerATK + 1.0f));
}

// The same curve as a normal attack, times the spell's power: attack 100 against 50 with a power
// of 1.5 gives 100 * (1.5 / 1.5) = 100.
int TurnBattleComputer::ComputerSpellDamge(int attackerATK, float deferValidDEF, float spellDamgeFixed) {
    const float atk = static_cast<float>(attackerATK);
    float q = deferValidDEF / atk;
    q = q + 1.0f;
    q = spellDamgeFixed / q;
    return CeilToInt(atk * q);
}

// The flat bonus is added after the percentage and so isn't raised by it, but the adjustment and
// the spread scale both. Attack 200 with 10 percent, a bonus of 5, an adjustment of 0.5 and no
// spread gives (220 + 5) * 0.5 = 112.5, rounded up to 113.
int TurnBattleComputer::ComputerAttackHeal(float attackAtk, float equipFix, float buffPercent, float buffValue,
                                           float adjustPercent, float floatPercent) {
    const float healed = (attackAtk + equipFix) * (buffPercent + 100.0f) / 100.0f + buffValue;
    return CeilToInt(healed * adjustPercent * floatPercent);
}

int TurnBattleComputer::ComputerSpellHeal(float spellDamgeFix, float attackAtk, float equipFix, float buffPercent,
                                          float buffValue, float adjustPercent, float floatPercent) {
    const float healed = (attackAtk + equipFix) * (buffPercent + 100.0f) / 100.0f + buffValue;
    return CeilToInt(healed * adjustPercent * spellDamgeFix * floatPercent);
}

void TurnBattleComputer::CriticalAddExtraBuff(IBaseAttr* baseAttr, const std::vector<AttachBuffData>& critExtraBuff) {
    if (baseAttr == nullptr) return;
    IBattleCommandProcess* process = baseAttr->GetBattleProcess();
    if (process == nullptr) {
        UDebug::LogError("Battle Process Faild");
        return;
    }
    for (const AttachBuffData& buff : critExtraBuff) {
        const EBuffType type = BuffProcessStrategy::GetBuffType(buff.BuffID, false);
        // The listed chance is shifted by a term that depends on the buff's type and the receiver.
        // Buffs are drawn for one by one in list order, so reordering the list changes which draw
        // decides which buff.
        if (process->Lottery(buff.Prob + BuffProcessStrategy::ReduceBuffAddProb(type, baseAttr), true))
            BuffProcessStrategy::AddBuff(baseAttr, baseAttr, buff.BuffID, buff.Turn, false, false);
    }
}

// ---- creature kinds ----

EInstMonsterType TurnBattleComputer::GetBuffBioType(const IBioData* selfBioData, const IBioData* checkTarget) {
    // Without a check target the creature itself is classified. With neither, the answer is a
    // monster, whereas the overload for combatants reports an error and answers eInstMNone.
    const IBioData* bio = checkTarget != nullptr ? checkTarget : selfBioData;
    if (bio == nullptr) return eInstMMonster;
    if (bio->BioType == EBioType::eBT_Hero) return eInstMHero;
    if (bio->BioType == EBioType::eBT_Boss) return eInstMBoss;
    return eInstMMonster;
}

EInstMonsterType TurnBattleComputer::GetBuffBioType(IBaseAttr* selfBioAttr, IBaseAttr* checkTargetAttr) {
    IBioData* self = nullptr;
    IBioData* target = nullptr;
    if (selfBioAttr == nullptr || checkTargetAttr == nullptr || !selfBioAttr->TryGetBioData(self) ||
        !checkTargetAttr->TryGetBioData(target)) {
        Util::ErrorProcess("UnProcess Error");
        return eInstMNone;
    }
    return GetBuffBioType(self, target);
}

}  // namespace TzTurnBattle
