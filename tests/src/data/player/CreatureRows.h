#pragma once
// Small tables for the creature and hero tests: one healer hero (id 5) with
// growth rows for a few levels and star rows 1 to 7, experience levels, and
// helpers for buff, creature and level rows.
//
// Hero 5 at any star: growth percentages 100 (so naked values are the
// growth values), energy 10 + star; its star rows name no equipment.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/TestTables.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/HeroGrowQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/LevelQueryTable.h"
#include "data/tables/MonsterDataQueryTable.h"

namespace tztest {

constexpr int kHero = 5;

inline BuffQueryRow& AddBuff(TestTables& tables, int id, EBuffType type,
                             std::initializer_list<std::pair<int, std::vector<float>>> insts) {
    BuffQueryRow row;
    row.m_BuffID = id;
    row.m_BuffType = type;
    for (const auto& [instID, vars] : insts) {
        InstVariables inst;
        inst.m_InstID = instID;
        inst.m_InstVar = vars;
        row.m_InstList.push_back(inst);
    }
    return tables.Row<BuffQueryTable>(std::move(row));
}

inline void AddLevel(TestTables& tables, int lv, uint32_t heroExp) {
    LevelQueryRow row;
    row.m_Level = lv;
    row.m_HeroExp = heroExp;
    tables.Row<LevelQueryTable>(row);
}

// Growth values of a level for every job: HP 100 x lv, attack 10 x lv,
// defence 5 x lv, critical lv.
inline void AddGrowth(TestTables& tables, int lv) {
    HeroGrowQueryRow row;
    row.m_Lv = lv;
    for (HeroGrowData* data : {&row.m_DefenseGrowData, &row.m_MeleeGrowData, &row.m_RemoteGrowData, &row.m_HealGrowData}) {
        data->m_Hp = 100 * lv;
        data->m_Damge = 10 * lv;
        data->m_Defense = 5 * lv;
        data->m_Cirt = lv;
    }
    row.m_DefenseGrowData.m_BioJob = eBJT_Defense;
    row.m_MeleeGrowData.m_BioJob = eBJT_Melee;
    row.m_RemoteGrowData.m_BioJob = eBJT_Remote;
    row.m_HealGrowData.m_BioJob = eBJT_Heal;
    tables.Row<HeroGrowQueryTable>(row);
}

inline void AddHeroRows(TestTables& tables, std::initializer_list<int> growthLevels) {
    HeroQueryRow hero;
    hero.m_Id = kHero;
    hero.m_HeroName = "Mira";
    hero.m_HeroIcon = "icon_mira";
    hero.m_HeroTwoIcon = "icon_mira2";
    hero.m_RankOneHeroIcon = "model_mira";
    hero.m_RankTwoHeroIcon = "model_mira2";
    hero.m_JobType = eBJT_Heal;
    hero.m_MaxLv = 60;
    hero.m_AttackSpeed = 7;
    tables.Row<HeroQueryTable>(hero);
    for (int lv : growthLevels) AddGrowth(tables, lv);
    for (int star = 1; star <= 7; ++star) {
        HeroStarLvQueryRow row;
        row.m_ID = kHero * 10 + star;
        row.m_HeroIndex = kHero;
        row.m_Star = star;
        row.m_NickName = "star" + std::to_string(star);
        row.m_HpGrow = row.m_AtkGrow = row.m_DefGrow = row.m_CirtGrow = 100;
        row.m_GenEP = 10 + star;
        row.m_Equip = {0, 0, 0, 0};
        tables.Row<HeroStarLvQueryTable>(row);
    }
}

inline BioQueryRow& AddCreature(TestTables& tables, int id, EBioType type, int lv, EBioJobType job) {
    BioQueryRow row;
    row.m_ID = id;
    row.m_Name = "creature" + std::to_string(id);
    row.m_BioType = type;
    row.m_Lv = lv;
    row.m_JobType = job;
    row.m_Hp = row.m_Damge = row.m_Defense = row.m_Crits = 100;
    row.m_CirtsDamge = 150;
    row.m_CharExp = row.m_HeroExp = 100;
    return tables.Row<BioQueryTable>(std::move(row));
}

// Per-level stats: monster set HP 1000, damage 100, defence 50, experience
// 20 / 10; the elite set doubles them, the boss set triples, the MVP set
// quadruples; level critical 30.
inline void AddMonsterLevel(TestTables& tables, int lv) {
    MonsterDataRow row;
    row.m_Lv = lv;
    MonsterData* sets[] = {&row.m_Monster, &row.m_Elite, &row.m_Boss, &row.m_MVP};
    for (int i = 0; i < 4; ++i) {
        sets[i]->m_Hp = 1000 * (i + 1);
        sets[i]->m_Damge = 100 * (i + 1);
        sets[i]->m_Defense = 50 * (i + 1);
        sets[i]->m_CharExp = 20 * (i + 1);
        sets[i]->m_HeroExp = 10 * (i + 1);
    }
    row.m_Cirt = 30;
    tables.Row<MonsterDataQueryTable>(row);
}

}  // namespace tztest
