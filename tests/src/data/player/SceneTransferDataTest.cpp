// The scene transfer record's monster groups: a group removed from its
// generator's list by an equal detail, and the lookups around it.
#include <gtest/gtest.h>

#include "data/player/SceneTransferData.h"

namespace {

SceneTransferData Record() {
    return SceneTransferData(1010, ESceneType::eST_Normal, 1, 4001, 0, 0, 0, 0, false, eBBTT_HomeTeam, nullptr);
}

SceneTransferDataDetail Detail(int team, int gold, int item = 0) {
    SceneTransferDataDetail d(team, eMTT_Biology, 0);
    d.AddDropGold(gold);
    if (item > 0) (*d.m_DropItem)[item] = 1;
    return d;
}

}  // namespace

TEST(SceneTransferDataTest, RemoveDetailTakesTheFirstEqualEntryOfTheGenerator) {
    SceneTransferData record = Record();
    record.AddDataDetial(2, Detail(30011, 5));
    record.AddDataDetial(2, Detail(30012, 7, 24001));
    record.AddDataDetial(2, Detail(30011, 5));
    record.AddDataDetial(3, Detail(30011, 5));

    // A copy taken from the list is equal to its entry; the first equal one goes.
    EXPECT_TRUE(record.RemoveDetail(2, record.GetDetail(2, 30012)));
    SceneTransferData::DetailList left;
    ASSERT_TRUE(record.GetSceneTransferDataDetails(2, left));
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].m_MonsterTeamID, 30011);
    EXPECT_EQ(left[1].m_MonsterTeamID, 30011);

    EXPECT_TRUE(record.RemoveDetail(2, Detail(30011, 5)));
    ASSERT_TRUE(record.GetSceneTransferDataDetails(2, left));
    EXPECT_EQ(left.size(), 1u);

    // Each of the five fields counts: another gold, item, type or elite flag is another detail.
    SceneTransferDataDetail otherType = Detail(30011, 5);
    otherType.m_MonsterTeamType = eMTT_BioHero;
    SceneTransferDataDetail otherElite = Detail(30011, 5);
    otherElite.m_IsBornElite = 1;
    for (const SceneTransferDataDetail& other : {Detail(30011, 6), Detail(30011, 5, 24001), otherType, otherElite})
        EXPECT_FALSE(record.RemoveDetail(2, other));
    ASSERT_TRUE(record.GetSceneTransferDataDetails(2, left));
    EXPECT_EQ(left.size(), 1u);

    // Another generator keeps its own list.
    ASSERT_TRUE(record.GetSceneTransferDataDetails(3, left));
    EXPECT_EQ(left.size(), 1u);
}

TEST(SceneTransferDataTest, RemoveDetailWithoutTheGeneratorsListIsFalse) {
    SceneTransferData empty;  // the record of no stage: no detail map at all
    EXPECT_FALSE(empty.RemoveDetail(2, Detail(30011, 5)));
    SceneTransferData record = Record();
    EXPECT_FALSE(record.RemoveDetail(9, Detail(30011, 5)));
    record.AddDataDetial(9, Detail(30011, 5));
    EXPECT_TRUE(record.RemoveDetail(9, Detail(30011, 5)));
    // The emptied list stays the generator's: found, and empty.
    SceneTransferData::DetailList left;
    EXPECT_TRUE(record.GetSceneTransferDataDetails(9, left));
    EXPECT_TRUE(left.empty());
    EXPECT_FALSE(record.RemoveDetail(9, Detail(30011, 5)));
}
