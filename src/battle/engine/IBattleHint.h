#pragma once
// The system hint pop-up as the battle preparation shows it, reached through
// Service<IBattleHint>. Unwired, a hint is not shown.
#include <string>
#include <string_view>

namespace TzTurnBattle {

class IBattleHint {
public:
    static constexpr std::string_view kProvider = "HintUI (src/ui/framework), wired by the shell";
    virtual ~IBattleHint() = default;

    virtual void CallHintUI(const std::string& message) { (void)message; }
};

}  // namespace TzTurnBattle
