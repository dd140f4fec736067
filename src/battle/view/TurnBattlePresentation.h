#pragma once
// TurnBattlePresentation: the battle view the shell wires behind the battle
// engine's presentation interface: the viewer added to the battle root and
// the stand points of its battle scene.
#include "battle/engine/IBattlePresentation.h"

namespace TzTurnBattle {

class TurnBattlePresentation : public IBattlePresentation {
public:
    void AddViewer(engine::SceneObject& battleRoot) override;
    std::unique_ptr<IFightDummyCollection> NewFightDummyCollection() override;
};

// Enters the battle view's component types for templates.
void RegisterBattleViewComponents();

}  // namespace TzTurnBattle
