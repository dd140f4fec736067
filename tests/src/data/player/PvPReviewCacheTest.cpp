// The arena review cache across restarts of the client: battles written to
// their own files, listed oldest first in the character's preference, read
// back once the server's history no longer holds them, evicted past ten;
// names from the preference checked before any file is touched, bad files
// refused and dropped, battles of one second kept apart, and a failed write
// never listed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "PlayerFixture.h"
#include "support/TestTables.h"
#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "data/player/PvPReviewCache.h"
#include "data/player/PvPReviewFormat.h"
#include "data/player/PvpDB.h"
#include "data/player/TrophyData.h"
#include "engine/App.h"
#include "data/tables/HeroGrowQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "engine/Prefs.h"
#include "net/bridge/NativeBridge.h"

namespace fs = std::filesystem;

namespace {
using namespace tztest;

constexpr int kChar = 42;

std::shared_ptr<PvPReviewData> Battle(int time, int point = 0) {
    auto battle = std::make_shared<PvPReviewData>();
    battle->m_CharID = kChar;
    battle->m_Time = time;
    battle->m_Point = point;
    battle->m_ReplayCmds = "replay";
    battle->m_selfPlayerData->m_ID = kChar;
    battle->m_selfPlayerData->m_Name = "me";
    battle->m_matchPlayerData->m_ID = 7;
    return battle;
}

// The server's history, newest first, of the given times (given oldest first).
std::vector<std::shared_ptr<PvPReviewData>> History(std::vector<int> oldestFirst) {
    std::vector<std::shared_ptr<PvPReviewData>> history;
    for (auto it = oldestFirst.rbegin(); it != oldestFirst.rend(); ++it) history.push_back(Battle(*it));
    return history;
}

std::vector<int> Times(const std::vector<std::shared_ptr<PvPReviewData>>& list) {
    std::vector<int> times;
    for (const auto& battle : list) times.push_back(battle->m_Time);
    return times;
}

std::string Names(int from, int to) {
    std::string joined;
    for (int t = from; t <= to; ++t) joined += (joined.empty() ? "" : ";") + std::to_string(t);
    return joined;
}

class ReviewCache : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Restart();
    }

    // A new run of the client over the same data folder.
    void Restart() {
        engine::App::Step(1.0f / 30.0f);  // the frame ends: its changed preferences are written
        engine::App::ResetWorld();
        engine::Log::SetCapture(true);
        engine::Log::SetSink([](engine::LogType, std::string_view) {});
        engine::Paths::SetPersistentDataPath(m_Dir.Path());
        NativeBridge::datapath() = m_Dir.Path() + "/game/";
        DB::instance()->CharDB()->CharData()->SetID(kChar);
    }

    // One history update: the server's battles (newest first) through the
    // store's synchronisation; gives the list the replay screen shows.
    std::vector<int> Sync(std::vector<std::shared_ptr<PvPReviewData>> history) {
        PvpDB& pvp = *DB::instance()->PvpDB();
        pvp.PvPReviewDataList() = std::move(history);
        pvp.SaveAndLoadPvPReviewDB();
        return Times(pvp.PvPReviewDataList());
    }

    static std::string Listed(int charID = kChar) { return engine::Prefs::GetString(PvPReviewCache::ListKey(charID)); }
    std::string File(const std::string& name) const { return m_Dir.File("game/" + name); }
    bool HasFile(const std::string& name) const { return fs::exists(File(name)); }
    void WriteBytes(const std::string& path, const std::string& bytes) const {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void WriteRecord(const std::string& name, int time, int version, int selfID) const {
        PvPReviewDB record;
        record.m_version = version;
        record.m_Time = time;
        record.m_selfPlayer.m_ID = selfID;
        const std::vector<uint8_t> bytes = PvPReviewFormat::Encode(record);
        WriteBytes(File(name), std::string(bytes.begin(), bytes.end()));
    }
};
}  // namespace

TEST_F(ReviewCache, BattlesSurviveARestartAndComeBackAfterTheServersOwn) {
    EXPECT_EQ(Sync(History({100, 200, 300})), (std::vector<int>{300, 200, 100}));
    EXPECT_EQ(Listed(), "100;200;300");
    for (const char* name : {"100", "200", "300"}) EXPECT_TRUE(HasFile(name)) << name;
    EXPECT_EQ(Warnings("[Pvp review saved]Files : 100;200;300"), 1);

    Restart();
    EXPECT_EQ(Listed(), "100;200;300");  // the preference was saved
    // The server now holds only the two newest and one new battle.
    EXPECT_EQ(Sync(History({200, 300, 400})), (std::vector<int>{400, 300, 200, 100}));
    EXPECT_EQ(Warnings("[Pvp review Read] Files : 100;200;300"), 1);
    EXPECT_EQ(Listed(), "100;200;300;400");
    const auto& list = DB::instance()->PvpDB()->PvPReviewDataList();
    const PvPReviewData& cached = *list.back();
    EXPECT_EQ(cached.m_HistoryIndex, 0);
    EXPECT_TRUE(cached.m_ReplayCmds.empty());
    EXPECT_EQ(cached.m_selfPlayerData->m_Name, "me");
    EXPECT_EQ(cached.m_matchPlayerData->m_ID, 7);
    EXPECT_EQ(list.front()->m_ReplayCmds, "replay");

    // A later update with nothing new reads the same back, no entry twice.
    Restart();
    EXPECT_EQ(Sync(History({300, 400})), (std::vector<int>{400, 300, 200, 100}));
    EXPECT_EQ(Listed(), "100;200;300;400");
}

TEST_F(ReviewCache, AtMostTenAreKeptUnlessMoreArriveAtOnce) {
    std::vector<int> ten;
    for (int t = 1; t <= 10; ++t) ten.push_back(t * 10);
    Sync(History(ten));
    EXPECT_EQ(Listed(), "10;20;30;40;50;60;70;80;90;100");

    Restart();
    Sync(History({110}));
    EXPECT_EQ(Listed(), "20;30;40;50;60;70;80;90;100;110");
    EXPECT_FALSE(HasFile("10"));
    EXPECT_TRUE(HasFile("20"));
    EXPECT_EQ(DB::instance()->PvpDB()->PvPReviewDataList().size(), 10u);

    Restart();
    Sync(History({201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212}));
    EXPECT_EQ(Listed(), Names(201, 212));
    for (int t = 20; t <= 110; t += 10) EXPECT_FALSE(HasFile(std::to_string(t))) << t;
}

TEST_F(ReviewCache, ATamperedListTouchesNoFileOutsideTheCache) {
    WriteBytes(m_Dir.File("x"), "keep me");
    WriteBytes(m_Dir.File("game/sub/1"), "keep me too");
    Sync(History({100}));
    engine::Prefs::SetString(PvPReviewCache::ListKey(kChar), "../x;abc;;0100;sub/1;-5;/etc/passwd;100;100");
    engine::Log::ClearCaptured();

    // Enough new battles to evict the one good name.
    std::vector<int> many;
    for (int t = 201; t <= 210; ++t) many.push_back(t);
    Sync(History(many));
    EXPECT_TRUE(fs::exists(m_Dir.File("x")));
    EXPECT_TRUE(fs::exists(m_Dir.File("game/sub/1")));
    EXPECT_EQ(Errors("not a review file name"), 6);
    EXPECT_EQ(Errors("listed twice"), 1);
    EXPECT_EQ(Listed(), Names(201, 210));
    EXPECT_FALSE(HasFile("100"));
}

TEST_F(ReviewCache, BadFilesAreRefusedAndDropped) {
    Sync(History({100, 200, 300, 400}));
    WriteBytes(File("100"), "\x13\x37 not a review file");        // damaged
    WriteRecord("200", 200, 4, kChar);                               // another version
    WriteRecord("300", 300, 5, 99);                                  // another character's battle
    const nlohmann::json named = {{"$type", "System.Diagnostics.Process, System"}, {"StartInfo", "sh"}};
    const std::vector<uint8_t> graph = nlohmann::json::to_cbor(named);
    WriteBytes(File("400"), std::string(graph.begin(), graph.end()));  // a class-naming graph
    engine::Log::ClearCaptured();

    Restart();
    EXPECT_EQ(Sync(History({500})), (std::vector<int>{500}));
    EXPECT_EQ(Errors("rejected"), 3);
    EXPECT_EQ(Errors("file 100 rejected"), 1);
    EXPECT_EQ(Errors("file 200 rejected: version 4"), 1);
    EXPECT_EQ(Listed(), "300;500");  // the other character's battle stays listed, not shown
    EXPECT_FALSE(HasFile("100"));
    EXPECT_FALSE(HasFile("200"));
    EXPECT_FALSE(HasFile("400"));
    EXPECT_TRUE(HasFile("300"));

    // A listed file that has gone is dropped as well.
    fs::remove(File("500"));
    Restart();
    EXPECT_EQ(Sync(History({600})), (std::vector<int>{600}));
    EXPECT_EQ(Listed(), "300;600");
}

TEST_F(ReviewCache, LinksAreNeverFollowed) {
    // A review record outside the cache folder, and a file that must not change.
    PvPReviewDB outside;
    outside.m_version = 5;
    outside.m_Time = 100;
    outside.m_selfPlayer.m_ID = kChar;
    const std::vector<uint8_t> record = PvPReviewFormat::Encode(outside);
    WriteBytes(m_Dir.File("elsewhere/100"), std::string(record.begin(), record.end()));
    WriteBytes(m_Dir.File("victim"), "keep me");
    Sync(History({100, 200}));
    // The listed file 100 becomes a link out of the folder; a link waits
    // where the old fixed temporary name of the next file would be.
    fs::remove(File("100"));
    fs::create_symlink(m_Dir.File("elsewhere/100"), File("100"));
    fs::create_symlink(m_Dir.File("victim"), File("300.tmp"));
    engine::Log::ClearCaptured();

    Restart();
    EXPECT_EQ(Sync(History({300})), (std::vector<int>{300, 200}));  // 100 is not read through the link
    EXPECT_EQ(Errors("[Pvp review] file 100 rejected: it is a link"), 1);
    EXPECT_EQ(Listed(), "200;300");
    EXPECT_TRUE(fs::is_symlink(File("100")));  // not a file of the cache: left in place
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File("300"))));
    std::ifstream victim(m_Dir.File("victim"));
    std::string kept((std::istreambuf_iterator<char>(victim)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "keep me");
    // No temporary file is left behind.
    for (const auto& entry : fs::directory_iterator(m_Dir.File("game")))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(ReviewCache, BattlesOfOneSecondKeepFilesOfTheirOwn) {
    auto first = Battle(500, 1);
    auto second = Battle(500, 2);
    PvpDB& pvp = *DB::instance()->PvpDB();
    pvp.PvPReviewDataList() = {second, first};
    pvp.SaveAndLoadPvPReviewDB();
    const std::string other = PvPReviewCache::NameOf(500, 1);
    EXPECT_EQ(other, "4294967796");
    EXPECT_EQ(Listed(), "500;" + other);
    EXPECT_TRUE(HasFile("500"));
    EXPECT_TRUE(HasFile(other));

    // Another character on the same device fought at that second too.
    DB::instance()->CharDB()->CharData()->SetID(43);
    auto theirs = Battle(500, 3);
    theirs->m_selfPlayerData->m_ID = 43;
    pvp.PvPReviewDataList() = {theirs};
    pvp.SaveAndLoadPvPReviewDB();
    EXPECT_EQ(Listed(43), PvPReviewCache::NameOf(500, 2));

    Restart();
    Sync({});
    const auto& list = DB::instance()->PvpDB()->PvPReviewDataList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->m_Point, 2);  // newest first
    EXPECT_EQ(list[1]->m_Point, 1);

    // With one of the two still in the server's history, only the other is read back.
    Restart();
    EXPECT_EQ(Sync({Battle(500, 2)}), (std::vector<int>{500, 500}));
    EXPECT_EQ(DB::instance()->PvpDB()->PvPReviewDataList()[1]->m_Point, 1);
    EXPECT_EQ(Listed(), "500;" + other);
}

TEST_F(ReviewCache, AFailedWriteIsNotListedAndIsTriedAgain) {
    WriteBytes(m_Dir.File("game"), "a file where the cache folder should be");
    EXPECT_EQ(Sync(History({100, 200})), (std::vector<int>{200, 100}));
    EXPECT_EQ(Errors("could not write file"), 2);
    EXPECT_EQ(Listed(), "");

    fs::remove(m_Dir.File("game"));
    Restart();
    Sync(History({100, 200}));
    EXPECT_EQ(Listed(), "100;200");
    EXPECT_TRUE(HasFile("100"));
    EXPECT_TRUE(HasFile("200"));
}

TEST_F(ReviewCache, NamesAreCanonicalBattleTimes) {
    struct Case {
        const char* name;
        std::optional<int> time;
    };
    const Case cases[] = {{"0", 0},          {"100", 100},      {"2147483647", 2147483647},
                          {"4294967396", 100}, {"", {}},          {"0100", {}},
                          {"12a", {}},        {"-1", {}},         {"2147483648", {}},
                          {"../1", {}},       {"1/2", {}},        {"99999999999999999999", {}},
                          {" 1", {}}};
    for (const Case& c : cases) EXPECT_EQ(PvPReviewCache::TimeOfName(c.name), c.time) << '"' << c.name << '"';
    EXPECT_EQ(PvPReviewCache::ListKey(42), "ReviewFileList_42");
}

TEST_F(ReviewCache, HeroRecordsCarryTheirGearAndAstrolabes) {
    HeroData hero(kChar, 0, 3, 20, 2, 0u);
    hero.Astrolabes = {1, 33, 64};
    hero.SpellLearnRankList = {1, 2, 3, 4, 5, 6};
    PvPReviewHeroDB record;
    PvPReviewCache::SetPvPReviewHeroDB(record, hero);
    EXPECT_EQ(static_cast<uint64_t>(record.AstrolabesBits), (1ull << 0) | (1ull << 32) | (1ull << 63));
    EXPECT_EQ(record.m_HeroId, 3);
    EXPECT_EQ(record.m_HeroLv, 20);
    EXPECT_EQ(record.m_HeroStar, 2);
    EXPECT_EQ(record.SpellClass, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(record.EquipArray.size(), 4u);
    EXPECT_EQ(Warnings("_AstrolabesBits "), 1);

    // Without its right accessory the hero is stored as an empty record.
    hero.m_TrophyList[1] = nullptr;
    PvPReviewHeroDB empty;
    PvPReviewCache::SetPvPReviewHeroDB(empty, hero);
    EXPECT_EQ(Errors("PVP Rieview 戰利品為空"), 1);
    EXPECT_EQ(empty.m_HeroId, 0);
    EXPECT_TRUE(empty.EquipArray.empty());
}

TEST_F(ReviewCache, ASideReadBackHasItsHeroes) {
    TestTables tables(m_Dir.File("db"));
    HeroQueryRow heroRow;
    heroRow.m_Id = 3;
    heroRow.m_JobType = eBJT_Melee;
    tables.Row<HeroQueryTable>(heroRow);
    HeroGrowQueryRow grow;
    grow.m_Lv = 20;
    tables.Row<HeroGrowQueryTable>(grow);
    HeroStarLvQueryRow star;
    star.m_ID = 302;
    star.m_HeroIndex = 3;
    star.m_Star = 2;
    tables.Row<HeroStarLvQueryTable>(star);
    tables.Load();

    auto battle = Battle(100);
    // Node 64 is bit 63, the sign bit of the stored set: it survives the trip too.
    const int64_t bits = (int64_t{1} << 0) | (int64_t{1} << 32) | static_cast<int64_t>(uint64_t{1} << 63);
    auto hero = std::make_shared<BioHeroData>(kChar, 0, 3, 20, 2, 0u, std::vector<SBioHeroEquip>(4), 0, 0, 0, 0, 0, 1,
                                              2, 3, 4, 5, 6, 0, 0, 0u, bits);
    ASSERT_EQ(hero->Astrolabes, (std::vector<int>{1, 33, 64}));
    battle->m_selfPlayerData->m_BioHeroData.push_back(hero);
    battle->m_selfPlayerData->m_AbilityBuff = {8, 9};
    battle->m_selfPlayerData->m_CharacterRefineBuffCount = 1;
    battle->m_selfPlayerData->m_closet_id = {1, 2, 3, 4};
    Sync({battle});

    Restart();
    tables.Load();
    EXPECT_EQ(Sync(History({200})), (std::vector<int>{200, 100}));
    const PvPReviewData& cached = *DB::instance()->PvpDB()->PvPReviewDataList().back();
    const BioHeroPlayerData& self = *cached.m_selfPlayerData;
    EXPECT_EQ(self.m_AbilityBuff, (std::vector<int>{8, 9}));
    EXPECT_EQ(self.m_closet_id, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(Warnings(" CreateBioHeroPlayerData m_CharacterRefineBuffCount 1"), 1);
    ASSERT_EQ(self.m_BioHeroData.size(), 1u);  // the three empty team places bring no hero
    const auto read = std::dynamic_pointer_cast<BioHeroData>(self.m_BioHeroData[0]);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetHeroID(), 3);
    EXPECT_EQ(read->CharID, kChar);
    EXPECT_EQ(read->Lv(), 20);
    EXPECT_EQ(read->Star(), 2);
    EXPECT_EQ(read->SpellLearnRankList, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(read->Astrolabes, (std::vector<int>{1, 33, 64}));
    EXPECT_TRUE(cached.m_matchPlayerData->m_BioHeroData.empty());
}
