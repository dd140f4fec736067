// Activities, sign-in, tower rankings, comments and ratings, friend raids,
// daily activities, achievements and tutorials.
#include "ReceiverFixture.h"

#include "data/local/CharacterManager.h"
#include "data/local/RankManager.h"
#include "data/player/AchievementDB.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/player/CollectionDB.h"
#include "data/player/DB.h"
#include "data/player/DailyActivityDB.h"
#include "data/player/DiscussData.h"
#include "data/player/FriendBattle.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "data/player/NoviceTeachingStateData.h"
#include "data/player/SimpleRankData.h"
#include "data/tables/ENoviceType.h"
#include "engine/Clock.h"
#include "engine/Log.h"

using namespace receivetest;

namespace {

class Progress : public ReceiverFixture {
protected:
    // Finds the state by the number of its type and gives null if there is none, so callers must
    // assert before use. The result is the shared state itself, not a copy: a test can keep it and
    // watch later events change it.
    static std::shared_ptr<NoviceTeachingState> Novice(int type) {
        for (const auto& s : CharacterManager::GetNoviceStateData()->NoviceStateList())
            if (static_cast<int>(s->m_systemType) == type) return s;
        return nullptr;
    }
};

}  // namespace

TEST_F(Progress, RunningActivitiesAreClearedAndListedOnce) {
    Event(25, "1, 3");
    Event(25, "1, 3");
    Event(25, "1, 4");
    // Activity 3 is sent twice and listed once, in order of arrival. The event with 0 then empties
    // the list, and none of this refreshes a screen.
    EXPECT_EQ(CharacterManager::GetActiviesData()->GetNowEventList(), (std::vector<int>{3, 4}));
    Event(25, "0");
    EXPECT_TRUE(CharacterManager::GetActiviesData()->GetNowEventList().empty());
    EXPECT_TRUE(refreshes.empty());
}

TEST_F(Progress, SignInIsStoredAndItsWindowOpensUnlessAMessageBoxShows) {
    Event(36, "3, 5, true, false");
    EXPECT_EQ(Me()->ThisWeekLoginTimes(), 3);
    EXPECT_EQ(Me()->RewardStatus(), 5);
    EXPECT_TRUE(Me()->ServerCheckPass());
    EXPECT_TRUE(calls->lines.empty());
    // Stands for an open message box. The next event asks for the window, but only its data is
    // stored: the count goes to 4 and nothing is shown. The same event opens it once the box is
    // gone.
    screens->windows.insert(EUI::window_default);
    Event(36, "4, 5, true, true");
    EXPECT_EQ(Me()->ThisWeekLoginTimes(), 4);
    EXPECT_TRUE(calls->lines.empty());
    screens->windows.clear();
    Event(36, "4, 5, true, true");
    ASSERT_EQ(calls->lines.size(), 1u);
    // Tests only that the line starts with this text; rfind limited to position 0 cannot match
    // later in the string.
    EXPECT_EQ(calls->lines[0].rfind("ShowSignIn ", 0), 0u);
}

TEST_F(Progress, TowerRankingsSkipThePlayerAmongTheFriends) {
    // The receiver can leave the player out only if it knows the player's own id, so this comes
    // before the rankings.
    Me()->SetID(1001);
    RankManager* ranks = CharacterManager::instance()->RankMgr();
    ASSERT_EQ(Lua("FriendMgr = { FriendData = { { ID = 2001, Name = \"Kay\", RankTowerRank = 6 } } }"), "");
    Event(43, "4, 0, 5");
    // Replaces the friend table with the player alone. The second event for level 5 must neither
    // add this row nor drop the friend filed before, so the list still holds only 2001.
    ASSERT_EQ(Lua("FriendMgr = { FriendData = { { ID = 1001, Name = \"Me\" } } }"), "");
    Event(43, "4, 0, 5");
    RankManager::RankList list;
    ASSERT_TRUE(ranks->GetTowerFriendRank(5, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->ID, 2001);
    // The level comes from the event's last argument, 5, and the rank from RankTowerRank in the
    // Lua row, 6.
    EXPECT_EQ(list[0]->AllRank->TowerLevel(), 5);
    EXPECT_EQ(list[0]->AllRank->TowerRank(), 6);
    Event(43, "3");
    EXPECT_FALSE(ranks->GetTowerFriendRank(5, list));
    Event(43, "2");
    screens->screens.insert(EUI::ui_map_tower);
    Event(43, "5");
    EXPECT_EQ(screens->ownRefreshes, (std::vector<std::pair<EUI, int>>{{EUI::ui_map_tower, 32}}));
}

TEST_F(Progress, CommentsLikesAndRatings) {
    CollectionDB& collection = *DB::instance()->CollectionDB();
    Event(45, "0, 7, 1001, 2001, \"Kay\", 9, 1, 3, \"great\", 3600, 4");
    // Kept across the next events: the like of 2002 shows up through this same pointer, so the
    // receiver edits the stored comment and does not replace it.
    auto comment = *collection.m_CollectionDiscussMapping.get(7);
    EXPECT_EQ(comment->m_DiscussTime, DiscussData::TicksFromServerSeconds(3600));
    // Pins the time zone: 3600 seconds after the epoch is 01:00 UTC, and the expected 09:00 is
    // eight hours ahead of that.
    EXPECT_EQ(comment->m_DiscussTime, engine::Clock::TicksFromCivil(1970, 1, 1, 9, 0, 0));
    Event(45, "1, 7, 2002");
    Event(45, "2, 7");
    EXPECT_EQ(comment->m_CommentLikesList, (std::vector<int>{2002}));
    screens->screens.insert(EUI::ui_collection);
    Event(45, "3");
    EXPECT_EQ(screens->ownRefreshes, (std::vector<std::pair<EUI, int>>{{EUI::ui_collection, 54}}));
    Event(45, "-1");
    EXPECT_TRUE(collection.m_CollectionDiscussMapping.empty());

    ASSERT_EQ(Lua("CollectionAppraiseLoadData = { Data = { { HeroID = 1001, AppraiseScore = 45 } } }"), "");
    Event(46, "0");
    Event(46, "1");
    // Scores are sent in tenths, so 45 reads as 4.5. Clearing with -1 brings the average back to
    // 0.
    EXPECT_FLOAT_EQ(collection.GetHeroAverageAppraise(1001), 4.5f);
    EXPECT_FALSE(collection.CheckCanAppraised(1001));
    Event(46, "-1");
    EXPECT_FLOAT_EQ(collection.GetHeroAverageAppraise(1001), 0.0f);
    EXPECT_EQ(refreshes, (std::vector<int>{55, 55}));
}

TEST_F(Progress, FriendRaidsAreOpenOrLoggedAndMoveToTheLogWhenFinished) {
    // Places the server clock 10 seconds before the raid time used below, so that the first raid
    // is still open and its result does not depend on the real clock.
    Me()->SetServerTime(1700000000);
    FriendDB& friends = *CharacterManager::GetFriendDB();
    Event(48, "0, 2001, \"Kay\", 3, 100, 1700000010, 1, 0, 1, 0");
    // A raid is found by friend id and time together, so later events must repeat both to reach
    // it.
    ASSERT_TRUE(friends.GetFriendBattle(2001, 1700000010));
    EXPECT_TRUE(friends.GetFriendBattle(2001, 1700000010)->CanBattle);
    Event(48, "0, 2002, \"Lu\", 3, 100, 1700000010, 0, 0, 1, 0");  // a count of 0: the log
    ASSERT_TRUE(friends.GetFriendBattleLog(2002, 1700000010));
    EXPECT_FALSE(friends.GetFriendBattleLog(2002, 1700000010)->CanBattle);
    // Finishing takes the raid out of the open ones and files it in the log with reward rank 3.
    // The repeat below finds nothing to move, and the reward time that follows is looked up in the
    // log.
    Event(48, "2, 2001, 0, 3, 1700000010");
    EXPECT_FALSE(friends.GetFriendBattle(2001, 1700000010));
    EXPECT_EQ(friends.GetFriendBattleLog(2001, 1700000010)->RewardRank, 3);
    Event(48, "2, 2001, 0, 3, 1700000010");  // no longer open: nothing
    Event(48, "3, 2001, 1700000010, 1700000100");
    EXPECT_EQ(friends.GetFriendBattleLog(2001, 1700000010)->RewardTime, 1700000100);
    Event(48, "1, 2003, 4, 1700000500");
    EXPECT_EQ(friends.GetFriendBattleNotifyCount(), 1);
    Event(48, "-1");
    EXPECT_FALSE(friends.GetFriendBattleLog(2001, 1700000010));
    EXPECT_EQ(refreshes, (std::vector<int>{64, 64, 64, 64}));
}

TEST_F(Progress, DailyActivityPointsRewardsAndTheActivityScreen) {
    DailyActivityDB& daily = *CharacterManager::GetDailyActivityDB();
    Event(52, "2, 1, 30");
    Event(52, "4, 2");
    // The same reward again: it must be listed once, or a claimed reward would count twice.
    Event(52, "4, 2");
    EXPECT_EQ(daily.GetDailyActivityPoint(1), 30);
    EXPECT_EQ(daily.m_DailyActivityRewardList, (std::vector<int>{2}));
    Event(52, "1");
    Event(52, "3");
    EXPECT_EQ(daily.GetDailyActivityPoint(1), 0);
    EXPECT_TRUE(daily.m_DailyActivityRewardList.empty());
    screens->screens.insert(EUI::ui_activity);
    Event(52, "5");
    // The activity screen is refreshed directly with code 68, and the shared refresh list stays
    // empty.
    EXPECT_EQ(screens->ownRefreshes, (std::vector<std::pair<EUI, int>>{{EUI::ui_activity, 68}}));
    EXPECT_TRUE(refreshes.empty());
}

TEST_F(Progress, AchievementsWithATableRowAreFiled) {
    ASSERT_EQ(Lua("AchievementInfos = { Data = { { ID = 1, Num = 5, IsComplete = 1, IsReward = 0 }, "
                  "{ ID = 9999, Num = 1 } } }"),
              "");
    Event(57, "0");
    AchievementDB& achievements = *CharacterManager::GetAchievementDB();
    // Id 9999 has no table row and is left out, while the row before it is filed as usual.
    EXPECT_EQ(achievements.m_AchievementList.size(), 1u);
    EXPECT_TRUE(achievements.GetIsComplete(1));
    EXPECT_EQ(refreshes, (std::vector<int>{24}));
    screens->windows.insert(EUI::window_star);
    screens->windows.insert(EUI::window_default);
    Event(57, "2");
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"StarRewardUpdate"}));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "UpdateAchievement.eReward resend."));
}

TEST_F(Progress, TutorialsUnlockAndAreMarkedSeen) {
    auto locked = Novice(16);
    ASSERT_TRUE(locked);
    // Type 16 must start locked for the unlock to mean something. The same object is checked again
    // later for the seen mark.
    ASSERT_TRUE(locked->m_isLocked);
    Event(59, "16, false");
    EXPECT_FALSE(locked->m_isLocked);
    EXPECT_TRUE(CharacterManager::instance()->CurrentUnlockNoviceList().empty());
    Event(59, "32, true");
    // Type 16 was unlocked with false and is not announced, so only type 32 is in the list.
    EXPECT_EQ(CharacterManager::instance()->CurrentUnlockNoviceList(), (std::vector<ENoviceType>{ENoviceType::eNT_HeroEquipUpGrade}));
    Event(60, "16");
    EXPECT_TRUE(locked->m_isLooked);
    Event(59, "9999, true");  // a type without a state changes nothing
    EXPECT_EQ(CharacterManager::instance()->CurrentUnlockNoviceList().size(), 1u);
}
