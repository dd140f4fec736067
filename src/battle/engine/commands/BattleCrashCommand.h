#pragma once
// The crash command: a battle that cannot go on ends here. Effects off, the
// queue closes, the result is saved and "BATTLE_RESULT" raised (a win only
// when the player had already won), the battle cleared. Once current it is
// never left for another command.
#include "battle/engine/commands/BattleFlowCommand.h"

namespace TzTurnBattle {

class BattleCrashCommand : public BattleFlowCommand<BattleCrashCommand> {
public:
    void Enter(const BattleCommandInitData& initData) override;
    void Execute(float deltaTime) override;
    BattleCommandResultData Exit() override;
    EBattleCommandName GetBattleCommandName() override { return eBCN_BattleCrash; }
    void GuardTimeOut(BattleCommandProcess& process) override;
};

}  // namespace TzTurnBattle
