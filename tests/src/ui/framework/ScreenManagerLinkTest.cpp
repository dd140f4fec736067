// The screen manager as the shell wires it for the parts below it: a
// screen's own refresh, destroying a screen, the message box and the reward
// window; the node entry record the request facade reads; and the SDK's
// logout, which asks before it deletes the account's login data.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/IScreenManager.h"
#include "data/player/SceneTransferData.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "net/bridge/INodeEntryRecord.h"
#include "platform/sdk/ISdkCallbackLinks.h"
#include "shell/ClientWiring.h"
#include "src/net/BridgeTestSupport.h"
#include "support/ServiceStandIns.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/WindowGet.h"

using namespace uitest;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

// Builds on the UIFramework set-up, which leaves a running manager, and reaches it through the
// service interface alone, so the tests cover the wiring as well as the manager behind it.
class ScreenManagerLink : public UIFramework {
protected:
    void SetUp() override {
        UIFramework::SetUp();
        // Wired after the base set-up, when the manager object has been created and has had its
        // first frame.
        ClientWiring::WireProviders();
    }
    static IScreenManager& Link() { return Service<IScreenManager>::Get(); }
};

}  // namespace

TEST_F(ScreenManagerLink, OwnRefreshesAndDestroyingReachOneScreen) {
    EXPECT_TRUE(Link().Exists());
    Open(EUI::ui_menu);
    Open(EUI::ui_hero);
    // Drops what opening the two screens recorded, so the exact list compared below holds just
    // what the refresh calls add.
    Events().clear();
    Link().RefreshUI(EUI::ui_menu, TzUI::ERefresh::eER_Mail_Update);
    Link().RefreshUI(EUI::ui_team, TzUI::ERefresh::eER_Mail_Update);  // not open: nothing
    // 65 is the number of eER_Mail_Update. Comparing the whole list also shows that ui_hero,
    // though open, got no refresh of its own.
    EXPECT_EQ(EventsWith("ui_"), (std::vector<std::string>{"ui_menu:Refresh:65"}));
    Link().DestroyUI(EUI::ui_hero);
    Settle();
    EXPECT_FALSE(MainUI::IsExistUI(EUI::ui_hero));
}

TEST_F(ScreenManagerLink, TheMessageBoxAndTheRewardWindowOpenSetUp) {
    Link().ShowMessageBox(10, "Title", "Moved to the recycle bin");
    Settle();
    auto* box = MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default);
    ASSERT_NE(box, nullptr);
    // The call passes a plain 10; this ties that number to the enum member the window must end up
    // with.
    EXPECT_EQ(box->WindowType, TzUI::WindowCheck::EWindowType::eWT_MailActionResult);
    EXPECT_EQ(box->gameObject()->FindChild("window/txt_content_mid")->GetComponent<engine::Text>()->text(),
              "Moved to the recycle bin");

    int closedWaits = 0;
    // Counts the requests to close the loading wait; showing the reward window must make exactly
    // one.
    tztest::WireStandIn<tztest::WaitIndicatorStandIn>().closeWaitLoading = [&] { ++closedWaits; };
    Link().ShowRewardWindow(2, 1, {SGetRewardData(ESlotItemContentType::eSICT_Item, 22001, 2)}, true);
    Settle();
    auto* window = MainUI::GetWindowUI<TzUI::WindowGet>(EUI::window_get);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(closedWaits, 1);
    EXPECT_EQ(window->m_NowPageType, TzUI::WindowGet::EWindowGetPageType::eWGPT_Compose);
    EXPECT_EQ(window->m_ShowType, TzUI::WindowGet::EWindowGetShowType::eWGST_ShowTreasure);
    // Stops the test on a wrong size, since indexing an empty list on the next line would be
    // undefined.
    ASSERT_EQ(window->m_GetItemDataList.size(), 1u);
    EXPECT_EQ(window->m_GetItemDataList[0].m_RewardID, 22001);
    EXPECT_TRUE(window->gameObject()->FindChild("page_compose")->activeSelf());
}

TEST_F(ScreenManagerLink, TheRequestFacadeReadsTheCurrentNodeEntryRecord) {
    EXPECT_FALSE(Service<INodeEntryRecord>::Get().CurrentNodeEntry());
    // The values checked below differ from one another (1011, 2001, 2 and 8), so two fields
    // swapped on the way to the record would show up.
    CharacterManager::SetSceneTransferData(std::make_shared<SceneTransferData>(
        1011, ESceneType::eST_Normal, 1, 4002, 2001, 0, 8, 2, false, eBBTT_HomeTeam, nullptr));
    auto entry = Service<INodeEntryRecord>::Get().CurrentNodeEntry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->m_NodeID, 1011);
    EXPECT_EQ(entry->m_FriendID, 2001);
    EXPECT_EQ(entry->m_BonusIndex, 2);
    EXPECT_EQ(entry->m_Var1, 8);
}

TEST_F(ScreenManagerLink, TheSdkLogoutDeletesTheLoginDataOnlyOnceThePlayerSaysYes) {
    auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
    // The script's UIDeleteAccount appends its name to the global calls, which lets the test see
    // when it ran and how often. The other two functions are empty and leave no trace there.
    loader->OnScriptsLoaded(tztest::Scripts({{"rec.lua", R"(
        calls = ''
        function UIDeleteAccount(...) calls = calls .. 'UIDeleteAccount;' end
        function InitialNetwork() end
        function DestroyLua() end)"}}));
    // The refusal has to come first: calls is never reset, so after a yes it would still hold
    // "UIDeleteAccount;" and the check for an empty string in the next pass would fail.
    for (const bool yes : {false, true}) {
        engine::Prefs::SetString("FastIP", "127.0.0.1");
        engine::Prefs::SetString("char_id", "1001");
        engine::Prefs::SetInt("FirstFightTech", 1);
        Service<ISdkCallbackLinks>::Get().AccountLoggedOut();
        Settle();
        auto* box = MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->gameObject()->FindChild("window/buttons/area_proscons")->activeInHierarchy()) << yes;
        EXPECT_TRUE(engine::Prefs::HasKey("char_id")) << "nothing is deleted before the answer";
        EXPECT_EQ(tztest::LuaGlobal("calls"), "");
        ASSERT_TRUE(Tap(box, yes ? "window/buttons/area_proscons/btn_positive"
                                 : "window/buttons/area_proscons/btn_negative"));
        Settle();
        EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_default));
        EXPECT_EQ(tztest::LuaGlobal("calls"), yes ? "UIDeleteAccount;" : "") << yes;
        // After a no all three keys must remain, after a yes none may.
        for (const char* key : {"FastIP", "char_id", "FirstFightTech"}) EXPECT_EQ(engine::Prefs::HasKey(key), !yes) << key;
    }
    // Closed last, because the checks in the loop read a Lua global.
    NativeBridge::LuaClose();
}
