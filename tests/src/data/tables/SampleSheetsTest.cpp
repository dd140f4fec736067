// The sample table assets the build imports: every parameter and text the
// code names by its index has a row.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/tables/BioQueryTable.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/IQueryTableInfo.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/RandomNameQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/TableAsset.h"
#include "tools/tableimport/TableImport.h"
#include "data/tables/TextLimitQueryTable.h"
#include "data/tables/TextQueryTable.h"
#include "data/tables/UINoviceQueryTable.h"
#include "engine/Log.h"
#include "tools/tableimport/TableAssetEncoder.h"

namespace {
template <class T>
std::shared_ptr<T> SampleTable(std::string_view asset) {
    const std::filesystem::path file =
        std::filesystem::path(TZ_BINARY_DIR) / "content/sample/db" / (std::string(asset) + ".table");
    std::string bytes;
    if (!TableImport::ReadFile(file, bytes)) return nullptr;
    auto table = std::dynamic_pointer_cast<T>(
        TableAsset::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), asset));
    if (table) table->RuntimeInitQueryTable();
    return table;
}
}  // namespace

TEST(SampleSheets, EveryParameterIndexHasARow) {
    auto t = SampleTable<ParameterQueryTable>("C_Parameter");
    ASSERT_NE(t, nullptr);
    for (EParamIndex p : engine::EnumValues<EParamIndex>()) EXPECT_NE(t->GetDataByID(p), nullptr) << engine::EnumName(p);
    EXPECT_EQ(t->m_HeroPolygonParameter.size(), 5u);
    int v = 0;
    EXPECT_TRUE(t->GetIntValue(e67_MaxLevel, v));
    EXPECT_GT(v, 0);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error), 0);
}

// The dialog's fastest mode types at the speed of parameter 394 and its
// second at 1: at 0 the fastest typed nothing and its dialogs never ended.
TEST(SampleSheets, TheDialogsFastestModeTypesFasterThanItsSecond) {
    auto t = SampleTable<ParameterQueryTable>("C_Parameter");
    ASSERT_NE(t, nullptr);
    float speed = 0.0f;
    EXPECT_TRUE(t->GetFloatValue(e394_DialogTextSpeed03, speed));
    EXPECT_GT(speed, 1.0f);
}

// The first daily trial, the event stage the events screen shows first,
// and the guild raid's boss scene fight a team of the forest's weakest
// creatures (no boss, nothing above level 3, one hit-point layer each), so
// their battles end in a few rounds.
TEST(SampleSheets, TheFirstDailyTrialAndTheGuildRaidFightTheForestsWeakestCreatures) {
    auto scenes = SampleTable<SceneQueryTable>("C_Scene");
    auto teams = SampleTable<MonsterTeamQueryTable>("C_MonsterTeam");
    auto bios = SampleTable<BioQueryTable>("C_Biology");
    ASSERT_TRUE(scenes && teams && bios);
    for (int scene : {20011, 60001}) {
        const SceneQueryRow* row = scenes->GetDataByID(scene);
        ASSERT_NE(row, nullptr) << scene;
        const MonsterTeamQueryRow* team = teams->GetDataByID(row->m_monsterTeam);
        ASSERT_NE(team, nullptr) << row->m_monsterTeam;
        EXPECT_EQ(team->m_BossID, 0) << scene;
        EXPECT_EQ(team->m_EliteID, 0) << scene;
        EXPECT_TRUE(team->m_NextTeams.empty()) << scene;
        int monsters = 0;
        for (int id : team->MonsterIDList()) {
            if (id == 0) continue;
            ++monsters;
            const BioQueryRow* bio = bios->GetDataByID(id);
            ASSERT_NE(bio, nullptr) << id;
            EXPECT_LE(bio->m_Lv, 3) << id;
            EXPECT_EQ(bio->m_HpLayer, 1) << id;
        }
        EXPECT_GT(monsters, 0) << scene;
    }
}

// Every day of the week the guild raid's boss is in the guild raid scene
// 60001, so the raid screen's attack finds its scene (at 0 it found none and
// sent nothing).
TEST(SampleSheets, EachDaysGuildRaidBossIsInTheGuildRaidScene) {
    auto parameters = SampleTable<ParameterQueryTable>("C_Parameter");
    auto scenes = SampleTable<SceneQueryTable>("C_Scene");
    ASSERT_TRUE(parameters && scenes);
    for (int day = 0; day < 7; ++day) {
        int scene = 0;
        EXPECT_TRUE(parameters->GetIntValue(static_cast<EParamIndex>(323 + day), scene)) << day;
        EXPECT_EQ(scene, 60001) << day;
        const SceneQueryRow* row = scenes->GetDataByID(scene);
        ASSERT_NE(row, nullptr) << scene;
        EXPECT_EQ(row->m_sceneType, ESceneType::eST_FamilysBattle);
    }
}

TEST(SampleSheets, EveryTextIndexHasARow) {
    auto t = SampleTable<TextQueryTable>("C_Text");
    ASSERT_NE(t, nullptr);
    for (ETextIndex i : engine::EnumValues<ETextIndex>()) {
        if (i != eTI_0_None) {
            EXPECT_NE(t->GetDataByID(i), nullptr) << engine::EnumName(i);
        }
    }
    EXPECT_EQ(t->GetDataByID(eTI_1385_HoursAgo)->m_Text, "小時前");
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error), 0);
}

// Texts drawn by number rather than by an index name: the loading screen's
// tips (a random one of 1210 up to 1309) and the exploration help's page
// titles.
TEST(SampleSheets, TheTextsTheLoadingScreenAndTheExplorationHelpDrawHaveRows) {
    auto texts = SampleTable<TextQueryTable>("C_Text");
    ASSERT_NE(texts, nullptr);
    std::vector<int> drawn = {1053, 1055, 1056};
    for (int tip = 1210; tip < 1309; ++tip) drawn.push_back(tip);
    for (int id : drawn) {
        const TextQueryRow* row = texts->GetDataByID(static_cast<ETextIndex>(id));
        ASSERT_NE(row, nullptr) << id;
        EXPECT_FALSE(row->m_Text.empty()) << id;
    }
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error), 0);
}

TEST(SampleSheets, ScreenTutorials) {
    auto t = SampleTable<UINoviceQueryTable>("C_UINovice");
    ASSERT_NE(t, nullptr);
    ASSERT_GT(t->GetDataCount(), 0);
    EXPECT_FALSE(t->GetDataByIndex(0)->m_UIName.empty());
    EXPECT_FALSE(t->GetDataByIndex(0)->m_NoviceName.empty());
}

TEST(SampleSheets, BannedWordsAndNameParts) {
    auto words = SampleTable<TextLimitQueryTable>("C_BindText");
    ASSERT_NE(words, nullptr);
    EXPECT_TRUE(words->CheckTextLimit("我是GM"));
    EXPECT_EQ(words->FixTextLimit("我是GM"), "我是GM");  // a name-only word
    EXPECT_NE(words->FixTextLimit("你是笨蛋"), "你是笨蛋");
    auto names = SampleTable<RandomNameQueryTable>("C_RandomName");
    ASSERT_NE(names, nullptr);
    EXPECT_FALSE(names->GetRandom(eRN_First).empty());
    EXPECT_FALSE(names->GetRandom(eRN_Last).empty());
}

TEST(SampleSheets, TheToolsImportWritesTheBytesOfTheImportedTable) {
    // The tool writes each row as it is read, without a row list; its bytes
    // and lines are those of the table imported and then written.
    const std::filesystem::path dir = std::filesystem::path(TZ_SOURCE_DIR) / "content/sample/tables";
    int sheets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const QueryTableType* type = TableImport::TypeOfSheet(entry.path());
        if (type == nullptr || type->create == nullptr) continue;
        std::string text;
        ASSERT_TRUE(TableImport::ReadFile(entry.path(), text));
        const std::string name = entry.path().filename().string();
        engine::Log::ClearCaptured();
        const auto table = TableImport::ImportSheet(text, name, *type);
        ASSERT_NE(table, nullptr) << name;
        const std::vector<uint8_t> encoded = TableAssetEncoder::Encode(*table);
        const std::vector<engine::LogEntry> lines = engine::Log::Captured();
        engine::Log::ClearCaptured();
        std::vector<uint8_t> streamed;
        ASSERT_TRUE(TableImport::ImportSheetAsset(text, name, *type, streamed)) << name;
        EXPECT_EQ(streamed, encoded) << name;
        ASSERT_EQ(engine::Log::Captured().size(), lines.size()) << name;
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(engine::Log::Captured()[i].text, lines[i].text) << name;
        ++sheets;
    }
    EXPECT_GE(sheets, 48);
}
