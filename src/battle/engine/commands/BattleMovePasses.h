#pragma once
// The walk of a set of actors to their stand or exit points, started again
// for every pass (one pass a second, four at most) while actors still move.
// Actors are named by their combatant's uid and found in the view every
// frame; one the view no longer has counts as arrived.
#include <vector>

namespace TzTurnBattle {

class IBattleViewer;
class TurnBattleTeam;

class BattleMovePasses {
public:
    static constexpr int TOTAL_PASS = 4;
    static constexpr float ONE_PASS_TIMER_LIMIT = 1.0f;

    // Appends the uids of the side's combatants that have an actor, in side
    // order (the view's actor list of the side).
    static void AppendActors(const TurnBattleTeam& team, IBattleViewer* viewer, std::vector<int>& uids);

    // The actors of every pass, and where they walk.
    void Begin(const std::vector<int>& actorUIDs, bool toExit, IBattleViewer* viewer);
    // Starts pass p (nothing from TOTAL_PASS on): the actors are sent again.
    void StartPass(int pass, IBattleViewer* viewer);
    // Advances every moving actor; the ones that arrive stand idle. Whether
    // any still moves.
    bool Advance(float deltaTime, IBattleViewer* viewer);

    float m_NowPassTimer = 1.0f;
    int m_NowPass = 0;

private:
    std::vector<int> m_ShowActor;  // the actors of each pass (the same for all)
    std::vector<int> m_MoveProcessActorList;
    std::vector<int> m_WaitRemoveActorList;
    bool m_ToExit = false;
};

}  // namespace TzTurnBattle
