// The sample world's guild war fights played through the sample protocol
// scripts: a guild founded and signed up, the war moved on to its fight,
// the war teams asked for, and an attack on an enemy castle or crystal. The
// server computes the fight with the battle rules and sends the teams, the
// preparation and each wave's record; the client builds the battle from
// them, and its replay ends as the server's battle ended.
#include "ReceiverFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "stage/modes/GuildCleanTowerBattleStrategy.h"
#include "stage/modes/GuildCystBattleStrategy.h"
#include "stage/modes/IBattleSceneStrategy.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "core/EventKeys.h"
#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/GuildMemberData.h"
#include "data/player/HeroData.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"
#include "support/SampleServerProcess.h"
#include "tools/headless/HeadlessStage.h"

using namespace receivetest;

namespace {

constexpr int kCrystal = 0;  // EGWarStageType
constexpr int kCastle = 1;

// The server's line of a computed war fight.
struct ServerFight {
    std::string winner;  // "home", "away" or "none"
    int wavesWon = 0;
    std::string sides;   // " | uid:hp ... | uid:hp ..."
};

struct Attack {
    int seed;
    int type;    // kCrystal or kCastle
    int target;  // its id
};

std::ostream& operator<<(std::ostream& out, const Attack& a) {
    return out << (a.type == kCastle ? "castle " : "crystal ") << a.target << " seed " << a.seed;
}

class SampleGuildWarFight : public ReceiverFixture, public ::testing::WithParamInterface<Attack> {
protected:
    void StartScripts() override {
        std::string error;
        SampleServerProcess::Options options;
        options.args = {"--fight-seed", std::to_string(GetParam().seed)};
        options.keepErrors = true;
        ASSERT_TRUE(server.Start(options, &error)) << error;
        tztest::StartSampleScripts(server.LoginPort());
    }
    void TearDown() override {
        tztest::StopSampleScripts();
        server.Stop();
    }
    bool Patiently(const std::function<bool()>& until) { return receivetest::Patiently(pump, until); }
    static GuildDB& Store() { return *DB::instance()->GuildDB(); }
    static GuildData& Own() { return *Store().GuildData(); }
    bool Refreshed(int code) const { return std::find(refreshes.begin(), refreshes.end(), code) != refreshes.end(); }

    // The character in the world, leading a guild in the fight phase of a
    // war against Raven, with both sides' war teams known.
    void ToTheFight() {
        EnterSampleWorld(pump);
        if (HasFatalFailure()) return;
        SendData::luaFamilyCreate("Harbor", 0x10101);
        ASSERT_TRUE(pump.Until([] { return Store().GuildData() && Own().ID() != 0; }));
        SendData::luaGetFamilyMember();
        ASSERT_TRUE(pump.Until([] { return Own().GetMemberData(Me()->ID()) != nullptr; }));
        SendData::luaSetMemberJoinWar(Me()->ID(), true);
        ASSERT_TRUE(pump.Until([] { return Own().GetMemberData(Me()->ID())->JoinWar(); }));
        SendData::luaFamilyWarSignUp();
        ASSERT_TRUE(pump.Until([] { return Own().WarState() == eFWS_SignUp; }));
        for (int state : {eFWS_Prepare, eFWS_Fight}) {
            ASSERT_TRUE(server.Command("war next"));
            int asks = 0;
            ASSERT_TRUE(pump.Until([state, &asks] {
                if (asks++ % 10 == 0) SendData::luaGetUpdateFamilyData();
                return Own().WarState() == state;
            }));
        }
        SendData::luaGetFamilyWarData();
        ASSERT_TRUE(pump.Until([] { return Store().GWarEnemyData() && Store().GWarEnemyData()->ID() != 0; }));
        refreshes.clear();
        SendData::luaGetMemberWarTeam();
        ASSERT_TRUE(pump.Until([this] { return Refreshed(70); }));
    }
    // The line the server wrote for the war fight of the seed.
    std::optional<ServerFight> Fight(const std::string& what, int seed) {
        const std::regex line(what + " seed " + std::to_string(seed) +
                              R"(: winner (\w+), (\d+) waves won, \d+ turns, hp([^\n]*)\n)");
        std::smatch m;
        const std::string errors = server.Errors();
        if (!std::regex_search(errors, m, line)) return std::nullopt;
        return ServerFight{m[1], std::stoi(m[2]), m[3]};
    }

    SampleServerProcess server;
    tztest::NetPump pump;
};

// One attack from each seed of the table: the war teams of both sides
// arrive, the fight's parts are fetched and its battle scene asked for; the
// client's replay (without a view) of every wave the server fought ends with
// every combatant's hit points and the winner the server's battle ended with.
TEST_P(SampleGuildWarFight, TheClientsReplayEndsWithTheServersHitPointsAndWinner) {
    ToTheFight();
    const Attack attack = GetParam();
    std::shared_ptr<BioHeroPlayerData> attacker = Store().GetGWarTeam(eGPT_Army, EGWarTeamType::eGTT_Attack, Me()->ID());
    ASSERT_TRUE(attacker);
    EXPECT_EQ(attacker->m_BioHeroData.size(), 4u) << "the character's first four heroes";
    EXPECT_EQ(attacker->m_ExBioHeroData.size(), 4u) << "its defence team, the same heroes";
    for (int raven : {9201, 9202, 9203}) {
        std::shared_ptr<BioHeroPlayerData> defender = Store().GetGWarTeam(eGPT_Enemy, EGWarTeamType::eGTT_Defence, raven);
        ASSERT_TRUE(defender) << raven;
        EXPECT_EQ(defender->m_ExBioHeroData.size(), 2u) << raven;
    }

    BusRecorder<std::shared_ptr<ISceneMode>> scenes(EventKeys::LOAD_SCENE);
    SendData::luaFamilyWarFight(attack.type, attack.target, {0, 0, 0});
    ASSERT_TRUE(Patiently([&scenes] { return !scenes.values.empty(); })) << server.Errors();
    const std::string what = attack.type == kCastle ? "war castle fight" : "war crystal fight";
    const std::optional<ServerFight> fight = Fight(what, attack.seed);
    ASSERT_TRUE(fight) << server.Errors();

    std::shared_ptr<IBattleSceneStrategy> strategy = Store().NowGuildSceneStrategy;
    ASSERT_TRUE(strategy);
    EXPECT_EQ(scenes.values.back().get(), static_cast<ISceneMode*>(strategy.get()));
    if (attack.type == kCastle) {
        ASSERT_NE(dynamic_cast<GuildCleanTowerBattleStrategy*>(strategy.get()), nullptr);
        EXPECT_EQ(Store().Members, (std::vector<int>{9201, 9202})) << "the castle's two defenders, a wave each";
    } else {
        ASSERT_NE(dynamic_cast<GuildCystBattleStrategy*>(strategy.get()), nullptr);
    }
    TzTurnBattle::SBattlePrePareData* battle = strategy->BattleStagePrePareData()->CurrentBattle();
    ASSERT_NE(battle, nullptr);
    ASSERT_FALSE(battle->InVaild());
    EXPECT_EQ(battle->TotalRound(), attack.type == kCastle ? 2 : 1);

    engine::Random::InitState(attack.seed + 1000);  // the replay may not depend on the live random source
    std::shared_ptr<tzsample::SampleStage> replay = tzsample::MakeBattle(strategy->BattleStagePrePareData());
    int frames = 0;
    const auto done = [&] {
        TzTurnBattle::BattleCommandProcess* process = replay->manager->GerProcess();
        if (process == nullptr || process->IsCrashing()) return true;
        if (process->GetNowBattleCommandName() != TzTurnBattle::eBCN_NextBattle) return false;
        return replay->manager->WinnerTeam != eBBTT_HomeTeam || !battle->HasNextRountData();
    };
    while (!done() && frames < 40000) {
        engine::App::StepFrames(1, tzsample::DecisionFrame());
        ++frames;
    }
    TzTurnBattle::BattleCommandProcess* process = replay->manager->GerProcess();
    ASSERT_NE(process, nullptr);
    ASSERT_EQ(process->ProcessMode(), TzTurnBattle::eBPM_Replay);
    ASSERT_EQ(process->GetNowBattleCommandName(), TzTurnBattle::eBCN_NextBattle) << "after " << frames << " frames";
    std::ostringstream sides;
    tzsample::Sides(sides, *replay->manager);
    EXPECT_EQ(sides.str(), fight->sides);
    EXPECT_EQ(tzsample::WinnerName(replay->manager->WinnerTeam), fight->winner);
    EXPECT_EQ(replay->waves + 1, fight->winner == "home" ? fight->wavesWon : fight->wavesWon + 1)
        << "the waves replayed are those the server fought";
    tzsample::EndBattle(*replay);
    EXPECT_EQ(server.Errors().find("battle Error"), std::string::npos) << server.Errors();
}

// Each member record, of the own guild and of the war's enemy, shows the
// first hero of the member's war team, which the client binds to its rows.
class SampleGuildMembers : public SampleGuildWarFight {};

TEST_P(SampleGuildMembers, EachMemberOfBothGuildsShowsTheFirstHeroOfItsWarTeam) {
    ToTheFight();
    struct Shown {
        int hero, level;
    };
    const auto shown = [](GuildData& guild) {
        std::map<int, Shown> heroes;
        for (const auto& member : guild.GetMemberData())
            if (member && member->MainHero) heroes[member->ID] = {member->MainHero->GetHeroID(), member->MainHero->Lv()};
        return heroes;
    };
    const std::map<int, Shown> own = shown(Own());
    ASSERT_EQ(own.size(), 4u) << "the character and its three recruits";
    std::shared_ptr<BioHeroPlayerData> team = Store().GetGWarTeam(eGPT_Army, EGWarTeamType::eGTT_Attack, Me()->ID());
    ASSERT_TRUE(team);
    ASSERT_FALSE(team->m_BioHeroData.empty());
    for (const auto& [id, hero] : own) {
        if (id == Me()->ID()) {
            const auto first = std::dynamic_pointer_cast<BioHeroData>(team->m_BioHeroData.front());
            ASSERT_TRUE(first);
            EXPECT_EQ(hero.hero, first->GetHeroID()) << "the character's first war hero";
        } else {
            EXPECT_EQ(hero.hero, 1001) << id;
            EXPECT_EQ(hero.level, 20) << id;
        }
    }
    const std::map<int, Shown> raven = shown(*Store().GWarEnemyData());
    for (int k = 0; k < 3; ++k) {
        const auto it = raven.find(9201 + k);
        if (it == raven.end()) continue;  // the client asks for the enemy's members only on its screens
        EXPECT_EQ(it->second.hero, 1004 + 2 * k);
        EXPECT_EQ(it->second.level, 1);
    }
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Warning, "HeroData Error"), 0);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Warning, "C_HeroGrow don't find Lv data"), 0);
}

INSTANTIATE_TEST_SUITE_P(OneSeed, SampleGuildMembers, ::testing::Values(Attack{1, kCastle, 1}));

INSTANTIATE_TEST_SUITE_P(Seeds, SampleGuildWarFight,
                         ::testing::Values(Attack{1, kCastle, 1}, Attack{2, kCastle, 1}, Attack{7, kCastle, 1},
                                           Attack{3, kCrystal, 1}, Attack{11, kCrystal, 2}, Attack{29, kCrystal, 3}));

}  // namespace
