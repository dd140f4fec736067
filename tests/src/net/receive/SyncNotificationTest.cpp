// Pending notifications: complete lists, merged changes, accepted invitations.
#include "ReceiverFixture.h"

#include "net/receive/SyncNotificationManager.h"

using namespace receivetest;

namespace {

// Drives the notification store from Lua: each step writes a PlayerInfoData table, raises event 21
// and compares the whole store as one line of text. Update type 1 replaces the store and type 2
// merges into it; merged invitations of type 4 also go to the friend screen when it is open. The
// store carries over between the Sync calls of a test, so their order matters.
class SyncNotifications : public ReceiverFixture {
protected:
    static void Sync(int updateType, const std::string& list) {
        // A failed ASSERT leaves only Sync: event 21 is then not raised, but the calling test goes
        // on.
        ASSERT_EQ(Lua("PlayerInfoData = { nUpdateType = " + std::to_string(updateType) +
                      ", SNetNotifyDataList = " + list + " }"),
                  "");
        Event(21);
    }
    // The store as "type:id/flag id/flag; ...".
    static std::string Store() {
        std::string text;
        for (const auto& [type, entries] : SyncNotificationManager::m_NotificationDatas()) {
            text += std::to_string(type) + ":";
            for (const NotificationData& e : entries) text += std::to_string(e.m_nID) + (e.m_Bool ? "+" : "-") + " ";
            text += ";";
        }
        return text;
    }
};

}  // namespace

TEST_F(SyncNotifications, ACompleteListReplacesTheStoreAndChangesMergeIn) {
    Sync(1, "{ { nNotifyType = 1, items = { { nID = 11 }, { nID = 12, nBOOL = false } } }, "
            "{ nNotifyType = 2, items = { { nID = 21 } } }, { nNotifyType = 10, items = { { nID = 1 } } }, "
            "{ nNotifyType = 0, items = { { nID = 1 } } }, 5 }");
    EXPECT_EQ(Store(), "1:11+ ;2:21+ ;");  // false entries are not stored at first; types 0 and 10 never
    Sync(2, "{ { nNotifyType = 1, items = { { nID = 12, nBOOL = false }, { nID = 11, nBOOL = true } } } }");
    EXPECT_EQ(Store(), "1:11+ 12- ;2:21+ ;");  // an unknown id is appended whatever its flag
    // Both ids are stored by now, so false flags take them out instead of adding them.
    Sync(2, "{ { nNotifyType = 1, items = { { nID = 12, nBOOL = false }, { nID = 11, nBOOL = false } } } }");
    EXPECT_EQ(Store(), "2:21+ ;");  // the last entry gone: the type goes
    Sync(1, "{}");
    EXPECT_EQ(Store(), "");
}

TEST_F(SyncNotifications, ATypeGivenTwiceInOneUpdateIsLoggedAndMerged) {
    Sync(1, "{ { nNotifyType = 3, a = { { nID = 1 } } }, { nNotifyType = 3, b = { { nID = 2 }, { nID = 3 } } } }");
    EXPECT_EQ(Errors("notification type 3 comes twice in one update"), 1);
    // The two lists sit under the keys a and b instead of items and are read all the same.
    EXPECT_EQ(Store(), "3:1+ 2+ 3+ ;");
}

TEST_F(SyncNotifications, AcceptedInvitationsReachTheOpenFriendScreenOnEveryChange) {
    Sync(2, "{ { nNotifyType = 4, items = { { nID = 2001 }, { nID = 2002 } } } }");
    EXPECT_TRUE(calls->lines.empty());  // the friend screen is closed
    screens->screens.insert(EUI::ui_friend);
    Sync(2, "{ { nNotifyType = 4, items = { { nID = 2003 } } } }");
    // The whole stored type is handed over, not just the change: 2001 and 2002 came while the
    // screen was closed and go out now with 2003, followed by a single refresh.
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"OnFriendInviteAccept 2001", "OnFriendInviteAccept 2002",
                                                      "OnFriendInviteAccept 2003", "RefreshFriendData"}));
    calls->lines.clear();
    Sync(1, "{ { nNotifyType = 4, items = { { nID = 2001 } } } }");  // a complete list: not handed over
    EXPECT_TRUE(calls->lines.empty());
}
