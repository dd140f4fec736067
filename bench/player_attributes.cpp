// Hero attributes over the sample game's tables.
//
//   BM_HeroAttributePipeline   the whole attribute pipeline of one hero copy
//                              (level 30, 6 stars, four pieces of gear with
//                              gems, two trophies, talents): naked values,
//                              gear sums, trophy and gem bonuses, final sum,
//                              spell lists (ReComputerDynamicData)
//   BM_TalentRebind            the talent bonuses and final sum of that hero
//                              (RebindCharTalentBuff), as every owned hero
//                              runs when the talents change
//   BM_GetHeroBySortPower/<n>  the owned heroes (n = 50, 500, 5,000) listed by combat
//                              power, highest first (HeroDB::GetHeroBySort);
//                              x_limit against std::sort of n (power,
//                              pointer) pairs made from the same heroes,
//                              in the order the store holds them
//   The pipeline and the rebind report "allocs": heap allocations per call.
//
// The tables are the sample game's assets, bound to the table holder by a
// loader that serves table assets only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Allocations.h"
#include "Limit.h"
#include "SampleFolderLoader.h"
#include "data/player/BioHeroData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace {

// A fresh world with the sample tables bound and the player data root made.
void LoadSampleTables() {
    static benchsupport::SampleFolderLoader loader(TZ_BINARY_DIR "/content/sample/db");
    benchsupport::LoadSampleTables(loader);
}

SBioHeroEquip Piece(int item, int lv, int gemBuff) {
    SBioHeroEquip piece(item, lv);
    piece.m_EquipGemBuff = {gemBuff, 0, 0, 0};
    return piece;
}

std::shared_ptr<BioHeroData> GearedCopy() {
    return std::make_shared<BioHeroData>(
        777, 0, 1004, 30, 6, 0u,
        std::vector<SBioHeroEquip>{Piece(20003, 3, 402), Piece(20103, 2, 408), Piece(20203, 1, 404),
                                   Piece(20303, 0, 410)},
        22001, 22002, 0, 0, 29001, 1, 1, 1, 1, 1, 0, 0, 0, 0u, 0);
}

void BM_HeroAttributePipeline(benchmark::State& state) {
    LoadSampleTables();
    const std::shared_ptr<BioHeroData> hero = GearedCopy();
    hero->RebindCharTalentBuff({501, 505, 506, 507});
    for (auto _ : state) {
        hero->ReComputerDynamicData();
        benchmark::DoNotOptimize(hero->HeroPowerAttr.m_Hp);
    }
    state.counters["power"] = hero->Power();
    state.counters["allocs"] = tzbench::AllocationsPerCall([&hero] { hero->ReComputerDynamicData(); });
    engine::App::ResetWorld();
}
BENCHMARK(BM_HeroAttributePipeline);

void BM_TalentRebind(benchmark::State& state) {
    LoadSampleTables();
    const std::shared_ptr<BioHeroData> hero = GearedCopy();
    const std::vector<int> talents = {501, 505, 506, 507};
    for (auto _ : state) {
        hero->RebindCharTalentBuff(talents);
        benchmark::DoNotOptimize(hero->HeroPowerAttr.m_Hp);
    }
    state.counters["allocs"] = tzbench::AllocationsPerCall([&hero, &talents] { hero->RebindCharTalentBuff(talents); });
    engine::App::ResetWorld();
}
BENCHMARK(BM_TalentRebind);

void BM_GetHeroBySortPower(benchmark::State& state) {
    LoadSampleTables();
    HeroDB& heroes = *DB::instance()->HeroDB();
    // The twelve sample heroes at many levels and stars, each then filed
    // under an id of its own: an id without table rows keeps the attributes
    // computed before (the hero store holds one record per id).
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto hero = std::make_shared<HeroData>(1, i, 1001 + i % 12, 1 + i % 80, 1 + i % 7, 0u);
        hero->SetID(2001 + i);
        heroes.SetHeroData(hero);
    }
    for (auto _ : state) {
        std::vector<std::shared_ptr<HeroData>> sorted = heroes.GetHeroBySort(eBJT_None, eSST_Down, ESortHeroType::eSGT_Force);
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["heroes"] = heroes.GetHeroNumber();
    // The pairs in the store's order, the order the sort takes the heroes
    // in (not already sorted, which would make the limit's sort a walk).
    std::vector<std::pair<int, HeroData*>> keyed;
    for (const auto& hero : heroes.GetHeroByJobType(eBJT_None)) keyed.emplace_back(hero->Power(), hero.get());
    std::vector<std::pair<int, HeroData*>> pairs;
    tzbench::ReportLimit(
        state,
        [&heroes] {
            std::vector<std::shared_ptr<HeroData>> sorted = heroes.GetHeroBySort(eBJT_None, eSST_Down, ESortHeroType::eSGT_Force);
            benchmark::DoNotOptimize(sorted.data());
        },
        [&keyed, &pairs] {
            pairs = keyed;
            std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            benchmark::DoNotOptimize(pairs.data());
        });
    engine::App::ResetWorld();
}
BENCHMARK(BM_GetHeroBySortPower)->Arg(50)->Arg(500)->Arg(5000);

}  // namespace
