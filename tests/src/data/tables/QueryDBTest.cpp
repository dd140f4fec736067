// The table holder: every table loads from its asset through the loader,
// sheet -> asset -> QueryDB, and a missing or damaged asset leaves only its
// own table unbound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/RandomNameQueryTable.h"
#include "data/tables/TextLimitQueryTable.h"
#include "data/tables/TextQueryTable.h"
#include "data/tables/UINoviceQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "support/FolderLoadAdapter.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

// Checks how the table holder binds its tables from a folder of asset files. LoadTables creates
// the holder and steps the engine so that the InitDB routine can run, and the tests then read the
// static accessors of QueryDB and the captured error lines. Unbindable works out from the list of
// held types and the folder which tables must fail, so the expected counts follow the content
// instead of being fixed numbers. The damage tests change a temporary copy and load from that,
// which leaves the shared sample folder as it was.
fs::path SampleDb() { return fs::path(TZ_BINARY_DIR) / "content/sample/db"; }

// Creates the holder as start-up does and runs InitDB on it for a few frames.
void LoadTables(FolderLoadAdapter& loader) {
    // Both references are local, yet the tests read the tables after this function has returned,
    // so the holder has to live on without them.
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::Create("QueryDB");
    engine::Ref<QueryDB> db = obj->AddComponent<QueryDB>();
    db->StartRoutine(db->InitDB(loader));
    // Starting the routine binds nothing yet; the binding happens while frames are stepped, so the
    // accessors may be read only after this call.
    engine::App::StepFrames(3, 1.0f / 30.0f);
}

// A copy of the sample assets to damage.
void CopySample(const tztest::TempDir& dir) {
    // Copies flat, by file name. copy_file throws on a subdirectory or an existing target, so the
    // sample folder must hold plain files and the target must start empty.
    for (const auto& e : fs::directory_iterator(SampleDb())) fs::copy_file(e.path(), fs::path(dir.Path()) / e.path().filename());
}

// Without a needle the count covers every captured error, which lets a test show that nothing
// beyond the expected lines was logged.
int Errors(std::string_view needle = {}) { return engine::Log::CountCaptured(engine::LogType::Error, needle); }

// The held tables that a load from `folder` cannot bind: their class is not
// made yet, or the folder has no asset for them.
std::vector<const QueryTableType*> Unbindable(const fs::path& folder) {
    // The entries point into the held list and are not copies of it.
    std::vector<const QueryTableType*> out;
    // Only the presence of the file is tested, so a damaged asset is not listed here although its
    // table stays unbound too.
    for (const QueryTableType& t : QueryTableTypes::Held())
        if (t.create == nullptr || !fs::exists(folder / (std::string(t.assetName) + ".table"))) out.push_back(&t);
    return out;
}

// Builds the line logged for a table that was not bound. For class TextQueryTable with property
// Text it gives "SetTable<m_TextQueryTable> table:TextQueryTable Property:TextQueryTable Text".
std::string SetTableLine(const QueryTableType& t) {
    const std::string cls(t.className);
    return "SetTable<m_" + cls + "> table:" + cls + " Property:" + cls + " " + std::string(t.property);
}
}  // namespace

TEST(QueryDBLoad, SampleSheetsRoundTripIntoTheHolder) {
    FolderLoadAdapter loader(SampleDb());
    LoadTables(loader);
    // These are asserts because the checks below dereference the tables.
    ASSERT_NE(QueryDB::Parameter(), nullptr);
    ASSERT_NE(QueryDB::Text(), nullptr);
    ASSERT_NE(QueryDB::TextLimit(), nullptr);
    ASSERT_NE(QueryDB::RandomName(), nullptr);
    ASSERT_NE(QueryDB::UINoivce(), nullptr);

    int level = 0;
    EXPECT_TRUE(QueryDB::Parameter()->GetIntValue(e67_MaxLevel, level));
    EXPECT_EQ(level, 80);
    float scale = 0;
    EXPECT_TRUE(QueryDB::Parameter()->GetFloatValue(e47_ApRecoverPointPerSec, scale));
    EXPECT_EQ(scale, 360.0f);
    EXPECT_EQ(QueryDB::Parameter()->GetDataByHeroPolygonType(0), 10000.0f);
    EXPECT_EQ(QueryDB::Parameter()->m_VerTimeStamp, 20180417);
    EXPECT_EQ(QueryDB::Text()->GetDataByID(eTI_1384_MinsAgo)->m_Text, "分鐘前");
    EXPECT_EQ(QueryDB::Text()->GetDataByID(eTI_3_PerCent)->m_Text, "{0}%");
    EXPECT_TRUE(QueryDB::TextLimit()->CheckTextLimit("管理員小明"));
    EXPECT_EQ(QueryDB::TextLimit()->FixTextLimit("管理員小明"), "管理員小明");
    // The draw is random, so each of the three sample texts is accepted and the drawn one is
    // printed on failure.
    const std::string first = QueryDB::RandomName()->GetRandom(eRN_First);
    EXPECT_TRUE(first == "艾" || first == "白" || first == "青") << first;
    EXPECT_EQ(QueryDB::UINoivce()->GetDataByID(2)->m_UIName, "ui_bag");

    // Tables that cannot be bound (class not made yet, or no sample asset)
    // stay unbound, each with its two lines, and nothing else is logged.
    const auto unbound = Unbindable(SampleDb());
    // The class name is part of both needles, so each unbound table must account for exactly its
    // own pair of lines.
    for (const QueryTableType* t : unbound) {
        EXPECT_EQ(Errors(SetTableLine(*t)), 1) << t->className;
        EXPECT_EQ(Errors("FetchTable: " + std::string(t->className) + " no find."), 1) << t->className;
    }
    EXPECT_EQ(Errors("SetTable<"), static_cast<int>(unbound.size()));
    // The total closes the gap left by the needles: with three unbound tables there must be 3
    // SetTable lines and 6 errors altogether, so any other error fails here.
    EXPECT_EQ(Errors(), 2 * static_cast<int>(unbound.size()));
}

TEST(QueryDBLoad, AllTablesRequestedInOneBatchInOrderAndTheCostumeTableNever) {
    FolderLoadAdapter loader(SampleDb());
    LoadTables(loader);
    const auto& names = loader.LoadedNames();
    // An assert, since the loop below indexes the names without a bound check.
    ASSERT_EQ(names.size(), 48u);
    size_t i = 0;
    // The comparison runs over the whole held list, so a table whose class cannot be created yet
    // is still requested, and in its place in the order.
    for (const QueryTableType& t : QueryTableTypes::Held()) EXPECT_EQ(names[i++], t.assetName);
    EXPECT_EQ(std::count(names.begin(), names.end(), "C_Costume"), 0);
    EXPECT_EQ(names.front(), "C_Biology");
    EXPECT_EQ(names.back(), "C_UINovice");
}

TEST(QueryDBLoad, TablesAreBoundOnlyAfterTheLoaderIsDone) {
    FolderLoadAdapter loader(SampleDb());
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::Create("QueryDB");
    engine::Ref<QueryDB> db = obj->AddComponent<QueryDB>();
    db->StartRoutine(db->InitDB(loader));
    EXPECT_EQ(QueryDB::Parameter(), nullptr);  // the routine waits for the loader first
    // Two frames are enough for the routine to get past its wait and bind the tables.
    engine::App::StepFrames(2, 1.0f / 30.0f);
    EXPECT_NE(QueryDB::Parameter(), nullptr);
    EXPECT_EQ(QueryDB::instance(), db.get());
}

TEST(QueryDBLoad, MissingAssetLeavesOnlyItsTableUnbound) {
    tztest::TempDir dir;
    CopySample(dir);
    // The asset goes by its own name, C_Text, while the log lines expected below use the class
    // name TextQueryTable.
    fs::remove(fs::path(dir.Path()) / "C_Text.table");
    FolderLoadAdapter loader(dir.Path());
    LoadTables(loader);
    EXPECT_EQ(QueryDB::Text(), nullptr);
    EXPECT_NE(QueryDB::Parameter(), nullptr);
    EXPECT_NE(QueryDB::TextLimit(), nullptr);
    EXPECT_NE(QueryDB::RandomName(), nullptr);
    EXPECT_NE(QueryDB::UINoivce(), nullptr);
    EXPECT_EQ(Errors("FetchTable: TextQueryTable no find."), 1);
    EXPECT_EQ(Errors("SetTable<m_TextQueryTable> table:TextQueryTable Property:TextQueryTable Text"), 1);
    // Unbindable is asked about the changed folder, so its result includes the removed text table
    // along with any that the sample could not bind anyway.
    EXPECT_EQ(Errors("SetTable<"), static_cast<int>(Unbindable(dir.Path()).size()));
}

TEST(QueryDBLoad, DamagedAssetGivesOneErrorAndLeavesOnlyItsTableUnbound) {
    tztest::TempDir dir;
    CopySample(dir);
    const fs::path victim = fs::path(dir.Path()) / "C_Parameter.table";
    // Cutting seven bytes off the end keeps the file present, so the failure comes from reading it
    // and not from finding it.
    fs::resize_file(victim, fs::file_size(victim) - 7);
    FolderLoadAdapter loader(dir.Path());
    LoadTables(loader);
    EXPECT_EQ(QueryDB::Parameter(), nullptr);
    EXPECT_NE(QueryDB::Text(), nullptr);
    EXPECT_EQ(Errors("Table asset C_Parameter not loaded: it is cut short"), 1);
    // The shorter needle matches a load failure of any asset, so this proves that the other files
    // were read without one.
    EXPECT_EQ(Errors("Table asset "), 1);
    EXPECT_EQ(Errors("SetTable<m_ParameterQueryTable> table:ParameterQueryTable Property:ParameterQueryTable Parameter"), 1);
}

TEST(QueryDBLoad, FreshHolderHasNoTables) {
    // No InitDB has run in this test: the holder is there and valid, but its accessors still give
    // null.
    EXPECT_EQ(QueryDB::Text(), nullptr);
    EXPECT_TRUE(QueryDB::IsValid());
    EXPECT_EQ(QueryDB::instance()->gameObject()->name(), "QueryDB");
}
