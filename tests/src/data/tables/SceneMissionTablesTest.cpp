// Scene, stage information and mission tables.
#include <gtest/gtest.h>

#include "GameTableSheets.h"
#include "data/tables/MissionQueryTable.h"
#include "data/tables/SceneInfoQueryTable.h"
#include "data/tables/SceneQueryTable.h"

using namespace gametables;

namespace {
// A scene row of 34 cells.
std::string SceneRow(int id, int team, int heroTeam, int times, const std::string& group, const std::string& flags,
                     const std::string& hpContinue = "", const std::string& displace = "") {
    // The arguments fill only the cells the tests vary; the rest are fixed, and the id goes in
    // twice, as cells 1 and 5. The cells are read by position, so one added or dropped here moves
    // every value after it. The last one, displace, is cell 34.
    return std::to_string(id) + "|Stage|1|map_a|" + std::to_string(id) + "|battle_a|" + std::to_string(team) + "|" +
           std::to_string(heroTeam) + "|bgm|0|" + std::to_string(times) + "|" + group + "|60|0|4001|" + flags +
           "||0|0|0|0|" + hpContinue + "|6|300|0|0|0|1|a;b||x;;y|0|5|" + displace;
}

// Takes the ids in the group's own iteration order, so the comparisons check order as well as
// membership.
std::vector<int> Ids(const SceneQueryTable::SceneGroup* group) {
    std::vector<int> ids;
    // A null group gives an empty list, so a missing group fails the comparison instead of
    // crashing the test.
    if (group)
        for (const auto& [id, row] : *group) ids.push_back(id);
    return ids;
}
}  // namespace

TEST(SceneTable, ListCellsFlagsAndTheHitPointCarry) {
    // Row 1010 carries flags 3 and 8 with no hit-point value; row 1011 is its opposite, with no
    // flags and 40. Each sets only the monster team, since setting both teams would log an error
    // and break the count of 0 at the end.
    const std::string a = SceneRow(1010, 30011, 0, 0, "", "3;8", "", "1001;1007"),
                      b = SceneRow(1011, 30021, 0, 0, "", "", "40");
    auto t = Sheet<SceneQueryTable>({a, b});
    const SceneQueryRow* s = t->GetDataByID(1010);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_sceneType, ESceneType::eST_Normal);
    EXPECT_EQ(s->m_monsterTeam, 30011);
    EXPECT_EQ(s->m_sceneFlag, (std::vector<int>{3, 8}));
    EXPECT_EQ(s->m_areaLimit, (std::vector<int>{0}));  // an empty cell is one 0
    // An empty hit-point cell reads as -1, unlike the empty area limit above, which becomes a list
    // holding 0.
    EXPECT_EQ(s->m_HPContinue, -1);
    EXPECT_EQ(t->GetDataByID(1011)->m_HPContinue, 40);
    EXPECT_EQ(s->m_Variable1, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(s->m_Variable2, (std::vector<std::string>{""}));
    // The empty piece between two semicolons is kept: "x;;y" gives three texts, and the wholly
    // empty cell before it gives one empty text.
    EXPECT_EQ(s->m_Variable3, (std::vector<std::string>{"x", "", "y"}));
    EXPECT_EQ(s->m_RecommendLevel, 5);
    EXPECT_EQ(s->m_DisplaceHeros, (std::vector<std::string>{"1001", "1007"}));
    struct Case {
        // Pointers to members let one loop ask both rows the same questions; a is the answer
        // expected of row 1010, b of row 1011. Only two are true for flags 3 and 8, and none
        // without flags.
        bool (SceneQueryRow::*test)() const;
        bool a, b;
    } cases[] = {{&SceneQueryRow::IsBattlePointSystem, false, false}, {&SceneQueryRow::IsTimePointSystem, false, false},
                 {&SceneQueryRow::IsBattleFailReward, true, false},   {&SceneQueryRow::IsNoShowMission, false, false},
                 {&SceneQueryRow::IsBattlePointEndSystem, false, false}, {&SceneQueryRow::IsCoinUI, false, false},
                 {&SceneQueryRow::IsVerification, false, false},       {&SceneQueryRow::IsFamilyTech, true, false},
                 {&SceneQueryRow::IsFamilyDecree, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ((s->*c.test)(), c.a);
        EXPECT_EQ((t->GetDataByID(1011)->*c.test)(), c.b);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST(SceneTable, BothTeamsSetIsReportedAndKept) {
    const std::string a = SceneRow(7, 30011, 2, 0, "", "");
    auto t = Sheet<SceneQueryTable>({a});
    EXPECT_EQ(t->GetDataByID(7)->m_monsterTeam, 30011);
    EXPECT_EQ(t->GetDataByID(7)->m_HeroTeamID, 2);
    // The expected line spells out the id and both team numbers, so it has to change along with
    // the row above.
    EXPECT_EQ(Errors("場景表 ID:7 怪物隊伍30011 英雄隊伍2 同時存在非0值 !!"), 1);
}

TEST(SceneTable, InstanceGroupsAndTheirLimits) {
    // Rows 1 and 2 share group 5 with limits 3 and 9, row 3 leaves its group empty, and the last
    // row repeats id 1 under group 6.
    const std::string a = SceneRow(1, 0, 0, 3, "5", ""), b = SceneRow(2, 0, 0, 9, "5", ""),
                      c = SceneRow(3, 0, 0, 4, "", ""), d = SceneRow(1, 0, 0, 7, "6", "");
    auto t = Sheet<SceneQueryTable>({a, b, c, d});
    EXPECT_EQ(Ids(t->GetSceneGroups(5)), (std::vector<int>{1, 2}));
    EXPECT_EQ(t->GetSceneGroupLimit(5), 3);  // the first scene of the group
    // An empty group cell files the scene under group 0, which can be looked up like any other.
    EXPECT_EQ(Ids(t->GetSceneGroups(0)), (std::vector<int>{3}));
    EXPECT_EQ(t->GetSceneGroupLimit(0), 4);
    // The repeated id 1 is still listed here, because its second row names another group.
    EXPECT_EQ(Ids(t->GetSceneGroups(6)), (std::vector<int>{1}));
    // Compared with null directly, as Ids would give the same empty list for a missing group and
    // an empty one.
    EXPECT_EQ(t->GetSceneGroups(9), nullptr);
    EXPECT_EQ(t->GetSceneGroupLimit(9), 0);
}

TEST(SceneInfoTable, RewardsAndStarGoals) {
    // Each star goal takes four cells in a row, starting with its tip, type and first variable:
    // "In time", 1, 120, 0 is the first goal.
    auto t = Sheet<SceneInfoQueryTable>({"1010|24001;25001|In time|1|120|0|No falls|3|0|0|Unique|4|1|0|||"});
    const SceneInfoQueryRow* info = t->GetDataByID(1010);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_Rewards, (std::vector<int>{24001, 25001}));
    EXPECT_EQ(info->m_StarOne.m_Tip, "In time");
    EXPECT_EQ(info->m_StarOne.m_Type, eSITT_CompleteTime);
    EXPECT_EQ(info->m_StarOne.m_Var1, 120);
    EXPECT_EQ(info->m_StarTwo.m_Type, eSITT_DieTimes);
    EXPECT_EQ(info->m_StarThree.m_Var1, 1);
}

TEST(MissionTable, CodedCellsAndMissionsByScene) {
    auto t = Sheet<MissionQueryTable>({
        "4001|Clear|1|2|#:5 1 2::7|30|6 30011|2 24001 1||31|4001|1|0|50|40|100|1010",
        "4002|Next|1|2||0|6 30021|2  25001   2|2 10002 30:#|0|4002|2|0|100|80|200|1010",
        "4003|Free|2|2|1 1|0|2 10028|||0|4003|1|0|0|0|0|0",
        "4002|Again|1|2||0||||0|0|0|0|0|0|0|1010",
    });
    const MissionQueryRow* m = t->GetDataByID(4001);
    ASSERT_NE(m, nullptr);
    // Colons part the entries, and "#" and empty ones are dropped: "#:5 1 2::7" leaves {5, 1, 2}
    // and {7}.
    ASSERT_EQ(m->m_acceptCondition.size(), 2u);
    EXPECT_EQ(m->m_acceptCondition[0].parameters, (std::vector<int>{5, 1, 2}));
    EXPECT_EQ(m->m_acceptCondition[1].parameters, (std::vector<int>{7}));
    EXPECT_EQ(m->m_finishCondition[0].parameters, (std::vector<int>{6, 30011}));
    EXPECT_TRUE(m->m_firstrewardCommands.empty());
    EXPECT_EQ(m->m_heroExp, 40u);
    const MissionQueryRow* next = t->GetDataByID(4002);
    EXPECT_TRUE(next->m_acceptCondition.empty());
    // Runs of spaces count as one separator, so "2  25001   2" gives three numbers and no empty or
    // zero ones between them.
    EXPECT_EQ(next->m_rewardCommands[0].parameters, (std::vector<int>{2, 25001, 2}));
    ASSERT_EQ(next->m_firstrewardCommands.size(), 1u);

    const MissionQueryTable::SceneMissions* missions = t->GetSceneMissions(1010);
    ASSERT_NE(missions, nullptr);
    std::vector<std::string> names;
    for (const auto& [id, row] : *missions) names.push_back(row->m_missionName);
    EXPECT_EQ(names, (std::vector<std::string>{"Clear", "Next"}));  // the repeated 4002 keeps its first row
    // Mission 4003 has scene 0, which means no scene here, so it is not listed under 0; scene 1011
    // is named by no mission.
    EXPECT_EQ(t->GetSceneMissions(0), nullptr);
    EXPECT_EQ(t->GetSceneMissions(1011), nullptr);
}
