#pragma once
// The player's battle settings as the battle reads them, reached through
// Service<IBattleSettings>. Unwired: automatic battle off, normal speed.
#include <string_view>

namespace TzTurnBattle {

class IBattleSettings {
public:
    static constexpr std::string_view kProvider = "GlobalPlayerSetting (src/data/local), wired by the shell";
    virtual ~IBattleSettings() = default;

    // The player's own heroes use skill 1 by themselves.
    virtual bool AutoBattle() { return false; }
    // The time scale of the player's battle speed.
    virtual float BattleSpeed() { return 1.0f; }
};

}  // namespace TzTurnBattle
