#pragma once
// The item mall's side of the interfaces the lower parts own: the store the
// common windows open (IShopScreen), and the sign-in window and the gacha
// screen the receivers reach (IMallScreens). The shell wires them.
#include "net/receive/IMallScreens.h"
#include "ui/framework/IShopScreen.h"

namespace TzUI {

class ShopScreenLink : public IShopScreen {
public:
    void OpenCurrencyShop(engine::Ref<engine::Component> requester) override;
};

class MallScreensLink : public IMallScreens {
public:
    void ShowSignIn(int groupId) override;
    void RefreshGacha() override;
};

// Registers the item mall's component types by name.
void RegisterMallComponents();

}  // namespace TzUI
