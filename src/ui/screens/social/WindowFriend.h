#pragma once
// TzUI::WindowFriend: the friend action window that unfolds under a row of
// the friends tab (an ordinary component of the list's window row, hidden
// when created): mail to the friend, a duel, and deleting the friend (on the
// requests tab: rejecting the request). Duel and delete ask first; the
// delete sends the request of the tab shown when it is confirmed.
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

class FriendData;

namespace TzUI {

class WindowFriend : public engine::Component {
public:
    WindowFriend() = default;
    WindowFriend(const WindowFriend&) : engine::Component() {}

    bool m_FightBtnLocked = false;
    int FriendID = 0;
    std::shared_ptr<::FriendData> FriendData;

    // Raises the lock of the duel button once while the arena is locked.
    void CheckLock();
    void SendMailBtnClick();
    void FightBtnClick();
    void DeleteBtnClick();
    // The confirmed delete: by the tab shown now.
    static void SendDelete(int friendID);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> m_BtnMail, m_BtnPk, m_BtnDelete;
};

}  // namespace TzUI
