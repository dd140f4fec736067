#pragma once
// TzUI::ProfileScreensLink: the receivers' IProfileScreens served by the
// other player's card (WindowUser); the shell wires it.
#include <memory>

#include "net/receive/IProfileScreens.h"

namespace TzUI {

class ProfileScreensLink : public IProfileScreens {
public:
    void ShowUserWindow(std::shared_ptr<FriendData> card) override;
    void UpdateHeart(std::shared_ptr<FriendData> card) override;
};

}  // namespace TzUI
