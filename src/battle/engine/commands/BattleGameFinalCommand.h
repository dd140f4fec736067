#pragma once
// The final command of a battle: unspent reserved energy back, effects off;
// the queue closes; at its exit (ordinary battles) the living heroes get buff
// 56002, the result is saved, "BATTLE_RESULT" raised and the battle cleared.
#include "battle/engine/commands/BattleFlowCommand.h"

namespace TzTurnBattle {

class BattleGameFinalCommand : public BattleFlowCommand<BattleGameFinalCommand> {
public:
    static constexpr int kSurvivorBuff = 56002;

    void Enter(const BattleCommandInitData& initData) override;
    void Execute(float deltaTime) override;
    BattleCommandResultData Exit() override;
    EBattleCommandName GetBattleCommandName() override { return eBCN_BattleFinal; }
    void GuardTimeOut(BattleCommandProcess& process) override;
};

}  // namespace TzTurnBattle
