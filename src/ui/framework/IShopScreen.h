#pragma once
// What the common windows ask of the item mall's store screen, reached
// through Service<IShopScreen>. Unwired: nothing opens.
#include <string_view>

#include "engine/Ref.h"

namespace engine {
class Component;
}

namespace TzUI {

class IShopScreen {
public:
    static constexpr std::string_view kProvider = "the store screen \"ui_shop\" (src/ui/screens, item mall)";
    virtual ~IShopScreen() = default;

    // Opens the store screen on its currency tab for `requester` (the screen
    // that asked, or null), destroying it unopened when the requester is gone
    // by the time it arrives.
    virtual void OpenCurrencyShop(engine::Ref<engine::Component> requester) { (void)requester; }
};

}  // namespace TzUI
