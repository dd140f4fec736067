#pragma once
// What the battle rules need of a combatant's spell (the battle engine's
// BattleSpell): its cooldown limit and countdown. A spell is observable: the
// skill buttons watch it, and the rules tell them when they changed a limit.
#include "core/ISubject.h"

class IBattleSpell : public ISubject {
public:
    // The cooldown in turns. Setting it also lowers a countdown at or above
    // the new limit to it.
    virtual int LimitSkillCDTurn() const = 0;
    virtual void SetLimitSkillCDTurn(int turns) = 0;
    // The turns still to wait; a new value is kept within 0 .. the cooldown.
    virtual int NowCountDownTurn() const = 0;
    virtual void SetNowCountDownTurn(int turns) = 0;
};
