/*
 * Holds the closing work that the final and the crash command share: both strip effects when they
 * are entered and save and report when they exit.
 */
#include "battle/engine/commands/BattleEnding.h"

#include "battle/engine/IBattleActor.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"

namespace TzTurnBattle::BattleEnding {

void RemoveAllActorEffects(TurnBattleManager& manager) {
    IBattleViewer* viewer = manager.Viewer();
    TurnBattleDataBase* database = manager.DataBase();
    // Without a view or battle data there are no actors to reach, so the call does nothing.
    if (viewer == nullptr || database == nullptr) return;
    for (TurnBattleTeam* team : {&database->HomeTeam(), &database->AwayTeam()})
        for (BattleAttrData* attr : team->TeamActor())
            if (IBattleActor* actor = viewer->GetActor(attr->UId)) actor->RemoveAllEffect();
}

void SaveAndReport(TurnBattleManager& manager) {
    manager.SaveBattleResult();
    EventNote::Invoke(EventKeys::BATTLE_RESULT, manager.PlayerIsWinner() ? eBR_BattleWin : eBR_BattleFail);
    // Clearing comes last, because the save and the question of who won are both put to the
    // manager while it still holds the battle.
    manager.Clear();
}

}  // namespace TzTurnBattle::BattleEnding
