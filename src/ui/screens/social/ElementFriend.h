#pragma once
// TzUI::SlotFriend and TzUI::ElementFriend: one player's row of the friend
// list ("element_friend"), on the friends tab, the requests tab, as the
// input window's search result, or as a select row of the raid invitation
// in the display window.
//
// SlotFriend is the data part: the row's position (ItemIndex; the player's
// id on the search row), the card, the tab and the time-ago line: from the
// request's send time on the requests tab, else from the last login, in
// whole minutes below an hour, hours below a day, else days (a time in the
// future reads 0 minutes).
//
// ElementFriend fills the row: the portrait when the row has one
// ("user_pos/element_user"), the name (escaped for rich text), the power,
// the time-ago line and the buttons of its tab: greet and the action-window
// toggle on the friends tab, agree and reject on the requests tab, add on
// the search row, the select toggle on a select row. Greet, agree, reject
// and add send their request at once.
#include <memory>
#include <string>

#include "data/player/FriendDB.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/IElement.h"
#include "ui/screens/social/FriendItemTableViewController.h"

class FriendData;

namespace TzUI {

class ElementUser;
class WindowDisplay;
class WindowFriend;

class SlotFriend : public IElement {
public:
    SlotFriend() = default;
    SlotFriend(const SlotFriend&) = default;

    int ItemIndex = 0;
    std::shared_ptr<::FriendData> FriendData;
    std::string LastLoginTime;
    EFriendTabType FriendTabType = eFTT_Friend;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override { (void)loader; }
    // The time-ago line of a moment `then` seen at `now` (server seconds).
    static std::string AgoLine(int now, int then);
};

class ElementFriend : public SlotFriend {
public:
    ElementFriend() = default;
    ElementFriend(const ElementFriend&) : SlotFriend() {}

    EElementFriendType FriendShowType = eEFT_Normal;
    engine::Ref<class WindowFriend> WindowFriend;
    engine::Ref<WindowDisplay> m_WindowDisplay;
    engine::Ref<FriendItemTableViewController> m_friendItemTableViewController;

    bool SetData() override;
    void SetFriend();
    void InitButtonState();
    // Greeting is allowed while the card's last greeting is below 1 or
    // before the server time.
    static bool CanGreet(const ::FriendData& card, int now);

    void SendGreet();
    void AgreeFriend();
    void SendInvitation();
    void RejectFriend();
    void ShowWindowFriend(bool value);
    void SelectFriendBattles(bool value);
    void OpenUserData();

protected:
    void Awake() override;

private:
    void SetIcon(bool value);
    bool IsOpenRow() const;

    bool m_dataInit = false;
    engine::Ref<ElementUser> m_User;
    engine::Ref<engine::Text> m_TxtID, m_TxtTime, m_NumForce, m_TxtGainAP;
    engine::Ref<engine::Button> m_BtnHello, m_BtnAgree, m_BtnAdd, m_BtnReject;
    engine::Ref<engine::Toggle> m_Open, m_Select;
    engine::Ref<engine::SceneObject> m_EffectHello, m_OpenOff, m_OpenOn;
};

}  // namespace TzUI
