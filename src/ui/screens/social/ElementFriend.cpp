/*
 * Fills one player's row and turns its taps into requests or window changes. Awake finds the nodes
 * and binds the handlers; SetData then builds the time-ago line, writes the texts and picks the
 * buttons for the tab or the select mode. Which row is open is held by the friend screen's list
 * controller, so the row asks it before resetting its toggle and writes to it on a tap. The greet
 * effect is passed through an id on the friend screen, which the matching row clears after use. A
 * select row takes its tick from the display window.
 */
#include "ui/screens/social/ElementFriend.h"

#include <string>

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/FriendData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/UtilTableText.h"
#include "engine/SceneObject.h"
#include "net/bridge/SendData.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/screens/profile/ElementUser.h"
#include "ui/screens/social/FriendUI.h"
#include "ui/screens/social/SocialNodes.h"
#include "ui/screens/social/WindowFriend.h"

namespace TzUI {

// ---------------------------------------------------------------- slot

std::string SlotFriend::AgoLine(int now, int then) {
    // Units are cut, not rounded: 3599 seconds give 59 minutes, 3600 give 1 hour, 86399 give 23
    // hours and 172800 give 2 days. The negative case comes first, so a stored moment ahead of the
    // server clock prints no minus sign.
    const int d = now - then;
    if (d < 0) return "0" + Util::GetMinsAgoString();
    if (d < 3600) return std::to_string(d / 60) + Util::GetMinsAgoString();
    if (d < 86400) return std::to_string(d / 3600) + Util::GetHoursAgoString();
    return std::to_string(d / 86400) + Util::GetDaysAgoString();
}

bool SlotFriend::SetData() {
    // Without a card the time line keeps its last value and the call still succeeds.
    if (!FriendData) return true;
    LastLoginTime = AgoLine(social::ServerNow(), FriendTabType == eFTT_Apply ? FriendData->SendTime : FriendData->LastLoginTime);
    return true;
}

// ---------------------------------------------------------------- row

void ElementFriend::Awake() {
    engine::SceneObject* root = gameObject();
    // The controller is taken only if the friend screen exists at this moment. Without it
    // IsOpenRow is false and ShowWindowFriend does nothing.
    if (FriendUI* screen = MainUI::GetUI<FriendUI>(UIName::EUI::ui_friend)) m_friendItemTableViewController = screen->m_ItemList;
    m_WindowDisplay = engine::Ref<WindowDisplay>(MainUI::GetWindowUI<WindowDisplay>(UIName::EUI::window_display));
    m_TxtID = social::Find<engine::Text>(root, "txt_id");
    m_TxtTime = social::Find<engine::Text>(root, "txt_time");
    m_NumForce = social::Find<engine::Text>(root, "force/num_force");
    m_BtnHello = social::Find<engine::Button>(root, "btn_hello");
    m_EffectHello = root->FindChild("btn_hello/s70067");
    m_TxtGainAP = social::Find<engine::Text>(root, "btn_hello/s70067/num_text");
    m_BtnAgree = social::Find<engine::Button>(root, "btn_agree");
    m_BtnAdd = social::Find<engine::Button>(root, "btn_add");
    m_BtnReject = social::Find<engine::Button>(root, "btn_reject");
    m_Open = social::Find<engine::Toggle>(root, "btn_open");
    m_OpenOff = root->FindChild("btn_open/off");
    m_OpenOn = root->FindChild("btn_open/on");
    m_Select = social::Find<engine::Toggle>(root, "select");
    using L = engine::UIEvent<void()>::Listener;
    using B = engine::UIEvent<void(bool)>::Listener;
    if (m_BtnHello) m_BtnHello->onClick.AddListener(L(this, &ElementFriend::SendGreet));
    if (m_BtnAgree) m_BtnAgree->onClick.AddListener(L(this, &ElementFriend::AgreeFriend));
    if (m_BtnAdd) m_BtnAdd->onClick.AddListener(L(this, &ElementFriend::SendInvitation));
    if (m_BtnReject) m_BtnReject->onClick.AddListener(L(this, &ElementFriend::RejectFriend));
    if (m_Open) m_Open->onValueChanged.AddListener(B(this, &ElementFriend::ShowWindowFriend));
    if (m_Select) m_Select->onValueChanged.AddListener(B(this, &ElementFriend::SelectFriendBattles));
    if (engine::Ref<engine::SceneObject> portrait = root->FindChild("user_pos/element_user")) {
        m_User = social::Ensure<ElementUser>(*portrait);
        // The handler asks this reference for the row at each tap, so a tap that finds no row is
        // ignored.
        engine::Ref<ElementFriend> self(this);
        EventTriggerListener::Get(portrait.get())->onClick.Append(
            EventTriggerListener::VoidDelegate::FromCallable([self](engine::SceneObject*) {
                if (ElementFriend* row = self.get()) row->OpenUserData();
            }));
    }
}

bool ElementFriend::SetData() {
    SlotFriend::SetData();
    SetFriend();
    // Set after the first fill; until then SelectFriendBattles ignores changes of the toggle.
    m_dataInit = true;
    return true;
}

void ElementFriend::SetFriend() {
    if (ElementUser* portrait = m_User.get(); portrait != nullptr && FriendData) {
        social::Show(portrait->gameObject(), true);
        // The portrait's fields are set before its Init, so that it is drawn with this card's
        // values.
        portrait->UserType = SlotUser::EUserType::eET_Normal;
        portrait->Gender = FriendData->Gender;
        portrait->Icon = FriendData->Icon;
        portrait->Lv = FriendData->LV;
        portrait->Init(nullptr);
    }
    if (FriendData) {
        social::SetText(m_TxtID.get(), UIText::Plain(FriendData->Name));
        social::SetText(m_NumForce.get(), std::to_string(FriendData->Force));
    }
    social::SetText(m_TxtTime.get(), LastLoginTime);
    InitButtonState();
    // Hidden on each fill first, so a row filled again for another player does not keep the
    // effect. Only the row whose card matches the screen's nonzero id shows it, and putting the id
    // back to 0 keeps the next fill from showing it again.
    if (m_EffectHello) {
        social::Show(m_EffectHello.get(), false);
        FriendUI* screen = MainUI::GetUI<FriendUI>(UIName::EUI::ui_friend);
        if (screen != nullptr && FriendData && screen->NowHelloFriendID != 0 && screen->NowHelloFriendID == FriendData->ID) {
            social::Show(m_EffectHello.get(), true);
            social::SetText(m_TxtGainAP.get(), std::to_string(Util::IntParameter(EParamIndex::e76_GreetPoint)));
            screen->NowHelloFriendID = 0;
        }
    }
}

// With a last greeting of 1000, greeting is refused at server time 1000 and allowed at 1001. The
// first test lets a card with 0 pass even when the server time is 0.
bool ElementFriend::CanGreet(const ::FriendData& card, int now) { return card.LastGreetTime < 1 || card.LastGreetTime < now; }

bool ElementFriend::IsOpenRow() const {
    return m_friendItemTableViewController && m_friendItemTableViewController->ClickListID() == ItemIndex;
}

void ElementFriend::InitButtonState() {
    // Hides every button of the row, so that the code below only has to show those of the current
    // state and nothing stays from an earlier tab.
    for (engine::Component* c : std::initializer_list<engine::Component*>{m_BtnHello.get(), m_BtnAgree.get(), m_BtnAdd.get(),
                                                                            m_Select.get(), m_Open.get(), m_BtnReject.get()})
        if (c != nullptr) social::Show(c->gameObject(), false);
    // Select mode returns before the tab switch, so the tab has no effect on such a row.
    if (FriendShowType == eEFT_Select) {
        if (m_WindowDisplay && m_Select && FriendData) {
            social::Show(m_Select->gameObject(), true);
            // Set without notifying, because drawing the tick must not run SelectFriendBattles as
            // if the player had tapped.
            m_Select->SetIsOnWithoutNotify(m_WindowDisplay->IsSelect(FriendData->ID));
        }
        return;
    }
    switch (FriendTabType) {
        case eFTT_Friend:
            if (m_BtnHello) {
                social::Show(m_BtnHello->gameObject(), true);
                m_BtnHello->SetInteractable(FriendData && CanGreet(*FriendData, social::ServerNow()));
            }
            if (m_Open) {
                social::Show(m_Open->gameObject(), true);
                // Only a row that is not the open one is reset; the open row keeps its toggle and
                // icon while the list is filled again.
                if (!IsOpenRow()) {
                    m_Open->SetIsOnWithoutNotify(false);
                    SetIcon(false);
                }
            }
            break;
        case eFTT_Apply:
            if (m_BtnAgree) social::Show(m_BtnAgree->gameObject(), true);
            if (m_BtnReject) social::Show(m_BtnReject->gameObject(), true);
            break;
        case eFTT_FriendSearch:
            if (m_BtnAdd) social::Show(m_BtnAdd->gameObject(), true);
            break;
    }
}

void ElementFriend::SetIcon(bool value) {
    social::Show(m_OpenOff.get(), !value);
    social::Show(m_OpenOn.get(), value);
}

void ElementFriend::SendGreet() {
    if (FriendData) SendData::luaFriendGreet(FriendData->ID);
}

void ElementFriend::AgreeFriend() {
    if (FriendData) SendData::luaFriendInviteAgree(FriendData->ID);
}

void ElementFriend::RejectFriend() {
    if (FriendData) SendData::luaFriendInviteReject(FriendData->ID);
}

void ElementFriend::SendInvitation() {
    if (FriendData) SendData::luaFriendInvite(FriendData->ID);
    // The input window is closed whether or not there was a card to invite.
    if (WindowUI* input = MainUI::GetWindowUI(UIName::GetUIName(UIName::EUI::window_input)))
        MainUI::OnDestroyWindowUI(input->gameObject());
}

void ElementFriend::ShowWindowFriend(bool value) {
    FriendItemTableViewController* list = m_friendItemTableViewController.get();
    if (list == nullptr || !FriendData) return;
    engine::SceneObject* window = list->windowItem.get();
    // A tap on the row that is already open, with its window showing, closes it by storing -1 as
    // the open row. Any other tap makes this row the open one.
    if (IsOpenRow() && window != nullptr && window->activeSelf()) {
        list->SetClickListID(-1);
    } else {
        list->SetClickListID(ItemIndex);
        // The member WindowFriend hides the class of the same name here, so the type needs the
        // class keyword. The id and card are handed over before CheckLock, which then works on
        // this player.
        if (window != nullptr) WindowFriend = window->GetComponent<class WindowFriend>();
        if (WindowFriend) {
            WindowFriend->FriendID = FriendData->ID;
            WindowFriend->FriendData = FriendData;
            WindowFriend->CheckLock();
        }
    }
    // The open row's index is stored before this refresh, so IsOpenRow gives the new answer to
    // rows filled by it. The icon comes last, since InitButtonState may switch it off during such
    // a fill.
    list->UpdateContents(false);
    SetIcon(value);
}

void ElementFriend::SelectFriendBattles(bool value) {
    if (!m_dataInit || FriendShowType != eEFT_Select || !m_WindowDisplay || !m_Select || !FriendData) return;
    // SelectID has the last word: if it returns false for a tick just set, the toggle goes off
    // again. Writing without notifying keeps this handler from calling itself.
    m_Select->SetIsOnWithoutNotify(m_WindowDisplay->SelectID(FriendData->ID, value));
}

void ElementFriend::OpenUserData() { social::OpenUserWindow(engine::Ref<engine::Component>(this), FriendData); }

}  // namespace TzUI
