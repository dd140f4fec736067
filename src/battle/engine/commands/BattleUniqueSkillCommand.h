#pragma once
// A hero's unique skill, shown as a cutscene: the banner, the cutscene
// animation (Shoot51) with its hits, then the results applied once. It
// neither ends the attacker's turn nor resets its action value.
#include "battle/engine/commands/IBattleAttackCommand.h"

namespace TzTurnBattle {

class BattleUniqueSkillCommand : public IBattleAttackCommand {
public:
    void Recycle() override;

    void StartCutScene();
    void EndCutScene();
    void InterruptCutScene();
    void DoDamgeProcess(IBattleActor* attackActor);

protected:
    EBattleCommandName GetBattleCommandNameTemaleMethod() override { return eBCN_BattleUniqueSkill; }
    void CommandSetting() override;
    void EnterTemplateMethod() override;
    bool ExecuteTemplateMethod(float deltaTime) override;
    void ExitTemplateMethod() override;
    void HitProcess(const AttackDamgeData& damge) override;
    void SetStateFlow() override {}
    bool EnterNextState() override { return true; }
    void EnterEventNoteRegister() override;
    void ExitEventNoteUnRegister() override;

private:
    // In the opening battle: the first unique skill arms the battle's end,
    // the next one ends it with its cutscene (true: the end command is next).
    bool NoviceTechBattleEnd();

    bool m_ComputerDamgeEnd = false;
    bool m_CutSceneing = false;
    bool m_CutsceneSubscribed = false;
};

}  // namespace TzTurnBattle
