#pragma once
// A spell (a hero skill or a monster spell): an optional move forward, the
// skill banner, the shoot animation, the hits, the way back. Only a monster's
// spell ends its turn. While it shoots, the caster, its targets and the new
// effects are on the layer the darkened scene leaves lit ("UnSceneBlack").
#include "battle/engine/commands/IBattleAttackCommand.h"

namespace TzTurnBattle {

class BattleSpellAttackCommand : public IBattleAttackCommand {
public:
    void Recycle() override;

protected:
    EBattleCommandName GetBattleCommandNameTemaleMethod() override { return eBCN_BattleSpellAttack; }
    // Trigger 45.
    void EnterTemplateMethod() override;
    void ExitTemplateMethod() override;
    void SetStateFlow() override;
    bool EnterNextState() override;
    // The second shoot effect (once), the spell's hit effect, the share shown.
    void HitProcess(const AttackDamgeData& damge) override;
    // Hit, fly, screen effect start and end, death, shoot start.
    void EnterEventNoteRegister() override { Subscribe(true, true, true); }
    void ExitEventNoteUnRegister() override { Subscribe(false, true, true); }

private:
    // The shoot: the scene darkened around caster and targets, the slow
    // motion allowed, the shoot animation, the zoom or the spell's camera.
    void EnterSkill(IBattleActor* actor, const SpellQueryRow* row);
    // Every actor back on the default layer with its overhead bar.
    void ResumeLayers(bool effectsToo);
};

}  // namespace TzTurnBattle
