/*
 * Closes a battle that cannot go on: Enter strips the actors' effects, Execute closes the queue,
 * and Exit saves and reports the result.
 */
#include "battle/engine/commands/BattleCrashCommand.h"

#include "battle/engine/commands/BattleEnding.h"
#include "battle/engine/commands/BattleFlowCommand_Impl.h"

namespace TzTurnBattle {

void BattleCrashCommand::Enter(const BattleCommandInitData& initData) {
    if (!TakeInitData(initData, "[BattleCrashCommand], Enter: InitData is null!!")) return;
    BattleEnding::RemoveAllActorEffects(*Manager());
}

void BattleCrashCommand::Execute(float) {
    if (HasData()) Process().FinalCommandProcess();
}

void BattleCrashCommand::GuardTimeOut(BattleCommandProcess& process) {
    // Init data is taken from the queue first, because Exit saves and reports only when it has a
    // manager.
    AdoptInitData(process);
    process.FinalCommandProcess();
}

BattleCommandResultData BattleCrashCommand::Exit() {
    if (TurnBattleManager* manager = HasData() ? Manager() : nullptr) BattleEnding::SaveAndReport(*manager);
    return {};
}

}  // namespace TzTurnBattle
