#pragma once
// The exit walk after a won wave that another wave follows: the home actors
// walk to their exit points; then the wave's result is saved, the battle
// moves to its next wave and "RESTART_TO_BATTLE" starts it.
#include "battle/engine/commands/BattleFlowCommand.h"
#include "battle/engine/commands/BattleMovePasses.h"

namespace TzTurnBattle {

class ExitGameMoveCommand : public BattleFlowCommand<ExitGameMoveCommand> {
public:
    static constexpr int TOTAL_PASS = BattleMovePasses::TOTAL_PASS;
    static constexpr float ONE_PASS_TIMER_LIMIT = BattleMovePasses::ONE_PASS_TIMER_LIMIT;
    // The transition effect of the second pass and its time.
    static constexpr const char* kTransitionEffect = "s90471";
    static constexpr float kTransitionEffectTime = 2.0f;

    void Enter(const BattleCommandInitData& initData) override;
    void Execute(float deltaTime) override;
    BattleCommandResultData Exit() override;
    EBattleCommandName GetBattleCommandName() override { return eBCN_ExitMove; }
    // Ends the walk as if every actor had arrived.
    void GuardTimeOut(BattleCommandProcess& process) override;

private:
    BattleMovePasses m_Passes;
};

}  // namespace TzTurnBattle
