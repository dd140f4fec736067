// The battle preparation of every battle mode: the client modes from their
// records (node stage, expedition, opening battle), the server modes from
// JSON fixtures (arena, guild stronghold, guild crystal) with their version
// checks, and what a wave's outcome writes back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BattleFixture.h"
#include "battle/engine/IBattleHint.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "core/Service.h"
#include "data/player/BioData.h"
#include "data/player/BioHeroDB.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/DB.h"
#include "data/player/SceneTransferData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/HeroCollectQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/MonsterDataQueryTable.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/SpellQueryTable.h"

namespace tztest {
namespace {

// TZ_SOURCE_DIR has to be a string literal, since it is joined to the folder name at compile time.
// A file that cannot be opened gives an empty text and no failure here, and ArenaStage accepts an
// empty text as valid, so a misspelt name can surface far from its cause.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(TZ_SOURCE_DIR "/tests/fixtures/battle/") + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Takes the place of the hint display and keeps the messages in call order, so a test can compare
// the whole list and also notice a hint that should not have come.
class RecordingHint : public IBattleHint {
public:
    void CallHintUI(const std::string& message) override { hints.push_back(message); }
    std::vector<std::string> hints;
};

// A player record with the given hero copies as its line-up (and as its
// extra line-up).
BioHeroPlayerData Player(std::vector<int> heroIDs, std::vector<int> extraIDs = {}) {
    BioHeroPlayerData record;
    // These values differ from one another so that the arena test can tell where they end up: 150
    // in m_HpAdjust, 801 in the team's m_AbilitySpellBuff, and 802 with its two zeros unchanged in
    // m_ExtBuff.
    record.m_HpAdjust = 150;
    record.m_AbilityBuff = {801};
    record.m_ExtBuff = {802, 0, 0};
    // The 1000 is the hero's hit points. Tests that read other values from a record, such as 900
    // and 800, rely on this starting value to show that the reading took place.
    for (int id : heroIDs) record.m_BioHeroData.push_back(std::make_shared<TestHero>(id, eBJT_Melee, 1000, 100, 50));
    for (int id : extraIDs) record.m_ExBioHeroData.push_back(std::make_shared<TestHero>(id, eBJT_Melee, 1000, 100, 50));
    return record;
}

class BattlePrePareDataTest : public BattleFixture {
protected:
    static constexpr int kNode = 3001;

    // The recorder is made anew for each test, so hints do not leak from one test into the next.
    // The fixture keeps its own pointer to read the messages that arrive through the service.
    void SetUp() override {
        BattleFixture::SetUp();
        m_Hint = std::make_shared<RecordingHint>();
        Service<IBattleHint>::Wire(m_Hint);
    }
    void AddRows(TestTables& t) override {
        const std::int64_t high = std::int64_t{1} << 32;  // only the low 32 bits are compared
        // The seven stamps have different low halves, so a mix-up of two tables would show. Here
        // the full value is 4294967296 + 1111 = 4294968407, and a record states it as 1111. The
        // inline record in the full-reading test lists the seven numbers in this same order.
        t.Table<BioQueryTable>().m_VerTimeStamp = high + 1111;
        t.Table<MonsterDataQueryTable>().m_VerTimeStamp = high + 2222;
        t.Table<HeroQueryTable>().m_VerTimeStamp = high + 3333;
        t.Table<HeroCollectQueryTable>().m_VerTimeStamp = high + 4444;
        t.Table<HeroSpellLearnQueryTable>().m_VerTimeStamp = high + 5555;
        t.Table<BuffQueryTable>().m_VerTimeStamp = high + 6666;
        t.Table<SpellQueryTable>().m_VerTimeStamp = high + 7777;
        // The arena case with a differing table version expects exactly these words as its hint,
        // so the two strings have to change together.
        t.Text(3151, "data not in step");
        SceneQueryRow node;
        node.m_ID = kNode;
        node.m_sceneType = ESceneType::eST_Normal;
        // The node test follows these three values: buff 300 is added behind the stage's extra
        // buffs, m_HPInher 1 becomes HpInher true, and m_HPContinue 30 becomes the battle's
        // HpContinue.
        node.m_sceneBuff = 300;
        node.m_HPInher = 1;
        node.m_HPContinue = 30;
        t.Row<SceneQueryTable>(node);
        for (int id : {501, 502}) {
            MonsterTeamQueryRow team;
            team.m_ID = id;
            // A zero is an empty seat. Team 501 becomes two creatures, 10001 at stand position 0
            // and 10002 at position 2, so list index 1 and stand position 2 belong to the same
            // creature. The gap in the middle is what lets the test tell index from position.
            team.m_NormalFightMonster = {id == 501 ? 10001 : 10003, 0, 10002, 0, 0};
            team.m_MonsterBGM = "bgm_" + std::to_string(id);
            t.Row<MonsterTeamQueryTable>(team);
        }
    }
    std::shared_ptr<RecordingHint> m_Hint;
};

TEST_F(BattlePrePareDataTest, ANodeStageHasOneBattlePerGeneratorAndOneWavePerGroup) {
    // The selected team: two hero copies in seats 0 and 2.
    for (int id : {70001, 70002}) DB::instance()->BioHeroDB()->SetHeroData(std::make_shared<TestHero>(id, eBJT_Melee, 1000, 100, 50));
    // NodeStage is given the transfer and no team, so the home side has to come from this selected
    // team. The assertion stops the test before a null team would be used.
    std::shared_ptr<TeamData> team = DB::instance()->TeamDB()->NowSelectTeamData();
    ASSERT_TRUE(team);
    team->SetID(0, 70001);
    team->SetID(2, 70002);
    SceneTransferData transfer(kNode, ESceneType::eST_Normal, 1, 0, 0, 0, 0, 0, false, eBBTT_HomeTeam, nullptr);
    transfer.AddDataDetial(7, SceneTransferDataDetail(501, eMTT_Biology, 0));
    transfer.AddDataDetial(7, SceneTransferDataDetail(502, eMTT_Biology, 0));
    transfer.m_Detail->try_emplace(9);  // a generator without waves
    transfer.m_ExtraBuffs->push_back(301);

    std::shared_ptr<SBattleStagePrePareData> stage = SBattleStagePrePareData::NodeStage(transfer);
    // Two generators went in, 7 with two groups and 9 with none, and one battle comes out. Its two
    // waves follow the order in which the groups were added.
    ASSERT_EQ(stage->StageBattleList().size(), 1u);
    SBattlePrePareData* battle = stage->CurrentBattle();
    EXPECT_EQ(battle->ID(), 7);
    EXPECT_TRUE(battle->HpInher);
    EXPECT_EQ(battle->HpContinue, 30);
    ASSERT_EQ(battle->TotalRound(), 2);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const SBattlePreParePassData* wave = battle->GetRound(k);
        EXPECT_EQ(wave->m_SceneID, kNode);
        EXPECT_EQ(wave->m_BattleEndType, eBET_Normal);
        // Wave 0 alone carries the first mark, although both waves come from the same generator.
        EXPECT_EQ(wave->m_BattleGroupData->m_first, k == 0);
        EXPECT_EQ(wave->m_BattleGroupData->m_generateID, 7);
        EXPECT_EQ(wave->m_BattleGroupData->m_battleGroup, 501 + k);
        EXPECT_EQ(wave->m_BGM, "bgm_" + std::to_string(501 + k));
        EXPECT_FALSE(wave->m_ResultStr.has_value());
        // Seats are kept as stand positions, empty seats skipped.
        ASSERT_EQ(wave->m_HomeTeam->m_BioDataList.size(), 2u);
        EXPECT_EQ(wave->m_HomeTeam->m_BioDataList[1].m_StandLoc, 2);
        ASSERT_EQ(wave->m_AwayTeam->m_BioDataList.size(), 2u);
        EXPECT_EQ(wave->m_AwayTeam->m_BioDataList[0].m_ID, k == 0 ? 10001 : 10003);
        EXPECT_EQ(wave->m_AwayTeam->m_BioDataList[1].m_StandLoc, 2);
        // The stage's extra buffs and then the scene's buff go to every home side.
        EXPECT_EQ(wave->m_HomeTeam->m_ExtBuff, (std::vector<int>{301, 300}));
    }
    // The scene's buff 300 is written into the transfer's own list, behind the 301 that was there
    // before. Code that goes on using the transfer after NodeStage sees the longer list.
    EXPECT_EQ(*transfer.m_ExtraBuffs, (std::vector<int>{301, 300}));
    // Generator 9 produced no battle, so choosing its ID changes nothing and battle 7 stays
    // current.
    stage->SetCurrentBattlePrePareData(9);
    EXPECT_EQ(stage->CurrentBattle(), battle);
}

TEST_F(BattlePrePareDataTest, TheExpeditionAndOpeningStagesAreSingleWaveBattles) {
    const SBattlePrePareData::BioList home = Heroes({50, 40});
    // The enemies are in the record's main line-up, which the expedition reads; the guild
    // stronghold takes its defenders from the extra line-up instead.
    BioHeroPlayerData enemy = Player({72001, 72002});
    std::shared_ptr<SBattleStagePrePareData> expedition =
        SBattleStagePrePareData::ExpeditionStage(Scene(), "cut", "music", home, enemy);
    ASSERT_EQ(expedition->StageBattleList().size(), 1u);
    const SBattlePreParePassData* wave = expedition->CurrentBattle()->GetCurrentRound();
    EXPECT_EQ(wave->m_CutSceneName, "cut");
    EXPECT_EQ(wave->m_BGM, "music");
    EXPECT_EQ(wave->m_SceneID, kScene);
    EXPECT_EQ(wave->m_AwayTeam->m_BioDataList[1].m_ID, 72002);
    EXPECT_TRUE(expedition->CurrentBattle()->HpInher);

    // The opening battle: battles 0 and 102 made alike; choosing 102 carries
    // the home side of battle 0's wave over.
    std::shared_ptr<SBattleStagePrePareData> opening =
        SBattleStagePrePareData::OpeningStage(Scene(), "", "", home, Monsters({10001}));
    ASSERT_EQ(opening->StageBattleList().size(), 2u);
    EXPECT_EQ(opening->StageBattleList()[1]->ID(), 102);
    // The two values are written before the switch because choosing 102 is the moment they are
    // carried over. They are unlike the freshly made ones, so finding them in battle 102 proves
    // the carry.
    opening->CurrentBattle()->GetCurrentRound()->m_HomeTeam->m_BioDataList[0].m_Hp = 123;
    opening->CurrentBattle()->GetCurrentRound()->m_HomeTeam->m_NowEP = 456;
    opening->SetCurrentBattlePrePareData(102);
    const SBattlePrePareTeamData* second = opening->GetCurrentBattlePlayerTeam();
    EXPECT_EQ(second->m_BioDataList[0].m_Hp, 123);
    EXPECT_EQ(second->m_NowEP, 456);
    // No battle has the ID 555, so the choice is ignored and 102 stays current.
    opening->SetCurrentBattlePrePareData(555);
    EXPECT_EQ(opening->CurrentBattle()->ID(), 102);
}

TEST_F(BattlePrePareDataTest, AnArenaPreparationIsCheckedAgainstTheTableVersions) {
    const BioHeroPlayerData own = Player({71001, 71002});
    const BioHeroPlayerData enemy = Player({72001});
    struct Case {
        const char* fixture;
        bool invalid;
        const char* hint;
    };
    // The second case is an empty text, which leaves the preparation valid and raises no hint. The
    // last two fail in different ways: a differing table version shows text 3151, while a
    // differing data version builds its message from both numbers, 20170101 and 20171211.
    for (const Case& c : {Case{"arena.json", false, nullptr}, Case{"", false, nullptr},
                          Case{"arena_skill_version.json", true, "data not in step"},
                          Case{"arena_data_version.json", true,
                               "Server 版號:20170101 Client 版號:20171211 對不起來"}}) {
        SCOPED_TRACE(c.fixture);
        // The four cases share one recorder. Without this the last case would still hold the hint
        // of the third and the comparison of the lists would fail.
        m_Hint->hints.clear();
        const std::string text = *c.fixture != '\0' ? Fixture(c.fixture) : std::string();
        std::shared_ptr<SBattleStagePrePareData> stage = SBattleStagePrePareData::ArenaStage(text, Scene(), own, enemy);
        SBattlePrePareData* battle = stage->CurrentBattle();
        EXPECT_EQ(battle->InVaild(), c.invalid);
        EXPECT_EQ(m_Hint->hints, c.hint != nullptr ? std::vector<std::string>{c.hint} : std::vector<std::string>{});
        // An arena preparation that failed its version check still has its wave, so the checks
        // below hold for the invalid cases too. A failed guild preparation has no waves.
        ASSERT_EQ(battle->TotalRound(), 1);
        const SBattlePreParePassData* wave = battle->GetCurrentRound();
        EXPECT_EQ(wave->m_BattleEndType, eBET_PVP);
        // The result is present but empty, which is different from having no value. That makes
        // wave 0 the first one waiting for a result, so the index is 0; the stronghold's waves
        // have no value and give -1.
        EXPECT_EQ(wave->m_ResultStr, std::optional<std::string>(""));
        EXPECT_EQ(battle->GetCurrentBattleFirstEmptyResultIndex(), 0);
        EXPECT_EQ(wave->m_HomeTeam->m_BioDataList.size(), 2u);
        EXPECT_EQ(wave->m_HomeTeam->m_HpAdjust, 150);
        EXPECT_EQ(wave->m_HomeTeam->m_ExtBuff, (std::vector<int>{802, 0, 0}));
        EXPECT_EQ(wave->m_HomeTeam->m_AbilitySpellBuff, std::vector<int>{801});
    }
}

TEST_F(BattlePrePareDataTest, TheFullReadingFillsTheWavesOfTheRecordsItMatches) {
    // The stage is made from an empty text, so its heroes still have their 1000 hit points and the
    // values checked below can only come from the reading that follows.
    std::shared_ptr<SBattleStagePrePareData> stage =
        SBattleStagePrePareData::ArenaStage("", Scene(), Player({71001, 71002}), Player({72001}));
    SBattlePrePareData* battle = stage->CurrentBattle();
    ASSERT_TRUE(battle->DeseriFromJson(nlohmann::json::parse(Fixture("arena.json")), false));
    const SBattlePrePareTeamData& home = *battle->GetCurrentRound()->m_HomeTeam;
    EXPECT_EQ(home.m_BioDataList[0].m_Hp, 900);
    EXPECT_EQ(home.m_BioDataList[0].NormalSpellCD(), 3);
    EXPECT_EQ(home.m_BioDataList[1].m_Hp, 800);
    EXPECT_EQ(home.m_BioDataList[1].m_StandLoc, 2);
    EXPECT_EQ(home.m_NowEP, 300);
    // A list of another length is not read.
    SBattlePrePareTeamData away = *battle->GetCurrentRound()->m_AwayTeam;
    EXPECT_TRUE(away.DeseriFromJson(nlohmann::json::parse("[[[72001, 5, 0, 0], [1, 2, 3, 4]], 77]")));
    EXPECT_EQ(away.m_BioDataList[0].m_Hp, 1000);
    EXPECT_EQ(away.m_NowEP, 0);
    // An entry of another shape is a malformed record.
    EXPECT_FALSE(battle->DeseriFromJson(nlohmann::json::parse(R"([20171211, [1111, 2222, 3333, 4444, 5555, 6666, 7777],
        [[[[[71001, "x", 0, 0], [71002, 1, 1, 1]], 0], [[], 0]]]])"), false));
    EXPECT_TRUE(battle->InVaild());
}

TEST_F(BattlePrePareDataTest, AGuildStrongholdHasAWavePerDefender) {
    const BioHeroPlayerData attacker = Player({71001});
    // The defenders have an empty main line-up and one hero in the extra one. Finding 73001 and
    // 74001 in the waves therefore shows that the extra line-up is used.
    std::vector<std::shared_ptr<BioHeroPlayerData>> defenders = {
        std::make_shared<BioHeroPlayerData>(Player({}, {73001})), std::make_shared<BioHeroPlayerData>(Player({}, {74001}))};
    std::shared_ptr<SBattleStagePrePareData> stage =
        SBattleStagePrePareData::GuildStrongholdStage(Scene(), Fixture("stronghold.json"), attacker, defenders);
    SBattlePrePareData* battle = stage->CurrentBattle();
    EXPECT_FALSE(battle->InVaild());
    ASSERT_EQ(battle->TotalRound(), 2);
    for (int k = 0; k < 2; ++k) {
        const SBattlePreParePassData* wave = battle->GetRound(k);
        EXPECT_EQ(wave->m_BattleEndType, eBET_GuildFight);
        EXPECT_FALSE(wave->m_ResultStr.has_value());
        EXPECT_EQ(wave->m_HomeTeam->m_BioDataList[0].m_ID, 71001);
        EXPECT_EQ(wave->m_AwayTeam->m_BioDataList[0].m_ID, k == 0 ? 73001 : 74001);
    }
    EXPECT_EQ(battle->GetCurrentBattleFirstEmptyResultIndex(), -1);

    // More waves than defenders, or a text that is no JSON: invalid, no waves.
    for (const std::string& text : {Fixture("stronghold_three_waves.json"), std::string("not json")}) {
        std::shared_ptr<SBattleStagePrePareData> bad =
            SBattleStagePrePareData::GuildStrongholdStage(Scene(), text, attacker, defenders);
        EXPECT_TRUE(bad->CurrentBattle()->InVaild());
        EXPECT_EQ(bad->CurrentBattle()->TotalRound(), 0);
    }
    // One error for each of the two bad texts; the good preparation above added none.
    EXPECT_EQ(Errors("SBattlePrePareData: "), 2);
}

TEST_F(BattlePrePareDataTest, AGuildCrystalTakesItsDefendersAndTheirHitPointsFromTheText) {
    std::shared_ptr<SBattleStagePrePareData> stage =
        SBattleStagePrePareData::GuildCrystalStage(Scene(), Fixture("crystal.json"), Player({71001}));
    SBattlePrePareData* battle = stage->CurrentBattle();
    EXPECT_FALSE(battle->InVaild());
    ASSERT_EQ(battle->TotalRound(), 2);
    // Rows are waves and columns are seats. None of the values equals the 1000 that a creature
    // such as 10001 has from the tables, so a match means the text was used.
    const int expectedHp[2][3] = {{400, 500, 600}, {700, 800, 900}};
    for (int k = 0; k < 2; ++k) {
        const SBattlePreParePassData* wave = battle->GetRound(k);
        EXPECT_EQ(wave->m_BattleEndType, eBET_GuildCystResult);
        ASSERT_EQ(wave->m_AwayTeam->m_BioDataList.size(), 3u);
        for (int j = 0; j < 3; ++j) {
            // The IDs run on through the waves: wave 0 has 10001 to 10003, and the last creature
            // of wave 1 is 10001 + 3 + 2 = 10006.
            EXPECT_EQ(wave->m_AwayTeam->m_BioDataList[static_cast<std::size_t>(j)].m_ID, 10001 + 3 * k + j);
            EXPECT_EQ(wave->m_AwayTeam->m_BioDataList[static_cast<std::size_t>(j)].m_Hp, expectedHp[k][j]);
        }
    }
    // A creature the tables do not know is not made.
    std::shared_ptr<SBattleStagePrePareData> bad =
        SBattleStagePrePareData::GuildCrystalStage(Scene(), Fixture("crystal_unknown_creature.json"), Player({71001}));
    // One unknown creature discards the whole preparation, not just its seat or wave: the battle
    // still exists, but it is invalid and has no waves.
    EXPECT_TRUE(bad->CurrentBattle()->InVaild());
    EXPECT_EQ(bad->CurrentBattle()->TotalRound(), 0);
    EXPECT_EQ(Errors("is no known monster"), 1);
}

TEST_F(BattlePrePareDataTest, CreatureRecordsKeepCooldownsForHeroesOnly) {
    SBattlePrePareBioData monster(std::make_shared<BioData>(10001), 3);
    // The 5 is dropped because this is a monster. The stored field stays 0, and the getter answers
    // from the parameter instead of the field.
    monster.SetNormalSpellCD(5);
    EXPECT_EQ(monster.m_NormalSpellNowCD, 0);
    EXPECT_EQ(monster.NormalSpellCD(), 1);  // parameter 400
    EXPECT_EQ(monster.MaxHp(), 1000);
    EXPECT_EQ(monster.m_StandLoc, 3);
    SBattlePrePareBioData hero(std::make_shared<TestHero>(71001, eBJT_Melee, 1200, 100, 50), 0);
    EXPECT_EQ(hero.m_Hp, 1200);
    EXPECT_EQ(hero.NormalSpellCD(), 0);  // parameter 398
    // A record without a creature behind it must survive Reset and read as ID 0 with no hit
    // points.
    SBattlePrePareBioData none(nullptr, 2);
    none.Reset();
    EXPECT_EQ(none.m_ID, 0);
    EXPECT_EQ(none.m_Hp, 0);
}

TEST_F(BattlePrePareDataTest, DamageRunsAndWavesMoveOn) {
    auto battle = SBattlePrePareData::SingleWave(0, Scene(), "", "", Heroes({50}), Monsters({10001}));
    // The list starts with an entry for the first pass, so damage can be recorded before any move.
    // Two hits of 5 add up to 10 in it, and moving on appends a 0 for the next pass.
    EXPECT_EQ(battle->TotalDamgeList, std::vector<int>{0});
    battle->RecordDamge(5);
    battle->RecordDamge(5);
    battle->NextBattlePass();
    EXPECT_EQ(battle->TotalDamgeList, (std::vector<int>{10, 0}));
    EXPECT_EQ(battle->NowPassDamge(), 0);
    // Going back and moving on again reaches a pass that already has its entry, so nothing is
    // appended and the size stays 2.
    battle->NowPass = 0;
    battle->NextBattlePass();
    EXPECT_EQ(battle->TotalDamgeList.size(), 2u);
    // An index below the range answers -1, which cannot be mistaken for a pass without damage, as
    // that gives 0.
    EXPECT_EQ(battle->GetPassDamge(-1), -1);
    EXPECT_EQ(battle->GetTotalDamge(), 10);
    // The battle has a single wave and has moved past it, so asking for the next or the current
    // round gives null. Callers have to check before using either.
    EXPECT_FALSE(battle->HasNextRountData());
    EXPECT_EQ(battle->ToNextRoundData(), nullptr);
    EXPECT_EQ(battle->GetCurrentRound(), nullptr);
}

// A wave's outcome: fallen heroes come back with the scene's share of their
// maximum, the home energy carries over when the scene says so (truncated),
// the away side keeps none.
TEST_F(BattlePrePareDataTest, SavingAWaveKeepsWhatTheSceneInherits) {
    struct Case {
        bool epInher;
        int percentBack;
        int fallenHp;
        int energy;
    };
    // In the first case 30 percent of a maximum of 1000 brings the fallen hero back with 300. In
    // the second the share is 0, so the hero stays at 0, and no energy is inherited.
    for (const Case& c : {Case{true, 30, 300, 812}, Case{false, 0, 0, 0}}) {
        MakeManager();
        Stage(Heroes({50, 40}), {Monsters({10001})});
        SBattlePrePareData* battle = m_Stage->CurrentBattle();
        // Both settings are changed on the prepared battle before the result is saved, because
        // SaveBattleResult is the step whose outcome depends on them.
        battle->EpInher = c.epInher;
        battle->HpContinue = c.percentBack;
        StartWave();
        TurnBattleDataBase& database = *m_Manager->DataBase();
        database.HomeTeam().TeamActor()[1]->SetHp(0);
        // The survivor keeps exactly 640 in both cases, so the share for the fallen is not added
        // to heroes still standing.
        database.HomeTeam().TeamActor()[0]->SetHp(640);
        // The fraction .7 tells truncation from rounding: 812 is expected, and rounding would give
        // 813.
        database.HomeTeam().SetNowEp(812.7f);
        // The away side is given energy so that the 0 expected later shows it was dropped, not
        // that there was none to begin with.
        database.AwayTeam().SetNowEp(500.0f);
        m_Manager->SaveBattleResult();
        // The outcome is written into the wave just fought, which is still the current round after
        // saving.
        const SBattlePreParePassData* wave = battle->GetCurrentRound();
        EXPECT_EQ(wave->m_HomeTeam->m_BioDataList[0].m_Hp, 640);
        EXPECT_EQ(wave->m_HomeTeam->m_BioDataList[1].m_Hp, c.fallenHp);
        EXPECT_EQ(wave->m_HomeTeam->m_BioDataList[1].NormalSpellCD(), 2);  // parameter 399 for the fallen
        EXPECT_EQ(wave->m_HomeTeam->m_NowEP, c.energy);
        EXPECT_EQ(wave->m_AwayTeam->m_NowEP, 0);
    }
}

}  // namespace
}  // namespace tztest
