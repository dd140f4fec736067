#include "ui/screens/mall/MallScreensLink.h"

#include "engine/ComponentRegistry.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/mall/BannerLoopTableViewController.h"
#include "ui/screens/mall/ElementProduct.h"
#include "ui/screens/mall/GachaLoopTableViewController.h"
#include "ui/screens/mall/GachaUI.h"
#include "ui/screens/mall/ShiftUI.h"
#include "ui/screens/mall/ShopUI.h"
#include "ui/screens/mall/WindowSignin.h"

namespace TzUI {

void ShopScreenLink::OpenCurrencyShop(engine::Ref<engine::Component> requester) {
    ShopUI::Open(eSTT_Currency, std::move(requester));
}

void MallScreensLink::ShowSignIn(int groupId) { WindowSignin::ShowFromServer(groupId); }

void MallScreensLink::RefreshGacha() {
    if (GachaUI* gacha = MainUI::GetUI<GachaUI>(UIName::EUI::ui_gacha)) gacha->ReflashAllInfo();
}

void RegisterMallComponents() {
    static const bool done = [] {
        engine::ComponentRegistry::Register<ShopUI>();
        engine::ComponentRegistry::Register<ProductItemTableViewController>();
        engine::ComponentRegistry::Register<ProductItemTableViewCell>();
        engine::ComponentRegistry::Register<ElementProduct>();
        engine::ComponentRegistry::Register<BannerLoopTableViewController>();
        engine::ComponentRegistry::Register<BannerLoopTableViewCell>();
        engine::ComponentRegistry::Register<ElementBanner>();
        engine::ComponentRegistry::Register<WindowSignin>();
        engine::ComponentRegistry::Register<GachaUI>();
        engine::ComponentRegistry::Register<GachaLoopTableViewController>();
        engine::ComponentRegistry::Register<GachaLoopTableViewCell>();
        engine::ComponentRegistry::Register<ElementGacha>();
        engine::ComponentRegistry::Register<ShiftUI>();
        engine::ComponentRegistry::Register<WindowComment>();
        return true;
    }();
    (void)done;
}

}  // namespace TzUI
