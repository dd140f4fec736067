// A wave of four against four, played headless with the scripted attack
// command: the turn order by action value, the wave's end (win, defeat, a
// draw, the next wave), the bus keys and the battle result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"

namespace tztest {
namespace {

using Hits = std::vector<std::pair<int, int>>;

Hits Attacks() {
    Hits hits;
    for (const ScriptedHit& hit : ScriptedAttackCommand::Attacks()) hits.emplace_back(hit.attacker, hit.target);
    return hits;
}

class BattleWaveTest : public BattleFixture {
protected:
    void Begin(int heroDamage, int monsterDamage, EBattleEndType endType = eBET_Normal, int waves = 1) {
        MakeManager();
        ScriptDamage(heroDamage, monsterDamage);
        std::vector<SBattlePrePareData::BioList> away(static_cast<std::size_t>(waves),
                                                      Monsters({10001, 10002, 10003, 10004}));
        Stage(Heroes({50, 40, 30, 25}), away, endType);
        StartWave();
    }
    const std::vector<EBattleCommandName>& Entered() { return Viewer()->ui.bar.entered; }
};

// Heroes 1..4 (speeds 50, 40, 30, 25; jobs defence, melee, ranged, ranged)
// against monsters 10001..10004 (50, 45, 20, 10; the same jobs), action limit
// 100, 0.1 s per decision: each side hits the front line of the other (the
// lowest job alive). Heroes kill with two hits, monsters never kill.
TEST_F(BattleWaveTest, FourOnFourTakesItsTurnsInActionValueOrderAndIsWon) {
    Begin(600, 100);
    ASSERT_GT(RunUntilResult(), 0);

    // Tick 2 ties hero 1 and monster 10001 at 100: the home side acts first.
    const Hits expected = {{1, 10001},     {10001, 1}, {10002, 1}, {2, 10001}, {1, 10002}, {3, 10002},
                           {4, 10003},     {10003, 1}, {1, 10003}, {2, 10004}, {3, 10004}};
    EXPECT_EQ(Attacks(), expected);

    const std::vector<EBattleCommandName>& entered = Entered();
    ASSERT_GE(entered.size(), 6u);
    EXPECT_EQ(entered[0], eBCN_EnterMove);
    EXPECT_EQ(entered[1], eBCN_Tip);
    EXPECT_EQ(entered[2], eBCN_BattleIdle);
    EXPECT_EQ(entered[3], eBCN_BattleNormalAttack);
    const std::vector<EBattleCommandName> ending(entered.end() - 4, entered.end());
    EXPECT_EQ(ending, (std::vector<EBattleCommandName>{eBCN_BattleIdle, eBCN_NextBattle, eBCN_CutScene,
                                                       eBCN_BattleFinal}));
    EXPECT_TRUE(HasEvent("TIP_BATTLE_ENTER eBAT_Normal"));
    EXPECT_TRUE(HasEvent("PLAY_CUTSCENE_DELAY battlewin"));
    EXPECT_TRUE(Viewer()->HasCall("Audio bgm_009"));
    EXPECT_EQ(Events().back(), "BATTLE_RESULT eBR_BattleWin");
    EXPECT_EQ(m_Manager->WinnerTeam, eBBTT_HomeTeam);
    EXPECT_FALSE(m_Stage->isBattle);

    // The result kept hero 1's hit points (three hits of 100) for what follows,
    // and the battle was cleared.
    const SBattlePreParePassData* wave = m_Stage->CurrentBattle()->GetCurrentRound();
    EXPECT_EQ(wave->m_HomeTeam->m_BioDataList[0].m_Hp, 700);
    EXPECT_EQ(wave->m_HomeTeam->m_BioDataList[1].m_Hp, 1000);
    EXPECT_TRUE(m_Manager->DataBase()->BattleBioDB().empty());
    EXPECT_EQ(m_Stage->CurrentBattle()->NowPass, 1);
    // The fallen monsters' actors left the field at the end of their death;
    // the last one falls as the wave ends, and the view's reset takes it.
    EXPECT_EQ(Viewer()->recycled, (std::vector<int>{10001, 10002, 10003}));
}

TEST_F(BattleWaveTest, FourOnFourLostEndsWithTheDefeatCutscene) {
    MakeManager();
    ScriptDamage(100, 600);
    SBattlePrePareData::BioList heroes = Heroes({50, 40, 30, 25});
    heroes[1]->BioType = EBioType::eBT_BioHero;  // a friend's hero: a hero record all the same
    Stage(heroes, {Monsters({10001, 10002, 10003, 10004})});
    StartWave();
    ASSERT_GT(RunUntilResult(), 0);
    EXPECT_TRUE(HasEvent("PLAY_CUTSCENE_DELAY battlefail"));
    EXPECT_TRUE(HasEvent("TIMER_ACTIVE false"));
    EXPECT_TRUE(Viewer()->HasCall("Audio bgm_010"));
    EXPECT_EQ(Events().back(), "BATTLE_RESULT eBR_BattleFail");
    EXPECT_EQ(m_Manager->WinnerTeam, eBBTT_AwayTeam);
    // Every hero that left the field counted for the stage's death goal (the
    // last one falls as the wave ends).
    EXPECT_EQ(m_Stage->dieStars, 3);
}

// Nobody can fall: the turn limit (parameters 435 and 436: 6 turns) ends an
// arena wave as a draw and a guild wave as lost.
TEST_F(BattleWaveTest, TheTurnLimitEndsArenaAndGuildWaves) {
    struct Case {
        EBattleEndType endType;
        const char* cutscene;
        EBattleTeamType winner;
    };
    for (const Case& c : {Case{eBET_PVP, "PLAY_CUTSCENE_DELAY battleeven", eBBTT_None},
                          Case{eBET_GuildFight, "PLAY_CUTSCENE_DELAY battlefail", eBBTT_AwayTeam}}) {
        SCOPED_TRACE(engine::EnumName(c.endType));
        Events().clear();
        ScriptedAttackCommand::Attacks().clear();
        Begin(0, 0, c.endType);
        ASSERT_GT(RunUntilResult(), 0);
        EXPECT_EQ(ScriptedAttackCommand::Attacks().size(), 6u);
        EXPECT_TRUE(HasEvent(c.cutscene));
        EXPECT_EQ(m_Manager->WinnerTeam, c.winner);
        EXPECT_EQ(Events().back(), "BATTLE_RESULT eBR_BattleFail");
    }
}

// A won wave that another wave follows: the exit walk, the result saved, the
// battle on its next wave and "RESTART_TO_BATTLE" (the stage starts it), the
// home side carrying its hit points; the second win ends the battle.
TEST_F(BattleWaveTest, AWonWaveWalksOutAndTheNextWaveTakesOverTheHomeSide) {
    Begin(600, 100, eBET_Normal, 2);
    ASSERT_GT(RunUntilResult(), 0);
    EXPECT_TRUE(HasEvent("RESTART_TO_BATTLE false"));
    EXPECT_TRUE(HasEvent("TIP_CONTINUE_BATTLE"));
    EXPECT_EQ(m_Stage->restarts, 1);
    EXPECT_EQ(m_Stage->CurrentBattle()->CurrentRound(), 2);
    // Wave 2 started with hero 1 at 700 (inherited) and lost another 300.
    const SBattlePreParePassData* wave2 = m_Stage->CurrentBattle()->GetCurrentRound();
    EXPECT_EQ(wave2->m_HomeTeam->m_BioDataList[0].m_Hp, 400);
    EXPECT_EQ(ScriptedAttackCommand::Attacks().size(), 22u);
    EXPECT_EQ(Events().back(), "BATTLE_RESULT eBR_BattleWin");
    // The first wave's queue entered its exit walk.
    EXPECT_NE(std::find(Entered().begin(), Entered().end(), eBCN_ExitMove), Entered().end());
}

// A named cutscene opens the wave instead of the entry walk, which follows it.
TEST_F(BattleWaveTest, ACutsceneOpensTheWaveBeforeTheEntryWalk) {
    MakeManager();
    Stage(Heroes({50, 40, 30, 25}), {Monsters({10001})});
    SBattlePreParePassData& wave = *m_Stage->CurrentBattle()->GetCurrentRound();
    wave.m_CutSceneName = "intro";
    Viewer()->cutsceneFrames = 3;
    m_Manager->InitBattleGame(wave);
    EXPECT_EQ(Process().WaitingCount(), 0u);
    EXPECT_EQ(Process().GetNowBattleCommandName(), eBCN_CutScene);
    EXPECT_TRUE(HasEvent("PLAY_CUTSCENE_DELAY intro"));
    EXPECT_TRUE(Viewer()->HasCall("Actors off"));
    Step(3);  // the cutscene plays
    EXPECT_EQ(Process().GetNowBattleCommandName(), eBCN_CutScene);
    Step(2);  // leaves cutscene mode, then queues the walk
    EXPECT_TRUE(Viewer()->HasCall("Actors on"));
    EXPECT_EQ(Process().GetNowBattleCommandName(), eBCN_EnterMove);
}

// A wave the server computed but whose record has not arrived is played
// normally: only the entry walk waits, entered by the queue's next step;
// everybody starts at full hit points.
TEST_F(BattleWaveTest, AnArenaWaveWithoutRecordWaitsForTheQueuesNextStep) {
    MakeManager();
    Stage(Heroes({50, 40, 30, 25}, 1000), {Monsters({10001, 10002})}, eBET_PVP);
    StartWave();
    EXPECT_EQ(Process().ProcessMode(), eBPM_NormalPlay);
    EXPECT_EQ(Process().GetNowBattleCommand(), nullptr);
    EXPECT_EQ(Process().WaitingNames(), std::vector<EBattleCommandName>{eBCN_EnterMove});
    EXPECT_TRUE(Viewer()->ui.bar.barType == eBAB_PVP);
    Step();
    EXPECT_EQ(Process().GetNowBattleCommandName(), eBCN_EnterMove);
}

// A record that cannot be read is not replayed: the wave ends on the crash
// path, as a defeat, with the reason logged.
TEST_F(BattleWaveTest, AnUnreadableRecordEndsTheWaveOnTheCrashPath) {
    MakeManager();
    Stage(Heroes({50}), {Monsters({10001})}, eBET_PVP);
    m_Stage->CurrentBattle()->GetCurrentRound()->m_ResultStr = "[[],[],[],[],[[0,null]]]";
    StartWave();
    EXPECT_GT(Errors("the battle record cannot be read"), 0);
    EXPECT_EQ(Process().GetNowBattleCommandName(), eBCN_BattleCrash);
    ASSERT_GT(RunUntilResult(10), 0);
    EXPECT_EQ(Events().back(), "BATTLE_RESULT eBR_BattleFail");
}

// A record of five empty arrays replays nothing: the queue, in replay mode,
// runs what was queued before it (the entry walk).
TEST_F(BattleWaveTest, AnEmptyRecordReplaysOnlyWhatWasQueued) {
    MakeManager();
    Stage(Heroes({50}), {Monsters({10001})}, eBET_PVP);
    m_Stage->CurrentBattle()->GetCurrentRound()->m_ResultStr = "[[],[],[],[],[]]";
    StartWave();
    EXPECT_EQ(Errors("battle record"), 0);
    EXPECT_EQ(Process().ProcessMode(), eBPM_Replay);
    EXPECT_EQ(Process().GetNowBattleCommandName(), eBCN_EnterMove);
    EXPECT_EQ(Process().WaitingCount(), 0u);
}

// The wave's camera and battle type follow the strongest creature on
// either side.
TEST_F(BattleWaveTest, BossesAndElitesChooseTheCameraAndBattleType) {
    struct Case {
        int monster;
        EBattleType type;
        const char* camera;
    };
    MakeManager();
    for (const Case& c : {Case{10001, eBAT_Normal, "NormalCam on"}, Case{10005, eBAT_Elite, "NormalCam on"},
                          Case{10006, eBAT_Boss, "BossCam on"}}) {
        SCOPED_TRACE(c.monster);
        Viewer()->calls.clear();
        Stage(Heroes({50}), {Monsters({10001, c.monster})});
        StartWave();
        EXPECT_EQ(m_Manager->DataBase()->BattleType, c.type);
        EXPECT_TRUE(Viewer()->HasCall(c.camera));
    }
}

}  // namespace
}  // namespace tztest
