#pragma once
// The system hint pop-up as the script bridge shows it, reached through
// Service<IHintPopup>; the shell wires the screen manager's hint (HintUI).
// Unwired, a hint is not shown.
#include <string>
#include <string_view>

class IHintPopup {
public:
    static constexpr std::string_view kProvider = "HintUI (src/ui/framework), wired by the shell";
    virtual ~IHintPopup() = default;

    // Shows the scripts' hint message (HintUI::CallHintUI).
    virtual void CallHintUI(const std::string& message) { (void)message; }
};
