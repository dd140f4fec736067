/*
 * Builds the trigger sets that instructions register and holds the checks, draws and number
 * conversions that their methods share. A registration goes from the instruction through its
 * executor to the battle's controller, and ends quietly when that chain has a gap. The job and
 * kind checks share one lookup of the target's attributes and refuse a target without them.
 * Variables pass through a bounds check and then a saturating conversion, so a bad position or a
 * huge value still gives a usable integer. Nothing is stored here between calls.
 */
#include "battle/rules/InstTool.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/rules/BattleInstControler.h"
#include "battle/rules/IBaseAttr.h"
#include "battle/rules/IBattleCommandProcess.h"
#include "battle/rules/IInstAble.h"
#include "battle/rules/RulePool.h"
#include "battle/rules/SHUDTextData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"

void InstTool::RegisterBattleInst(Instruction& instruction, EBattleInstScopeTime scope,
                                  std::initializer_list<InstEntry> entries, bool withCycle) {
    BattleInstControler* controler = instruction.GetInstControler();
    if (controler == nullptr) return;
    // shared_from_this needs the instruction to be owned by a shared_ptr already; calling this
    // from its constructor or on a stack object would throw.
    auto set = MakePooled<BattleInst>(instruction.GetProcess(), instruction.shared_from_this(), scope);
    set->ReserveEntries(entries.size());
    for (const InstEntry& entry : entries) set->AddTriggerFunctor(entry.trigger, eBIC_C1_Pass, entry.function, &instruction);
    if (withCycle) set->SetExecuteCycle(instruction.ExeCycle());
    // Comes last because adding fires eBIT_T1_Pass on the set at once: entries or a cycle set
    // after this line would miss that first trigger.
    controler->AddBattleInst(set);
}

IBaseAttr* InstTool::GetBioData(IInstAble* target) {
    if (target == nullptr) {
        engine::Log::Error("IInstAble Target NULL");
        return nullptr;
    }
    IBaseAttr* attr = target->GetAttrData();
    if (attr == nullptr) engine::Log::Error("Target Can't Get AttrData");
    return attr;
}

namespace {
// The target's battle attributes for a kind check; none (with the error) when
// the target or its attributes are missing.
IBaseAttr* CheckedAttr(IInstAble* target) {
    if (target == nullptr) {
        engine::Log::Error("Could not check job valid. Target is not assined!!");
        return nullptr;
    }
    IBaseAttr* attr = target->GetAttrData();
    if (attr == nullptr) engine::Log::Error("Could not check job valid. BioData is null!!");
    return attr;
}
}  // namespace

bool InstTool::CheckJobTypeValid(EBioJobType limit, IInstAble* target) {
    IBaseAttr* attr = CheckedAttr(target);
    // The attributes are required even when the limit is eBJT_None, so a missing target fails a
    // limit that admits every job.
    return attr != nullptr && (limit == eBJT_None || limit == attr->GetJobType());
}

bool InstTool::CheckMonsterTypeValid(EInstMonsterType limit, IInstAble* target) {
    IBaseAttr* attr = CheckedAttr(target);
    // A creature of another kind maps to eInstMEnd, so it passes eInstMAll but none of the
    // monster, boss or hero limits.
    return attr != nullptr && (limit == eInstMAll || limit == GetInstMonsterTypeByBioData(attr));
}

EInstMonsterType InstTool::GetInstMonsterTypeByBioData(IBaseAttr* attr) {
    if (attr == nullptr) return eInstMEnd;
    switch (attr->GetBioType()) {
        case EBioType::eBT_Monster: return eInstMMonster;
        case EBioType::eBT_Boss: return eInstMBoss;
        case EBioType::eBT_BioHero:
        case EBioType::eBT_Hero: return eInstMHero;
        default: return eInstMEnd;
    }
}

int InstTool::RandomAttributePercentToValue(IBattleCommandProcess* process, int Attri, int LowRate, int HighRate) {
    if (process == nullptr) {
        engine::Log::Error("UnProcess Error");
        return 0;
    }
    const int rate = process->RandomRange(LowRate, HighRate, true);
    // With Attri 250 and a drawn rate of 15 this is 37.5, cut to 37; with -250 it is -37. Single
    // precision holds whole numbers exactly only up to 16,777,216, so a larger Attri may be
    // rounded.
    return ToInt(static_cast<float>(Attri) * static_cast<float>(rate) / 100.0f);
}

void InstTool::ShowValueInBattleUI(IBaseAttr* target, int value, float delay) {
    if (value == 0 || target == nullptr) return;
    // Widened before the sign is turned, since the lowest int has no positive counterpart in 32
    // bits: -2147483648 becomes 2147483648 here.
    const std::int64_t magnitude = value > 0 ? static_cast<std::int64_t>(value) : -static_cast<std::int64_t>(value);
    const TzTurnBattle::EBattleTextType type = value > 0 ? TzTurnBattle::eBTT_Heal : TzTurnBattle::eBTT_AU;
    EventNote::Invoke(EventKeys::EVENT_UI_SHOW_HUD,
                      std::make_shared<SHUDTextData>(std::to_string(magnitude), target->GetId(), type, delay, false,
                                                     eBFT_None));
}

std::vector<int> InstTool::GetMonsterTypeEffectRange(EInstMonsterType type) {
    // The 0 entry stays in the list next to the three real kinds, while eInstMEnd is left out, so
    // a creature of no listed kind is not covered.
    if (type == eInstMAll) return {eInstMAll, eInstMMonster, eInstMBoss, eInstMHero};
    return {type};
}

std::vector<int> InstTool::GetJobTypeEffectRange(EBioJobType job) {
    if (job == eBJT_None) return {eBJT_None, eBJT_Defense, eBJT_Melee, eBJT_Remote, eBJT_Heal};
    return {job};
}

std::vector<int> InstTool::GetAttackTypeRange(EAttackDamageType type) {
    if (type == eADT_None) return {eADT_None, eADT_NormalAttack, eADT_SpellAttack, eADT_UniqueSkillAttack};
    return {type};
}

// Unlike the ranges above, 0 is no wildcard here: it gives a list holding just 0.
std::vector<int> InstTool::GetIsAffectedByBuff(int value) { return {value}; }

float InstTool::GetInstVar(const InstVariables& variables, int index) {
    return GetInstVar(variables.m_InstID, variables.m_InstVar.data(), static_cast<int>(variables.m_InstVar.size()),
                      index);
}

float InstTool::GetInstVar(int instID, const float* values, int count, int index) {
    // Valid positions are 0 to count - 1: with six values, index 5 is read and index 6 logs and
    // gives 0. An empty record has no valid position, so its data pointer is never read.
    if (index < 0 || index >= count) {
        engine::Log::Error(engine::Format("Inst({0}) has no variable {1}", instID, index));
        return 0.0f;
    }
    return values[index];
}

int InstTool::ClampAdd(int value, std::int64_t change, int max) {
    // The sum is made in 64 bits because change is 64 bits wide. A negative max is raised to 0, as
    // std::clamp needs its upper bound not below its lower one. With value 900 and max 1000, a
    // change of 250 gives 1000 and one of -950 gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(value + change, 0, std::max(0, max)));
}

int InstTool::ToInt(float value) { return engine::SaturateToInt(value); }
