#pragma once
// TzUI::FriendUI: the friend screen "ui_friend", on the hub's menu bar (back
// and menu buttons): the player's friends or the friend requests received
// (two tabs; the tab shown is UI::m_FriendSort and outlives the screen), the
// count of that list against its limit (parameter 74 for friends, 83 for
// requests, only shown), the player search (the input window in friend
// search), the sort window's friend page, and the in-list action window
// (WindowFriend). The screen edits no friend data: every action is a
// request, and the receivers write the friend store and then call the
// screen (through SocialScreensLink). Refresh 58 opens the duel start page.
#include <memory>
#include <vector>

#include "data/player/FriendDB.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/ISortedScreen.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/social/FriendItemTableViewController.h"
#include "ui/screens/social/WindowFriend.h"

class FriendData;

namespace TzUI {

class FriendUI : public MainMenu, public ISortedScreen {
public:
    FriendUI() = default;
    FriendUI(const FriendUI& other) : MainMenu(other), ISortedScreen() {}

    engine::Ref<FriendItemTableViewController> m_ItemList;
    engine::Ref<WindowFriend> m_WindowFriend;
    EWindowSortType m_eTypeSort = eWST_Name;
    // The friend just greeted (0 none): its row shows the greet effect once.
    int NowHelloFriendID = 0;

    void OnPreLoad(IAsyncRequestLoad& request) override { (void)request; }
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void UpdateContents(EFriendTabType friendTabType);
    void SetTabType(EFriendTabType tabType);
    // The tab of an arriving screen (the notice marker's requests tab).
    static void SetTabType(UI& screen, EFriendTabType tabType);
    void SetSortData(int classSort, int sequenceSort, int typeSort) override;
    void UpdateSort() override { UpdateContents(eFTT_Friend); }
    void OnFriendInviteAccept(int friendID);
    void OnFriendQueryResult(std::shared_ptr<FriendData> card);
    void OnFriendQueryResultFailed();
    void RefreshFriendData();

    void LoadFriendSearchUI();
    void LoadFriendSortUI();
    // The count line of the tab shown: count and limit.
    std::pair<int, int> CountOf(EFriendTabType tab) const;

protected:
    void Awake() override;

private:
    void SetNumText();
    void SetEmptyHint();
    void CloseWindowFriend();

    engine::Ref<engine::Button> m_BtnSearch, m_BtnOrganize;
    engine::Ref<engine::Text> m_NumFriend;
    std::vector<engine::Ref<engine::Toggle>> m_TogglePages;
    engine::Ref<engine::SceneObject> m_FriendEmptyArea, m_InviteEmptyArea;
};

}  // namespace TzUI
