// Hero ratings and comments with their likes, achievement progress, daily
// activity points and rewards, and the open challenge activity.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "support/TestTables.h"
#include "data/player/AchievementDB.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/CollectionDB.h"
#include "data/player/DB.h"
#include "data/player/DailyActivityDB.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/TransportQueryTable.h"

namespace {
using namespace tztest;

// Only id, hero, author and time vary between comments here; the rest is filler. The time is given
// in server seconds and converted to the ticks the record takes, so the default of 0 dates every
// comment alike.
std::shared_ptr<DiscussData> Comment(int id, int hero, int author, int64_t seconds = 0) {
    return std::make_shared<DiscussData>(id, hero, author, "n", 1, 1, 1, "text",
                                         DiscussData::TicksFromServerSeconds(seconds), 0);
}

// Reduces a comment list to its ids in list order, so one comparison checks both which comments
// are present and their order.
std::vector<int> CommentIds(const std::vector<std::shared_ptr<DiscussData>>& comments) {
    std::vector<int> ids;
    for (const auto& comment : comments) ids.push_back(comment->m_DiscussID);
    return ids;
}

class CollectionProgress : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The own character needs a known id: 500 is the author and liker that the comment test
        // expects to be recognised as the player.
        DB::instance()->CharDB()->CharData()->SetID(500);
    }
    int ChallengeTransport(int limit);
};
}  // namespace

TEST_F(CollectionProgress, Ratings) {
    CollectionDB collection;
    // Hero id 0 and a negative rating are both refused, so the list is still empty afterwards.
    collection.UpdateHeroAverageAppraise(0, 4.5f);
    collection.UpdateHeroAverageAppraise(3, -0.1f);
    EXPECT_TRUE(collection.m_CollectionHeroAverageAppraise.empty());
    collection.UpdateHeroAverageAppraise(3, 45 / 10.0f);
    collection.UpdateHeroAverageAppraise(4, 3.0f);
    // The second rating of hero 3 overwrites its entry: the size stays 2 and hero 3 stays ahead of
    // hero 4.
    collection.UpdateHeroAverageAppraise(3, 2.5f);
    ASSERT_EQ(collection.m_CollectionHeroAverageAppraise.size(), 2u);
    EXPECT_EQ(collection.m_CollectionHeroAverageAppraise[0].m_HeroID, 3);  // replaced in place
    EXPECT_FLOAT_EQ(collection.GetHeroAverageAppraise(3), 2.5f);
    // A hero without a rating reads as 0 rather than failing.
    EXPECT_FLOAT_EQ(collection.GetHeroAverageAppraise(9), 0.0f);
    // An average for hero 3 does not count as the player's own rating; only AddHeroAppraise below
    // uses that up.
    EXPECT_TRUE(collection.CheckCanAppraised(3));
    collection.AddHeroAppraise(3, 5.0f);
    EXPECT_FALSE(collection.CheckCanAppraised(3));
}

TEST_F(CollectionProgress, CommentsKeepTheirOwnLikers) {
    CollectionDB collection;
    collection.AddDiscussData(Comment(1, 3, 500));
    collection.AddDiscussData(Comment(2, 3, 600));
    collection.AddDiscussData(Comment(3, 4, 500));
    collection.AddDiscussData(Comment(4, 3, 500));

    // Likes arrive in two steps: player ids are collected in m_CommentLikeListTemp, then
    // AddDiscussLlikeList hands them to the comment. The hand-over has to leave the collecting
    // list empty, or comment 2 would show 600 and 500 as well as 700.
    EXPECT_TRUE(collection.AddDiscussLlikePlayerID(1, 600));
    EXPECT_TRUE(collection.AddDiscussLlikePlayerID(1, 500));
    EXPECT_TRUE(collection.AddDiscussLlikeList(1));
    EXPECT_TRUE(collection.AddDiscussLlikePlayerID(2, 700));
    EXPECT_TRUE(collection.AddDiscussLlikeList(2));
    const auto first = collection.m_CollectionDiscussMapping.get(1)->get();
    const auto second = collection.m_CollectionDiscussMapping.get(2)->get();
    EXPECT_EQ(first->m_CommentLikesList, (std::vector<int>{600, 500}));
    // Set because 500, the own character, is among the likers; comment 2 has only 700 and stays
    // unset.
    EXPECT_TRUE(first->m_IsPlayerLike);
    EXPECT_EQ(second->m_CommentLikesList, (std::vector<int>{700}));
    EXPECT_FALSE(second->m_IsPlayerLike);

    // A like the player adds to the first later stays with the first.
    first->m_CommentLikesList.push_back(800);
    EXPECT_EQ(second->m_CommentLikesList, (std::vector<int>{700}));

    // A like for an unknown comment is refused before its player id is collected, so nothing is
    // left over for the next comment.
    EXPECT_FALSE(collection.AddDiscussLlikePlayerID(99, 1));
    EXPECT_TRUE(collection.m_CommentLikeListTemp.empty());
    collection.AddDiscussLlikePlayerID(3, 1);
    EXPECT_FALSE(collection.AddDiscussLlikeList(99));
    EXPECT_EQ(collection.m_CommentLikeListTemp, (std::vector<int>{1}));  // kept for its comment

    // Comment 3 belongs to hero 4 and is left out; the others keep the order they were added in.
    EXPECT_EQ(CommentIds(collection.GetDiscussDataListByHeroID(3)), (std::vector<int>{1, 2, 4}));
    // Comments 1 and 4 are the player's own on hero 3, and the later one is given. Comment 2 is by
    // 600 and does not count. Hero 5 has no comments, which yields null.
    EXPECT_EQ(collection.GetCharacterLatestDiscussData(3)->m_DiscussID, 4);
    EXPECT_EQ(collection.GetCharacterLatestDiscussData(5), nullptr);
}

TEST_F(CollectionProgress, CommentDatesAreCalendarDatesAtUtcPlus8) {
    // Second 0 is already 08:00 on 1 January at UTC+8.
    EXPECT_EQ(Comment(1, 1, 1, 0)->m_DiscussDate, "1970/1/1");
    EXPECT_EQ(Comment(1, 1, 1, 1523059200)->m_DiscussDate, "2018/4/7");  // 2018-04-07 08:00 at UTC+8
    EXPECT_EQ(Comment(1, 1, 1, 1523030399)->m_DiscussDate, "2018/4/6");  // 23:59:59 at UTC+8
    // One second after the line above is midnight at UTC+8, though still 16:00 on 6 April in UTC,
    // so a date taken in UTC would fail here.
    EXPECT_EQ(Comment(1, 1, 1, 1523030400)->m_DiscussDate, "2018/4/7");
    // DateText takes ticks, which count from year 1, not server seconds, which count from 1970.
    EXPECT_EQ(DiscussData::DateText(0), "1/1/1");
}

TEST_F(CollectionProgress, AchievementsAndDailyActivities) {
    AchievementDB achievements;
    AchievementQueryRow row;
    row.m_achievementType = static_cast<EAchievementType>(2);
    row.m_resetType = static_cast<EAchievementResetType>(1);
    row.m_achievementTypeValue1 = 30;
    // Both achievements share one row and so one progress key, with progress 5 and 3. The lookup
    // below gives 5, so the 3 filed later does not displace it. The last two arguments are the
    // complete and reward flags, which are read independently: 8 is rewarded without being
    // complete.
    achievements.UpdateAchievement(7, &row, std::make_shared<AchievementInfo>(7, 5, 1, 0));
    achievements.UpdateAchievement(8, &row, std::make_shared<AchievementInfo>(8, 3, 0, 1));
    EXPECT_EQ(achievements.GetAchievementProcess(row.m_achievementType, row.m_resetType, 30), 5);
    EXPECT_EQ(achievements.GetAchievementProcess(row.m_achievementType, row.m_resetType, 31), 0);
    EXPECT_TRUE(achievements.GetIsComplete(7));
    EXPECT_FALSE(achievements.GetIsReward(7));
    EXPECT_TRUE(achievements.GetIsReward(8));
    EXPECT_FALSE(achievements.GetIsComplete(9));
    // A newer record for the same id replaces progress and flags together: 5 becomes 9 and the
    // reward is now taken.
    achievements.UpdateAchievement(7, &row, std::make_shared<AchievementInfo>(7, 9, 1, 1));
    EXPECT_EQ(achievements.GetAchievementProcess(row.m_achievementType, row.m_resetType, 30), 9);
    EXPECT_TRUE(achievements.GetIsReward(7));

    DailyActivityDB daily;
    daily.UpdateDailyActivityPoint(4, 10);
    daily.UpdateDailyActivityPoint(2, 5);
    // The second update of activity 4 sets its points to 12 instead of adding to 10, and keeps its
    // place before 2.
    daily.UpdateDailyActivityPoint(4, 12);
    EXPECT_EQ(daily.GetNowDailyActivity(), (std::vector<int>{4, 2}));
    EXPECT_EQ(daily.GetDailyActivityPoint(4), 12);
    EXPECT_EQ(daily.GetDailyActivityPoint(3), 0);
    daily.UpdateDailyReward(1);
    // A repeated reward is stored once.
    daily.UpdateDailyReward(1);
    EXPECT_EQ(daily.m_DailyActivityRewardList, (std::vector<int>{1}));
    EXPECT_TRUE(daily.CheckDailyReward(1));
    daily.ClearDailyActivityPoint();
    EXPECT_TRUE(daily.GetNowDailyActivity().empty());
}

// Scenes 900 (entered twice) and 901 (once) of one instance group with the
// given entry limit; the open list holds an activity above the character's
// level first. Gives the transport id of the challenge that can be entered.
int CollectionProgress::ChallengeTransport(int limit) {
    TestTables tables(m_Dir.File("db"));
    ActivitiesQueryRow challenge;
    challenge.m_ID = 61;
    challenge.m_Type = EActiviesType::eAT_Challenge;
    challenge.m_SceneID1 = 900;
    challenge.m_SceneID2 = 901;
    challenge.m_MinLevel = 10;
    tables.Row<ActivitiesQueryTable>(challenge);
    ActivitiesQueryRow tooHigh = challenge;
    tooHigh.m_ID = 62;
    tooHigh.m_MinLevel = 50;
    tables.Row<ActivitiesQueryTable>(tooHigh);
    // Both scenes share group 7, so their entries are counted together against the one limit.
    for (int id : {900, 901}) {
        SceneQueryRow scene;
        scene.m_ID = id;
        scene.m_instanceGroupID = 7;
        scene.m_instanceTimes = limit;
        tables.Row<SceneQueryTable>(scene);
    }
    // A transport is matched by the activity number in its first sub-scene entry: 3000 leads to
    // challenge 61, while 3001 carries 0 and is what the search ends on when no challenge passes.
    for (auto [id, activity] : {std::pair{3000, 61}, std::pair{3001, 0}}) {
        TransportQueryRow transport;
        transport.m_ID = id;
        transport.m_areaType = ETransportSceneType::eTST_Activity;
        // The list starts empty, so it has to be sized before entry 0 is written.
        transport.m_subSceneData.resize(6);
        transport.m_subSceneData[0].subsceneNo = activity;
        tables.Row<TransportQueryTable>(transport);
    }
    tables.Load();

    const std::shared_ptr<CharData> own = DB::instance()->CharDB()->CharData();
    // Level 20 meets the minimum of 10 for activity 61 but not the 50 for 62.
    own->SetLV(20);
    own->UpdateNodeState(900, 0, 0, 2);
    own->UpdateNodeState(901, 0, 0, 1);
    ActiviesData activities;
    // 62 goes in first so that the search has to pass over an activity it cannot use before it
    // reaches 61.
    EXPECT_TRUE(activities.AddEventList(62));
    EXPECT_TRUE(activities.AddEventList(61));
    // An activity already in the list is refused, and the count below stays at 2.
    EXPECT_FALSE(activities.AddEventList(61));
    EXPECT_EQ(activities.GetNowEventList().size(), 2u);
    return activities.GetCanGoActivityChallenge();
}

TEST_F(CollectionProgress, AChallengeFailsWhenTheRunningEntriesReachTheGroupLimit) {
    EXPECT_EQ(ChallengeTransport(3), 3001);  // 2 + 1 reaches 3: none passes, the activity-0 transport
}

// With a limit of 4 the running entries are 2 after scene 900 and 3 after scene 901, both below
// it, so activity 61 passes and its transport 3000 is given.
TEST_F(CollectionProgress, AChallengeBelowTheGroupLimitCanBeEntered) { EXPECT_EQ(ChallengeTransport(4), 3000); }
