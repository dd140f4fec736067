/*
 * Blanks the battle view at enter, then asks the viewer in each Execute whether a cutscene is
 * still playing. The ordinary end and the guard time-out meet in Close, which restores the view
 * and starts the final command step; Exit raises the result event and clears the manager.
 */
#include "battle/engine/commands/NoviceTechBattleEndCommand.h"

#include <memory>

#include "battle/engine/IBattleUI.h"
#include "battle/engine/commands/BattleFlowCommand_Impl.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "presentation/staging/CutsceneNameData.h"

namespace TzTurnBattle {

namespace {

// A viewer without a battle UI still gets its other two switches; without a viewer nothing is
// done.
void ShowBattle(IBattleViewer* viewer, bool visible) {
    if (viewer == nullptr) return;
    viewer->SetUIVisible(visible);
    if (IBattleUI* ui = viewer->BattleUI()) ui->SetAllHIDVisible(visible);
    viewer->SetAllActorVisible(visible);
}

}  // namespace

void NoviceTechBattleEndCommand::Enter(const BattleCommandInitData& initData) {
    if (!TakeInitData(initData, "Command Init Faild")) return;
    ShowBattle(Viewer(), false);
    EventNote::Invoke(EventKeys::PLAY_CUTSCENE, std::make_shared<CutsceneNameData>(kCutscene, true));
}

void NoviceTechBattleEndCommand::Execute(float) {
    if (!HasData()) return;
    IBattleViewer* viewer = Viewer();
    // With no viewer there is nothing to wait for, so the command closes at its first Execute.
    if (viewer != nullptr && viewer->IsCutscenePlaying()) return;
    Close();
}

void NoviceTechBattleEndCommand::Close() {
    ShowBattle(Viewer(), true);
    Process().FinalCommandProcess();
}

void NoviceTechBattleEndCommand::GuardTimeOut(BattleCommandProcess& process) {
    AdoptInitData(process);
    if (HasData()) Close();
}

BattleCommandResultData NoviceTechBattleEndCommand::Exit() {
    if (!HasData()) return {};
    EventNote::Invoke(EventKeys::BATTLE_RESULT, eBR_NoviceBattle);
    if (TurnBattleManager* manager = Manager()) manager->Clear();
    return {};
}

}  // namespace TzTurnBattle
