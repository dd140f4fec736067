/*
 * Implements the null-tolerant text setter, the server clock and the user card opener that the
 * social screens share.
 */
#include "ui/screens/social/SocialNodes.h"

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/FriendData.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/profile/WindowUser.h"

namespace TzUI::social {

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

int ServerNow() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    return me ? me->CurrentServerTime() : 0;
}

void OpenUserWindow(engine::Ref<engine::Component> owner, std::shared_ptr<FriendData> card) {
    MainUI::LoadWindowUI<WindowUser>(UIName::EUI::window_user, [owner, card](WindowUser* window) {
        if (window == nullptr) return;
        // Tested inside the callback because the owner can go away while the window loads.
        if (!owner) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        // The card is set first, so Init already finds it.
        window->SetFriendData(card);
        window->Init();
    });
}

}  // namespace TzUI::social
