/*
 * Settles who won an arena fight and turns the outcome into points by summing parameters picked by
 * winning side, turn count and dead count.
 */
#include "battle/engine/record/PVPPointResult.h"

#include "battle/engine/BattleParams.h"

namespace TzTurnBattle {

PVPPointResult::PVPPointResult(EBattleTeamType winner, int myDead, int enemyDead, int totalTurn)
    : m_Winner(winner), m_MyTotalDead(myDead), m_EnemyDead(enemyDead), m_TotalTurn(totalTurn) {
    if (m_Winner == eBBTT_None) {
        if (myDead > enemyDead) m_Winner = eBBTT_AwayTeam;
        else if (myDead < enemyDead) m_Winner = eBBTT_HomeTeam;
    }
}

int PVPPointResult::GetPoint() const {
    // Both tables are indexed by the winning side's own dead, 0 to 3: m_MyTotalDead for a home
    // win, m_EnemyDead for an away win.
    static constexpr EParamIndex kWinByDead[] = {e274_PvpNoBodyDeadAddPoint, e275_PvpDeadOneAddPoint,
                                                 e276_PvpDeadTwoAddPoint, e277_PvpDeadThreeAddPoint};
    static constexpr EParamIndex kLoseByDead[] = {e282_PvpEnemyNoBodyDead, e283_PvpEnemyKillOneSubPoint,
                                                  e284_PvpEnemyKillTwoSubPoint, e285_PvpEnemyKillThreeSubPoint};
    int points = 0;
    if (m_Winner == eBBTT_HomeTeam) {
        points = IntParam(e271_PvpBaseAddPoint);
        // The comparison is strict, as is the one for an away win, so a fight that lasts exactly
        // the limit leaves the points unchanged.
        if (m_TotalTurn < IntParam(e272_PvpOverTurnAddPointLimit)) points += IntParam(e273_PvpOverTurnAddPoint);
        // The range test keeps the index inside the four-element table; any other count simply
        // adds no term.
        if (m_MyTotalDead >= 0 && m_MyTotalDead <= 3) points += IntParam(kWinByDead[m_MyTotalDead]);
    } else if (m_Winner == eBBTT_AwayTeam) {
        points = -IntParam(e279_PvpBaseSubPoint);
        if (m_TotalTurn > IntParam(e280_PvpOverTurnSubPointLimit)) points -= IntParam(e281_PvpOverTurnSubPoint);
        if (m_EnemyDead >= 0 && m_EnemyDead <= 3) points -= IntParam(kLoseByDead[m_EnemyDead]);
    }
    return points;
}

}  // namespace TzTurnBattle
