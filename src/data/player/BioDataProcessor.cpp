/*
 * Turns the percentages in a creature's table row into absolute numbers by scaling them with the
 * stat row of its level, which holds a separate value set for each creature type. One path writes
 * the results into a monster record and refills its HP. The other starts from a creature id alone
 * and returns a job-weighted sum as a power number. Both stop early when the creature row or the
 * level row is absent, so the lookups come before any write.
 */
#include "data/player/BioDataProcessor.h"

#include <string>

#include "data/player/BioData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/AIQueryTable.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/MonsterDataQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Numbers.h"

namespace {

using Util::FloatParameter;

const MonsterDataRow* LevelRow(int lv) {
    const MonsterDataQueryTable* table = QueryDB::MonsterData();
    return table != nullptr ? table->GetDataByID(lv) : nullptr;
}

// Table percent / 100 x level value, in single precision, truncated.
int Scaled(int percent, int levelValue) {
    // The fraction is dropped once, after the multiplication: 150 percent of 33 is 49.5 and gives
    // 49.
    return engine::SaturateToInt(static_cast<float>(percent) / 100.0f * static_cast<float>(levelValue));
}

}  // namespace

void BioDataProcessor::ReComputerDynamicData(BioData& bio) {
    const MonsterDataRow* level = LevelRow(bio.Lv());
    const BioQueryRow* c = bio.BioQueryData;
    if (c == nullptr) return;  // the record has said so when it bound its row
    if (level == nullptr) {
        engine::Log::Error("C_Biologyref don't find Lv data " + std::to_string(bio.Lv()) + " of creature " +
                           std::to_string(c->m_ID));
        return;
    }
    // The m_Monster set stands in for every type without a case below, so s is never null when the
    // attributes are read.
    const MonsterData* s = &level->m_Monster;
    switch (bio.BioType) {
        case EBioType::eBT_Elite: s = &level->m_Elite; break;
        case EBioType::eBT_MVP: s = &level->m_MVP; break;
        case EBioType::eBT_Boss: s = &level->m_Boss; break;
        default: break;
    }
    bio.NakedHp = Scaled(c->m_Hp, s->m_Hp);
    bio.NakedAtk = Scaled(c->m_Damge, s->m_Damge);
    bio.NakedDef = Scaled(c->m_Defense, s->m_Defense);
    bio.NakedTech = 0;
    // Critical scales with a value of the level row itself, so the creature type chosen above has
    // no influence on it.
    bio.NakedCirt = Scaled(c->m_Crits, level->m_Cirt);
    bio.CharExp = Scaled(c->m_CharExp, s->m_CharExp);
    bio.HeroExp = Scaled(c->m_HeroExp, s->m_HeroExp);
    bio.CirtPercent = static_cast<float>(c->m_CirtsDamge) / 100.0f;
    bio.SetNowHp(bio.NakedHp);
    // Without an AI row the movement values keep what they held before, although the attributes
    // above are already replaced.
    if (const AIQueryRow* ai = bio.AIQueryRow()) {
        bio.MovePercent = static_cast<float>(ai->m_moveProb) / 100.0f;
        bio.MoveScope = ai->m_moveScope;
        bio.MoveSpeed = ai->m_moveSpeed;
        bio.AttackProb = static_cast<float>(ai->m_AttackProb) / 100.0f;
        bio.DetectScope = ai->m_DetectScope;
        bio.FollowSpeed = ai->m_FollowSpeed;
        bio.FollowScope = ai->m_FollowScope;
    }
}

int BioDataProcessor::GetMonsterForce(int id) {
    const BioQueryTable* bios = QueryDB::Biology();
    const BioQueryRow* row = bios != nullptr ? bios->GetDataByID(id) : nullptr;
    if (row == nullptr) return 0;
    // A job without a case keeps the factor 0, which makes the product at the end 0.
    float factor = 0.0f;
    switch (row->m_JobType) {
        case eBJT_Defense: factor = FloatParameter(e351_MonsterCalc_Def); break;
        case eBJT_Melee: factor = FloatParameter(e352_MonsterCalc_Melee); break;
        case eBJT_Remote: factor = FloatParameter(e353_MonsterCalc_Remote); break;
        case eBJT_Heal: factor = FloatParameter(e354_MonsterCalc_Heal); break;
        default: break;
    }
    const MonsterDataRow* level = LevelRow(row->m_Lv);
    if (level == nullptr) return 0;
    const int a = level->GetAttr(row->m_BioType, MonsterDataRow::eHp);
    const int b = level->GetAttr(row->m_BioType, MonsterDataRow::eDamge);
    const int c = level->GetAttr(row->m_BioType, MonsterDataRow::eDefense);
    // Each term is divided on its own in integers and loses its own fraction: 150 x 33 / 100 gives
    // 49, so three such terms make 147, not 148.
    const int sum = (b * row->m_Damge) / 100 + (a * row->m_Hp) / 100 + (c * row->m_Defense) / 100;
    // A half goes to the even neighbour: factor 0.5 with sum 5 is 2.5 and returns 2, with sum 7 it
    // is 3.5 and returns 4.
    return engine::RoundHalfEvenToInt(static_cast<double>(factor * static_cast<float>(sum)));
}
