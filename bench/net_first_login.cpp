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
//   BM_FirstLoginHeroes/<n>   n = 50, 500, 5,000 records; x_limit against
//                             the plain login (PlainLogin below): the same
//                             records walked once through the Lua API, each
//                             hero's rows found in hash maps, a plain record
//                             built and filed, both mark texts written once.
//                             "x_copy" keeps the older limit: copying the n
//                             hero records the login made (a copy of each
//                             HeroData, kept in a list, then freed as the
//                             store frees them).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
#include "data/tables/HeroGrowQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/QueryDB.h"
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

std::map<int, std::filesystem::path>& MadeHeroTables() {
    static std::map<int, std::filesystem::path> made;
    return made;
}

// The sample's table assets with the hero, star and skill tables grown to
// `heroes` heroes, in a folder of their own (made once per count, until
// RemoveHeroTables takes it away).
std::filesystem::path HeroTables(int heroes) {
    std::filesystem::path& dir = MadeHeroTables()[heroes];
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

// The folder of HeroTables(heroes) removed: a later call makes it again.
void RemoveHeroTables(int heroes) {
    const auto it = MadeHeroTables().find(heroes);
    if (it == MadeHeroTables().end()) return;
    std::error_code ec;
    std::filesystem::remove_all(it->second, ec);
    MadeHeroTables().erase(it);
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

// The plain login: the records walked once through the Lua API (each field
// found by its name in a hash map), each hero's rows (hero, star, growth and
// skill rows) found in hash maps made once, a plain record built and filed
// (a list in arrival order and a place per id), then both mark texts ("#id|1"
// per hero) written once to the preferences. Nothing the client keeps in its
// own record makes this cheaper or dearer.
class PlainLogin {
public:
    static constexpr std::string_view kFields[] = {
        "ID",      "LV",       "Exp",      "StarLv",   "Job",         "Stage",    "Order",     "EarnTime",
        "WeaponEquip", "HeadEquip", "BodyEquip", "HandEquip", "Trophy_0", "Trophy_1", "Spirit", "skill_0",
        "skill_1", "skill_2",  "skill_3",  "skill_4",  "skill_5",     "love",     "love_lv",
    };
    static constexpr int kFieldCount = static_cast<int>(std::size(kFields));
    enum : int { kID = 0, kLV = 1, kStar = 3 };

    struct Hero {
        int values[kFieldCount] = {};
        const HeroQueryRow* row = nullptr;
        const HeroStarLvQueryRow* star = nullptr;
        const HeroGrowQueryRow* growth = nullptr;
        const std::vector<const HeroSpellLearnQueryRow*>* skills = nullptr;
    };

    PlainLogin(std::string heroMarks, std::string collectionMarks)
        : m_HeroMarks(std::move(heroMarks)), m_CollectionMarks(std::move(collectionMarks)) {
        for (int i = 0; i < kFieldCount; ++i) m_Fields.emplace(kFields[i], i);
        for (const HeroQueryRow& row : QueryDB::Hero()->m_TableData) m_HeroRows.emplace(row.ID(), &row);
        for (const HeroStarLvQueryRow& row : QueryDB::HeroStarLv()->m_TableData)
            m_StarRows.emplace(StarKey(row.m_HeroIndex, row.m_Star), &row);
        for (const HeroGrowQueryRow& row : QueryDB::HeroGrow()->m_TableData) m_GrowthRows.emplace(row.m_Lv, &row);
        for (const HeroSpellLearnQueryRow& row : QueryDB::HeroSpellLearn()->m_TableData)
            m_SkillRows[row.m_HeroID].push_back(&row);
    }

    void Run(lua_State* L) {
        m_Places.clear();
        m_Heroes.clear();
        lua_getglobal(L, "Heroes");
        const int records = lua_gettop(L);
        lua_pushnil(L);
        while (lua_next(L, records) != 0) {
            if (lua_type(L, -1) == LUA_TTABLE) File(L, lua_gettop(L));
            lua_pop(L, 1);
        }
        lua_settop(L, records - 1);
        std::string text;
        for (const std::shared_ptr<Hero>& hero : m_Heroes) {
            text += '#';
            text += std::to_string(hero->values[kID]);
            text += "|1";
        }
        engine::Prefs::SetString(m_HeroMarks, text);
        engine::Prefs::SetString(m_CollectionMarks, text);
    }

    std::size_t Bound() const {
        std::size_t bound = 0;
        for (const std::shared_ptr<Hero>& hero : m_Heroes)
            bound += hero->row != nullptr && hero->star != nullptr && hero->growth != nullptr && hero->skills != nullptr;
        return bound;
    }

private:
    static std::int64_t StarKey(int hero, int star) { return static_cast<std::int64_t>(hero) << 32 | static_cast<std::uint32_t>(star); }

    template <class Map>
    static auto Found(const Map& map, const typename Map::key_type& key) {
        const auto it = map.find(key);
        return it != map.end() ? it->second : nullptr;
    }

    void File(lua_State* L, int record) {
        auto hero = std::make_shared<Hero>();
        lua_pushnil(L);
        while (lua_next(L, record) != 0) {
            if (lua_type(L, -2) == LUA_TSTRING) {
                std::size_t len = 0;
                const char* key = lua_tolstring(L, -2, &len);
                if (const auto field = m_Fields.find(std::string_view(key, len)); field != m_Fields.end())
                    hero->values[field->second] = static_cast<int>(lua_tointeger(L, -1));
            }
            lua_pop(L, 1);
        }
        const int id = hero->values[kID];
        hero->row = Found(m_HeroRows, id);
        hero->star = Found(m_StarRows, StarKey(id, hero->values[kStar]));
        hero->growth = Found(m_GrowthRows, hero->values[kLV]);
        if (const auto skills = m_SkillRows.find(id); skills != m_SkillRows.end()) hero->skills = &skills->second;
        m_Places.emplace(id, m_Heroes.size());
        m_Heroes.push_back(std::move(hero));
    }

    std::string m_HeroMarks;
    std::string m_CollectionMarks;
    std::unordered_map<std::string_view, int> m_Fields;
    std::unordered_map<int, const HeroQueryRow*> m_HeroRows;
    std::unordered_map<std::int64_t, const HeroStarLvQueryRow*> m_StarRows;
    std::unordered_map<int, const HeroGrowQueryRow*> m_GrowthRows;
    std::unordered_map<int, std::vector<const HeroSpellLearnQueryRow*>> m_SkillRows;
    std::vector<std::shared_ptr<Hero>> m_Heroes;
    std::unordered_map<int, std::size_t> m_Places;
};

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
    PlainLogin plain(heroMarks, collectionMarks);
    const auto floor = [&] {
        plain.Run(L);
        benchmark::DoNotOptimize(engine::Prefs::HasUnsavedChanges());
    };
    floor();
    state.counters["floor_bound"] = static_cast<double>(plain.Bound());
    state.counters["allocs_per_hero"] = tzbench::AllocationsPerCall(login, 2) / n;
    state.counters["floor_allocs_per_hero"] = tzbench::AllocationsPerCall(floor, 2) / n;
    copy();
    state.counters["limit_allocs_per_hero"] = tzbench::AllocationsPerCall(copy, 2) / n;
    const double rounds = n >= 5000 ? 11 : 21;
    tzbench::ReportLimit(state, login, copy, static_cast<int>(rounds), 3e7);
    const double loginPerCopy = state.counters["x_limit"];
    tzbench::ReportLimit(state, login, floor, static_cast<int>(rounds), 3e7);
    state.counters["x_copy"] = loginPerCopy;
    copies.clear();
    tzbench::StopBridge();
    RemoveHeroTables(n);
}
BENCHMARK(BM_FirstLoginHeroes)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
