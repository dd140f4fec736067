// Cost of sorting the friend list by name (FriendItemTableViewController::
// SortRows with the name key): n = 200 friends, as each refill of the
// friend screen sorts them. The limit is the plainest code giving the same
// order: one std::sort whose comparison folds letter case once over the
// names (a three-way compare: the folded bytes, then the length, then the
// bytes) with ties by id. "x_bytes" keeps the older limit, the rows sorted by
// plain byte order of the names (a different order, so no floor of this one).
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
    const double bytes = state.counters["x_limit"];
    std::vector<TzUI::ElementFriendData> sorted = rows;
    TzUI::FriendItemTableViewController::SortRows(sorted, TzUI::eWST_Name, 0);
    const auto fold = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
    };
    const auto plain = [&] {
        work = rows;
        std::sort(work.begin(), work.end(), [&](const TzUI::ElementFriendData& r, const TzUI::ElementFriendData& s) {
            const std::string& a = r.m_FriendData->Name;
            const std::string& b = s.m_FriendData->Name;
            const std::size_t n = std::min(a.size(), b.size());
            for (std::size_t i = 0; i < n; ++i)
                if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]);
            if (a.size() != b.size()) return a.size() < b.size();
            if (const int c = a.compare(b); c != 0) return c < 0;
            return r.m_FriendData->ID < s.m_FriendData->ID;
        });
        benchmark::DoNotOptimize(work.data());
    };
    plain();
    bool same = work.size() == sorted.size();
    for (std::size_t i = 0; same && i < work.size(); ++i) same = work[i].m_FriendData == sorted[i].m_FriendData;
    state.counters["plain_same_order"] = same;
    tzbench::ReportLimit(state, path, plain);
    state.counters["x_bytes"] = bytes;
}

}  // namespace

BENCHMARK(BM_FriendSortByName)->Arg(200);
