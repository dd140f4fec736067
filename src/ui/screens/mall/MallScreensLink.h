#pragma once
// The item mall's side of the interfaces the lower parts own: the store the
// common windows open (IShopScreen), the sign-in window, the gacha screen
// and the wheel the receivers reach (IMallScreens), and the wheel's item
// prizes the item grid lists (IWheelScreen). The shell wires them.
#include "net/receive/IMallScreens.h"
#include "ui/framework/IShopScreen.h"
#include "ui/lists/IWheelScreen.h"

namespace TzUI {

class ShopScreenLink : public IShopScreen {
public:
    void OpenCurrencyShop(engine::Ref<engine::Component> requester) override;
};

class MallScreensLink : public IMallScreens {
public:
    void ShowSignIn(int groupId) override;
    void RefreshGacha() override;
    void SpinWheel(std::vector<int> items, std::vector<int> stars, std::vector<int> counts) override;
    void OpenWheel(std::vector<int> items, std::vector<int> stars, std::vector<int> counts, std::uint32_t useItemID) override;
};

class WheelScreenLink : public IWheelScreen {
public:
    std::vector<std::shared_ptr<ItemData>> Type2List() override;
};

// Registers the item mall's component types by name.
void RegisterMallComponents();

}  // namespace TzUI
