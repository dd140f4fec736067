// Cost of a tower ranking arriving: n ranked players (hundreds) on five
// floors are filed by floor, the shown ranking is rebuilt (each floor sorted
// by power, the first twenty numbered, the rest dropped) and the five floors
// of a layer read their shown players and best rank, as the tower screen
// does on each rank update. The limit is the plainest code giving the same
// result: the same records filed by floor in a map, each floor's list copied
// and stable-sorted by power, highest floor first, the first twenty numbered
// and kept, and the five floors' lists copied out with their best rank;
// "same_best" is 1 when both read the same players and ranks. "x_pick" is
// the former limit, the records copied and the best twenty picked by floor
// and power (no floor: it files nothing and hands no floor its list).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <map>
#include <functional>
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
    const auto pick = [&] {
        work = records;
        const auto better = [](const std::shared_ptr<FriendData>& a, const std::shared_ptr<FriendData>& b) {
            const int la = a->AllRank->TowerLevel(), lb = b->AllRank->TowerLevel();
            return la != lb ? la > lb : a->Force > b->Force;
        };
        const auto top = work.begin() + std::min<std::ptrdiff_t>(RankManager::SHOW_RANK_MAX, std::ssize(work));
        std::partial_sort(work.begin(), top, work.end(), better);
        benchmark::DoNotOptimize(work.data());
    };
    // The plain ranking: what each floor shows, read as the screen reads it.
    using Floors = std::map<int, RankManager::RankList, std::greater<int>>;
    const auto plain = [&records](std::vector<std::pair<int, int>>* seen) {
        Floors filed;
        for (const std::shared_ptr<FriendData>& card : records) filed[card->AllRank->TowerLevel()].push_back(card);
        Floors shown;
        int rank = 1;
        for (const auto& [floor, list] : filed) {
            RankManager::RankList& kept = shown[floor];
            kept = list;
            std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a->Force > b->Force; });
            const int room = std::max(0, RankManager::SHOW_RANK_MAX + 1 - rank);
            if (static_cast<int>(kept.size()) > room) kept.resize(static_cast<size_t>(room));
            for (const std::shared_ptr<FriendData>& card : kept) card->AllRank->SetTowerRank(rank++);
        }
        int best = 0;
        RankManager::RankList out;
        for (int floor = 1; floor <= kFloors; ++floor) {
            const auto it = shown.find(floor);
            out = it != shown.end() ? it->second : RankManager::RankList();
            int top = RankManager::SHOW_RANK_MAX + 1;
            for (const std::shared_ptr<FriendData>& card : out) {
                top = std::min(top, card->AllRank->TowerRank());
                if (seen != nullptr) seen->push_back({floor, card->ID});
            }
            best += top + static_cast<int>(out.size());
        }
        benchmark::DoNotOptimize(best);
    };
    // Both read the same players on each floor, with the same ranks.
    std::vector<std::pair<int, int>> plainSeen, pathSeen;
    plain(&plainSeen);
    std::vector<int> plainRanks;
    for (const std::shared_ptr<FriendData>& card : records) plainRanks.push_back(card->AllRank->TowerRank());
    path();
    for (int floor = 1; floor <= kFloors; ++floor) {
        RankManager::RankList shown;
        ranks.GetShowTowerRank(floor, shown);
        for (const std::shared_ptr<FriendData>& card : shown) pathSeen.push_back({floor, card->ID});
    }
    std::vector<int> pathRanks;
    for (const std::shared_ptr<FriendData>& card : records) pathRanks.push_back(card->AllRank->TowerRank());
    state.counters["same_best"] = pathSeen == plainSeen && pathRanks == plainRanks && !pathSeen.empty() ? 1 : 0;
    tzbench::ReportLimit(state, path, pick);
    const double pickNs = state.counters["limit_ns"];
    tzbench::ReportLimit(state, path, [&plain] { plain(nullptr); });
    state.counters["x_pick"] = pickNs > 0 ? state.counters["path_ns"] / pickNs : 0.0;
}

}  // namespace

BENCHMARK(BM_TowerRanksOnFiveFloors)->Arg(200)->Arg(800);
