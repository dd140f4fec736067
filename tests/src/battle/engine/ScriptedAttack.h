#pragma once
// A scripted attack command for the wave tests, registered for the normal,
// spell and unique-skill kinds: it chooses its target by the engine's target
// rules, plays the attacker's attack animation, waits until the hit shares
// reach 100 percent, applies the damage the test scripts for the attacker,
// waits for the deaths to be shown, ends the attacker's turn and hands back
// to the idle command. Every attack is written to Attacks().
#include <functional>
#include <string>
#include <vector>

#include "battle/engine/BattleCommandData.h"
#include "battle/engine/IBattleCommand.h"
#include "battle/engine/state/AttackDamgeData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "presentation/actors/IActorAnimState.h"

namespace tztest {

using namespace TzTurnBattle;

struct ScriptedHit {
    int attacker = 0;
    int target = 0;
};

class ScriptedAttackCommand : public BattleCommand<ScriptedAttackCommand> {
public:
    // Registers the command for the three attack kinds and clears the logs.
    static void Register();
    // The damage of an attacker's hit (default 0).
    static std::function<int(BattleAttrData& attacker)>& Damage();
    // The animation the attacker plays (default Attack1).
    static IActorAnimState& Animation();
    static std::vector<ScriptedHit>& Attacks();

    void Enter(const BattleCommandInitData& initData) override;
    void Execute(float deltaTime) override;
    BattleCommandResultData Exit() override;
    int GetID() override { return m_AttackerUID; }
    EBattleCommandType GetBattleCommandType() override { return eBCT_BattleAttack; }
    bool PreComputer() override { return true; }
    EBattleCommandName GetBattleCommandName() override { return eBCN_BattleNormalAttack; }

    void Hit(std::shared_ptr<AttackDamgeData> hit);
    // "EVENT_BATTLE_DEAD" while the attack runs: the actor leaves the field.
    void DeadEnd(engine::Ref<engine::Component> actor);

private:
    void Subscribe(bool subscribe);

    BattleAttackInitData m_Data;
    bool m_HasData = false;
    int m_AttackerUID = -1;
    std::vector<BattleAttrData*> m_Targets;
    BattleAttackResultData m_Result;
    int m_Shares = 0;
    bool m_Applied = false;
    bool m_Subscribed = false;
};

}  // namespace tztest
