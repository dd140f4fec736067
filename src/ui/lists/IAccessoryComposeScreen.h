#pragma once
// What the accessory grid asks of the accessory composer
// "ui_accessory_compose", reached through Service<IAccessoryComposeScreen>.
// The grid asks only a wired composer (Find()); unwired, a tap opens the
// accessory's panel as anywhere else.
#include <string_view>

namespace TzUI {

class IAccessoryComposeScreen {
public:
    static constexpr std::string_view kProvider =
        "the accessory composer \"ui_accessory_compose\" (src/ui/screens/hero)";
    virtual ~IAccessoryComposeScreen() = default;

    // The accessory at slot `locId` offered as compose cost; answers whether
    // it is now picked.
    virtual bool SetCostCompose(int locId) {
        (void)locId;
        return false;
    }
};

}  // namespace TzUI
