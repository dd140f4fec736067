/*
 * Wires the three buttons under a friend row to mailing, duelling and deleting. Each click loads
 * another window and finishes in that load's callback, which first checks that this component and
 * its FriendData are still there. Mail hands the friend's details straight to WindowMail. Duel and
 * delete share the Ask helper, and their request is sent only when the box fires its callback.
 */
#include "ui/screens/social/WindowFriend.h"

#include <any>
#include <functional>
#include <string>

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/FriendData.h"
#include "data/player/SystemLockData.h"
#include "data/tables/ESystemType.h"
#include "data/tables/UtilTableText.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "net/bridge/EServerQueryPvpType.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIText.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/social/SocialNodes.h"
#include "ui/screens/social/WindowMail.h"

namespace TzUI {

void WindowFriend::Awake() {
    engine::SceneObject* root = gameObject();
    using L = engine::UIEvent<void()>::Listener;
    m_BtnMail = social::Find<engine::Button>(root, "mail/btn_mail");
    m_BtnPk = social::Find<engine::Button>(root, "pk/btn_pk");
    m_BtnDelete = social::Find<engine::Button>(root, "delete/btn_delete");
    if (m_BtnMail) m_BtnMail->onClick.AddListener(L(this, &WindowFriend::SendMailBtnClick));
    if (m_BtnPk) {
        m_BtnPk->onClick.AddListener(L(this, &WindowFriend::FightBtnClick));
        m_BtnPk->SetInteractable(true);
    }
    if (m_BtnDelete) m_BtnDelete->onClick.AddListener(L(this, &WindowFriend::DeleteBtnClick));
    root->SetActive(false);
}

void WindowFriend::CheckLock() {
    // The flag is set only after NEW_SYSLOCK is raised. While the arena is open, or the lock data
    // is missing, it stays false and a later call tests again; after the first raise, calls return
    // here.
    if (m_FightBtnLocked) return;
    std::shared_ptr<SystemLockData> locks = CharacterManager::GetSystemLockData();
    if (!locks || !locks->IsLock(ESystemType::eST_Colosseum)) return;
    EventNote::Invoke(EventKeys::NEW_SYSLOCK, engine::Ref<engine::Transform>(gameObject()->transform()));
    m_FightBtnLocked = true;
}

void WindowFriend::SendMailBtnClick() {
    // The callback holds a Ref, not a bare this, so it can test whether the component still exists
    // when the window arrives.
    engine::Ref<WindowFriend> self(this);
    MainUI::LoadWindowUI<WindowMail>(UIName::EUI::window_mail, [self](WindowMail* mail) {
        if (mail == nullptr) return;
        if (!self || !self->FriendData) {
            // With nobody to address, the window just loaded is destroyed instead of staying open
            // without a recipient.
            MainUI::OnDestroyWindowUI(mail->gameObject());
            return;
        }
        const ::FriendData& card = *self->FriendData;
        // The id comes from FriendID and the rest from FriendData, so whoever fills this component
        // must set both for the same player.
        mail->AddressTo(self->FriendID, card.Name, card.LV, card.Gender, card.Icon);
    });
}

namespace {

// The yes/no box of the window, its middle text formatted with the friend's name.
void Ask(engine::Ref<WindowFriend> self, WindowCheck::EWindowType type, ETextIndex text, std::function<void(int)> yes) {
    MainUI::LoadWindowUI<WindowCheck>(UIName::EUI::window_default, [self, type, text, yes](WindowCheck* box) {
        if (box == nullptr) return;
        if (!self || !self->FriendData) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        // The id is copied while the box is built, so confirming acts on the friend named in the
        // text even if FriendData is replaced meanwhile.
        const int id = self->FriendData->ID;
        box->WindowType = type;
        box->InitWindow(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), WindowCheck::ETextType::eTT_MidText,
                        engine::Format(Util::GetTextIndex(text), UIText::Plain(self->FriendData->Name)), WindowCheck::ECostType::eCT_None,
                        std::string(), WindowCheck::EBtnType::eBT_YesOrNo);
        box->m_EventTriggerCheck = WindowCheck::EventTriggerCheck::FromCallable([id, yes](std::any) { yes(id); });
    });
}

}  // namespace

void WindowFriend::FightBtnClick() {
    Ask(engine::Ref<WindowFriend>(this), WindowCheck::EWindowType::eWT_FriendBattle, ETextIndex::eTI_3027_FriendBattleCheck,
        [](int id) { SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_QueryDuel, id, 0); });
}

void WindowFriend::DeleteBtnClick() {
    Ask(engine::Ref<WindowFriend>(this), WindowCheck::EWindowType::eWT_DeleteFriend, ETextIndex::eTI_3028_FriendDeleteCheck,
        &WindowFriend::SendDelete);
}

void WindowFriend::SendDelete(int friendID) {
    // The tab is read on confirmation, not when the box opened. On tabs other than friends and
    // requests nothing is sent.
    switch (UI::m_FriendSort()) {
        case eFTT_Friend: SendData::luaFriendRemove(friendID); break;
        case eFTT_Apply: SendData::luaFriendInviteReject(friendID); break;
        default: break;
    }
}

}  // namespace TzUI
