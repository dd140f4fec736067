// Hero, growth, star, skill, astrolabe and hero team tables.
#include <gtest/gtest.h>

#include "GameTableSheets.h"
#include "data/tables/HeroAstrolabeQueryTable.h"
#include "data/tables/HeroGrowQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/HeroTeamQueryTable.h"

using namespace gametables;

// Checks the hero tables, whose sheets come in two versions: the version given to Sheet decides
// which column each cell belongs to, and columns an older sheet lacks stay empty or 0. The star
// and skill tables also index their rows by hero, so a hero's rows are found by star or by level
// position without the row id. Unknown heroes and positions outside the list give null or 0.
TEST(HeroTables, HeroSheetVersionsPlaceTheSecondLookColumns) {
    // Version 2: 22 cells, one per column.
    auto v2 = Sheet<HeroQueryTable>(2.0f, {"1001|icon|rank1|icon_v2|rank2|Aldric|1|60|review|tip|1|100|shoot|enter|win|"
                                           "101|0|5|stand|stand_v2|hit|features"});
    const HeroQueryRow* a = v2->GetDataByID(1001);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_HeroTwoIcon, "icon_v2");
    EXPECT_EQ(a->m_RankTwoHeroIcon, "rank2");
    EXPECT_EQ(a->m_HeroStandPicTwo, "stand_v2");
    EXPECT_EQ(a->m_HitEffect, "hit");
    EXPECT_EQ(a->m_HeroFeatures, "features");
    EXPECT_EQ(a->m_HeroAI, 101);

    // Version 1: 20 cells without the two second-look columns.
    auto v1 = Sheet<HeroQueryTable>(1.0f, {"1002|icon|rank1|rank2|Brunhild|1|60|review|tip|1|100|shoot|enter|win|"
                                           "101|0|5|stand|hit|features"});
    // Columns after the first missing one sit one place earlier than in version 2, and those after
    // the second two places: the shoot speed moves from position 17 to 16, the hit effect from 20
    // to 18.
    const HeroQueryRow* b = v1->GetDataByID(1002);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_HeroTwoIcon, "");
    EXPECT_EQ(b->m_RankTwoHeroIcon, "rank2");  // from position 3
    EXPECT_EQ(b->m_HeroName, "Brunhild");
    EXPECT_EQ(b->m_ShootSpeed, 5);
    EXPECT_EQ(b->m_HeroStandPic, "stand");
    EXPECT_EQ(b->m_HeroStandPicTwo, "");
    EXPECT_EQ(b->m_HitEffect, "hit");  // from position 18
    EXPECT_EQ(b->m_HeroFeatures, "features");
    // Sheets of either version must import without an error line, the shorter one included.
    EXPECT_EQ(Errors(), 0);
}

// The 16 numbers are four jobs of four stats, in the order defense, melee, remote, heal. Melee
// damage is the second cell of the second block, 6, and heal crit the last, 16. The job has no
// cell of its own; each record must still carry the right one.
TEST(HeroTables, GrowthRecordsCarryTheirJob) {
    auto t = Sheet<HeroGrowQueryTable>({"3|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16"});
    const HeroGrowQueryRow* row = t->GetDataByID(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_DefenseGrowData.m_BioJob, eBJT_Defense);
    EXPECT_EQ(row->m_DefenseGrowData.m_Hp, 1);
    EXPECT_EQ(row->m_MeleeGrowData.m_BioJob, eBJT_Melee);
    EXPECT_EQ(row->m_MeleeGrowData.m_Damge, 6);
    EXPECT_EQ(row->m_RemoteGrowData.m_Defense, 11);
    EXPECT_EQ(row->m_HealGrowData.m_BioJob, eBJT_Heal);
    EXPECT_EQ(row->m_HealGrowData.m_Cirt, 16);
}

TEST(HeroTables, StarRowsByHeroAndStarInBothSheetVersions) {
    auto v2 = Sheet<HeroStarLvQueryTable>(2.0f, {
        "10011|1001|1|Novice|100|100|100|100|100|20001|20101|20201|20301|0|0|0|0|0|0|0|0|0",
        "10012|1001|2|Adept|110|110|110|110|105|20001|20101|20201|20301|1|25001|10|0|0|0|0|0|0",
        "10013|1001|3|Veteran|125|125|125|125|110|20002|20102|20202|20302|0|25001|20|25002|5|0|0|0|0",
        "10014|1001|4|Champion|145|145|145|145|115|20002|20102|20202|20302|0|25002|10|25003|2|0|0|0|0",
        "10015|1001|5|Legend|170|170|170|170|120|20003|20103|20203|20303|0|25002|20|25003|5|29101|1|0|0",
    });
    // The arguments are hero and star, not the row id: hero 1001 at star 3 is row 10013.
    const HeroStarLvQueryRow* third = v2->GetDataByIndexAndStar(1001, 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->m_ID, 10013);
    EXPECT_EQ(v2->GetMaxStarNumberByHeroID(1001), 5);
    EXPECT_EQ(v2->GetDataByIndexAndStar(1002, 3), nullptr);
    EXPECT_EQ(v2->GetDataByIndexAndStar(1001, 6), nullptr);
    // A hero without rows has a highest star of 0.
    EXPECT_EQ(v2->GetMaxStarNumberByHeroID(1002), 0);
    const HeroStarLvQueryRow* second = v2->GetDataByIndexAndStar(1001, 2);
    EXPECT_EQ(second->m_Equip, (std::vector<int>{20001, 20101, 20201, 20301}));
    EXPECT_EQ(second->m_LvReset, 1);
    ASSERT_EQ(second->m_Evolutions.size(), 4u);  // empty pairs are kept
    EXPECT_EQ(second->m_Evolutions[0].m_ItemID, 25001);
    EXPECT_EQ(second->m_Evolutions[0].m_ItemNumber, 10);
    EXPECT_EQ(second->m_Evolutions[3].m_ItemID, 0);

    // Version 1 ends after the equipment.
    auto v1 = Sheet<HeroStarLvQueryTable>(1.0f, {"20011|2001|1|Novice|100|100|100|100|100|1|2|3|4"});
    const HeroStarLvQueryRow* old = v1->GetDataByIndexAndStar(2001, 1);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->m_Equip, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(old->m_LvReset, 0);
    // Empty, not four empty pairs: code that reads evolutions must check the size, because a
    // version 1 row has none while a version 2 row keeps all four even when they are 0.
    EXPECT_TRUE(old->m_Evolutions.empty());
    EXPECT_EQ(Errors(), 0);
}

// The ids 1, 2 and 3 differ; what repeats is hero 7 with star 1, in the first and third rows.
// Indexing returns false and names the later row, counted from 0, but the table stays usable: the
// lookup gives "a", and star 2 is still the highest.
TEST(HeroTables, RepeatedHeroStarKeepsTheFirstRowAndIsLogged) {
    auto t = Sheet<HeroStarLvQueryTable>(2.0f, {"1|7|1|a|100", "2|7|2|b|100", "3|7|1|c|100"}, false);
    EXPECT_FALSE(t->RuntimeInitQueryTable());
    EXPECT_EQ(t->GetDataByIndexAndStar(7, 1)->m_NickName, "a");
    EXPECT_EQ(t->GetMaxStarNumberByHeroID(7), 2);
    EXPECT_EQ(Errors("Table:英雄星等表 Hero:7 Star Repeating:1 In Row:2"), 1);
}

namespace {
// A skill row: five entries (spell, learn level, gold) and, from version 2, the awake entry.
std::string SkillRow(int id, int hero, int elite1Spell, int elite1Lv, bool awake) {
    // Each entry is three cells. Just the fourth, the first elite skill, varies between calls; the
    // other spells and levels are fixed.
    std::string row = std::to_string(id) + "|" + std::to_string(hero) + "|100|1|0|110|5|0|120|1|0|" +
                      std::to_string(elite1Spell) + "|" + std::to_string(elite1Lv) + "|0|140|15|0";
    // The awake entry has a fourth cell, 300, the tower money; the five entries before it have
    // none and read 0 there.
    if (awake) row += "|150|40|0|300";
    return row;
}
}  // namespace

TEST(HeroTables, SkillLevelsAndTheFirstEliteSkill) {
    const std::string r1 = SkillRow(1, 9, 501, 10, true), r2 = SkillRow(2, 9, 502, 30, true),
                      r3 = SkillRow(3, 9, 503, 50, true);
    auto t = Sheet<HeroSpellLearnQueryTable>(2.0f, {r1, r2, r3});
    // The answer is the spell of the last row whose learn level is reached, and a level equal to
    // it counts: 29 still gives 501, 30 gives 502. Below 10 nothing is learned and the answer is
    // 0.
    struct Case {
        int level, spell;
    } cases[] = {{29, 501}, {30, 502}, {9, 0}, {99, 503}, {10, 501}};
    for (const Case& c : cases) EXPECT_EQ(t->GetHeroEilte1(9, c.level), c.spell) << c.level;
    EXPECT_EQ(t->GetHeroEilte1(8, 99), 0);

    // The second argument is the position among the hero's rows, from 0, and the third selects the
    // entry within that row.
    const SpellLearnData* awake = t->GetSpellLearnData(9, 0, eSC_AwakeSkill);
    ASSERT_NE(awake, nullptr);
    EXPECT_EQ(awake->m_SpellClass, eSC_AwakeSkill);
    EXPECT_EQ(awake->m_SpellID, 150);
    EXPECT_EQ(awake->m_SpellLvUpTowerMoney, 300);
    const SpellLearnData* elite = t->GetSpellLearnData(9, 2, eSC_EliteSkill1);
    ASSERT_NE(elite, nullptr);
    EXPECT_EQ(elite->m_SpellID, 503);
    EXPECT_EQ(elite->m_SpellLvUpTowerMoney, 0);
    // The awake entry is number 5, so 6 is one past the end. The reads below go outside the hero's
    // three rows on both sides, then ask for a hero with none.
    EXPECT_EQ(t->GetSpellLearnData(9, 0, 6), nullptr);
    EXPECT_EQ(t->GetSpellLearnData(9, -1, 0), nullptr);
    EXPECT_EQ(t->GetSpellLearnData(9, 3, 0), nullptr);
    EXPECT_EQ(t->GetSpellLearnData(8, 0, 0), nullptr);
    EXPECT_EQ(t->GetSkillCount(9, eSC_NormalSkill1), 3);

    // A version-1 sheet has no awake entry.
    const std::string old = SkillRow(4, 10, 601, 10, false);
    auto v1 = Sheet<HeroSpellLearnQueryTable>(1.0f, {old});
    // The row exists but its list ends after five entries, so the class must be checked against
    // the list's own size and not just against eSC_Max.
    EXPECT_EQ(v1->GetSpellLearnData(10, 0, eSC_AwakeSkill), nullptr);
    ASSERT_NE(v1->GetSpellLearnData(10, 0, eSC_EliteSkill2), nullptr);
    EXPECT_EQ(v1->GetSkillCount(10, eSC_AwakeSkill), 0);
    EXPECT_EQ(v1->GetSkillCount(10, -1), 0);
}

// A row counts for a slot when it has a spell and its learn level is not negative. Rows 1 and 4
// qualify, row 2 fails on -1 and row 3 has no spell, which makes 2.
TEST(HeroTables, SkillCountSkipsEmptyAndNegativeEntries) {
    auto t = Sheet<HeroSpellLearnQueryTable>(1.0f, {
        "1|9|100|1|0|0|0|0|0|0|0|0|0|0|0|0|0",   // slot 0 learnable
        "2|9|101|-1|0|0|0|0|0|0|0|0|0|0|0|0|0",  // negative learn level
        "3|9|0|20|0|0|0|0|0|0|0|0|0|0|0|0|0",    // no spell
        "4|9|103|0|0|0|0|0|0|0|0|0|0|0|0|0|0",   // level 0 counts
    });
    EXPECT_EQ(t->GetSkillCount(9, eSC_NormalSkill1), 2);
}

// The second star stone and its count are neighbouring cells, 17537 and 2, and the defense of 10
// comes after several zeros, so a shifted column would read 0.
TEST(HeroTables, AstrolabeAndHeroTeamTakeOneCellPerColumn) {
    auto astro = Sheet<HeroAstrolabeQueryTable>({"101|1|1|17533|5|17537|2|0|0|0|0|0|0|50|0|10|0|0"});
    const HeroAstrolabeRow* node = astro->GetDataByID(101);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->m_Type, eHAT_Defend);
    EXPECT_EQ(node->m_StarStone2, 17537);
    EXPECT_EQ(node->m_NeedCount2, 2);
    EXPECT_EQ(node->m_Def, 10);
    auto team = Sheet<HeroTeamQueryTable>({"1|1|1|10|5|100|100|100|212|0|0|bgm_rival|5031"});
    EXPECT_EQ(team->GetDataByID(1)->m_Bgm, "bgm_rival");
    EXPECT_EQ(team->GetDataByID(1)->m_DropIndex, 5031);
}

TEST(HeroTables, AHerosSkillLevelsFoundOnceReadAsALookupPerReadFinds) {
    // Two heroes' levels interleaved, a hero without levels, and reads
    // outside the levels and the slots.
    auto t = Sheet<HeroSpellLearnQueryTable>(2.0f, {SkillRow(1, 9, 501, 10, true), SkillRow(2, 7, 701, 5, true),
                                                    SkillRow(3, 9, 502, 30, true), SkillRow(4, 7, 702, 8, false)});
    // The read as made with the hero looked up for each one.
    const auto perRead = [&t](int hero, int rank, int spellClass) -> const SpellLearnData* {
        if (spellClass < 0 || spellClass >= eSC_Max) return nullptr;
        // The index holds row positions in m_TableData, in table order for each hero, so the rank
        // picks the position and the position picks the row.
        const auto rows = t->m_HeroSpellLearnMapping.Find(hero);
        if (rank < 0 || static_cast<size_t>(rank) >= rows.size()) return nullptr;
        const auto& list = t->m_TableData[rows[static_cast<size_t>(rank)].value].m_SpellLearnDataList;
        // The size check matters for hero 7, whose second row has five entries while the first has
        // six.
        return static_cast<size_t>(spellClass) < list.size() ? &list[static_cast<size_t>(spellClass)] : nullptr;
    };
    int found = 0;
    for (const int hero : {9, 7, 8}) {
        const HeroSpellLearns levels = t->GetHeroSpellLearns(hero);
        // Both loops start one below the valid range and run past its end, so out-of-range reads
        // are compared too.
        for (int rank = -1; rank <= 3; ++rank)
            for (int spellClass = -1; spellClass <= eSC_Max; ++spellClass) {
                // Pointers are compared, so both ways must reach the very same entry in the table,
                // not just an equal one.
                EXPECT_EQ(levels.At(rank, spellClass), perRead(hero, rank, spellClass)) << hero << " " << rank << " " << spellClass;
                EXPECT_EQ(t->GetSpellLearnData(hero, rank, spellClass), perRead(hero, rank, spellClass));
                found += perRead(hero, rank, spellClass) != nullptr;
            }
    }
    // Guards against agreement on nothing but null: hero 9 gives 12 entries and hero 7 gives 11.
    EXPECT_GT(found, 0);
    // A default-made value, bound to no hero, must answer null as well.
    EXPECT_EQ(HeroSpellLearns{}.At(0, 0), nullptr);
}
