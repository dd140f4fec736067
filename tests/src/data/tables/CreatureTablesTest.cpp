// Creature, per-level value, monster team and behaviour tables.
#include <gtest/gtest.h>

#include "GameTableSheets.h"
#include "data/tables/AIQueryTable.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/MonsterDataQueryTable.h"
#include "data/tables/MonsterTeamQueryTable.h"

using namespace gametables;

// Fills each creature-side table from literal sheet rows, then checks typed columns, derived lists
// and lookups. Rows pass through Sheet, which imports and indexes them, so GetDataByID works at
// once; Stored then writes a table out and reads it back to show that list columns survive. Most
// sample cells hold distinct values, so a column read from the wrong position shows up as a wrong
// number.
TEST(CreatureTables, CreatureRowReadsItsOptionBlockAndEveryColumnAfterIt) {
    // 27 plain cells, the 8 option cells, then scope, drop, hit effect, cutscene.
    auto t = Sheet<BioQueryTable>({"10001|bio|hint|map|2|Slime|2|5|5|1|16|1||100|1|120|110|90|100|150|201|211|0|0|"
                                   "80|70|3|1|2|3|4|5|6|7|8|9|5011|fx_hit|cut_slime"});
    const BioQueryRow* row = t->GetDataByID(10001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_Name, "Slime");
    EXPECT_EQ(row->m_BioType, EBioType::eBT_Monster);
    EXPECT_EQ(row->m_JobType, eBJT_Defense);
    EXPECT_EQ(row->m_BioSpecialFlag, eBSF_FixedDir);
    EXPECT_EQ(row->m_FixedBuff1, 211);
    EXPECT_EQ(row->m_CharExp, 80);
    EXPECT_EQ(row->m_HeroExp, 70);
    EXPECT_EQ(row->m_Inst, 3);
    // The option cells run 1 to 8 and the next cell is 9, so a block one cell too long or too
    // short would also spoil m_ScopeRestrict and what follows.
    EXPECT_EQ(row->m_OptionInstList, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(row->m_ScopeRestrict, 9);
    EXPECT_EQ(row->m_DropIndex, 5011);
    EXPECT_EQ(row->m_AppearCutscene, "cut_slime");
    auto stored = Stored(*t);
    ASSERT_NE(stored, nullptr);
    // The stored copy is not indexed, so its rows are reached by position in m_TableData, not by
    // id.
    EXPECT_EQ(stored->m_TableData[0].m_OptionInstList, row->m_OptionInstList);
}

// After the id come four blocks of five cells, for monster, elite, boss and MVP, each in the order
// hp, damage, defense, character exp, hero exp. Boss defense is the third cell of the third block,
// 23.
TEST(CreatureTables, LevelValuesByKindAndStat) {
    auto t = Sheet<MonsterDataQueryTable>(
        {"7|1|2|3|4|5|11|12|13|14|15|21|22|23|24|25|61|62|63|64|65||||40"});
    const MonsterDataRow* row = t->GetDataByID(7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_Cirt, 40);
    EXPECT_EQ(row->m_Elite.m_BioType, EBioType::eBT_Elite);
    EXPECT_EQ(row->m_MVP.m_BioType, EBioType::eBT_MVP);
    // The last three cases are kinds without a block and a stat number one past the five; these
    // answer 0.
    struct Case {
        EBioType type;
        MonsterDataRow::EAttr attr;
        int value;
    } cases[] = {
        {EBioType::eBT_Monster, MonsterDataRow::eHp, 1},     {EBioType::eBT_Elite, MonsterDataRow::eDamge, 12},
        {EBioType::eBT_Boss, MonsterDataRow::eDefense, 23},  {EBioType::eBT_MVP, MonsterDataRow::eHeroExp, 65},
        {EBioType::eBT_Monster, MonsterDataRow::eCharExp, 4}, {EBioType::eBT_NPC, MonsterDataRow::eHp, 0},
        {EBioType::eBT_BioHero, MonsterDataRow::eHp, 0},
        {EBioType::eBT_Boss, static_cast<MonsterDataRow::EAttr>(5), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(row->GetAttr(c.type, c.attr), c.value) << static_cast<int>(c.type) << " " << c.attr;
}

TEST(CreatureTables, MonsterTeamListsAndMembers) {
    auto t = Sheet<MonsterTeamQueryTable>({
        "1|2;x;-3;0;4|0|10019|20|2|10001|10001|10002|0|0|0|0|0|0|0|0|0|bgm_a||",
        "2||10022|0|0|0|10005|0|0|0|0|10003|10022|10004|10021|0|10022|0|bgm_boss||",
        "3||10022|0|0|0|10005|0|0|0|0|0|0|0|0|0|0|0|bgm_boss||",
    });
    const MonsterTeamQueryRow* plain = t->GetDataByID(1);
    ASSERT_NE(plain, nullptr);
    // Just positive ids are kept: -3 and 0 drop out along with the 0 that "x" became.
    EXPECT_EQ(plain->m_NextTeams, (std::vector<int>{2, 4}));  // "x" converts to 0 with an error line
    EXPECT_EQ(Errors("Parse String:x To Int Faild"), 1);
    // MonsterIDList keeps repeats and empty places, while GetTotalMonster gives each monster once
    // and leaves out the zeros.
    EXPECT_EQ(plain->MonsterIDList(), (std::vector<int>{10001, 10001, 10002, 0, 0}));
    EXPECT_EQ(plain->GetTotalMonster(), (std::vector<int>{10001, 10002}));
    EXPECT_EQ(plain->m_MonsterBGM, "bgm_a");

    const MonsterTeamQueryRow* boss = t->GetDataByID(2);
    ASSERT_NE(boss, nullptr);
    // The third cell, 10022, makes this a boss team, so the list comes from the three boss cells
    // and not from the five that start with 10005.
    EXPECT_EQ(boss->MonsterIDList(), (std::vector<int>{10003, 10022, 10004}));
    // The boss comes first and once, though it also stands in the boss and other lists.
    EXPECT_EQ(boss->GetTotalMonster(), (std::vector<int>{10022, 10005, 10003, 10004, 10021}));
    // A boss team answers its boss list even when that list is empty.
    EXPECT_EQ(t->GetDataByID(3)->MonsterIDList(), (std::vector<int>{0, 0, 0}));
    auto stored = Stored(*t);
    ASSERT_NE(stored, nullptr);
    // The row itself keeps its zeros and the repeated boss; they are filtered when GetTotalMonster
    // builds its answer.
    EXPECT_EQ(stored->m_TableData[1].m_OtherMonster, (std::vector<int>{10021, 0, 10022, 0}));
}

TEST(CreatureTables, BehaviourSequenceCountsAndRules) {
    auto t = Sheet<AIQueryTable>({
        "201|30|3|2|50|5|4|8|2;x;7|0|1|3|2|1|1|1|100|0|0|2002|30|0|0|0|0|0|0|40|0|5|20|0|0|0|0|2009|2||",
    });
    const AIQueryRow* row = t->GetDataByID(201);
    ASSERT_NE(row, nullptr);
    // A piece that is no number is skipped without an error line.
    EXPECT_EQ(row->m_NormalAttackSeq, (std::vector<EAINormalAttackType>{eANAT_CloseTarget, eANAT_EnemyHpLower}));
    EXPECT_EQ(Errors(), 0);
    // The sheet's first count is 0 and reads as 1; the other six are taken as written.
    EXPECT_EQ(row->m_SwitchAttackSeqCountList, (std::vector<int>{1, 1, 3, 2, 1, 1, 1}));
    ASSERT_EQ(row->m_AIUseSkillProbList.size(), 3u);
    EXPECT_TRUE(row->m_AIUseSkillProbList[0].IsValid());
    EXPECT_EQ(row->m_AIUseSkillProbList[0].m_BattleSpell, 2002);
    // Only a chance and a counter: not a rule the battle uses.
    EXPECT_EQ(row->m_AIUseSkillProbList[1].m_SpellProb, 40);
    EXPECT_EQ(row->m_AIUseSkillProbList[1].m_CounterTimer, 5);
    EXPECT_FALSE(row->m_AIUseSkillProbList[1].IsValid());
    EXPECT_TRUE(row->m_AIUseSkillProbList[2].IsValid());
    EXPECT_EQ(row->m_AIUseSkillProbList[2].m_TimerSpell, 2009);
}

// Id 0 misses silently, while an unknown id such as 99 also returns null but logs one error naming
// the row type, the table and the id.
TEST(CreatureTables, LookupsMissAsTheTableBaseDoes) {
    auto t = Sheet<BioQueryTable>({"10001"});
    engine::Log::ClearCaptured();  // the short row's empty kind cells
    EXPECT_EQ(t->GetDataByID(0), nullptr);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(t->GetDataByID(99), nullptr);
    EXPECT_EQ(Errors("IQueryTable:<color=red>BioQueryRow</color> -> 表格:<color=red>生物表</color> - 找不到ID:"
                     "<color=red>(99)</color> "),
              1);
}
