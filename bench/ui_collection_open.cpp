// Frames until the hero encyclopedia page ("ui_collection") answers taps,
// on the packed sample: the page of hero 1001 is loaded through the screen
// manager (its bundle, its preload batch, Init) and frames of 1/30 s are
// stepped until it is the top screen and the manager has finished loading.
// The page is closed again between two openings, outside the timing.
//   Counters: frames (per opening).
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "SampleScreens.h"
#include "data/tables/HeroCollectQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/collection/CollectionUI.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kMaxFrames = 600;
constexpr int kHero = 1001;
using EUI = TzUI::UIName::EUI;

bool Answers() {
    const TzUI::MainUI* manager = TzUI::MainUI::main();
    return TzUI::MainUI::IsTopUI(EUI::ui_collection) && manager != nullptr && !manager->IsLoading();
}

// Frames until the page answers taps; -1 when it never did.
int OpenPage(const HeroCollectQueryRow& row) {
    const HeroCollectQueryTable* collect = QueryDB::HeroCollect();
    const ECollectBelong group = row.m_BelongGroup;
    TzUI::MainUI::LoadUI<TzUI::CollectionUI>(EUI::ui_collection, false, [collect, group](TzUI::CollectionUI* page) {
        if (page == nullptr) return;
        page->SetFields(collect->GetGroupData(static_cast<int>(group)), kHero, group);
        TzUI::MainUI::SetUI(page);
    });
    for (int frames = 1; frames <= kMaxFrames; ++frames) {
        engine::App::Step(kFrame);
        if (Answers()) return frames;
    }
    return -1;
}

void BM_EncyclopediaPageFramesUntilItAnswersTaps(benchmark::State& state) {
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    const fs::path cache = fs::temp_directory_path() / ("tz_bench_collection_" + std::to_string(::getpid()));
    const HeroCollectQueryRow* row = nullptr;
    if (tzbench::StartSampleScreens(cache))
        if (const HeroCollectQueryTable* collect = QueryDB::HeroCollect()) row = collect->GetDataByHeroID(kHero);
    if (row == nullptr) {
        state.SkipWithError("the packed sample patch (content/sample/patch of the build) gave no screen manager or no collection row of hero 1001");
        engine::Log::SetEnabled(true);
        engine::App::ResetWorld();
        return;
    }
    tzbench::TimeOpenings(state, [&] { return OpenPage(*row); }, "the encyclopedia page never answered taps", cache);
}
BENCHMARK(BM_EncyclopediaPageFramesUntilItAnswersTaps)->Unit(benchmark::kMillisecond);

}  // namespace
