#pragma once
// The end of a wave, one second after a winner (or none) was decided: the
// exit walk when the player won and another wave follows, else the closing
// cutscene "battlewin", "battlefail" or "battleeven" with its music. In a
// replayed arena fight the winner is settled by the arena points first.
#include "battle/engine/commands/BattleFlowCommand.h"

namespace TzTurnBattle {

class BattleNextCommand : public BattleFlowCommand<BattleNextCommand> {
public:
    static constexpr float kDecideTime = 1.0f;
    // The music of the closing cutscene: of a win, and of a loss or a draw.
    static constexpr const char* kWinMusic = "bgm_009";
    static constexpr const char* kLoseMusic = "bgm_010";

    void Enter(const BattleCommandInitData& initData) override;
    void Execute(float deltaTime) override;
    BattleCommandResultData Exit() override { return {}; }
    EBattleCommandName GetBattleCommandName() override { return eBCN_NextBattle; }
    // The queue closes.
    bool PreComputer() override;
    BattleCommandInitData FillResult(TurnBattleManager* manager, BattleCommandProcess* process,
                                     const BattleCommandResultData& resultData) override;
    // Decides at once.
    void GuardTimeOut(BattleCommandProcess& process) override;

    bool IsNext() const { return m_IsNext; }

private:
    void Decide();

    bool m_IsNext = false;
    float m_NowTimer = 0.0f;
};

}  // namespace TzTurnBattle
