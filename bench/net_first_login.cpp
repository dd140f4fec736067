// A first login's owned heroes: n hero records handed to the hero receiver
// (CUpdateHeroInfo::UpdateHeroAttrib, as "lua_AddHeroInfo" hands them) into
// an empty hero store, as the first hero table of the run (the marks read
// from the preferences first), every hero new (marked new in the collection
// and hero marks, its talents bound), then what the end of the frame does to
// the marks (a read of the preferences sets their texts).
//
//   BM_FirstLoginHeroes/<n>   n = 500, 5,000 records; x_limit against copying
//                             the n hero records the login made (a copy of
//                             each HeroData, kept in a list, then freed as
//                             the store frees them)
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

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

namespace {

// "Heroes": n hero records of the shape the server sends, ids from 10001.
const char* const kScript = R"(
function InitialNetwork() end
function MakeHeroes(n)
    local t = {}
    for i = 1, n do
        t[i] = { ID = 10000 + i, LV = 1 + i % 80, Exp = 100 * i, StarLv = 1 + i % 6, Job = 1 + i % 4, Stage = 0,
                 Order = i, EarnTime = 1500000000 + i, WeaponEquip = 0, HeadEquip = 0, BodyEquip = 0,
                 HandEquip = 0, Trophy_0 = 0, Trophy_1 = 0, Spirit = 0, skill_0 = 1, skill_1 = 1, skill_2 = 1,
                 skill_3 = 0, skill_4 = 0, skill_5 = 0, love = i % 7, love_lv = 1 }
    end
    Heroes = t
end
)";

void BM_FirstLoginHeroes(benchmark::State& state) {
    tzbench::StartBridge(kScript);
    static benchsupport::SampleFolderLoader loader(TZ_BINARY_DIR "/content/sample/db");
    engine::Ref<QueryDB> holder = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
    holder->StartRoutine(holder->InitDB(loader));
    engine::App::StepFrames(3, 1.0f / 30.0f);
    const int n = static_cast<int>(state.range(0));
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
    std::vector<std::shared_ptr<HeroData>> copies;
    copies.reserve(stored.size());
    tzbench::ReportLimit(state, login, [&] {
        copies.clear();
        for (const std::shared_ptr<HeroData>& hero : stored) copies.push_back(std::make_shared<HeroData>(*hero));
        benchmark::DoNotOptimize(copies.data());
    }, 11, 3e7);
    copies.clear();
    tzbench::StopBridge();
}
BENCHMARK(BM_FirstLoginHeroes)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
