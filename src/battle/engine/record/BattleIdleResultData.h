#pragma once
// The record entry of an idle command: the steps it lasted before the next
// action (counted in a pre-computation, waited for in a replay).
namespace TzTurnBattle {

class BattleIdleResultData {
public:
    int m_UpdateCount = 0;
};

}  // namespace TzTurnBattle
