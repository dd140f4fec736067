/*
 * Gives a battle UI root its HUD component, connecting the viewer before Init runs on the root's
 * transform.
 */
#include "ui/screens/battle/BattleUIProvider.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/screens/battle/TurnBattleUI.h"

namespace TzTurnBattle {

engine::Component* BattleUIProvider::AttachBattleUI(engine::SceneObject& uiRoot, IBattleViewer& viewer) {
    engine::Ref<TurnBattleUI> ui = uiRoot.GetComponent<TurnBattleUI>();
    // A repeated call returns the existing component and leaves its viewer unchanged.
    if (ui) {
        engine::Log::Error("BattleUI has done");
        return ui.get();
    }
    ui = uiRoot.AddComponent<TurnBattleUI>();
    ui->SetViewer(&viewer);
    ui->Init(uiRoot.transform());
    return ui.get();
}

}  // namespace TzTurnBattle
