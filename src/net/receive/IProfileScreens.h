#pragma once
// What the receivers ask of the player profile window, reached through
// Service<IProfileScreens>. Unwired, nothing is shown.
#include <memory>
#include <string_view>

class FriendData;

class IProfileScreens {
public:
    static constexpr std::string_view kProvider =
        "WindowUser, the player profile (src/ui/screens/profile), wired by the shell";
    virtual ~IProfileScreens() = default;

    // Opens the profile window; once it has loaded and is alive it takes the
    // card and initialises itself.
    virtual void ShowUserWindow(std::shared_ptr<FriendData> card) { (void)card; }
    // When the profile window is open and shows that player: takes the new
    // card and redraws its hearts (WindowUser.UpdateHeart).
    virtual void UpdateHeart(std::shared_ptr<FriendData> card) { (void)card; }
};
