#pragma once
// The end of the tutorial battle: HUD, bars and actors hidden while the
// cutscene "novicefight" plays; then shown again, the queue closed,
// "BATTLE_RESULT" with eBR_NoviceBattle and the battle cleared.
#include "battle/engine/commands/BattleFlowCommand.h"

namespace TzTurnBattle {

class NoviceTechBattleEndCommand : public BattleFlowCommand<NoviceTechBattleEndCommand> {
public:
    static constexpr const char* kCutscene = "novicefight";
    static constexpr float kCutsceneGuardTime = 300.0f;

    void Enter(const BattleCommandInitData& initData) override;
    void Execute(float deltaTime) override;
    BattleCommandResultData Exit() override;
    EBattleCommandName GetBattleCommandName() override { return eBCN_TechBattleEnd; }
    float GuardTime() override { return kCutsceneGuardTime; }
    void GuardTimeOut(BattleCommandProcess& process) override;

private:
    void Close();
};

}  // namespace TzTurnBattle
