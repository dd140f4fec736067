// Cost of a tower ranking arriving: n ranked players (hundreds) on five
// floors are filed by floor, the shown ranking is rebuilt (each floor sorted
// by power, the first twenty numbered, the rest dropped) and the five floors
// of a layer read their shown players and best rank, as the tower screen
// does on each rank update. The limit is the least such an answer costs:
// the same records copied and the best twenty picked by floor and power.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Limit.h"
#include "data/local/RankManager.h"
#include "data/player/FriendData.h"
#include "data/player/SimpleRankData.h"
#include "engine/App.h"

namespace {

constexpr int kFloors = 5;

std::vector<std::shared_ptr<FriendData>> Records(int n) {
    std::vector<std::shared_ptr<FriendData>> records;
    for (int i = 0; i < n; ++i) {
        auto card = std::make_shared<FriendData>();
        card->ID = 3000 + i;
        card->Force = 1000 + (i * 7919) % 50000;
        card->AllRank = std::make_shared<SimpleRankData>(1 + i % kFloors, 0);
        records.push_back(std::move(card));
    }
    return records;
}

void BM_TowerRanksOnFiveFloors(benchmark::State& state) {
    engine::App::ResetWorld();
    const std::vector<std::shared_ptr<FriendData>> records = Records(static_cast<int>(state.range(0)));
    RankManager ranks;
    const auto path = [&] {
        ranks.ClearTowerRank();
        for (const std::shared_ptr<FriendData>& card : records) ranks.AddTowerRank(card->AllRank->TowerLevel(), card);
        ranks.SetShowTowerRank();
        int best = 0;
        RankManager::RankList shown;
        for (int floor = 1; floor <= kFloors; ++floor) {
            shown.clear();
            ranks.GetShowTowerRank(floor, shown);
            best += ranks.GetShowTowerRankMaxRank(floor) + static_cast<int>(shown.size());
        }
        benchmark::DoNotOptimize(best);
    };
    for (auto _ : state) path();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::vector<std::shared_ptr<FriendData>> work;
    tzbench::ReportLimit(state, path, [&] {
        work = records;
        const auto better = [](const std::shared_ptr<FriendData>& a, const std::shared_ptr<FriendData>& b) {
            const int la = a->AllRank->TowerLevel(), lb = b->AllRank->TowerLevel();
            return la != lb ? la > lb : a->Force > b->Force;
        };
        const auto top = work.begin() + std::min<std::ptrdiff_t>(RankManager::SHOW_RANK_MAX, std::ssize(work));
        std::partial_sort(work.begin(), top, work.end(), better);
        benchmark::DoNotOptimize(work.data());
    });
}

}  // namespace

BENCHMARK(BM_TowerRanksOnFiveFloors)->Arg(200)->Arg(800);
