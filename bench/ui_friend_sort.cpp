// Cost of sorting the friend list by name (FriendItemTableViewController::
// SortRows with the name key): n = 200 friends, as each refill of the
// friend screen sorts them. The limit is the same rows sorted by plain byte
// order of the names, the least any name sort costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Limit.h"
#include "data/player/FriendData.h"
#include "engine/App.h"
#include "ui/screens/social/FriendItemTableViewController.h"

namespace {

std::vector<TzUI::ElementFriendData> Rows(int n) {
    std::vector<TzUI::ElementFriendData> rows;
    for (int i = 0; i < n; ++i) {
        auto card = std::make_shared<FriendData>();
        card->ID = 2000 + i;
        card->Name = (i % 2 ? "friend" : "Friend") + std::to_string((i * 7919) % n);
        rows.push_back({i + 1, std::move(card)});
    }
    return rows;
}

void BM_FriendSortByName(benchmark::State& state) {
    engine::App::ResetWorld();
    const std::vector<TzUI::ElementFriendData> rows = Rows(static_cast<int>(state.range(0)));
    std::vector<TzUI::ElementFriendData> work;
    const auto path = [&] {
        work = rows;
        TzUI::FriendItemTableViewController::SortRows(work, TzUI::eWST_Name, 0);
        benchmark::DoNotOptimize(work.data());
    };
    for (auto _ : state) path();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    tzbench::ReportLimit(state, path, [&] {
        work = rows;
        std::sort(work.begin(), work.end(), [](const TzUI::ElementFriendData& a, const TzUI::ElementFriendData& b) {
            return a.m_FriendData->Name < b.m_FriendData->Name;
        });
        benchmark::DoNotOptimize(work.data());
    });
}

}  // namespace

BENCHMARK(BM_FriendSortByName)->Arg(200);
