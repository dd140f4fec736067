// The sample world's arena played through the sample protocol scripts: the
// own ranking record, an arena fight prepared round by round, started and
// settled, and a history whose replay is fetched and kept in a review file.
// The server computes each fight with the battle rules; the client's replay
// of the record it sends ends as the server's battle ended.
#include "ReceiverFixture.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>

#include "stage/modes/PVPBattleSceneStragtegy.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/DB.h"
#include "data/player/PvPRankingData.h"
#include "data/player/PvPReviewData.h"
#include "data/player/PvpDB.h"
#include "engine/App.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "net/bridge/EServerQueryPvpType.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/NetworkStatus.h"
#include "net/bridge/SendData.h"
#include "support/SampleServerProcess.h"
#include "support/TempDir.h"
#include "tools/headless/HeadlessStage.h"

using namespace receivetest;

namespace {

// The server's line of a computed fight.
struct ServerFight {
    std::string winner;  // "home", "away" or "none"
    int points = 0;
    std::string sides;   // " | uid:hp ... | uid:hp ..."
};

class SampleArena : public ReceiverFixture {
protected:
    virtual int Seed() const { return 1; }
    virtual std::vector<std::string> Args() const { return {"--fight-seed", std::to_string(Seed())}; }
    void StartScripts() override {
        std::string error;
        SampleServerProcess::Options options;
        options.args = Args();
        options.keepErrors = true;
        ASSERT_TRUE(server.Start(options, &error)) << error;
        tztest::StartSampleScripts(server.LoginPort());
    }
    void EnterWorld() { EnterSampleWorld(pump); }
    bool Patiently(const std::function<bool()>& until) { return receivetest::Patiently(pump, until); }
    // The line the server wrote for the fight of the seed.
    std::optional<ServerFight> Fight(int seed) {
        const std::regex line("arena fight seed " + std::to_string(seed) +
                              R"(: winner (\w+), (-?\d+) points, \d+ turns, hp([^\n]*)\n)");
        std::smatch m;
        const std::string errors = server.Errors();
        if (!std::regex_search(errors, m, line)) return std::nullopt;
        return ServerFight{m[1], std::stoi(m[2]), m[3]};
    }
    void TearDown() override {
        tztest::StopSampleScripts();
        server.Stop();
    }
    static PvpDB& Store() { return *DB::instance()->PvpDB(); }
    bool Refreshed(int code) const { return std::find(refreshes.begin(), refreshes.end(), code) != refreshes.end(); }

    SampleServerProcess server;
    tztest::NetPump pump;
};

}  // namespace

TEST_F(SampleArena, ARankedFightIsPreparedStartedAndKeptInTheHistory) {
    EnterWorld();

    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_QueryRanking, 0, 0);
    ASSERT_TRUE(pump.Until([this] { return Refreshed(56); }));
    EXPECT_EQ(Store().PvPRankingData()->m_Point, 1000);
    EXPECT_EQ(Store().PvPRankingData()->m_Group, 3);

    // The fight: the opponent and both teams, the first part, the client's
    // ask for round 0, the battle's record, the start; then the result: the
    // battle's points.
    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_BattleRun, 0, 0);
    ASSERT_TRUE(Patiently([this] { return Refreshed(58); }));
    auto* arena = dynamic_cast<PVPBattleSceneStragtegy*>(Store().NowPVPBattleSceneStragtegy.get());
    ASSERT_NE(arena, nullptr);
    const std::string record =
        arena->BattleStagePrePareData()->CurrentBattle()->GetCurrentRound()->m_ResultStr.value_or("");
    EXPECT_EQ(record.rfind("[[[", 0), 0u) << "the uid map of both sides: " << record;
    EXPECT_NE(record.find(",[3,["), std::string::npos) << "normal attacks: " << record;
    EXPECT_NE(record.find("[7,null]]]"), std::string::npos) << record;
    EXPECT_EQ(arena->EnemyBioHeroPlayer()->m_Name, "Rival1");
    EXPECT_EQ(arena->EnemyBioHeroPlayer()->m_BioHeroData.size(), 4u);
    EXPECT_EQ(arena->SelfBioHeroPlayer()->m_BioHeroData.size(), 3u) << "the character's first team";
    EXPECT_EQ(Store().PvPRankingMatchData()->m_Point, 1500);
    ASSERT_TRUE(pump.Until([this] { return Refreshed(59); }));
    const std::optional<ServerFight> fight = Fight(Seed());
    ASSERT_TRUE(fight) << server.Errors();
    EXPECT_EQ(Store().PvPRankingData()->m_Point, 1000 + fight->points);
    EXPECT_EQ(Store().PvpPointResult(), fight->points);

    // The history: one battle with both teams; its one-character replay is fetched and the battle kept.
    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_QueryHistory, 0, 0);
    ASSERT_TRUE(pump.Until([this] { return Refreshed(60); }));
    ASSERT_EQ(Store().PvPReviewDataList().size(), 2u) << "the fight and the entry before it";
    EXPECT_EQ(Store().PvPReviewDataList()[0]->m_PointChange, fight->points);
    const auto& battle = Store().PvPReviewDataList()[1];
    EXPECT_EQ(battle->m_matchPlayerData->m_Name, "Rival");
    EXPECT_EQ(battle->m_matchPlayerData->m_BioHeroData.size(), 4u);
    EXPECT_TRUE(std::filesystem::exists(engine::Paths::PersistentDataPath() + "/game/1700000000"));
    // The fetch of its one-character replay is answered with the record the
    // server keeps; chosen for a replay, it becomes the replay's round.
    Store().NowSelectPVPReviewData = battle;
    ASSERT_TRUE(pump.Until([this] { return Refreshed(62); }));
    auto* replay = dynamic_cast<PVPBattleSceneStragtegy*>(Store().NowPVPBattleSceneStragtegy.get());
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->BattleStagePrePareData()->CurrentBattle()->GetCurrentRound()->m_ResultStr.value_or(""), "x");
}

namespace {

// One arena fight from each seed of the table: the server computes it, the
// client prepares the battle from the teams and the record it was sent and
// replays it frame by frame (without a view) to its end. Every combatant's
// hit points there and the winner are the server's, and the points the
// client shows are the server's.
class SampleArenaFight : public SampleArena, public ::testing::WithParamInterface<int> {
protected:
    int Seed() const override { return GetParam(); }
};

TEST_P(SampleArenaFight, TheClientsReplayEndsWithTheServersHitPointsAndWinner) {
    EnterWorld();
    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_QueryRanking, 0, 0);
    ASSERT_TRUE(pump.Until([this] { return Refreshed(56); }));
    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_BattleRun, 0, 0);
    ASSERT_TRUE(Patiently([this] { return Refreshed(59); }));
    const std::optional<ServerFight> fight = Fight(GetParam());
    ASSERT_TRUE(fight) << server.Errors();
    EXPECT_EQ(Store().PvpPointResult(), fight->points);

    auto* arena = dynamic_cast<PVPBattleSceneStragtegy*>(Store().NowPVPBattleSceneStragtegy.get());
    ASSERT_NE(arena, nullptr);
    engine::Random::InitState(GetParam() + 1000);  // the replay may not depend on the live random source
    std::shared_ptr<tzsample::SampleStage> replay = tzsample::MakeBattle(arena->BattleStagePrePareData());
    TzTurnBattle::BattleCommandProcess* process = replay->manager->GerProcess();
    ASSERT_NE(process, nullptr);
    ASSERT_EQ(process->ProcessMode(), TzTurnBattle::eBPM_Replay);
    int frames = 0;
    while (process->GetNowBattleCommandName() != TzTurnBattle::eBCN_NextBattle && !process->IsCrashing() &&
           frames < 20000) {
        engine::App::StepFrames(1, tzsample::DecisionFrame());
        ++frames;
    }
    ASSERT_EQ(process->GetNowBattleCommandName(), TzTurnBattle::eBCN_NextBattle) << "after " << frames << " frames";
    std::ostringstream sides;
    tzsample::Sides(sides, *replay->manager);
    EXPECT_EQ(sides.str(), fight->sides);
    EXPECT_EQ(tzsample::WinnerName(replay->manager->WinnerTeam), fight->winner);
    tzsample::EndBattle(*replay);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SampleArenaFight, ::testing::Values(1, 2, 3, 11, 29, 512));

// A server without its battle tables says so once and answers a fight as
// one without a battle: the record of the next-battle command alone, no points.
class SampleArenaWithoutTables : public SampleArena {
protected:
    std::vector<std::string> Args() const override { return {"--tables", m_Dir.Path() + "/none"}; }
    tztest::TempDir m_Dir;
};

TEST_F(SampleArenaWithoutTables, AFightIsAnsweredWithoutABattleAndOneLineSaysWhy) {
    EnterWorld();
    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_QueryRanking, 0, 0);
    ASSERT_TRUE(pump.Until([this] { return Refreshed(56); }));
    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_BattleRun, 0, 0);
    ASSERT_TRUE(Patiently([this] { return Refreshed(59); }));
    auto* arena = dynamic_cast<PVPBattleSceneStragtegy*>(Store().NowPVPBattleSceneStragtegy.get());
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->BattleStagePrePareData()->CurrentBattle()->GetCurrentRound()->m_ResultStr.value_or(""),
              "[[],[],[],[],[[7,null]]]");
    EXPECT_EQ(Store().PvPRankingData()->m_Point, 1000);
    const std::string errors = server.Errors();
    const std::string why = "the battle tables cannot be read";
    const std::size_t at = errors.find(why);
    EXPECT_NE(at, std::string::npos) << errors;
    EXPECT_EQ(errors.find(why, at + 1), std::string::npos) << "one line";
    EXPECT_EQ(errors.find("battle Error"), std::string::npos) << errors;
}

}  // namespace
