/*
 * Decides what follows when a wave has been fought. Enter logs the outcome and may settle the
 * winner anew, Execute lets a short time pass, and Decide then inserts either the walk to the next
 * wave or a closing cut scene and moves the queue on. The winner held by the manager steers all of
 * this, so it must be final before Decide runs.
 */
#include "battle/engine/commands/BattleNextCommand.h"

#include <memory>

#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/commands/BattleFlowCommand_Impl.h"
#include "battle/engine/record/PVPPointResult.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TrunBattleCharacter.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/player/BioHeroData.h"
#include "engine/Random.h"

namespace TzTurnBattle {

void BattleNextCommand::Enter(const BattleCommandInitData& initData) {
    if (!TakeInitData(initData, "BattleNextCommand Init Faild")) return;
    TurnBattleManager* manager = Manager();
    TurnBattleDataBase* database = DataBase();
    if (database == nullptr) return;
    UDebug::LogFormat("Winner Is:{0}", engine::EnumName(manager->WinnerTeam));
    for (TurnBattleTeam* team : {&database->AwayTeam(), &database->HomeTeam()}) {
        UDebug::Log(team == &database->AwayTeam() ? "-----------Away Team-----------"
                                                  : "-----------Home Team-----------");
        for (BattleAttrData* attr : team->TeamActor()) UDebug::LogFormat("Attr: {0} Now HP:{1}", attr->UId, attr->GetHp());
    }
    // In a replayed PVP battle the winner is worked out again from both sides' dead counts and the
    // turn total, and a result of 0 points becomes a draw. This happens at enter, so Decide
    // already sees the new winner.
    if (manager->BattleEndType() == eBET_PVP && Process().ProcessMode() == eBPM_Replay) {
        const PVPPointResult points(manager->WinnerTeam, database->GetPlayerTeam().GetDeadCount(),
                                    database->GetNonPlayerTeam().GetDeadCount(), Process().m_TotalTurn);
        manager->SetBattleWinner(points.GetPoint() != 0 ? points.m_Winner : eBBTT_None);
    }
}

void BattleNextCommand::Execute(float deltaTime) {
    if (!HasData()) return;
    m_NowTimer += deltaTime;
    // The time adds up over the frames until kDecideTime is reached. m_IsNext blocks a second
    // decision once the next wave has been chosen.
    if (m_NowTimer < kDecideTime || m_IsNext) return;
    Decide();
}

void BattleNextCommand::Decide() {
    TurnBattleManager* manager = Manager();
    TurnBattleDataBase* database = DataBase();
    BattleCommandProcess& process = Process();
    IBattleViewer* viewer = Viewer();
    if (database != nullptr)
        if (TrunBattleCharacter* leader = database->BattleCharacter()) leader->ResetNowUseAbility();
    SBattlePrePareData* battle = Service<ITurnBattleStage>::Get().CurrentBattle();
    if (manager->PlayerIsWinner()) {
        // The wave's group data is announced before the next step is chosen, so this happens for a
        // won wave in the middle of a battle as well as for the last one.
        const SBattlePreParePassData* wave = battle != nullptr ? battle->GetCurrentRound() : nullptr;
        if (wave != nullptr && wave->m_BattleGroupData)
            EventNote::Invoke(EventKeys::SAVE_BATTLE_DATA, wave->m_BattleGroupData);
        if (battle != nullptr && battle->HasNextRountData()) {
            // Set only on the way to another wave; GuardTimeOut reads it to tell that the exit
            // walk is already in the queue.
            m_IsNext = true;
            process.InsertExitMoveCommand();
        } else {
            if (viewer != nullptr) viewer->PlayCutSceneAudio(kWinMusic, false);
            process.InsertCutSceneCommand("battlewin", true);
        }
    } else {
        if (viewer != nullptr) viewer->PlayCutSceneAudio(kLoseMusic, false);
        // The empty check protects the random pick, which needs at least one team member to index.
        // A member without hero data stays silent.
        if (database != nullptr && !database->HomeTeam().TeamActor().empty()) {
            const std::vector<BattleAttrData*>& home = database->HomeTeam().TeamActor();
            const int pick = engine::Random::Range(0, static_cast<int>(home.size()));
            if (auto* hero = home[static_cast<std::size_t>(pick)]->HeroBio())
                if (viewer != nullptr) viewer->PlayHeroVoice_4(hero->GetHeroID());
        }
        // A draw also lands in this branch, because the player is not the winner then. It gets its
        // own cut scene, and TIMER_ACTIVE is switched off only for a real defeat.
        if (manager->WinnerTeam != eBBTT_None) {
            process.InsertCutSceneCommand("battlefail", true);
            EventNote::Invoke(EventKeys::TIMER_ACTIVE, false);
        } else {
            process.InsertCutSceneCommand("battleeven", true);
        }
    }
    // All branches have inserted their command by now, so the queue has something to enter.
    process.EnterNextCommand();
}

// When the wait runs past its guard time, the decision is made at once, without regard to the
// timer. If the next wave was already chosen, the queue is only moved on, since a second Decide
// would insert the exit walk again.
void BattleNextCommand::GuardTimeOut(BattleCommandProcess& process) {
    AdoptInitData(process);
    if (!HasData()) return;
    if (m_IsNext) process.EnterNextCommand();
    else Decide();
}

// Closes the queue directly instead of going through Decide, so no exit walk or cut scene is
// inserted on this path.
bool BattleNextCommand::PreComputer() {
    if (HasData()) Process().FinalCommandProcess();
    return true;
}

// The recorded result is not needed: the manager and the queue are enough to build the init data,
// and Enter takes the outcome from the manager.
BattleCommandInitData BattleNextCommand::FillResult(TurnBattleManager* manager, BattleCommandProcess* process,
                                                     const BattleCommandResultData&) {
    return BattleGenerCommandInitData(manager, process);
}

}  // namespace TzTurnBattle
