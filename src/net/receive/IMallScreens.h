#pragma once
// What the receivers ask of the item mall screens, reached through
// Service<IMallScreens>. Unwired, nothing is shown.
#include <cstdint>
#include <string_view>
#include <vector>

class IMallScreens {
public:
    static constexpr std::string_view kProvider = "WindowSignin, the item mall screens (src/ui/screens/mall)";
    virtual ~IMallScreens() = default;

    // The sign-in window: initialised again when open; otherwise opened, and
    // once loaded given the calendar group and its check flag, then
    // initialised.
    virtual void ShowSignIn(int groupId) { (void)groupId; }
    // The open gacha screen shows its data again (GachaUI.ReflashAllInfo).
    virtual void RefreshGacha() {}
    // The open wheel screen takes the prizes (items, stars, counts) and spins
    // at once (WheelUI.SetGetItem(0)).
    virtual void SpinWheel(std::vector<int> items, std::vector<int> stars, std::vector<int> counts) {
        (void)items;
        (void)stars;
        (void)counts;
    }
    // The wheel screen is opened for the item used, takes the prizes and
    // spins two seconds after it is ready (WheelUI.SetGetItem(2)).
    virtual void OpenWheel(std::vector<int> items, std::vector<int> stars, std::vector<int> counts,
                           std::uint32_t useItemID) {
        (void)items;
        (void)stars;
        (void)counts;
        (void)useItemID;
    }
};
