// The friend receivers and the reader of a player card.
#include "ReceiverFixture.h"

#include "data/local/CharacterManager.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "data/player/HeroData.h"
#include "data/player/SimpleGuildData.h"
#include "data/player/SimpleRankData.h"
#include "data/tables/UtilTableText.h"
#include "net/bridge/NativeBridge.h"
#include "net/receive/CUpdateFriendInfo.h"
#include "engine/text/Format.h"

using namespace receivetest;

namespace {

// A player entry of "FriendMgr" with every field.
std::string Card(int id, const std::string& more = "") {
    // more stands last in the table, so a test can repeat a key there to replace its value, as ",
    // Level = 21" does with Level = 20.
    return "{ ID = " + std::to_string(id) +
           ", Name = \"P" + std::to_string(id) + "\", Level = 20, Icon = 3, Gender = 1, FaceStyle = 3, EyesColor = 2, "
           "HairStyle = 5, HairColor = 1, ClosetHand = 21001, ClosetHead = 0, ClosetBody = 0, ClosetBack = 21004, "
           "TimeofLastLogin = 100, TimeofLastUse = 200, AllGetHeart = 30, DayHeart = 2, Power = 5000, WorldID = 1, "
           "MainHeroID = 1004, MainHeroLv = 20, MainHeroStar = 3, Hero1ID = 1001, Hero1Lv = 10, Hero1Star = 2, "
           "Hero2ID = 1002, Hero2Lv = 11, Hero2Star = 2, Hero3ID = 1003, Hero3Lv = 12, Hero3Star = 2, Hero4ID = 1004, "
           "Hero4Lv = 20, Hero4Star = 3, FamilyID = 9, FamilyName = \"Oaks\", FamilyIcon = 65793, LastGreetTime = 50, "
           "RankTowerLevel = 4, RankTowerRank = 7" + more + " }";
}

class FriendReceivers : public ReceiverFixture {
protected:
    FriendDB& Friends() { return *CharacterManager::GetFriendDB(); }
};

}  // namespace

TEST_F(FriendReceivers, APlayerEntryBecomesACard) {
    ASSERT_EQ(Lua("FriendMgr = { FriendData = { " + Card(2001) + ", " + Card(2002, ", Gender = 0, ClosetBody = 21003") +
                  " } }"),
              "");
    FriendData card;
    // The third argument is the place in the Lua list counted from 1, and the fourth chooses the
    // list. The card belongs to the caller and is filled in place.
    ASSERT_TRUE(CUpdateFriendInfo::GetFriendData(NativeBridge::luaState(), card, 1, CUpdateFriendInfo::eFLT_FriendData));
    EXPECT_EQ(card.ID, 2001);
    EXPECT_EQ(card.Name, "P2001");
    EXPECT_EQ(card.LV, 20);
    // Gender 1 gives the letter b. FaceStyle 3 with EyesColor 2 becomes bf003s02, HairStyle 5 with
    // HairColor 1 becomes bh005s01. With ClosetBody 0 the body part is b2002s01.
    EXPECT_EQ(card.Style, "b|2|b2002s01|f|bf003s02|h|bh005s01");
    // The order is hand, head, body, back; a place without clothing stays 0.
    EXPECT_EQ(card.ClosetIDs, (std::array<int, 4>{21001, 0, 0, 21004}));
    EXPECT_EQ(card.TotalHeart, 30);
    EXPECT_EQ(card.Force, 5000);
    ASSERT_TRUE(card.MainHero);
    EXPECT_EQ(card.MainHero->GetHeroID(), 1004);
    // The hero objects carry the id of the player they belong to, not one of their own.
    EXPECT_EQ(card.MainHero->CharID, 2001);
    ASSERT_EQ(card.TeamData.size(), 4u);
    // TeamData counts from 0, so index 2 is Hero3ID.
    EXPECT_EQ(card.TeamData[2]->GetHeroID(), 1003);
    EXPECT_EQ(card.Guild->Name(), "Oaks");
    EXPECT_EQ(card.AllRank->TowerLevel(), 4);
    EXPECT_EQ(card.AllRank->TowerRank(), 7);
    FriendData dressed;
    ASSERT_TRUE(CUpdateFriendInfo::GetFriendData(NativeBridge::luaState(), dressed, 2, CUpdateFriendInfo::eFLT_FriendData));
    // Gender 0 turns each b into g, and ClosetBody 21003 changes the body part to g2003s01; face
    // and hair keep their numbers.
    EXPECT_EQ(dressed.Style, "g|2|g2003s01|f|gf003s02|h|gh005s01");
    // Past the list's end, an unknown list: the card stays as it was.
    FriendData untouched;
    EXPECT_FALSE(CUpdateFriendInfo::GetFriendData(NativeBridge::luaState(), untouched, 3, CUpdateFriendInfo::eFLT_FriendData));
    EXPECT_FALSE(CUpdateFriendInfo::GetFriendData(NativeBridge::luaState(), untouched, 1, 4));
    // Both refusals used the same card, so an id still at 0 covers the place past the end and the
    // unknown list 4.
    EXPECT_EQ(untouched.ID, 0);
}

TEST_F(FriendReceivers, InvitationResultsShowTheirNoticeOrDropTheInvitation) {
    Friends().AddFriendData(eFTT_Apply, std::make_shared<FriendData>());
    // The card needs its id before the event, because "-2, 2005" names the invitation to drop by
    // player.
    Friends().ApplyFriendList()[0]->ID = 2005;
    screens->screens.insert(EUI::ui_friend);
    // Result -2 is the one handled without a box: the invitation goes and the open friend screen
    // is told to refresh.
    Event(16, "-2, 2005");
    EXPECT_FALSE(Friends().HasInvitation(2005));
    EXPECT_TRUE(screens->boxes.empty());
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"RefreshFriendData"}));
    // Five results with a text of their own, and 2 as one without, which still opens a box with
    // text 0.
    const std::pair<int, ETextIndex> results[] = {
        {1, ETextIndex::eTI_3074_FriendInviteSendSuccess}, {-5, ETextIndex::eTI_3073_TargetFriendApplyFull},
        {-4, ETextIndex::eTI_3072_TargetFriendFull},       {-3, ETextIndex::eTI_3026_SelfFriendFull},
        {-1, ETextIndex::eTI_3025_FriendNotFound},         {2, ETextIndex::eTI_0_None},
    };
    for (const auto& [result, text] : results) {
        Event(16, std::to_string(result) + ", 1");
        ASSERT_FALSE(screens->boxes.empty());
        // The boxes are not cleared between rounds, so back() is the newest one; the 6 after the
        // loop shows that each result opened exactly one.
        EXPECT_EQ(screens->boxes.back().type, 0);
        EXPECT_EQ(screens->boxes.back().title, Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle));
        EXPECT_EQ(screens->boxes.back().text, Util::GetTextIndex(text)) << result;
    }
    EXPECT_EQ(screens->boxes.size(), 6u);
}

TEST_F(FriendReceivers, ASearchResultGoesOnlyToTheOpenFriendScreen) {
    // The found player is put in FriendData, the same table the friend list update reads; the
    // event code decides what becomes of it.
    ASSERT_EQ(Lua("FriendMgr = { FriendData = { " + Card(2001) + " } }"), "");
    Event(17, "1");  // the screen is closed
    EXPECT_TRUE(calls->lines.empty());
    screens->screens.insert(EUI::ui_friend);
    Event(17, "1");
    Event(17, "-1");
    Event(17, "0");
    // Three events with the screen open leave two calls, so one of -1 and 0 passes without a word
    // to the screen.
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"OnFriendQueryResult 2001", "OnFriendQueryResultFailed"}));
    // A player found by a search is shown but not filed as a friend.
    EXPECT_EQ(Friends().FriendCount(), 0);
}

TEST_F(FriendReceivers, ARemovalDropsTheFriendAndClosesTheProfile) {
    ASSERT_EQ(Lua("FriendMgr = { FriendData = { " + Card(2001) + " } }"), "");
    // The friend is filed through the list update first, since a removal needs someone to remove.
    Event(19, "0");
    ASSERT_TRUE(Friends().IsFriend(2001));
    screens->windows.insert(EUI::window_user);
    // Event 18 carries no values; result and friend id are read from SocialMgr. With nResult 0 the
    // friend has to stay.
    ASSERT_EQ(Lua("SocialMgr = { nResult = 0, nFriendID = 2001 }"), "");
    Event(18);
    EXPECT_TRUE(Friends().IsFriend(2001));
    ASSERT_EQ(Lua("SocialMgr = { nResult = 1, nFriendID = 2001 }"), "");
    Event(18);
    EXPECT_FALSE(Friends().IsFriend(2001));
    // One entry after two replies: the profile window is closed once.
    EXPECT_EQ(screens->closed, (std::vector<EUI>{EUI::window_user}));
}

TEST_F(FriendReceivers, AThousandNewFriendsInOneReplyAreFiledOnceEachAndRedrawTheScreenOnce) {
    ASSERT_EQ(Lua("FriendMgr = { FriendData = { " + Card(2001) + " } }"), "");
    Event(19, "0");
    screens->screens.insert(EUI::ui_friend);
    // The calls of the first update are dropped so that the list at the end holds those of the
    // large reply alone.
    calls->lines.clear();
    // The reply: the known friend again, then a thousand new ones, one of them twice.
    const std::string card = Card(0);
    // Cuts off "{ ID = 0" and keeps the rest from ", Name" to the closing brace, so that the Lua
    // code can put its own id in front. The name stays "P0" for all of them.
    const std::string body = card.substr(card.find(", Name"));
    // base keeps the known friend's entry while the list is replaced. The reply then has 1 + 1000
    // + 1 = 1002 entries with 1001 different ids, as 3500 comes twice.
    ASSERT_EQ(Lua("local base = FriendMgr.FriendData[1]\n"
                  "FriendMgr.FriendData = { base }\n"
                  "for id = 3001, 4000 do FriendMgr.FriendData[#FriendMgr.FriendData + 1] = { ID = id" + body + " end\n"
                  "FriendMgr.FriendData[#FriendMgr.FriendData + 1] = { ID = 3500" + body),
              "");
    Event(19, "0");
    EXPECT_EQ(Friends().FriendCount(), 1001) << "each friend once";
    EXPECT_NE(Friends().GetDataByID(4000), nullptr);
    // One refresh for the whole reply; a redraw for each friend would leave about a thousand lines
    // here.
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"RefreshFriendData", "UpdateContents 0"}));
}

TEST_F(FriendReceivers, AFriendListUpdateReplacesFriendsAndMovesAcceptedInvitations) {
    ASSERT_EQ(Lua("FriendMgr = { FriendData = { " + Card(2001) + " }, InviteData = { " + Card(2002) + " } }"), "");
    Event(19, "0");
    // Event 20 reads InviteData, and its first value, 77, becomes the SendTime of the invitation.
    Event(20, "77, 0");
    ASSERT_TRUE(Friends().HasInvitation(2002));
    EXPECT_EQ(Friends().ApplyFriendList()[0]->SendTime, 77);
    screens->screens.insert(EUI::ui_friend);
    // 2001 comes again with level 21 and 2002 moves from invited to friend. The update has to
    // replace the first and drop the invitation of the second, which gives two friends and not
    // three.
    ASSERT_EQ(Lua("FriendMgr.FriendData = { " + Card(2001, ", Level = 21") + ", " + Card(2002) + " }"), "");
    Event(19, "7");
    EXPECT_EQ(Friends().FriendCount(), 2);
    EXPECT_EQ(Friends().GetDataByID(2001)->LV, 21);
    EXPECT_FALSE(Friends().HasInvitation(2002));
    // The value 7 of the event is passed on as the greeted friend; with a 0 there, as in the test
    // before, no such call is made.
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"RefreshFriendData", "UpdateContents 0", "NowHelloFriendID 7",
                                                      "RefreshFriendData"}));
    // With friends in the list, -1 shows the notice about greetings. The same value is sent again
    // below with an empty list, where it must do nothing.
    Event(19, "-1");
    ASSERT_EQ(screens->boxes.size(), 1u);
    EXPECT_EQ(screens->boxes[0].text, engine::Format(Util::GetTextIndex(ETextIndex::eTI_3091_GreetGainFull), 50));
    // An empty list changes nothing, whatever the greeting.
    ASSERT_EQ(Lua("FriendMgr.FriendData = {}"), "");
    calls->lines.clear();
    Event(19, "-1");
    EXPECT_TRUE(calls->lines.empty());
    EXPECT_EQ(screens->boxes.size(), 1u);
}

TEST_F(FriendReceivers, AShortInvitationListStoresNoInvitationFromPlayerZero) {
    ASSERT_EQ(Lua("FriendMgr = { InviteData = {} }"), "");
    // The event announces an invitation, but InviteData is empty. Without the check a card with id
    // 0 would be filed.
    Event(20, "77, 1");
    EXPECT_EQ(Friends().ApplyFriendCount(), 0);
    EXPECT_EQ(Errors("the invitation has no player; not stored"), 1);
    // Here the entry exists but has no ID, which the friend list update refuses in the same way.
    ASSERT_EQ(Lua("FriendMgr = { FriendData = { { Name = \"nobody\" } } }"), "");
    Event(19, "0");
    EXPECT_EQ(Friends().FriendCount(), 0);
    EXPECT_EQ(Errors("has no player id; not stored"), 1);
}
