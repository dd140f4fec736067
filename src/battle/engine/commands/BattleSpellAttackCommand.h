#pragma once
// A spell (a hero skill or a monster spell): an optional move forward, the
// skill banner, the shoot animation, the hits, the way back. Only a monster's
// spell ends its turn.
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
};

}  // namespace TzTurnBattle
