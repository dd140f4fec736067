/*
 * Walks a group of actors by uid to their stand or exit points. Begin fixes the group and the
 * direction and starts pass 0, StartPass sends the group off, and Advance moves it frame by frame
 * and reports whether anyone is still walking. The pass timer and number are public, and this code
 * only resets them; counting the time and starting later passes is left to the caller.
 */
#include "battle/engine/commands/BattleMovePasses.h"

#include <algorithm>

#include "battle/engine/IBattleActor.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "core/UDebug.h"
#include "core/UtilText.h"
#include "presentation/actors/IActorAnimState.h"

namespace TzTurnBattle {

void BattleMovePasses::AppendActors(const TurnBattleTeam& team, IBattleViewer* viewer, std::vector<int>& uids) {
    if (viewer == nullptr) return;
    for (const BattleAttrData* attr : team.TeamActor())
        if (viewer->GetActor(attr->UId) != nullptr) uids.push_back(attr->UId);
}

void BattleMovePasses::Begin(const std::vector<int>& actorUIDs, bool toExit, IBattleViewer* viewer) {
    m_ShowActor = actorUIDs;
    // Both lists are emptied so that no uid from an earlier walk is carried into this one.
    m_MoveProcessActorList.clear();
    m_WaitRemoveActorList.clear();
    m_ToExit = toExit;
    StartPass(0, viewer);
}

void BattleMovePasses::StartPass(int pass, IBattleViewer* viewer) {
    // A pass number of 4 or more leaves the lists, the timer and the pass number untouched.
    if (pass >= TOTAL_PASS) return;
    for (int uid : m_ShowActor) {
        // The uid is listed before its actor is looked up. One without an actor therefore stays in
        // the list until the next Advance, which logs it and takes it out.
        m_MoveProcessActorList.push_back(uid);
        IBattleActor* actor = viewer != nullptr ? viewer->GetActor(uid) : nullptr;
        if (actor == nullptr) {
            Util::ErrorProcess("Can't get actorList");
            continue;
        }
        actor->SwitchMoveSpeed(true);
        if (m_ToExit) actor->MoveToExitPos();
        else actor->MoveToStandPos();
        actor->SetVisible(true);
        actor->SwitchAnState(IActorAnimState::Move);
    }
    m_NowPassTimer = 0.0f;
    m_NowPass = pass;
}

bool BattleMovePasses::Advance(float deltaTime, IBattleViewer* viewer) {
    for (std::size_t k = 0; k < m_MoveProcessActorList.size(); ++k) {
        const int uid = m_MoveProcessActorList[k];
        IBattleActor* actor = viewer != nullptr ? viewer->GetActor(uid) : nullptr;
        if (actor == nullptr) {
            UDebug::LogErrorFormat("Can't Find Actor Index:{0}", k);
            m_WaitRemoveActorList.push_back(uid);
            continue;
        }
        // UpdateMove returns true while the actor is still on its way; false means that it has
        // arrived.
        if (actor->UpdateMove(deltaTime)) continue;
        m_WaitRemoveActorList.push_back(uid);
        actor->SwitchAnState(IActorAnimState::Idle);
    }
    // Arrivals are removed in a second loop so that the first one can run over an unchanged list.
    // With 7, 9, 12 walking and 9 arriving, 9 is noted, loses its move speed and is erased, and 7
    // and 12 remain, so the call returns true.
    for (std::size_t k = 0; k < m_WaitRemoveActorList.size(); ++k) {
        const int uid = m_WaitRemoveActorList[k];
        if (IBattleActor* actor = viewer != nullptr ? viewer->GetActor(uid) : nullptr) actor->SwitchMoveSpeed(false);
        else UDebug::LogErrorFormat("Can't Find Wait Remove Actor Index:{0}", k);
        auto it = std::find(m_MoveProcessActorList.begin(), m_MoveProcessActorList.end(), uid);
        if (it != m_MoveProcessActorList.end()) m_MoveProcessActorList.erase(it);
    }
    m_WaitRemoveActorList.clear();
    return !m_MoveProcessActorList.empty();
}

}  // namespace TzTurnBattle
