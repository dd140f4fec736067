#pragma once
// The battle view as the battle root sets it up, reached through
// Service<IBattlePresentation>. Unwired, no view is added (the battle runs
// headless) and the battle scene has no stand points.
#include <memory>
#include <string_view>

#include "battle/engine/IFightDummyCollection.h"

namespace engine {
class SceneObject;
}

namespace TzTurnBattle {

class IBattlePresentation {
public:
    static constexpr std::string_view kProvider = "TurnBattleViewer (src/battle/view), wired by the shell";
    virtual ~IBattlePresentation() = default;

    // Adds the battle view component to the battle root's object.
    virtual void AddViewer(engine::SceneObject& battleRoot) { (void)battleRoot; }
    // A new, empty set of stand points.
    virtual std::unique_ptr<IFightDummyCollection> NewFightDummyCollection() { return nullptr; }
};

}  // namespace TzTurnBattle
