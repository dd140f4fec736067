#pragma once
// The battle HUD as the battle view sets it up, reached through
// Service<IBattleUIProvider>. Unwired, the view has no HUD.
#include <string_view>

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace TzTurnBattle {

class IBattleViewer;

class IBattleUIProvider {
public:
    static constexpr std::string_view kProvider = "TurnBattleUI (src/ui/screens/battle), wired by the shell";
    virtual ~IBattleUIProvider() = default;

    // The HUD component of the battle UI root: added and set up on the root's
    // node when the root has none; the one already there is kept ("BattleUI
    // has done"). None unwired.
    virtual engine::Component* AttachBattleUI(engine::SceneObject& uiRoot, IBattleViewer& viewer) {
        (void)uiRoot;
        (void)viewer;
        return nullptr;
    }
};

}  // namespace TzTurnBattle
