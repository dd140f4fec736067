// The notice points: pending ids by type, seen reports and notice requests
// sent to the scripts, the notice window opened once per grant, and the
// answers to the server's update flags.
#include <gtest/gtest.h>

#include "LocalServicesFixture.h"
#include "data/local/CharacterManager.h"
#include "data/local/PlayerUpdateFlagManager.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/MailData.h"
#include "data/player/MessageDB.h"
#include "data/player/NoviceTeachingStateData.h"
#include "data/tables/EItemType.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/PointQueryTable.h"
#include "net/bridge/SendData.h"

namespace {

using EUI = TzUI::UIName::EUI;
using Requests = std::vector<std::string>;

// The tests add notice ids to the point manager and observe the pending lists, the requests sent
// to the scripts and the notice window. SetUp adds table rows and parameters, loads the tables,
// starts the scripts and signs a character in, and the manager is fetched last. Notices leave the
// pending lists by being removed, opened as a feature or found no longer to apply, and only some
// of these ways report them as seen. Window changes are checked after Settle.
class NoticePoints : public localtest::LocalServices {
protected:
    void SetUp() override {
        LocalServices::SetUp();
        // Three mail notices, a hero notice, a hero experience notice.
        for (int id : {501, 502, 503}) Point(id, eHT_Mail);
        Point(901, eHT_Hero);
        Point(3001, eHT_HeroExp);
        ItemQueryRow book;
        book.m_ID = 4100;
        book.m_ItemType = EItemType::eIT_HeroExpBook;
        book.m_StackLimit = 99;
        Row<ItemQueryTable>(book);
        Parameter(456, "8");
        Parameter(497, "0");
        LoadTables();
        StartScripts();
        me = SignIn(12345);
        points = CharacterManager::instance()->PointMgr();
    }
    void Point(int id, int type) {
        PointQueryRow row;
        row.m_ID = id;
        row.m_Type = type;
        Row<PointQueryTable>(row);
    }
    // Slots are numbered from 1 on every call, so {6, 2} after {6, 1} uses slots 1 and 2 again
    // instead of adding new ones.
    static void Books(std::initializer_list<int> stacks) {
        int slot = 1;
        for (int amount : stacks) {
            auto item = std::make_shared<ItemData>(slot, 4100, amount, slot);
            DB::instance()->ItemDB()->UpdateItem(EItemContainerType::eICT_Item, item);
            ++slot;
        }
    }

    std::shared_ptr<CharData> me;
    PointManager* points = nullptr;
};

}  // namespace

TEST_F(NoticePoints, EachKnownIdIsHeldOncePerType) {
    // The repeated 502 is dropped, and 7777 has no table row and is ignored. Within a type the
    // order of adding is kept, so 502 stays ahead of 501; the joint list groups ids by type.
    for (int id : {502, 901, 502, 501, 7777}) points->AddPointID(id);
    EXPECT_EQ(points->GetPointIDsByType(eHT_Mail), (std::vector<int>{502, 501}));
    EXPECT_EQ(points->GetPointIDs(), (std::vector<int>{502, 501, 901}));
    EXPECT_TRUE(points->GetPointIDsByType(eHT_Friend).empty());

    // The reference stays bound to the manager's own list, so a caller that needs the ids past the
    // next call must copy them.
    const std::vector<int>& reused = points->GetPointIDs();
    EXPECT_TRUE(points->RemovePointID(eHT_Mail, 502));
    EXPECT_FALSE(points->RemovePointID(eHT_Mail, 502));
    points->GetPointIDs();
    EXPECT_EQ(reused, (std::vector<int>{501, 901})) << "every call refills the same list";
}

TEST_F(NoticePoints, OpeningAFeatureReportsEachPendingNoticeSeen) {
    for (int id : {501, 502, 503, 901}) points->AddPointID(id);
    points->RemovePoints(eHT_Mail);
    EXPECT_EQ(Sent(), (Requests{"UIPointBeSee(501)", "UIPointBeSee(502)", "UIPointBeSee(503)"}));
    EXPECT_TRUE(points->GetPointIDsByType(eHT_Mail).empty());
    // The mail list is already empty, so nothing is sent again. The call without a type then drops
    // the hero notice 901 unreported, which leaves the count at 3.
    points->RemovePoints(eHT_Mail);
    points->RemovePoints();
    EXPECT_EQ(Sent().size(), 3u) << "clear-all tells the server nothing";
    EXPECT_TRUE(points->GetPointIDs().empty());
}

TEST_F(NoticePoints, ANoticeThatNoLongerAppliesIsDroppedAndReportedSeen) {
    MessageDB* messages = DB::instance()->MessageDB();
    auto mail = std::make_shared<MailData>();
    mail->m_MailID = 1;
    // This one mail is what keeps notice 501 valid; the hero notice does not depend on it.
    messages->AddMailData(eMT_FriendMail, mail);
    points->AddPointID(501);
    points->AddPointID(901);
    points->CheckPoint();
    EXPECT_EQ(points->GetPointIDs(), (std::vector<int>{501, 901}));
    EXPECT_TRUE(points->CheckPoint(501));

    // With the mail gone the next check both removes 501 and reports it, while 901 stays pending.
    messages->MailDataDic().get(eMT_FriendMail)->clear();
    points->CheckPoint();
    EXPECT_EQ(points->GetPointIDs(), (std::vector<int>{901}));
    EXPECT_EQ(Sent(), (Requests{"UIPointBeSee(501)"}));
    EXPECT_FALSE(points->CheckPoint(501)) << "no longer pending: nothing more is reported";
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(NoticePoints, EnoughExperienceBooksAskForTheirNoticeOnce) {
    // The stacks add up to 10, over the threshold of 8, so the check asks for the notice.
    Books({6, 4});
    EXPECT_TRUE(points->CheckPointItemNumber(EItemType::eIT_HeroExpBook));
    points->CheckItemPoint();
    EXPECT_EQ(Sent(), (Requests{"UIPoint(30)"}));

    // Once 3001 is pending, neither the item check nor a direct request sends anything. The hero
    // type has nothing pending, so its request still goes out.
    points->AddPointID(3001);
    points->CheckItemPoint();
    points->AskPoint(eHT_HeroExp);
    EXPECT_EQ(Sent().size(), 1u) << "a notice of that type is pending";
    points->AskPoint(eHT_Hero);
    EXPECT_EQ(Sent().back(), "UIPoint(9)");
}

TEST_F(NoticePoints, TheBookThresholdCountsEveryStack) {
    EXPECT_FALSE(points->CheckPointItemNumber(EItemType::eIT_HeroExpBook)) << "no books at all";
    // Neither stack reaches 8 alone, and together they make 7, so the answer stays false.
    Books({6, 1});
    EXPECT_FALSE(points->CheckPointItemNumber(EItemType::eIT_HeroExpBook)) << "7 of 8";
    Books({6, 2});
    EXPECT_TRUE(points->CheckPointItemNumber(EItemType::eIT_HeroExpBook)) << "6 and 2 reach 8";
    points->CheckItemPoint();
    EXPECT_EQ(Sent(), (Requests{"UIPoint(30)"}));
}

TEST_F(NoticePoints, TheNoticeWindowOpensOncePerGrant) {
    ServeWindow(EUI::window_point);
    OpenScreen(EUI::ui_menu);
    // Every tutorial is marked as looked at, since a waiting one would keep the window closed and
    // hide what is tested here.
    for (auto& state : CharacterManager::GetNoviceStateData()->NoviceStateList()) state->m_isLooked = true;
    points->AddPointID(901);

    points->SetCanOpen(true);
    points->SetHide(true);
    points->UpdatePointWinodw();
    Settle();
    EXPECT_FALSE(TzUI::MainUI::IsExistWindowUI(EUI::window_point)) << "hidden notices need the strong grant";

    points->SetCanOpen(true);
    // With the notices still hidden, the ordinary grant is not enough; this second one lets the
    // window open.
    points->SetStrongOpen(true);
    points->UpdatePointWinodw();
    // Both grants are used up by the update itself, before the window has settled.
    EXPECT_FALSE(points->CanOpen());
    EXPECT_FALSE(points->StrongOpen());
    Settle();
    // An update without a grant must leave the open window alone: the single init counted below
    // shows that it was not opened twice.
    points->UpdatePointWinodw();
    Settle();
    auto* window = TzUI::MainUI::GetWindowUI<localtest::RecordingWindow>(EUI::window_point);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->inits, 1);

    me->SetContiuneBattle(true);
    points->UpdatePointWinodw();
    Settle();
    EXPECT_FALSE(TzUI::MainUI::IsExistWindowUI(EUI::window_point)) << "a battle to continue closes it";
}

TEST_F(NoticePoints, AWaitingTutorialKeepsTheWindowClosed) {
    ServeWindow(EUI::window_point);
    OpenScreen(EUI::ui_menu);
    points->AddPointID(901);
    // The tutorial states are left as they are here, unlike in the test above. The blocked update
    // does not use up the grant, so a later one can still open the window.
    points->SetCanOpen(true);
    points->UpdatePointWinodw();
    Settle();
    EXPECT_FALSE(TzUI::MainUI::IsExistWindowUI(EUI::window_point));
    EXPECT_TRUE(points->CanOpen()) << "the grant waits";
}

TEST_F(NoticePoints, UpdateFlagsAreAnsweredAchievementFirst) {
    // The value 3 sets bits 1 and 2. Each is answered by its own request, the lower first, and
    // both are then cleared.
    me->AddUpdateFlag(3);
    PlayerUpdateFlagManager::UpdateFlag();
    EXPECT_EQ(Sent(), (Requests{"UIPlayerUpdateFlagManager(1)", "UIPlayerUpdateFlagManager(2)"}));
    EXPECT_EQ(me->UpdateFlag(), 0u);

    // Bit 4 has no answer, so no request is added to the two already sent and the flag stays set.
    me->AddUpdateFlag(4);
    PlayerUpdateFlagManager::UpdateFlag();
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_EQ(me->UpdateFlag(), 4u) << "unknown bits are left alone";
}
