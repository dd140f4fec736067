// A first login's owned heroes: n hero records handed to the hero receiver
// (CUpdateHeroInfo::UpdateHeroAttrib, as "lua_AddHeroInfo" hands them) into
// an empty hero store, as the first hero table of the run (the marks read
// from the preferences first), every hero new (marked new in the collection
// and hero marks, its talents bound), then what the end of the frame does to
// the marks (a read of the preferences sets their texts). Each record names
// a hero the tables hold: the sample's tables with the hero, star and skill
// sheets grown to n heroes (ids 1001 up, hero 1001 + k taking the rows of
// sample hero 1001 + k % 12), so every hero binds its rows, its gear and its
// spells as a real login's heroes do.
//
//   BM_FirstLoginHeroes/<n>   n = 500, 5,000 records; x_limit against copying
//                             the n hero records the login made (a copy of
//                             each HeroData, kept in a list, then freed as
//                             the store frees them)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Allocations.h"
#include "BenchBridge.h"
#include "Limit.h"
#include "SampleFolderLoader.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "engine/Prefs.h"
#include "native/scripthost/ScriptHost.h"
#include "net/bridge/NativeBridge.h"
#include "net/receive/CUpdateHeroInfo.h"
#include "tools/tableimport/TabSheet.h"
#include "tools/tableimport/TableImport.h"

namespace {

// The sheet's rows of sample hero `base` (its hero id in column `heroColumn`)
// made the rows of `hero`: the hero id replaced, a row id of hero * 10 + k
// (column 0, when it is not the hero id) moved along with it.
void AppendHeroRows(const std::vector<TabSheetRow>& rows, size_t heroColumn, int base, int hero, std::string& out) {
    for (const TabSheetRow& row : rows) {
        if (row.cells.size() <= heroColumn || row.cells[heroColumn] != std::to_string(base)) continue;
        std::vector<std::string> cells = row.cells;
        cells[heroColumn] = std::to_string(hero);
        if (heroColumn != 0) cells[0] = std::to_string(std::stoi(cells[0]) - base * 10 + hero * 10);
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i != 0) out += '\t';
            out += cells[i];
        }
        out += '\n';
    }
}

// The sample's table assets with the hero, star and skill tables grown to
// `heroes` heroes, in a folder of their own (made once per count).
std::filesystem::path HeroTables(int heroes) {
    static std::map<int, std::filesystem::path> made;
    std::filesystem::path& dir = made[heroes];
    if (!dir.empty()) return dir;
    dir = std::filesystem::temp_directory_path() /
          ("tz_bench_heroes_" + std::to_string(::getpid()) + "_" + std::to_string(heroes));
    std::filesystem::create_directories(dir);
    for (const auto& file : std::filesystem::directory_iterator(TZ_BINARY_DIR "/content/sample/db"))
        std::filesystem::copy_file(file.path(), dir / file.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    const std::filesystem::path sheets = std::filesystem::path(TZ_SOURCE_DIR) / "content/sample/tables";
    for (const auto& [stem, heroColumn] : {std::pair<std::string, size_t>{"Hero", 0}, {"HeroStar", 1}, {"HeroSkill", 1}}) {
        std::string text;
        TableImport::ReadFile(sheets / (stem + ".tsv"), text);
        const std::vector<TabSheetRow> rows = TabSheet::Parse(text);
        std::string sheet;
        bool captions = false;
        for (const TabSheetRow& row : rows) {
            if (TabSheet::IsBlank(row)) continue;
            const bool comment = !row.cells[0].empty() && row.cells[0][0] == '#';
            if (!comment && captions) break;
            captions = captions || !comment;
            for (size_t i = 0; i < row.cells.size(); ++i) sheet += (i != 0 ? "\t" : "") + row.cells[i];
            sheet += '\n';
        }
        for (int k = 0; k < heroes; ++k) AppendHeroRows(rows, heroColumn, 1001 + k % 12, 1001 + k, sheet);
        const QueryTableType* type = QueryTableTypes::FindByAsset("C_" + stem);
        std::vector<uint8_t> bytes;
        TableImport::ImportSheetAsset(sheet, stem + ".tsv", *type, bytes);
        TableImport::WriteFileAtomic(dir / ("C_" + stem + ".table"), bytes.data(), bytes.size());
    }
    return dir;
}

// "Heroes": n hero records of the shape the server sends, ids from 1001.
const char* const kScript = R"(
function InitialNetwork() end
function MakeHeroes(n)
    local t = {}
    for i = 1, n do
        t[i] = { ID = 1000 + i, LV = 1 + i % 80, Exp = 100 * i, StarLv = 1 + i % 6, Job = 1 + i % 4, Stage = 0,
                 Order = i, EarnTime = 1500000000 + i, WeaponEquip = 0, HeadEquip = 0, BodyEquip = 0,
                 HandEquip = 0, Trophy_0 = 0, Trophy_1 = 0, Spirit = 0, skill_0 = 1, skill_1 = 1, skill_2 = 1,
                 skill_3 = 0, skill_4 = 0, skill_5 = 0, love = i % 7, love_lv = 1 }
    end
    Heroes = t
end
)";

void BM_FirstLoginHeroes(benchmark::State& state) {
    tzbench::StartBridge(kScript);
    const int n = static_cast<int>(state.range(0));
    benchsupport::SampleFolderLoader loader(HeroTables(n));
    engine::Ref<QueryDB> holder = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
    holder->StartRoutine(holder->InitDB(loader));
    engine::App::StepFrames(3, 1.0f / 30.0f);
    CharacterManager::instance();
    GlobalPlayerSetting::instance();
    DB::instance()->CharDB();
    lua_State* L = NativeBridge::luaState();
    lua_getglobal(L, "MakeHeroes");
    lua_pushinteger(L, n);
    lua_pcall(L, 1, 0, 0);
    HeroDB* heroes = CharacterManager::GetHeroDB();
    const std::string heroMarks = std::to_string(DB::instance()->CharDB()->CharData()->ID()) + "SETTING_HERO_STATUS";
    const std::string collectionMarks =
        std::to_string(DB::instance()->CharDB()->CharData()->ID()) + "SETTING_COLLECTION_STATUS";
    auto login = [&] {
        heroes->Clear();
        engine::Prefs::DeleteKey(heroMarks);
        engine::Prefs::DeleteKey(collectionMarks);
        CUpdateHeroInfo::m_IsInit() = true;
        lua_getglobal(L, "Heroes");
        CUpdateHeroInfo::UpdateHeroAttrib(L, 1001);
        lua_settop(L, 0);
        benchmark::DoNotOptimize(engine::Prefs::HasUnsavedChanges());
    };
    for (auto _ : state) login();
    state.counters["heroes"] = heroes->GetHeroNumber();
    state.counters["marks_bytes"] = static_cast<double>(engine::Prefs::GetString(heroMarks).size());
    const std::vector<std::shared_ptr<HeroData>> stored = heroes->GetHeroByJobType(eBJT_None);
    int withRows = 0;
    for (const std::shared_ptr<HeroData>& hero : stored) withRows += hero->m_HeroQueryRow != nullptr && hero->HeroPowerAttr.m_Hp > 0;
    state.counters["heroes_bound"] = withRows;
    std::vector<std::shared_ptr<HeroData>> copies;
    copies.reserve(stored.size());
    const auto copy = [&] {
        copies.clear();
        for (const std::shared_ptr<HeroData>& hero : stored) copies.push_back(std::make_shared<HeroData>(*hero));
        benchmark::DoNotOptimize(copies.data());
    };
    state.counters["allocs_per_hero"] = tzbench::AllocationsPerCall(login, 2) / n;
    copy();
    state.counters["limit_allocs_per_hero"] = tzbench::AllocationsPerCall(copy, 2) / n;
    tzbench::ReportLimit(state, login, copy, 11, 3e7);
    copies.clear();
    tzbench::StopBridge();
    std::error_code ec;
    std::filesystem::remove_all(HeroTables(n), ec);
}
BENCHMARK(BM_FirstLoginHeroes)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
