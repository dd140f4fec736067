/*
 * Walks the home team off in timed passes and leaves the command once Advance reports that no pass
 * is left. Enter sets up the passes, Execute times them, and Exit saves the result, moves the
 * battle to its next round data and then raises the restart event. The speed-up cancel that Enter
 * raises is lowered again in Exit, on every way out.
 */
#include "battle/engine/commands/ExitGameMoveCommand.h"

#include <vector>

#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/commands/BattleFlowCommand_Impl.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"

namespace TzTurnBattle {

void ExitGameMoveCommand::Enter(const BattleCommandInitData& initData) {
    EventNote::Invoke(EventKeys::TEMPCANCEL_SPEEDUP, true);
    if (!TakeInitData(initData, "Command Init Faild")) return;
    std::vector<int> actors;
    if (TurnBattleDataBase* database = DataBase()) BattleMovePasses::AppendActors(database->HomeTeam(), Viewer(), actors);
    m_Passes.Begin(actors, true, Viewer());
}

void ExitGameMoveCommand::Execute(float deltaTime) {
    if (!HasData()) return;
    IBattleViewer* viewer = Viewer();
    // The limit is tested before this frame's time is added, so the next pass starts in the frame
    // after the one that crossed it.
    if (m_Passes.m_NowPassTimer >= ONE_PASS_TIMER_LIMIT) {
        m_Passes.StartPass(m_Passes.m_NowPass + 1, viewer);
        if (m_Passes.m_NowPass == 1 && viewer != nullptr)
            viewer->AddEffectOnDummy(kTransitionEffect, Service<ITurnBattleStage>::Get().TransCanvas(),
                                     kTransitionEffectTime, false, false, true);
    }
    m_Passes.m_NowPassTimer += deltaTime;
    if (!m_Passes.Advance(deltaTime, viewer)) Process().ExitNowProcessCommand();
}

void ExitGameMoveCommand::GuardTimeOut(BattleCommandProcess& process) {
    AdoptInitData(process);
    process.ExitNowProcessCommand();
}

BattleCommandResultData ExitGameMoveCommand::Exit() {
    if (HasData())
        if (TurnBattleManager* manager = Manager()) manager->SaveBattleResult();
    // This must follow SaveBattleResult and precede RESTART_TO_BATTLE, so that the restart finds
    // the new round.
    if (SBattlePrePareData* battle = Service<ITurnBattleStage>::Get().CurrentBattle()) battle->ToNextRoundData();
    EventNote::Invoke(EventKeys::RESTART_TO_BATTLE, false);
    EventNote::Invoke(EventKeys::TEMPCANCEL_SPEEDUP, false);
    return {};
}

}  // namespace TzTurnBattle
