#pragma once
// What the settings ask of the start-up configuration, reached through
// Service<ISetupText>. Unwired: not in store review mode.
#include <string_view>

class ISetupText {
public:
    static constexpr std::string_view kProvider = "SetupText, the patch server's setup file (src/assets)";
    virtual ~ISetupText() = default;

    // Whether the build runs in store review mode (SetupText.review).
    virtual bool ReviewMode() { return false; }
};
