#pragma once
// What the receivers ask of the item mall screens, reached through
// Service<IMallScreens>. Unwired, nothing is shown.
#include <string_view>

class IMallScreens {
public:
    static constexpr std::string_view kProvider = "WindowSignin, the item mall screens (src/ui/screens/mall)";
    virtual ~IMallScreens() = default;

    // The sign-in window: initialised again when open; otherwise opened, and
    // once loaded given the calendar group and its check flag, then
    // initialised.
    virtual void ShowSignIn(int groupId) { (void)groupId; }
};
