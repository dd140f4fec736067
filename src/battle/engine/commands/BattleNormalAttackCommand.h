#pragma once
// A combatant's plain attack: melee (walk to the target, Attack1, walk back)
// or ranged (Attack1 in place with its shot phase); the attacker's turn ends.
#include "battle/engine/commands/IBattleAttackCommand.h"

namespace TzTurnBattle {

class BattleNormalAttackCommand : public IBattleAttackCommand {
public:
    void Recycle() override;

protected:
    EBattleCommandName GetBattleCommandNameTemaleMethod() override { return eBCN_BattleNormalAttack; }
    // A monster's spell chooser counts a turn; trigger 44.
    void EnterTemplateMethod() override;
    // The turn ends with action value 0; trigger 56; actors idle.
    void ExitTemplateMethod() override;
    void SetStateFlow() override;
    bool EnterNextState() override;
    // Hit, fly and death.
    void EnterEventNoteRegister() override { Subscribe(true, true, false); }
    void ExitEventNoteUnRegister() override { Subscribe(false, true, false); }
};

}  // namespace TzTurnBattle
