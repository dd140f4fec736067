#pragma once
// Something that counts the turns of its combatant: the combatant itself,
// its spells, the leader character.
namespace TzTurnBattle {

class ITurnBattleAble {
public:
    virtual ~ITurnBattleAble() = default;
    virtual void StartTurn() = 0;
    virtual void EndTurn() = 0;
};

}  // namespace TzTurnBattle
