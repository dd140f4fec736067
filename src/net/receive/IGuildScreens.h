#pragma once
// What the guild receivers ask of the guild screens, reached through
// Service<IGuildScreens>; the shell wires the input window. Unwired, nothing
// is shown.
#include <memory>
#include <string_view>

class GuildBaseData;

class IGuildScreens {
public:
    static constexpr std::string_view kProvider = "WindowInput (src/ui/lists), wired by the shell";
    virtual ~IGuildScreens() = default;

    // The input window's guild search (WindowInput.ClearSearchGuildData and
    // SetSearchGuildData); called only while the window is open.
    virtual void ClearSearchGuildData() {}
    virtual void SetSearchGuildData(std::shared_ptr<GuildBaseData> guild) { (void)guild; }
};
