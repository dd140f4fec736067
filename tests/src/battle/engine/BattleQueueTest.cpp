// The command queue: where commands go, the random record and its replay,
// the crash path, the reuse of command objects and the pre-computation.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "BattleFixture.h"
#include "battle/engine/BattleCommandFactory.h"
#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/record/BattleCommandResult.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "engine/Random.h"

namespace tztest {
namespace {

class BattleQueueTest : public BattleFixture {
protected:
    BattleCommandProcess& Wave(EBattleEndType endType = eBET_Normal) {
        MakeManager();
        Stage(Heroes({50, 40}), {Monsters({10001, 10002})}, endType);
        StartWave();
        return Process();
    }
    BattleAttrData* Attr(int uid) { return m_Manager->DataBase()->GetBattleBioAttr(uid); }
};

TEST_F(BattleQueueTest, DrawsAreRecordedInTheOrderTheyHappen) {
    BattleCommandProcess& process = Wave();
    engine::Random::InitState(7);
    for (int k = 0; k < 20; ++k) {
        EXPECT_FALSE(process.Lottery(0, true));
        EXPECT_TRUE(process.Lottery(100, true));
    }
    EXPECT_EQ(process.ProbTable().size(), 40u);
    std::vector<int> values;
    for (int k = 0; k < 50; ++k) {
        const int v = process.RandomRange(-3, 3, true);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 2);
        values.push_back(v);
    }
    process.RandomRange(0, 10, false);  // a choice that is not recorded
    EXPECT_EQ(process.RandRangeTable(), values);
}

TEST_F(BattleQueueTest, AReplayReadsTheRecordBackAndCrashesPastItsOutcomes) {
    BattleCommandProcess& process = Wave(eBET_PVP);
    BattleCommandResult record;
    record.m_ProbTable = {true, false};
    record.m_RandTable = {7};
    process.RePlayer(record);
    EXPECT_EQ(process.ProcessMode(), eBPM_Replay);
    EXPECT_EQ(process.GetNowBattleCommandName(), eBCN_EnterMove);
    EXPECT_TRUE(process.Lottery(0, true));     // whatever the chance
    EXPECT_FALSE(process.Lottery(100, true));
    EXPECT_EQ(process.RandomRange(0, 3, true), 7);
    EXPECT_EQ(process.RandomRange(0, 3, true), 0);  // past the values: 0, and on
    EXPECT_EQ(process.GetNowBattleCommandName(), eBCN_EnterMove);
    EXPECT_FALSE(process.Lottery(50, true));  // past the outcomes: the crash path
    EXPECT_TRUE(process.IsCrashing());
    // A crash is never left for another command.
    process.InsertIdleCommand();
    process.EnterNextCommand();
    EXPECT_TRUE(process.IsCrashing());
}

// A replayed wave plays the recorded commands behind its entry walk: the
// queue drops what the flow inserts while recorded commands wait; an idle
// entry of 3 steps lasts the first wait and four counted frames.
TEST_F(BattleQueueTest, AReplayPlaysTheRecordedCommandsBehindTheEntryWalk) {
    BattleCommandProcess& process = Wave(eBET_PVP);
    BattleCommandResult record;
    BattleCommandProcessData idle(eBCN_BattleIdle);
    process.SetExeCommand(idle);
    idle.m_BattleCommandResultData = BattleIdleResultData{3};
    record.m_CommandResultList.push_back(std::move(idle));
    BattleCommandProcessData next(eBCN_NextBattle);
    process.SetExeCommand(next);
    record.m_CommandResultList.push_back(std::move(next));
    process.RePlayer(record);
    EXPECT_EQ(process.WaitingNames(), (std::vector<EBattleCommandName>{eBCN_BattleIdle, eBCN_NextBattle}));
    // Inserts at the head are dropped too while recorded commands wait.
    process.InsertTipCommand();
    EXPECT_EQ(process.WaitingCount(), 2u);
    // Crashes are not: tested above. Walk in, then the recorded idle command.
    int idleFrames = 0;
    for (int k = 0; k < 100 && process.GetNowBattleCommandName() != eBCN_NextBattle; ++k) {
        Step();
        if (process.GetNowBattleCommandName() == eBCN_BattleIdle) ++idleFrames;
    }
    EXPECT_EQ(idleFrames, 4);
    EXPECT_EQ(Viewer()->ui.bar.entered,
              (std::vector<EBattleCommandName>{eBCN_EnterMove, eBCN_BattleIdle, eBCN_NextBattle}));
    // The recorded commands used up, the flow takes over: nobody won on
    // points, so the draw's cutscene and the final command follow.
    ASSERT_GT(RunUntilResult(), 0);
    EXPECT_TRUE(HasEvent("PLAY_CUTSCENE_DELAY battleeven"));
    EXPECT_TRUE(ScriptedAttackCommand::Attacks().empty());
}

TEST_F(BattleQueueTest, NormalAttacksQueueAtTheTailAndEverythingElseAtTheHead) {
    BattleCommandProcess& process = Wave();
    process.ClearBattleCommand();
    process.AddAttackCommand(Attr(1), nullptr, false);
    process.InsertIdleCommand();
    process.AddAttackCommand(Attr(2), nullptr, false);
    process.InsertTipCommand();
    EXPECT_EQ(process.WaitingNames(), (std::vector<EBattleCommandName>{eBCN_Tip, eBCN_BattleIdle,
                                                                       eBCN_BattleNormalAttack, eBCN_BattleNormalAttack}));
    EXPECT_TRUE(process.HasAttacker(Attr(2)));
    EXPECT_FALSE(process.HasAttacker(Attr(10001)));
    process.AddAttackCommand(nullptr, nullptr, true);  // no attacker: nothing queued
    EXPECT_EQ(process.WaitingCount(), 4u);
}

TEST_F(BattleQueueTest, EnteringWithNothingWaitingLeavesTheCurrentCommandRunning) {
    BattleCommandProcess& process = Wave();
    ASSERT_EQ(process.GetNowBattleCommandName(), eBCN_EnterMove);
    IBattleCommand* walk = process.GetNowBattleCommand();
    process.ClearBattleCommand();
    process.EnterNextCommand();
    EXPECT_EQ(process.GetNowBattleCommand(), walk);
    EXPECT_TRUE(process.CommandResultList().empty());
}

TEST_F(BattleQueueTest, AKindWithoutCommandClassEndsTheBattleOnTheCrashPath) {
    BattleCommandProcess& process = Wave();
    BattleCommandFactory::RegisterCommand(eBCN_BattleAbility, nullptr);  // no command class for the kind
    process.InsertChAbilityCommand();
    process.EnterNextCommand();
    EXPECT_TRUE(process.IsCrashing());
    // The walk that was current was exited into the finished list first.
    ASSERT_FALSE(process.CommandResultList().empty());
    EXPECT_EQ(process.CommandResultList().back().m_BattleCommandName, eBCN_EnterMove);
    ASSERT_GT(RunUntilResult(5), 0);
    EXPECT_EQ(Events().back(), "BATTLE_RESULT eBR_BattleFail");
}

TEST_F(BattleQueueTest, CommandObjectsAreReusedFromTurnToTurn) {
    Wave();
    ScriptDamage(100);
    std::set<IBattleCommand*> idles;
    std::set<IBattleCommand*> attacks;
    for (int k = 0; k < 300; ++k) {
        Step();
        if (Process().GetNowBattleCommand() == nullptr) continue;
        if (Process().GetNowBattleCommandName() == eBCN_BattleIdle) idles.insert(Process().GetNowBattleCommand());
        if (Process().GetNowBattleCommandName() == eBCN_BattleNormalAttack)
            attacks.insert(Process().GetNowBattleCommand());
    }
    EXPECT_GT(ScriptedAttackCommand::Attacks().size(), 5u);
    EXPECT_LE(idles.size(), 2u);
    EXPECT_LE(attacks.size(), 2u);
}

TEST_F(BattleQueueTest, APreComputationOfABattleThatNeverEndsStopsAndClosesTheQueue) {
    BattleCommandProcess& process = Wave(eBET_PVP);
    process.ClearBattleCommand();
    Attr(10002)->SetHp(0);  // one of the other side has fallen
    process.PreComputer();  // the scripted attack never settles headless
    EXPECT_EQ(process.ProcessMode(), eBPM_PreComputer);
    EXPECT_FALSE(m_Stage->isBattle);
    EXPECT_EQ(process.GetNowBattleCommand(), nullptr);
    EXPECT_EQ(process.WaitingCount(), 0u);
    // The arena points of what was reached: nobody won, so the dead counts
    // settle it.
    const std::shared_ptr<PVPPointResult>& point = process.GetProcessesResult().m_Point;
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->m_MyTotalDead, 0);
    EXPECT_EQ(point->m_EnemyDead, 1);
    EXPECT_EQ(point->m_Winner, eBBTT_HomeTeam);
    EXPECT_EQ(point->m_TotalTurn, process.m_TotalTurn);
}

// Only an arena wave is pre-computed into a result.
TEST_F(BattleQueueTest, APreComputationOutsideTheArenaLeavesNoResult) {
    BattleCommandProcess& process = Wave(eBET_Normal);
    process.ClearBattleCommand();
    process.PreComputer();
    EXPECT_EQ(process.GetProcessesResult().m_Point, nullptr);
}

}  // namespace
}  // namespace tztest
