// The sample world's arena played through the sample protocol scripts: the
// own ranking record, an arena fight prepared round by round, started and
// won, and a history whose replay is fetched and kept in a review file.
#include "ReceiverFixture.h"

#include <filesystem>

#include "stage/modes/PVPBattleSceneStragtegy.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/DB.h"
#include "data/player/PvPRankingData.h"
#include "data/player/PvPReviewData.h"
#include "data/player/PvpDB.h"
#include "engine/Paths.h"
#include "net/bridge/EServerQueryPvpType.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/NetworkStatus.h"
#include "net/bridge/SendData.h"
#include "support/SampleServerProcess.h"

using namespace receivetest;

namespace {

class SampleArena : public ReceiverFixture {
protected:
    void StartScripts() override {
        std::string error;
        ASSERT_TRUE(server.Start(&error)) << error;
        tztest::StartSampleScripts(server.LoginPort());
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
    NativeBridge::UserInfoCvSDK("sample", "token-sample");
    NativeBridge::UILogin("CVLogin");
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_MigrationEnd(); }));

    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_QueryRanking, 0, 0);
    ASSERT_TRUE(pump.Until([this] { return Refreshed(56); }));
    EXPECT_EQ(Store().PvPRankingData()->m_Point, 1000);
    EXPECT_EQ(Store().PvPRankingData()->m_Group, 3);

    // The fight: the opponent and both teams, the first part, the client's
    // ask for round 0, its record, the start; then the result: 25 points won.
    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_BattleRun, 0, 0);
    ASSERT_TRUE(pump.Until([this] { return Refreshed(58); }));
    auto* arena = dynamic_cast<PVPBattleSceneStragtegy*>(Store().NowPVPBattleSceneStragtegy.get());
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->BattleStagePrePareData()->CurrentBattle()->GetCurrentRound()->m_ResultStr.value_or(""),
              "[[],[],[],[],[[7,null]]]");
    EXPECT_EQ(arena->EnemyBioHeroPlayer()->m_Name, "Rival1");
    EXPECT_EQ(arena->EnemyBioHeroPlayer()->m_BioHeroData.size(), 4u);
    EXPECT_EQ(arena->SelfBioHeroPlayer()->m_BioHeroData.size(), 4u);
    EXPECT_EQ(Store().PvPRankingMatchData()->m_Point, 1500);
    ASSERT_TRUE(pump.Until([this] { return Refreshed(59); }));
    EXPECT_EQ(Store().PvPRankingData()->m_Point, 1025);
    EXPECT_EQ(Store().PvpPointResult(), 25);

    // The history: one battle with both teams; its one-character replay is fetched and the battle kept.
    SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_QueryHistory, 0, 0);
    ASSERT_TRUE(pump.Until([this] { return Refreshed(60); }));
    ASSERT_EQ(Store().PvPReviewDataList().size(), 2u) << "the fight and the entry before it";
    EXPECT_EQ(Store().PvPReviewDataList()[0]->m_PointChange, 25);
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
