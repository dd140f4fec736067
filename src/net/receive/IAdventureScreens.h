#pragma once
// What the receivers ask of the adventure map screens, reached through
// Service<IAdventureScreens>. Unwired, nothing happens.
#include <string_view>

class IAdventureScreens {
public:
    static constexpr std::string_view kProvider = "WindowStar, the adventure map screens (src/ui/screens/adventure)";
    virtual ~IAdventureScreens() = default;

    // The star reward window, when open, shows the reward answered (WindowStar.RewardUpdate).
    virtual void StarRewardUpdate() {}
};
