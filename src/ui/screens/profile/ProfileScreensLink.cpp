/*
 * Opens the other player's card and updates its hearts, keeping no state of its own.
 */
#include "ui/screens/profile/ProfileScreensLink.h"

#include "data/player/FriendData.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/profile/WindowUser.h"

namespace TzUI {

void ProfileScreensLink::ShowUserWindow(std::shared_ptr<FriendData> card) {
    if (!card) return;
    MainUI::LoadWindowUI<WindowUser>(UIName::EUI::window_user, [card](WindowUser* window) {
        if (window == nullptr) return;
        // The card's data goes in before Init, which runs once the window has arrived.
        window->SetFriendData(card);
        window->Init();
    });
}

void ProfileScreensLink::UpdateHeart(std::shared_ptr<FriendData> card) {
    WindowUser* window = MainUI::GetWindowUI<WindowUser>(UIName::EUI::window_user);
    // An update is dropped unless the open card shows the same player ID, so it cannot replace
    // another player's card.
    if (window == nullptr || !card || !window->FriendData() || window->FriendData()->ID != card->ID) return;
    window->SetFriendData(card);
    window->UpdateHeart();
}

}  // namespace TzUI
