#pragma once
// The entry walk of a wave: every actor of both sides walks to its stand
// point; then the tip (in the tutorial battle the idle command) follows.
#include "battle/engine/commands/BattleFlowCommand.h"
#include "battle/engine/commands/BattleMovePasses.h"

namespace TzTurnBattle {

class EnterGameMoveCommand : public BattleFlowCommand<EnterGameMoveCommand> {
public:
    static constexpr int TOTAL_PASS = BattleMovePasses::TOTAL_PASS;
    static constexpr float ONE_PASS_TIMER_LIMIT = BattleMovePasses::ONE_PASS_TIMER_LIMIT;

    void Enter(const BattleCommandInitData& initData) override;
    void Execute(float deltaTime) override;
    BattleCommandResultData Exit() override;
    EBattleCommandName GetBattleCommandName() override { return eBCN_EnterMove; }
    // Ends the walk as if every actor had arrived.
    void GuardTimeOut(BattleCommandProcess& process) override;

private:
    void HandOver();

    BattleMovePasses m_Passes;
};

}  // namespace TzTurnBattle
