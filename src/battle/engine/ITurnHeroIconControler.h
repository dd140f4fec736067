#pragma once
// What the battle manager reads of a hero icon's skill button of the battle
// HUD (TurnHeroIconControler) when the player taps it: the combatant of its
// hero and the skill class tapped. The button raises "EVENT_UI_USE_SKILL"
// with its component.
#include "data/tables/ESpellClass.h"

namespace TzTurnBattle {

class ITurnHeroIconControler {
public:
    virtual ~ITurnHeroIconControler() = default;
    virtual int HeroUID() = 0;
    virtual ESpellClass NowSelectSpellClass() = 0;
};

}  // namespace TzTurnBattle
