// Guild war pieces, guild technologies and donations, arena tiers and altars.
#include <gtest/gtest.h>

#include "GameTableSheets.h"
#include "data/tables/GuildBuildingQueryTable.h"
#include "data/tables/GuildDonateQueryTable.h"
#include "data/tables/GuildGuardQueryTable.h"
#include "data/tables/GuildSkillQueryTable.h"
#include "data/tables/PuzzleComboQueryTable.h"
#include "data/tables/PuzzleQueryTable.h"
#include "data/tables/PvpQueryTable.h"

using namespace gametables;

// Builds guild, arena and altar tables from literal rows and checks the lookups that their
// indexing step prepares. Row order matters in several of them: donation groups keep it, arena
// ranks reverse it, and an altar slot takes its last row while the board's shared data takes its
// first. Lookups that find nothing answer null, 0 or an empty string, depending on their return
// type.
TEST(GuildWarPieces, SidesAndTheWarLogSwap) {
    auto b = Sheet<GuildBuildingQueryTable>(
        {"1|Our Gate|my_n|my_b|-150|100|Enemy Gate|en_n|en_b|150|-100|100|1|1|1|0|0|0"});
    auto g = Sheet<GuildGuardQueryTable>({"1|Our Crystal|cmy_n|cmy_b|-100|0|Enemy Crystal|cen_n|cen_b|100|0|50|"
                                          "612|613|614|615|616|611|1|1|1|1|0|0|0|0|0|0|0"});
    const GuildBuildingQueryRow* gate = b->GetDataByID(1);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->BuildName(eGPT_Army), "Our Gate");
    EXPECT_EQ(gate->BuildName(eGPT_Enemy), "Enemy Gate");
    EXPECT_EQ(gate->NormalImg(eGPT_Army, false), "my_n");
    EXPECT_EQ(gate->NormalImg(eGPT_Enemy, false), "en_n");
    // The last argument swaps the sides for pictures: with true, the army shows the enemy's
    // picture and the enemy the army's. BuildName, PosX and PosY have no such argument.
    EXPECT_EQ(gate->NormalImg(eGPT_Army, true), "en_n");
    EXPECT_EQ(gate->BrokenImg(eGPT_Enemy, true), "my_b");
    EXPECT_EQ(gate->PosX(eGPT_Army), -150);
    EXPECT_EQ(gate->PosY(eGPT_Enemy), -100);
    EXPECT_EQ(gate->m_GuardID, 1);
    EXPECT_EQ(gate->m_Team2, 1);
    const GuildGuardQueryRow* crystal = g->GetDataByID(1);
    ASSERT_NE(crystal, nullptr);
    EXPECT_EQ(crystal->BuildName(eGPT_Enemy), "Enemy Crystal");
    EXPECT_EQ(crystal->BrokenImg(eGPT_Army, true), "cen_b");
    EXPECT_EQ(crystal->PosX(eGPT_Enemy), 100);
    // The six ability cells are 612 to 616 and then 611, so the last one is told apart from a
    // simple count upwards.
    EXPECT_EQ(crystal->m_Ability6, 611);
    EXPECT_EQ(crystal->m_GuardTeamID3, 1);
    EXPECT_EQ(crystal->m_GuardTeamID10, 0);
}

// The sheet gives total experience per level (0, 100, 250 for group 1), and the need is the
// difference to the next level: 100 - 0 from level 1 and 250 - 100 = 150 from level 2.
TEST(GuildSkillTable, GroupsLevelsAndTheExperienceToTheNextLevel) {
    auto t = Sheet<GuildSkillQueryTable>({
        "1|Rally|1|3211|1|1|1|0|1000|600|200|3600|7200",
        "2|Rally II|1|3212|1|2|3|100|2000|1200|400|3600|7200",
        "3|Rally III|1|3213|1|3|5|250|3000|1800|600|3600|7200",
        "4|Forge|2|3221|2|1|1|0|1000|600|0|0|0",
        "5|Siege|1|3231|3|1|1|0|1000|600|0|0|0",
    });
    EXPECT_EQ(t->GetGuildSkillNeedExp(1, 1), 100);
    EXPECT_EQ(t->GetGuildSkillNeedExp(1, 2), 150);
    EXPECT_EQ(t->GetGuildSkillNeedExp(1, 3), 0);  // the last level: no next one, never a negative amount
    EXPECT_EQ(t->GetGuildSkillNeedExp(1, 0), 0);   // level 1 needs 0 in total
    EXPECT_EQ(t->GetGuildSkillNeedExp(9, 1), 0);
    // The first argument is the group, not the row id; group 1 at level 2 is row 2.
    EXPECT_EQ(t->GetGuildSkillIDByIDLevel(1, 2), 2);
    EXPECT_EQ(t->GetGuildSkillIDByIDLevel(1, 4), 0);
    EXPECT_EQ(t->GetGuildSkillIDByIDLevel(8, 1), 0);
    EXPECT_EQ(t->GetGuildSkillName(1), "Rally");
    EXPECT_EQ(t->GetGuildSkillName(8), "");
    ASSERT_NE(t->GetGuildGroupSkillByType(EGK_Order), nullptr);
    // The list holds group numbers, each once: group 1 has three rows but appears a single time,
    // followed by group 3 from the last row.
    EXPECT_EQ(*t->GetGuildGroupSkillByType(EGK_Order), (std::vector<int>{1, 3}));
    EXPECT_EQ(t->GetGuildGroupSkillByType(EGK_Gwar), nullptr);
}

TEST(GuildDonateTable, GroupsInTableOrder) {
    // Row 4 of group 2 stands between the two rows of group 1, so a group's rows need not be
    // adjacent in the sheet.
    auto t = Sheet<GuildDonateQueryTable>({"1|1|60|10|1|1000", "4|2|70|50|2|20", "2|1|30|25|1|2500"});
    const auto* gold = t->GetDonateGroupData(1);
    ASSERT_NE(gold, nullptr);
    ASSERT_EQ(gold->size(), 2u);
    EXPECT_EQ((*gold)[1]->m_ID, 2);
    EXPECT_EQ((*t->GetDonateGroupData(2))[0]->m_PriceUnit, eIP_PayGem);
    EXPECT_EQ(t->GetDonateGroupData(3), nullptr);
}

namespace {
// Builds one arena tier row. `up` and `down` bound the ranking a player must hold, `threshold` is
// the lowest score, and `state` is the number GetRankScaleSCore reads. The icon comes from the
// rank and the text from the id: id 3 with rank 2 gives "pvp_2" and 803.
std::string TierRow(int id, int type, int rank, int up, int down, int threshold, int state = 0) {
    return std::to_string(id) + "|pvp_" + std::to_string(rank) + "|" + std::to_string(800 + id) + "|" +
           std::to_string(type) + "|" + std::to_string(rank) + "|" + std::to_string(up) + "|" + std::to_string(down) +
           "|" + std::to_string(threshold) + "|0|0|" + std::to_string(state) + "|10002|10|50001";
}
}  // namespace

TEST(PvpTable, PlacingPointsWalksTheTiersBackwards) {
    const std::string a = TierRow(1, 1, 3, 0, 0, 300, 30), b = TierRow(2, 1, 3, 0, 0, 200, 20),
                      c = TierRow(3, 1, 2, 0, 0, 100, 10);
    auto t = Sheet<PvpQueryTable>({a, b, c});
    // The star counts tiers of one rank from the lowest threshold: 250 reaches just the 200 tier,
    // star 0, and 350 also the 300 tier, star 1. A score equal to a threshold reaches it, as 200
    // does. All rows have bounds 0 and 0, so points alone decide.
    struct Case {
        int points;
        EPvpRankType rank;
        int star;
    } cases[] = {{250, ePR_Gold, 0}, {350, ePR_Gold, 1}, {150, ePR_Silver, 0}, {50, ePR_None, 0}, {200, ePR_Gold, 0}};
    for (const Case& k : cases) {
        // Neither start value is an expected answer, so a call that leaves its outputs untouched
        // fails.
        EPvpRankType rank = ePR_Champion;
        int star = -1;
        // True is also expected for 50 points, below the lowest tier, where the rank is ePR_None.
        EXPECT_TRUE(t->GetRankType(k.points, 0, rank, star));
        EXPECT_EQ(rank, k.rank) << k.points;
        EXPECT_EQ(star, k.star) << k.points;
    }
    // The rank's list runs in reverse table order.
    ASSERT_NE(t->GetPvpQueryRow(ePR_Gold, 0), nullptr);
    EXPECT_EQ(t->GetPvpQueryRow(ePR_Gold, 0)->m_ID, 2);
    EXPECT_EQ(t->GetPvpQueryRow(ePR_Gold, 1)->m_ID, 1);
    EXPECT_EQ(t->GetPvpQueryRow(ePR_Gold, 2), nullptr);
    EXPECT_EQ(t->GetPvpQueryRow(ePR_Gold, -1), nullptr);
    EXPECT_EQ(t->GetPvpQueryRow(ePR_Bronze, 0), nullptr);
    // Gold's two rows carry 30 and 20; the answer is row 1's 30.
    EXPECT_EQ(t->GetRankScaleSCore(ePR_Gold), 30);
    EXPECT_EQ(t->GetRankScaleSCore(ePR_Bronze), 0);
    std::string icon = "x";
    int text = -1;
    EXPECT_TRUE(t->GetRankIcon(ePR_Silver, 0, icon, text));
    EXPECT_EQ(icon, "pvp_2");
    EXPECT_EQ(text, 803);
    // Silver has a single row, so star 1 misses, and the miss clears both outputs instead of
    // leaving "pvp_2" and 803 from the call before.
    EXPECT_FALSE(t->GetRankIcon(ePR_Silver, 1, icon, text));
    EXPECT_EQ(icon, "");
    EXPECT_EQ(text, 0);
}

TEST(PvpTable, RankingBoundsAndHallOfFame) {
    const std::string a = TierRow(1, 1, 10, 1, 1, 3000), b = TierRow(2, 1, 9, 2, 10, 2600), c = TierRow(3, 1, 1, 0, 0, 0),
                      d = TierRow(4, 2, 10, 0, 0, 0);
    auto t = Sheet<PvpQueryTable>({a, b, c, d});
    EXPECT_EQ(t->m_PvpRankList.size(), 3u);  // the hall-of-fame row is left out
    // Points and ranking must both fit. With 3500 points, ranking 1 is Champion, 2 falls in
    // Legend's 2 to 10, and 11 drops to Bronze, whose bounds are 0 and 0. With 2000 points,
    // ranking 1 does not help, since 2600 is the lowest score for Legend. The last case sits on
    // both of Legend's limits, which count as inside.
    struct Case {
        int points, ranking;
        EPvpRankType rank;
    } cases[] = {{3500, 1, ePR_Champion}, {3500, 2, ePR_Legend}, {3500, 11, ePR_Bronze}, {2000, 1, ePR_Bronze},
                 {2600, 10, ePR_Legend}};
    for (const Case& k : cases) {
        EPvpRankType rank = ePR_None;
        int star = 0;
        t->GetRankType(k.points, k.ranking, rank, star);
        EXPECT_EQ(rank, k.rank) << k.points << " " << k.ranking;
        EXPECT_EQ(star, 0);
    }
    // Both ends belong to the range.
    EXPECT_TRUE(PvpQueryTable::InRange(5, 5, 5));
    EXPECT_FALSE(PvpQueryTable::InRange(4, 5, 9));
}

TEST(PuzzleTable, SlotsBoardsAndTheirSharedData) {
    // The board is the fourth cell and the slot the sixth. Rows 1 and 3 both claim slot 1 of board
    // 1, which shows how slots and boards differ: the later row takes the slot, yet the board
    // still describes itself from row 1.
    auto t = Sheet<PuzzleQueryTable>({
        "1|Altar|1|1|11|1|4|100|tip|27006|3|0|1|1||",
        "2|Altar|1|1|12|2|5|200|tip|27006|3|0|1|1||",
        "3|Later|2|1|13|1|9|300|other|22002|0|2|5|-1|202601010000|202612312359",
        "4|Riches|2|2|21|1|4|100|tip|22002|0|2|1|-1|202601010000|202612312359",
    });
    ASSERT_NE(t->GetPuzzle(1, 1), nullptr);
    EXPECT_EQ(t->GetPuzzle(1, 1)->m_ID, 3);  // the last row of a slot
    EXPECT_EQ(t->GetPuzzle(1, 2)->m_ID, 2);
    EXPECT_EQ(t->GetPuzzle(1, 3), nullptr);
    EXPECT_EQ(t->GetPuzzle(3, 1), nullptr);
    const PuzzleCommonData* board = t->GetPuzzleCommonData(1);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->m_Name, "Altar");  // from the board's first row
    EXPECT_EQ(board->m_Type, PuzzleType::ePT_Hero);
    EXPECT_EQ(board->m_ItemID, 27006);
    EXPECT_EQ(board->m_Times, 1);
    EXPECT_EQ(t->GetPuzzleCommonData(2)->m_BeginTime, "202601010000");
    EXPECT_EQ(t->GetPuzzleCommonData(3), nullptr);
}

TEST(PuzzleTable, ARepeatedIdIsLoggedAndTheOtherRowsAreStillIndexed) {
    // Indexing is left out here because Sheet drops its result, and the test needs the false it
    // returns.
    auto t = Sheet<PuzzleQueryTable>({"1|A|1|1|11|1|4|0|t|1|0|0|1|1||", "1|B|1|1|12|2|4|0|t|1|0|0|1|1||",
                                      "2|C|1|1|13|3|4|0|t|1|0|0|1|1||"}, false);
    EXPECT_FALSE(t->RuntimeInitQueryTable());
    // Rows are counted from 0, so the second row is Row:1.
    EXPECT_EQ(Errors("Table:祭壇表 ID Repeating:1 In Row:1"), 1);
    EXPECT_EQ(t->GetPuzzle(1, 1)->m_Name, "A");
    // The repeated row B is not indexed at all, so slot 2 stays empty though no other row claims
    // it.
    EXPECT_EQ(t->GetPuzzle(1, 2), nullptr);
    EXPECT_EQ(t->GetPuzzle(1, 3)->m_Name, "C");
    EXPECT_EQ(t->GetPuzzleCommonData(1)->m_Name, "A");
}

// Eight cells fill the row with no repeated block; the last one, 1013, lands in m_Var.
TEST(PuzzleComboTable, OneCellPerColumn) {
    auto t = Sheet<PuzzleComboQueryTable>({"1|11|28001|0.5|Piece 1|Found in the world.|1|1013"});
    const PuzzleComboQueryRow* row = t->GetDataByID(1);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->m_Probability, 0.5f);
    EXPECT_EQ(row->m_Type, ePCGT_NormalNode);
    EXPECT_EQ(row->m_Var, 1013);
}
