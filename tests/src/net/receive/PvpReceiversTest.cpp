// The arena receivers: ranking records, a scripted arena fight, the duel,
// the replay, the failure notice, and the history with its replays and
// review files.
#include "ReceiverFixture.h"

#include <cstdint>
#include <filesystem>

#include "stage/modes/GuildCystBattleStrategy.h"
#include "stage/modes/PVPBattleSceneStragtegy.h"
#include "stage/modes/PVPDuelStrategy.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "core/EventKeys.h"
#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/PvPRankingData.h"
#include "data/player/PvPReviewData.h"
#include "data/player/PvpDB.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/App.h"
#include "engine/Paths.h"
#include "PrepareText.h"

using namespace receivetest;
using tztest::LuaGlobal;

namespace {

class Pvp : public ReceiverFixture {
protected:
    // The arena's side of the server: every query is noted in Asked.
    void StartScripts() override {
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        loader->OnScriptsLoaded(tztest::Scripts({{"init.lua", R"(
function InitialNetwork() end
Asked = {}
function UIQueryPvp(kind, a, b) Asked[#Asked + 1] = kind .. ":" .. a .. ":" .. b end
)"}}));
    }
    static PvpDB& Store() { return *DB::instance()->PvpDB(); }
    static std::string Asked() { return LuaGlobal("table.concat(Asked, ' ')"); }
    // A ranking record of 16 values; the group and star given are replaced.
    static std::string Rank(int id, int point, int ranking, int change = 0) {
        return std::to_string(id) + ", \"P" + std::to_string(id) + "\", \"Guild\", " + std::to_string(point) + ", " +
               std::to_string(change) + ", " + std::to_string(ranking) + ", 5, 800, 7, 9, 70000, 3, 2, 4, 1, 30";
    }
    static void Ranking(int type, int total, int index, const std::string& record) {
        ASSERT_EQ(Lua("_PvpRankingDataType = " + std::to_string(type) +
                      "; _PvpRankingRewardTime = 1700000000; _PvpRankingState = 2"), "");
        Event(65, std::to_string(total) + ", " + std::to_string(index) + ", " + record);
    }
    // One round of a server battle (code 66).
    static void Round(bool first, int round, int kind, const std::string& text, int textIndex = 0) {
        Event(66, std::string(first ? "true" : "false") + ", " + std::to_string(round) + ", " + std::to_string(kind) +
                      ", " + std::to_string(textIndex) + ", [==[" + text + "]==]");
    }
    // A player record of 28 values.
    static std::string Player(int id, const std::string& name) {
        return "4, " + std::to_string(id) + ", 5000, 30, 2, 28, 0, 0, 0, 0, 1, 1, 1, 1, 1, \"" + name +
               "\", 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 4000, 0";
    }
    // One hero of 43 values.
    static std::string Hero(int hero) {
        std::string s = std::to_string(hero) + ", 20, 3, 1, 1, 1, 1, 1, 0";
        for (int k = 0; k < 4; ++k) s += ", " + std::to_string(20001 + 100 * k) + ", 3, 0, 0, 0, 0, 0";
        return s + ", 0, 0, 0, 0, 0, 255";
    }
    // One history entry: its head, both records and heroes (the opponent's `opponentHeroes`).
    static void HistoryEntry(int count, int index, int time, const std::string& replay, int opponentHeroes = 4) {
        const std::string at = std::to_string(count) + ", " + std::to_string(index) + ", ";
        Event(67, "0, " + at + "3003, " + std::to_string(time) + ", 1200, 25, 40, -3, \"" + replay + "\"");
        Event(67, "1, " + at + Player(1001, "Me"));
        for (int h = 1; h <= 4; ++h) Event(67, "2, " + at + std::to_string(h) + ", " + Hero(1000 + h));
        Event(67, "3, " + at + Player(3003, "Rival"));
        for (int h = 1; h <= opponentHeroes; ++h) Event(67, "4, " + at + std::to_string(h) + ", " + Hero(1004 + h));
    }
    static int ReviewFiles() {
        const std::filesystem::path folder = engine::Paths::PersistentDataPath() + "/game/";
        if (!std::filesystem::exists(folder)) return 0;
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            n += !name.empty() && name.find_first_not_of("0123456789") == std::string::npos ? 1 : 0;
        }
        return n;
    }
};

}  // namespace

TEST_F(Pvp, RankingRecordsTakeTheirRankFromTheArenaTableAndFillTheStore) {
    // Own record: 1000 points outside the bounded places rank as Gold (3), whatever the stack says.
    Ranking(0, 1, 0, Rank(1001, 1000, 50));
    ASSERT_TRUE(Store().PvPRankingData());
    EXPECT_EQ(Store().PvPRankingData()->m_Group, 3);
    EXPECT_EQ(Store().PvPRankingData()->m_WinCount, 70000 & 0xFFFF);
    EXPECT_EQ(Store().PvpEndTime(), 1700000000);
    EXPECT_EQ(Store().PvpState(), 2);
    Ranking(1, 1, 0, Rank(3003, 700, 80));
    EXPECT_EQ(Store().PvPRankingMatchData()->m_ID, 3003);
    EXPECT_EQ(refreshes, (std::vector<int>{56}));

    // A list of three: refresh 57 for each, 56 once after the last.
    refreshes.clear();
    for (int k = 0; k < 3; ++k) Ranking(2, 3, k, Rank(2000 + k, 3000 - 100 * k, k + 1));
    EXPECT_EQ(refreshes, (std::vector<int>{57, 57, 56, 57}));
    ASSERT_EQ(Store().PvPRankingDataList().size(), 3u);
    Ranking(2, 1, 0, Rank(2100, 100, 90));
    EXPECT_EQ(Store().PvPRankingDataList().size(), 1u);

    // Fight results: the same points, more points in the same group, a rise to a better group.
    struct Case {
        int point, expectResult;
        bool rankUp;
    };
    int before = 1000;
    for (const Case& c : {Case{1000, 0, false}, Case{1050, 50, false}, Case{1300, 250, true}}) {
        refreshes.clear();
        Ranking(4, 1, 0, Rank(1001, c.point, 50, c.point - before));
        EXPECT_EQ(Store().PvpPointResult(), c.expectResult);
        EXPECT_EQ(Store().PvpPointChange(), c.point - before);
        EXPECT_EQ(Store().PvpRankUp(), c.rankUp) << c.point;
        EXPECT_EQ(Store().PvPRankingData()->m_Point, c.point);
        EXPECT_EQ(refreshes, (std::vector<int>{59}));
        before = c.point;
    }
    // Other data types change only the season times.
    Ranking(3, 1, 0, Rank(9, 5, 5));
    EXPECT_EQ(Store().PvPRankingData()->m_Point, 1300);
}

TEST_F(Pvp, AScriptedArenaFightIsPreparedInOneRoundAndThenStarted) {
    Ranking(0, 1, 0, Rank(1001, 1000, 50));
    refreshes.clear();
    // The first part makes the arena mode on the rank's scene and asks for round 0.
    Round(true, 0, 2, tztest::PrepareText(""));
    auto* arena = dynamic_cast<PVPBattleSceneStragtegy*>(Store().NowPVPBattleSceneStragtegy.get());
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(dynamic_cast<PVPDuelStrategy*>(arena), nullptr);
    ASSERT_NE(arena->Scene(), nullptr);
    EXPECT_EQ(arena->Scene()->m_ID, 50001);
    EXPECT_EQ(Asked(), "8:2:0");
    // The round's record arrives: the arena screen is told to start.
    Round(false, 0, 2, "record of round 0");
    auto* battle = arena->BattleStagePrePareData()->CurrentBattle();
    EXPECT_EQ(battle->GetCurrentRound()->m_ResultStr.value_or(""), "record of round 0");
    EXPECT_EQ(refreshes, (std::vector<int>{58}));
    // A duel's record is no arena's.
    Round(false, 0, 5, "x");
    EXPECT_EQ(Errors("Duel Result Faild"), 1);

    // The duel: scene 21, its own mode; an arena record does not fit it.
    Round(true, 0, 5, tztest::PrepareText(""));
    auto* duel = dynamic_cast<PVPDuelStrategy*>(Store().NowPVPBattleSceneStragtegy.get());
    ASSERT_NE(duel, nullptr);
    EXPECT_EQ(duel->Scene()->m_ID, 21);
    Round(false, 0, 2, "x");
    EXPECT_EQ(Errors("PVP Result Faild"), 1);
    refreshes.clear();
    Round(false, 0, 5, "duel record");
    EXPECT_EQ(refreshes, (std::vector<int>{58}));
    EXPECT_EQ(Asked(), "8:2:0 8:5:0");

    // A preparation of other table versions: the round is kept but the battle does not start.
    Round(true, 0, 2, tztest::PrepareText("", /*tablesMatch=*/false));
    refreshes.clear();
    Round(false, 0, 2, "late record");
    EXPECT_EQ(Errors("Battle Is Invaild"), 1);
    EXPECT_TRUE(refreshes.empty());
}

TEST_F(Pvp, AFirstPartWithoutOwnRankOrOfAnUnknownKindPreparesNothing) {
    Round(true, 0, 2, tztest::PrepareText(""));
    EXPECT_FALSE(Store().NowPVPBattleSceneStragtegy);
    Round(true, 0, 1, "");
    EXPECT_EQ(Errors("Battle Result Invide Type:1"), 1);
    // A guild crystal fight whose stage type the army does not hold.
    DB::instance()->GuildDB()->NowFightType = 0;
    Round(true, 0, 3, tztest::PrepareText(""));
    EXPECT_EQ(Errors("Guild Fight StageType Null:0"), 1);
    EXPECT_EQ(Asked(), "");
}

TEST_F(Pvp, TheFailureNoticeShowsItsTextAndDropsTheChosenReplay) {
    Store().NowSelectPVPReviewData = std::make_shared<PvPReviewData>();
    Round(false, 0, 0, "", 3010);
    ASSERT_EQ(screens->boxes.size(), 1u);
    EXPECT_EQ(screens->boxes[0].type, 14);
    EXPECT_EQ(screens->boxes[0].text, Util::GetTextIndex(ETextIndex::eTI_3010_NameIsUsed));
    EXPECT_FALSE(Store().NowSelectPVPReviewData);
    // A replay's record without a chosen entry does nothing.
    Round(false, 0, 1, "record");
    EXPECT_TRUE(refreshes.empty());
}

TEST_F(Pvp, TheHistoryFetchesMissingReplaysAndKeepsReviewFiles) {
    Ranking(0, 1, 0, Rank(1001, 1000, 50));
    refreshes.clear();
    // Four entries: the first three's one-character replays are fetched, an empty one is not.
    HistoryEntry(4, 0, 1700000400, "x");
    HistoryEntry(4, 1, 1700000300, "");
    HistoryEntry(4, 2, 1700000200, "y");
    EXPECT_EQ(Asked(), "");
    HistoryEntry(4, 3, 1700000100, "z");
    EXPECT_EQ(Asked(), "9:1700000400:0 9:1700000200:0");
    EXPECT_EQ(refreshes, (std::vector<int>{60}));
    EXPECT_EQ(ReviewFiles(), 4);
    const auto& list = Store().PvPReviewDataList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1]->m_HistoryIndex, 1);
    EXPECT_EQ(list[1]->m_Rainking, 40);
    EXPECT_EQ(list[3]->m_selfPlayerData->m_Name, "Me");
    EXPECT_EQ(list[3]->m_matchPlayerData->m_BioHeroData.size(), 4u);

    // The chosen entry is replayed with its own teams.
    Store().NowSelectPVPReviewData = list[2];
    refreshes.clear();
    Round(false, 0, 1, "replay of entry 2");
    auto* review = dynamic_cast<PVPBattleSceneStragtegy*>(Store().NowPVPBattleSceneStragtegy.get());
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->EnemyBioHeroPlayer(), list[2]->m_matchPlayerData);
    EXPECT_EQ(review->BattleStagePrePareData()->CurrentBattle()->GetCurrentRound()->m_ResultStr.value_or(""),
              "replay of entry 2");
    EXPECT_EQ(refreshes, (std::vector<int>{62}));
}

TEST_F(Pvp, AShortLastOpponentTeamCompletesTheHistoryAtTheEndOfItsFrame) {
    HistoryEntry(2, 0, 1700000400, "x");
    HistoryEntry(2, 1, 1700000300, "y", /*opponentHeroes=*/3);
    EXPECT_EQ(Asked(), "");
    EXPECT_TRUE(refreshes.empty());
    engine::App::Step(1.0f / 30.0f);
    EXPECT_EQ(Asked(), "9:1700000400:0 9:1700000300:0");
    EXPECT_EQ(refreshes, (std::vector<int>{60}));
    EXPECT_EQ(ReviewFiles(), 2);
    // Once complete it is not completed again by a late hero.
    Event(67, "4, 2, 1, 4, " + Hero(1008));
    engine::App::Step(1.0f / 30.0f);
    EXPECT_EQ(refreshes, (std::vector<int>{60}));

    // An empty history only merges the kept files.
    refreshes.clear();
    Event(67, "0, 0, 0");
    EXPECT_EQ(refreshes, (std::vector<int>{60}));
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Warning, "PvpHistory Data count 0 ."), 1);
}
