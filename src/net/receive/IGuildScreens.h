#pragma once
// What the guild receivers ask of the guild screens, reached through
// Service<IGuildScreens>. Unwired, nothing is shown or reported.
#include <memory>
#include <string_view>

class GuildBaseData;

class IGuildScreens {
public:
    static constexpr std::string_view kProvider = "the guild screens (src/ui/screens/guild)";
    virtual ~IGuildScreens() = default;

    // The input window's guild search (WindowInput.ClearSearchGuildData and
    // SetSearchGuildData); called only while the window is open.
    virtual void ClearSearchGuildData() {}
    virtual void SetSearchGuildData(std::shared_ptr<GuildBaseData> guild) { (void)guild; }
    // The server made the guild the player asked for, and the donation the
    // player made (what was spent reaches analytics then).
    virtual void GuildCreated() {}
    virtual void DonationDone() {}
};
