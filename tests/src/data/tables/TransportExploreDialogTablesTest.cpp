// Transport, exploration and dialog tables.
#include <gtest/gtest.h>

#include "GameTableSheets.h"
#include "data/tables/DialogQueryTable.h"
#include "data/tables/ExploreQueryTable.h"
#include "data/tables/TransportQueryTable.h"

using namespace gametables;

namespace {
// An area row (35 cells) with up to six places given as numbers.
std::string AreaRow(int id, int type, std::vector<int> places, const std::string& pos = "200,100") {
    // The cells add up as 6 before the places, 6 times 4 for the places and 5 after them, which
    // makes 35.
    std::string row = std::to_string(id) + "|" + std::to_string(type) + "|Area|btn|map|" + pos;
    for (size_t i = 0; i < 6; ++i) {
        // Unused places are written as number 0 but keep their button, position and icon cells, so
        // the row length never changes.
        const int no = i < places.size() ? places[i] : 0;
        row += "|" + std::to_string(no) + "|btn_node|" + std::to_string(10 * i) + ",5|icon";
    }
    return row + "|1|1|6|1|2";
}
}  // namespace

TEST(TransportTable, PlacesMapToTheirFirstArea) {
    // The second argument is the area type and decides which index an area goes into. Areas 2 and
    // 3 are looked up as normal, 5 and 6 as activity, and 10 as exploration; 4000 is a tower.
    const std::string a = AreaRow(2, 1, {1010, 1011, 0, 1012}), b = AreaRow(3, 1, {1011, 1020}),
                      c = AreaRow(5, 2, {0, 7}), d = AreaRow(6, 2, {1}), e = AreaRow(10, 5, {13001, 1010, 0}),
                      f = AreaRow(4000, 3, {4001});
    auto t = Sheet<TransportQueryTable>({a, b, c, d, e, f});
    EXPECT_EQ(t->GetTransportIDByNormal(1010), 2);
    EXPECT_EQ(t->GetTransportIDByNormal(1011), 2);  // also in area 3; the first area wins
    EXPECT_EQ(t->GetTransportIDByNormal(1020), 3);
    // Both normal areas contain padding zeros. Those must not be indexed, or 0 would lead to area
    // 2.
    EXPECT_EQ(t->GetTransportIDByNormal(0), 0);
    EXPECT_EQ(t->GetTransportIDByNormal(4001), 0);  // tower areas are not indexed
    // An activity area maps its first place, whatever its number.
    EXPECT_EQ(t->GetTransportIDByActivity(0), 5);
    // Place 7 is the second place of area 5, and an activity area is found only through its first.
    EXPECT_EQ(t->GetTransportIDByActivity(7), 0);
    EXPECT_EQ(t->GetTransportIDByActivity(1), 6);
    // A scene of a normal area is still indexed as an exploration place.
    EXPECT_EQ(t->GetTransportIDByExplore(1010), 10);
    EXPECT_EQ(t->GetTransportIDByExplore(13001), 10);
    EXPECT_EQ(t->GetTransportIDByExplore(0), 0);

    const TransportQueryRow* area = t->GetDataByID(2);
    EXPECT_EQ(area->m_worldMapPos, engine::Vector2(200, 100));
    // All six places are kept, empty ones included, so an index in this list matches the place's
    // position in the row.
    ASSERT_EQ(area->m_subSceneData.size(), 6u);
    EXPECT_EQ(area->m_subSceneData[1].position, engine::Vector2(10, 5));
    EXPECT_EQ(area->m_difficulty, EDifficultyType::eDT_Intermediate);
    auto stored = Stored(*t);
    ASSERT_NE(stored, nullptr);
    // The stored form keeps the gap too: 1012 stays at index 3 behind the empty place at index 2.
    EXPECT_EQ(stored->m_TableData[0].m_subSceneData[3].subsceneNo, 1012);
    EXPECT_EQ(stored->m_TableData[0].m_subSceneData[1].position, engine::Vector2(10, 5));
}

TEST(TransportTable, ABadPositionIsReportedAndZero) {
    const std::string a = AreaRow(1, 4, {100}, "12"), b = AreaRow(2, 4, {100}, "");
    auto t = Sheet<TransportQueryTable>({a, b});
    EXPECT_EQ(t->GetDataByID(1)->m_worldMapPos, engine::Vector2(0, 0));
    EXPECT_EQ(t->GetDataByID(2)->m_worldMapPos, engine::Vector2(0, 0));
    // The two counts belong together. The first ties the error to the cell "12", and the second,
    // with the shorter needle, shows that the empty position in row 2 gave zero without any
    // message.
    EXPECT_EQ(Errors("座標格式錯誤:12"), 1);
    EXPECT_EQ(Errors("座標格式錯誤"), 1);
}

TEST(ExploreTable, AnswersAndGroups) {
    // Four leading cells are followed by three answers of seven cells each. The fourth cell is the
    // group, so rows 1 and 2 form group 1 and row 3 forms group 2.
    auto t = Sheet<ExploreQueryTable>({
        "1|10|1140|1|1141|10|701|11|1142|1|1|1143|0|0|0|1144|0||1145|-10|0|12|1146|3|1;2",
        "2|13|1150|1|1151|5|0|0|1152|0|||||||||||||",
        "3|10|1160|2|1161|0|0|0|1162|2|30901|||||||||||||",
    });
    const ExploreQueryRow* e = t->GetDataByID(1);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->m_exploreResult.size(), 3u);
    EXPECT_EQ(e->m_exploreResult[0].m_addBuffID, 701);
    EXPECT_EQ(e->m_exploreResult[0].m_triggerType, eTET_NormalEvent);
    EXPECT_EQ(e->m_exploreResult[1].m_triggerVar, (std::vector<int>{0}));  // an empty cell is one 0
    // Prestige may be negative, so an answer can also take it away.
    EXPECT_EQ(e->m_exploreResult[2].m_addPrestige, -10);
    EXPECT_EQ(e->m_exploreResult[2].m_triggerType, eTET_HeroFight);
    // Trigger values are split at ";", unlike positions, which use ",".
    EXPECT_EQ(e->m_exploreResult[2].m_triggerVar, (std::vector<int>{1, 2}));
    const ExploreQueryTable::ExploreGroup* group = t->GetExploreGroups(1);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->size(), 2u);
    // A group is keyed by row ID: 2 is the ID of the second row, not a position in the group.
    EXPECT_TRUE(group->contains(2));
    EXPECT_EQ(t->GetExploreGroups(3), nullptr);
}

TEST(DialogTable, ModelsAndLinesByGroupAndSequence) {
    auto t = Sheet<DialogQueryTable>({
        "201|a|2|1|bg|bgm|m_hero|-1.5,0,0||idle||m_npc|1,2,3|0,90,0|talk|fx|fade|Aldric|Wolves.|0|1|se|0|||icon",
        "203|c|2|3|bg|bgm|m_hero|1,2|0,0,0|idle||||||||Lyra|Go.|0|1||1|cut|1|icon",
        "202|b|2|2|bg|bgm||||||||||||Elua|Stay.|1|0||0|||icon",
        "204|d|2|2|bg|bgm||||||||||||Elua|Again.|1|0||0|||icon",
    }, false);
    // The test makes this call itself because the false result is part of what it checks: row 204
    // repeats sequence 2 of group 2.
    EXPECT_FALSE(t->RuntimeInitQueryTable());
    // The row in the message counts from zero, so Row:3 is the fourth row, ID 204.
    EXPECT_EQ(Errors("Table:對話表 Group:2 Sequence Repeating:2 In Row:3"), 1);
    const DialogQueryTable::DialogGroup* lines = t->GetDataByGroup(2);
    ASSERT_NE(lines, nullptr);
    // A repeat does not spoil the group. Sequences 1, 2 and 3 remain, and the line read first
    // keeps its place, so sequence 2 is "Stay." and not "Again.".
    ASSERT_EQ(lines->size(), 3u);
    EXPECT_EQ((*lines->get(2))->m_Context, "Stay.");
    EXPECT_EQ(t->GetDataByGroup(3), nullptr);

    const DialogQueryRow* first = t->GetDataByID(201);
    // A row has two model slots of five cells each: model, position, rotation, motion and effect.
    ASSERT_EQ(first->m_SubDialogData.size(), 2u);
    EXPECT_EQ(first->m_SubDialogData[0].m_Position, engine::Vector3(-1.5f, 0, 0));
    // An empty rotation and a written (0, 0, 0) both face (0, -180, 0).
    EXPECT_EQ(first->m_SubDialogData[0].m_Rotation, engine::Vector3(0, -180, 0));
    EXPECT_EQ(first->m_SubDialogData[1].m_Rotation, engine::Vector3(0, 90, 0));
    EXPECT_EQ(first->m_SubDialogData[1].m_Effect, "fx");
    EXPECT_EQ(first->m_CharName, "Aldric");
    const DialogQueryRow* third = t->GetDataByID(203);
    EXPECT_EQ(third->m_SubDialogData[0].m_Position, engine::Vector3(0, 0, 0));  // two pieces: (0, 0, 0)
    EXPECT_EQ(third->m_SubDialogData[0].m_Rotation, engine::Vector3(0, -180, 0));
    EXPECT_EQ(third->m_eventNo, 1);
    EXPECT_EQ(third->m_cutsceneName, "cut");
}
