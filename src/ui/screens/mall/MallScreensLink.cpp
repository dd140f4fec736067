/*
 * Connects callers that know just the interfaces to the concrete mall windows. The link objects
 * hold no state: they find or open the window at the moment of the call and pass the arguments on.
 * Where a refresh, a spin or a prize list needs a screen that is not open, the call does nothing
 * or returns an empty list, while OpenWheel loads the wheel itself. RegisterMallComponents stands
 * apart from the links and makes the component types known to the registry.
 */
#include "ui/screens/mall/MallScreensLink.h"

#include "engine/ComponentRegistry.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/mall/BannerLoopTableViewController.h"
#include "ui/screens/mall/ElementPackage.h"
#include "ui/screens/mall/ElementProduct.h"
#include "ui/screens/mall/GachaLoopTableViewController.h"
#include "ui/screens/mall/GachaUI.h"
#include "ui/screens/mall/Package03ItemTableViewController.h"
#include "ui/screens/mall/ShiftUI.h"
#include "ui/screens/mall/ShopUI.h"
#include "ui/screens/mall/WindowPackage.h"
#include "ui/screens/mall/WindowPackage04.h"
#include "ui/screens/mall/WheelUI.h"
#include "ui/screens/mall/WindowCount.h"
#include "ui/screens/mall/WindowSignin.h"

namespace TzUI {

void ShopScreenLink::OpenCurrencyShop(engine::Ref<engine::Component> requester) {
    ShopUI::Open(eSTT_Currency, std::move(requester));
}

void MallScreensLink::ShowSignIn(int groupId) { WindowSignin::ShowFromServer(groupId); }

void MallScreensLink::RefreshGacha() {
    if (GachaUI* gacha = MainUI::GetUI<GachaUI>(UIName::EUI::ui_gacha)) gacha->ReflashAllInfo();
}

// Works on a wheel that MainUI already has; without one the three lists are dropped. SetGetItem is
// not given the lists, so they must be stored in the wheel before that call.
void MallScreensLink::SpinWheel(std::vector<int> items, std::vector<int> stars, std::vector<int> counts) {
    WheelUI* wheel = MainUI::GetUI<WheelUI>(UIName::EUI::ui_wheel);
    if (wheel == nullptr) return;
    wheel->ItemList = std::move(items);
    wheel->ItemStarList = std::move(stars);
    wheel->ItemNums = std::move(counts);
    wheel->SetGetItem(0.0f);
}

void MallScreensLink::OpenWheel(std::vector<int> items, std::vector<int> stars, std::vector<int> counts,
                                std::uint32_t useItemID) {
    // A wheel that already exists is left as it is: the new lists and the item ID are dropped, and
    // no second wheel is loaded.
    if (MainUI::IsExistUI(UIName::EUI::ui_wheel)) return;
    // The callback may run after this method has returned, so it owns the lists through moved
    // captures. The lambda is not mutable, which makes its captures const, so the lists are copied
    // into the wheel.
    MainUI::LoadUI<WheelUI>(UIName::EUI::ui_wheel, false,
                            [items = std::move(items), stars = std::move(stars), counts = std::move(counts), useItemID](WheelUI* wheel) {
                                if (wheel == nullptr) return;
                                // The item that caused the spin is recorded before SetUI, and the
                                // lists are in place before SetGetItem.
                                wheel->m_IsRouletteFromItem = true;
                                wheel->m_RouletteFromItemID = useItemID;
                                MainUI::SetUI(wheel);
                                wheel->ItemList = items;
                                wheel->ItemStarList = stars;
                                wheel->ItemNums = counts;
                                wheel->SetGetItem(2.0f);
                            });
}

std::vector<std::shared_ptr<ItemData>> WheelScreenLink::Type2List() {
    WheelUI* wheel = MainUI::GetUI<WheelUI>(UIName::EUI::ui_wheel);
    // The vector is a copy, so changing it leaves the wheel's list alone, but its pointers still
    // share the wheel's ItemData objects.
    return wheel != nullptr ? wheel->Type2List : std::vector<std::shared_ptr<ItemData>>();
}

void RegisterMallComponents() {
    // The lambda initialises a local static, so the registrations run on the first call and later
    // calls skip them. A new mall component type belongs inside this lambda.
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
        engine::ComponentRegistry::Register<WindowPackage01>();
        engine::ComponentRegistry::Register<WindowPackage02>();
        engine::ComponentRegistry::Register<WindowPackage03>();
        engine::ComponentRegistry::Register<WindowPackage04>();
        engine::ComponentRegistry::Register<WindowPackage05>();
        engine::ComponentRegistry::Register<ElementPackage01>();
        engine::ComponentRegistry::Register<ElementPackage02>();
        engine::ComponentRegistry::Register<ElementPackage03>();
        engine::ComponentRegistry::Register<ElementPackage04>();
        engine::ComponentRegistry::Register<ElementPackage05>();
        engine::ComponentRegistry::Register<ElementPageCount>();
        engine::ComponentRegistry::Register<Package03ItemTableViewController>();
        engine::ComponentRegistry::Register<Package03ItemTableViewCell>();
        engine::ComponentRegistry::Register<ElementPackage03Item>();
        engine::ComponentRegistry::Register<WheelUI>();
        engine::ComponentRegistry::Register<WindowCount>();
        engine::ComponentRegistry::Register<ElementCount>();
        engine::ComponentRegistry::Register<AccumulateCountTableViewController>();
        engine::ComponentRegistry::Register<AccumulateCountTableViewCell>();
        return true;
    }();
    (void)done;
}

}  // namespace TzUI
