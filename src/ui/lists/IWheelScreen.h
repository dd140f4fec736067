#pragma once
// What the wheel's item list asks of the wheel "ui_wheel", reached through
// Service<IWheelScreen>. Unwired: an empty list.
#include <memory>
#include <string_view>
#include <vector>

class ItemData;

namespace TzUI {

class IWheelScreen {
public:
    static constexpr std::string_view kProvider = "WheelUI, the wheel \"ui_wheel\" (src/ui/screens/mall)";
    virtual ~IWheelScreen() = default;

    // The items of the wheel's second list.
    virtual std::vector<std::shared_ptr<ItemData>> Type2List() { return {}; }
};

}  // namespace TzUI
