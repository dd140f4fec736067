#pragma once
// The command that runs between actions. While it is current the battle
// decides what happens next: the leader's ability, skills chosen by the
// player or the automatic rules, the end of the wave, or which combatant acts
// by accumulated action value (ties to the earlier combatant, home side
// first). In a replay it decides nothing and waits the recorded steps.
#include <vector>

#include "battle/engine/BattleCommandData.h"
#include "battle/engine/IBattleCommand.h"
#include "data/tables/EBattleTeamType.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class BioHeroData;

namespace TzTurnBattle {

class BattleAttrData;

class BattleIdleCommand : public BattleCommand<BattleIdleCommand> {
public:
    // Scaled seconds a death may be shown before the idle command takes the
    // dead combatants off the field itself.
    static constexpr float kDeadShowGuardTime = 10.0f;

    void Enter(const BattleCommandInitData& initData) override;
    void Execute(float deltaTime) override;
    BattleCommandResultData Exit() override;
    int GetID() override { return 0; }
    EBattleCommandType GetBattleCommandType() override { return eBCT_Normal; }
    bool PreComputer() override;
    EBattleCommandName GetBattleCommandName() override { return eBCN_BattleIdle; }
    BattleCommandInitData FillResult(TurnBattleManager* manager, BattleCommandProcess* process,
                                     const BattleCommandResultData& resultData) override;
    // With its data the idle command needs no guard (it decides every frame,
    // and the wait for a death has its own); without, the queue's guard ends
    // it and a new idle command follows.
    float GuardTime() override { return m_HasData ? 0.0f : kCommandGuardTime; }

    // One decision step; true when the queue should enter its next command.
    bool ProcessAttrAction(float deltaTime);
    bool UseChAbility();
    void AutoUseSpell();
    bool AutoUseAwakeSpell(BattleAttrData* attr, BioHeroData* hero);
    bool AutoUseUniqueSpell(BattleAttrData* attr, BioHeroData* hero);
    bool HeroUseSpell();
    bool MonsterProcessSkill(BattleAttrData* attr);
    BattleAttrData* GetCanActionHighAttr() const;
    EBattleTeamType WinnerCheck(bool isPreCheck);
    bool GameFinalProcess(EBattleTeamType winnerTeamType);
    bool HasDeadingActor();
    // "EVENT_BATTLE_DEAD": the actor's combatant leaves the field.
    void DeadEnd(engine::Ref<engine::Component> actor);

    int TotalUpdateCount() const { return m_TotalUpdateCount; }
    bool HasData() const { return m_HasData; }

private:
    // While a death is shown: after its guard time, every dead combatant
    // still on the field is taken off it.
    bool WaitForDeath(float deltaTime);
    void Subscribe(bool subscribe);

    BattleIdleInitData m_IdleData;
    bool m_HasData = false;
    std::vector<BattleAttrData*> m_BattleAttrDataList;
    bool m_HasAttackAction = false;
    int m_TotalUpdateCount = 0;
    int m_NowUpdateCount = 0;
    float IDLE_MIN_TIMER = 0.1f;
    float m_IdleTimer = 0.0f;
    float m_DeadShowTimer = 0.0f;
    bool m_Subscribed = false;
};

}  // namespace TzTurnBattle
