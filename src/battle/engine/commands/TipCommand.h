#pragma once
// The tip at a wave's start: "TIP_OFFLINE_BATTLE_ENTER" against a map
// player's line-up (4.5 s), else "TIP_BATTLE_ENTER" with the battle type in a
// battle of one wave or "TIP_CONTINUE_BATTLE" (1.5 s); then the idle command.
#include "battle/engine/commands/BattleFlowCommand.h"

namespace TzTurnBattle {

class TipCommand : public BattleFlowCommand<TipCommand> {
public:
    static constexpr float TIP_SHOW_TIME = 1.5f;
    static constexpr float kOfflineTipTime = 4.5f;

    void Enter(const BattleCommandInitData& initData) override;
    void Execute(float deltaTime) override;
    BattleCommandResultData Exit() override { return {}; }
    EBattleCommandName GetBattleCommandName() override { return eBCN_Tip; }
    void GuardTimeOut(BattleCommandProcess& process) override;

private:
    float m_tipTimer = 0.0f;
};

}  // namespace TzTurnBattle
