#pragma once
// What the lists ask of the formation screen "ui_team", reached through
// Service<ITeamScreen>. Unwired: nothing happens.
#include <string_view>

namespace TzUI {

class ITeamScreen {
public:
    static constexpr std::string_view kProvider = "TeamUI, the formation screen \"ui_team\" (src/ui/screens/hero)";
    virtual ~ITeamScreen() = default;

    // The team page view swiped to `page`: the screen shows that team.
    virtual void SetTeamIndex(int page) { (void)page; }
};

}  // namespace TzUI
