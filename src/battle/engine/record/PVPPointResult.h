#pragma once
// The arena points of a fight: the winner (settled by the dead counts when
// none is given) and its points from the parameter table.
#include "data/tables/EBattleTeamType.h"

namespace TzTurnBattle {

class PVPPointResult {
public:
    // A winner of none becomes the away side when the player lost more
    // combatants, the home side when fewer, and stays none on equal counts.
    PVPPointResult(EBattleTeamType winner, int myDead, int enemyDead, int totalTurn);

    // The points of the winner (negative for the away side); 0 for none. A
    // parameter that cannot be read counts as 0.
    int GetPoint() const;

    EBattleTeamType m_Winner = eBBTT_None;
    int m_MyTotalDead = 0;
    int m_EnemyDead = 0;
    int m_TotalTurn = 0;
};

}  // namespace TzTurnBattle
