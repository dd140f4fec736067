#pragma once
// The leader ability the player picked: shown until the effect time
// (parameter 397), then the ability spell's buffs laid on its targets, then
// at least 2 s more and until no target is hurting, back to idle. Its exit
// starts the ability's cooldown. It cannot appear in a battle record.
#include <vector>

#include "battle/engine/BattleCommandData.h"
#include "battle/engine/IBattleCommand.h"

class SpellQueryRow;

namespace TzTurnBattle {

class BattleAttrData;

class BattleCharacterInitiativeAbilityCommand : public BattleCommand<BattleCharacterInitiativeAbilityCommand> {
public:
    static constexpr float m_ShowMaxTimer = 2.0f;

    void Enter(const BattleCommandInitData& initData) override;
    void Execute(float deltaTime) override;
    BattleCommandResultData Exit() override;
    int GetID() override { return 0; }
    EBattleCommandType GetBattleCommandType() override { return eBCT_Normal; }
    bool PreComputer() override { return true; }
    EBattleCommandName GetBattleCommandName() override { return eBCN_BattleAbility; }
    // Not in records: no init data from a result (the replay takes its crash path).
    BattleCommandInitData FillResult(TurnBattleManager* manager, BattleCommandProcess* process,
                                     const BattleCommandResultData& resultData) override;

    void PlayHitDisplay();
    bool AllActorInIdle();
    const std::vector<BattleAttrData*>& AttackTarget() const { return m_AttackTarget; }
    bool HitDisplay() const { return m_HitDisplay; }

private:
    BattleGenerCommandInitData m_GenerCommandData;
    bool m_HasData = false;
    float m_NowTotalTimer = 0.0f;
    float m_ShowEffectTimer = 2.0f;
    bool m_HitDisplay = false;
    bool m_HandedOn = false;
    const SpellQueryRow* m_spell = nullptr;
    std::vector<BattleAttrData*> m_AttackTarget;
};

}  // namespace TzTurnBattle
