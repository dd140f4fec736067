/*
 * Turns a list of buff ids into a hero's permanent attribute bonuses. ReBindBuff sorts the buffs
 * into two kinds: equipment buffs go through ComputerBuffAddValue, which adds their instructions
 * to the raw totals, and the others are listed for battle. Once all buffs are read,
 * PreComputerStrengthAttr turns the totals into one bonus per attribute. The listed rows are plain
 * pointers into the buff table, which must outlive the binding.
 */
#include "data/player/BioBuffStrengthenData.h"

#include <string>

#include "battle/rules/BuffProcessStrategy.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/InstVariables.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Numbers.h"

namespace {

// Variable `index` of the instruction truncated toward zero; 0 when it has none.
int Var(const InstVariables& inst, size_t index) {
    return index < inst.m_InstVar.size() ? engine::SaturateToInt(inst.m_InstVar[index]) : 0;
}

// These are the same six attributes that SetAttr can store, so each computed bonus has a field to
// go to.
constexpr EHeroAttr kBindOrder[] = {eHA_Hp, eHA_Atk, eHA_Def, eHA_Cri, eHA_EP, eHA_AttackSpeed};

void SetAttr(SBaseAttr& attr, EHeroAttr heroAttr, int value) {
    switch (heroAttr) {
        case eHA_Hp: attr.m_Hp = value; break;
        case eHA_Atk: attr.m_Atk = value; break;
        case eHA_Def: attr.m_Def = value; break;
        case eHA_Cri: attr.m_Cri = value; break;
        case eHA_AttackSpeed: attr.m_AttackSpeed = value; break;
        case eHA_EP: attr.m_Ep = value; break;
    }
}

bool IsZero(const ShowBuffData& raw) {
    return raw.m_AddMaxHp == 0 && raw.m_AddMaxHpPer == 0 && raw.m_AddAttack == 0 && raw.m_AddAttackPer == 0 &&
           raw.m_AddDef == 0 && raw.m_AddDefPer == 0 && raw.m_AddCrit == 0 && raw.m_AddCritPer == 0 &&
           raw.m_AddEP == 0 && raw.m_AddEPPer == 0 && raw.m_AddActionPoint == 0 && raw.m_AddActionPointPer == 0;
}

}  // namespace

void BioBuffStrengthenData::ReBindBuff(EBioJobType bioJobType, const SBaseAttr& baseAttr,
                                       const std::vector<int>& buffList) {
    // The totals are built with += and the lists with push_back, so anything left from the last
    // binding would count again.
    StrengthenAttr.Clear();
    BattleStrengthenBuffs.clear();
    PermanentStrengthenBuffs.clear();
    BuffAddRawData.Clear();
    const BuffQueryTable* buffs = QueryDB::Buff();
    // An id that occurs twice is bound twice and adds its values twice.
    for (const int id : buffList) {
        if (id <= 0) continue;
        const BuffQueryRow* row = buffs != nullptr ? buffs->GetDataByID(id) : nullptr;
        if (row == nullptr) {
            engine::Log::Error("Buff Not Find:" + std::to_string(id));
            continue;
        }
        if (BuffProcessStrategy::IsEquipBuff(row))
            ComputerBuffAddValue(bioJobType, *row);
        else
            BattleStrengthenBuffs.push_back(row);
    }
    // Without a flat or percent total every bonus is 0 (a whole base times
    // 0 percent truncates to 0), as StrengthenAttr already reads: most
    // heroes' gear and talents bind none.
    if (IsZero(BuffAddRawData)) return;
    // The bonuses are computed after the loop, from the summed percentages: buffs of 10 and 5
    // percent act as one of 15, truncated once. All of them use the given base, so they do not
    // compound.
    for (const EHeroAttr heroAttr : kBindOrder)
        SetAttr(StrengthenAttr, heroAttr, PreComputerStrengthAttr(heroAttr, baseAttr.GetAttr(heroAttr)));
}

void BioBuffStrengthenData::ComputerBuffAddValue(EBioJobType bioJobType, const BuffQueryRow& buffQuery) {
    // One accepted instruction is enough to list the buff, even if others in it were refused and
    // logged.
    bool applied = false;
    for (const InstVariables& inst : buffQuery.m_InstList) {
        if (inst.m_InstID <= 0) continue;
        if (ComputerPermanentStrengthenValue(bioJobType, inst)) applied = true;
    }
    if (applied)
        PermanentStrengthenBuffs.push_back(&buffQuery);
    else
        engine::Log::Error("Buff ID:" + std::to_string(buffQuery.m_BuffID) + " 指令不符合永久性Buff設定");
}

bool BioBuffStrengthenData::ComputerPermanentStrengthenValue(EBioJobType bioJobType, const InstVariables& inst) {
    ShowBuffData& raw = BuffAddRawData;
    // Variable 0 is read as the job for every instruction, but 5052 and 5053 ignore the result,
    // because for them variable 0 is the amount.
    const bool jobOk = CheckBioJobTypeIsMapping(bioJobType, Var(inst, 0));
    switch (inst.m_InstID) {
        case 5001:
            // A job mismatch adds nothing yet still returns true, so a buff meant for another job
            // is not logged as unsuitable.
            if (jobOk) raw.m_AddMaxHp += Var(inst, 1);
            return true;
        case 5002:
            if (jobOk) raw.m_AddMaxHpPer += Var(inst, 1);
            return true;
        case 5052:
            raw.m_AddActionPointPer += Var(inst, 0);
            return true;
        case 5053:
            raw.m_AddActionPoint += Var(inst, 0);
            return true;
        // Flat amounts sit in variables 1 to 5; missing ones read as 0, so a shorter instruction
        // is accepted. 5082 uses the same layout for percentages.
        case 5081:
            if (jobOk) {
                raw.m_AddAttack += Var(inst, 1);
                raw.m_AddDef += Var(inst, 2);
                raw.m_AddCrit += Var(inst, 3);
                raw.m_AddEP += Var(inst, 4);
                raw.m_AddActionPoint += Var(inst, 5);
            }
            return true;
        case 5082:
            if (jobOk) {
                raw.m_AddAttackPer += Var(inst, 1);
                raw.m_AddDefPer += Var(inst, 2);
                raw.m_AddCritPer += Var(inst, 3);
                raw.m_AddEPPer += Var(inst, 4);
                raw.m_AddActionPointPer += Var(inst, 5);
            }
            return true;
        default:
            break;
    }
    engine::Log::Error("Inst ID:" + std::to_string(inst.m_InstID) + " 不能用在永久性Buff上面");
    return false;
}

// Gives the bonus alone, without the base. With a base of 250, 15 percent and a flat 10, the
// percent part is 37.5, truncated to 37, and the result is 47.
int BioBuffStrengthenData::PreComputerStrengthAttr(EHeroAttr heroAttr, int baseValue) const {
    const ShowBuffData& raw = BuffAddRawData;
    int flat = 0;
    int percent = 0;
    switch (heroAttr) {
        case eHA_Hp: flat = raw.m_AddMaxHp; percent = raw.m_AddMaxHpPer; break;
        case eHA_Atk: flat = raw.m_AddAttack; percent = raw.m_AddAttackPer; break;
        case eHA_Def: flat = raw.m_AddDef; percent = raw.m_AddDefPer; break;
        case eHA_Cri: flat = raw.m_AddCrit; percent = raw.m_AddCritPer; break;
        case eHA_EP: flat = raw.m_AddEP; percent = raw.m_AddEPPer; break;
        // Attack speed is fed by the action point totals.
        case eHA_AttackSpeed: flat = raw.m_AddActionPoint; percent = raw.m_AddActionPointPer; break;
        default:
            engine::Log::Error("Attr Null: " + std::to_string(static_cast<int>(heroAttr)));
            return 0;
    }
    // Permanent bonuses truncate their percent part.
    return engine::SaturateToInt(static_cast<float>(baseValue) * (static_cast<float>(percent) / 100.0f)) + flat;
}
