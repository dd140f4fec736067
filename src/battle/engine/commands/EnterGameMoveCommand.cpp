/*
 * Walks the actors of both teams in, in timed passes, and then chooses the next command. Enter
 * collects the actors, Execute advances the passes until Advance returns false, and HandOver
 * queues the idle command in the opening battle or the tip command in others. Exit gives the
 * tutorials their start.
 */
#include "battle/engine/commands/EnterGameMoveCommand.h"

#include <vector>

#include "battle/engine/IBattleTutorial.h"
#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/commands/BattleFlowCommand_Impl.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "core/DataRepository.h"
#include "core/Service.h"

namespace TzTurnBattle {

namespace {

constexpr int kBattleUITutorialScene = 1010;

// Only the presence of the key counts; its value is not read.
bool TechBattle() { return DataRepository::ContainsKey(eDRT_NoviceTechBattle); }

}  // namespace

void EnterGameMoveCommand::Enter(const BattleCommandInitData& initData) {
    if (!TakeInitData(initData, "Command Init Faild")) return;
    std::vector<int> actors;
    if (TurnBattleDataBase* database = DataBase()) {
        BattleMovePasses::AppendActors(database->HomeTeam(), Viewer(), actors);
        BattleMovePasses::AppendActors(database->AwayTeam(), Viewer(), actors);
    }
    m_Passes.Begin(actors, false, Viewer());
}

void EnterGameMoveCommand::Execute(float deltaTime) {
    if (!HasData()) return;
    IBattleViewer* viewer = Viewer();
    // A pass that has used up its time gives way to the next one before anything is advanced in
    // this frame.
    if (m_Passes.m_NowPassTimer >= ONE_PASS_TIMER_LIMIT) m_Passes.StartPass(m_Passes.m_NowPass + 1, viewer);
    if (!m_Passes.Advance(deltaTime, viewer)) {
        HandOver();
        return;
    }
    m_Passes.m_NowPassTimer += deltaTime;
}

void EnterGameMoveCommand::HandOver() {
    BattleCommandProcess& process = Process();
    if (TechBattle()) process.InsertIdleCommand();
    else process.InsertTipCommand();
    process.EnterNextCommand();
}

void EnterGameMoveCommand::GuardTimeOut(BattleCommandProcess& process) {
    // The time-out works on the process it is given, so the command can still hand over if Enter
    // got no usable data.
    AdoptInitData(process);
    if (HasData()) HandOver();
}

BattleCommandResultData EnterGameMoveCommand::Exit() {
    IBattleTutorial& tutorial = Service<IBattleTutorial>::Get();
    if (TechBattle() && tutorial.IsValid()) tutorial.StartBattleTeach();
    // Independent of the check above, so both tutorial calls can happen in one exit.
    if (Service<ITurnBattleStage>::Get().SceneID() == kBattleUITutorialScene && tutorial.IsValid())
        tutorial.CheckBattleUINovice();
    return {};
}

}  // namespace TzTurnBattle
