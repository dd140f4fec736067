#pragma once
// TzTurnBattle::BattleUIProvider: the battle HUD behind the view's
// IBattleUIProvider, wired by the shell: the view's battle UI root gets its
// TurnBattleUI (added and set up once; a root that has one keeps it).
#include "battle/view/IBattleUIProvider.h"

namespace TzTurnBattle {

class BattleUIProvider : public IBattleUIProvider {
public:
    engine::Component* AttachBattleUI(engine::SceneObject& uiRoot, IBattleViewer& viewer) override;
};

}  // namespace TzTurnBattle
