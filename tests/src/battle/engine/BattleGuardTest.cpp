// A battle never waits for ever: a command that outlives its guard time is
// ended with a logged error and the battle goes on (an attack whose hit
// shares never reach 100, a command whose init data was refused, an attacker
// without actor, a death the view cannot show).
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"

namespace tztest {
namespace {

class BattleGuardTest : public BattleFixture {
protected:
    void Begin(std::vector<int> monsters = {10001, 10002}) {
        MakeManager();
        ScriptDamage(600);
        Stage(Heroes({50, 40}), {Monsters(monsters)});
        StartWave();
    }
    // Steps until the current command is of that kind (or the limit).
    bool StepUntil(EBattleCommandName name, int maxFrames) {
        for (int k = 0; k < maxFrames; ++k) {
            if (Process().GetNowBattleCommand() != nullptr && Process().GetNowBattleCommandName() == name) return true;
            Step();
        }
        return false;
    }
};

TEST_F(BattleGuardTest, AnAttackWhoseHitSharesNeverReachAHundredEndsAfterItsGuardTime) {
    Begin();
    for (auto& [uid, actor] : Viewer()->actors) actor->hitShares = {30, 30};
    ASSERT_TRUE(StepUntil(eBCN_BattleNormalAttack, 100));
    BattleAttrData* attacker = m_Manager->DataBase()->GetBattleBioAttr(ScriptedAttackCommand::Attacks().back().attacker);
    const int turns = Process().m_TotalTurn;

    Step(590);  // 59 s: still waiting
    EXPECT_EQ(Process().GetNowBattleCommandName(), eBCN_BattleNormalAttack);
    EXPECT_EQ(Errors("did not end within"), 0);
    Step(11);
    EXPECT_EQ(Errors("eBCN_BattleNormalAttack did not end within 60 s"), 1);
    EXPECT_EQ(Process().GetNowBattleCommandName(), eBCN_BattleIdle);
    // The attacker's turn ended, so another combatant acts next.
    EXPECT_EQ(Process().m_TotalTurn, turns + 1);
    EXPECT_EQ(attacker->NowActionValue, 0.0f);

    for (auto& [uid, actor] : Viewer()->actors) actor->hitShares = {100};
    ASSERT_GT(RunUntilResult(), 0);
    EXPECT_EQ(Events().back(), "BATTLE_RESULT eBR_BattleWin");
}

TEST_F(BattleGuardTest, ACommandWithRefusedInitDataEndsAfterItsGuardTimeAndTheBattleGoesOn) {
    Begin();
    ASSERT_TRUE(StepUntil(eBCN_BattleIdle, 100));
    // A tip made with the idle command's init data refuses it and has nothing
    // to work on.
    Process().AddCommand(BattleCommandProcessData(eBCN_Tip, BattleIdleInitData(m_Manager.get(), &Process())), true);
    Process().EnterNextCommand();
    ASSERT_EQ(Process().GetNowBattleCommandName(), eBCN_Tip);
    Step(600);
    EXPECT_EQ(Process().GetNowBattleCommandName(), eBCN_Tip);
    Step(2);
    EXPECT_EQ(Errors("eBCN_Tip did not end within 60 s"), 1);
    EXPECT_EQ(Process().GetNowBattleCommandName(), eBCN_BattleIdle);
    ASSERT_GT(RunUntilResult(), 0);
    EXPECT_EQ(Events().back(), "BATTLE_RESULT eBR_BattleWin");
}

TEST_F(BattleGuardTest, AnAttackerWithoutActorDoesNotHoldTheBattle) {
    MakeManager();
    Viewer()->failLoad = {10002};
    ScriptDamage(600);
    Stage(Heroes({50, 40}), {Monsters({10001, 10002})});
    StartWave();
    EXPECT_EQ(Viewer()->GetActor(10002), nullptr);
    ASSERT_GT(RunUntilResult(), 0);
    EXPECT_EQ(Events().back(), "BATTLE_RESULT eBR_BattleWin");
    // Each of its attacks waited out the guard time.
    int attacks = 0;
    for (const ScriptedHit& hit : ScriptedAttackCommand::Attacks())
        if (hit.attacker == 10002) ++attacks;
    EXPECT_GT(attacks, 0);
    EXPECT_EQ(Errors("did not end within"), attacks);
}

TEST_F(BattleGuardTest, ADeathTheViewCannotShowIsTakenOffTheFieldAfterItsGuardTime) {
    Begin({10001, 10002});
    for (auto& [uid, actor] : Viewer()->actors)
        if (uid == 10001) actor->refusesDeath = true;
    ASSERT_GT(RunUntilResult(), 0);
    EXPECT_EQ(Errors("a death was shown for more than 10 s"), 1);
    EXPECT_EQ(Viewer()->recycled.front(), 10001);
    EXPECT_EQ(Events().back(), "BATTLE_RESULT eBR_BattleWin");
}

}  // namespace
}  // namespace tztest
