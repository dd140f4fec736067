// Cost of the guild list's rows (GuildItemTableViewController::Rows): the
// offered guilds (n = 200, 1,000) filtered by the show filter and sorted by
// the stored key, as each list rebuild does. The limit is the same guilds'
// pointers gathered and sorted by the key read straight from the record,
// the least any filtered, sorted list costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Limit.h"
#include "data/player/GuildBaseData.h"
#include "engine/App.h"
#include "ui/screens/guild/GuildItemTableViewController.h"

namespace {

using Guilds = TzUI::GuildItemTableViewController::GuildMap;

Guilds Offered(int n) {
    Guilds guilds;
    for (int i = 0; i < n; ++i) {
        auto g = std::make_shared<GuildBaseData>();
        g->SetID(1000 + i);
        g->SetName("Guild" + std::to_string((i * 7919) % n));
        g->SetForce((i * 104729) % 90000 + 1000);
        g->SetLv(i % 9 + 1);
        g->SetFreeApply(i % 3 != 0);
        guilds.insert_or_assign(g->ID(), g);
    }
    return guilds;
}

// Key 1 power or 0 name, order 1 (highest first), show filter `show`.
void Run(benchmark::State& state, int sortType, int show) {
    engine::App::ResetWorld();
    const Guilds guilds = Offered(static_cast<int>(state.range(0)));
    const auto path = [&] { benchmark::DoNotOptimize(TzUI::GuildItemTableViewController::Rows(guilds, show, sortType, 1)); };
    for (auto _ : state) path();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    tzbench::ReportLimit(state, path, [&] {
        std::vector<const GuildBaseData*> kept;
        kept.reserve(guilds.size());
        for (const auto& [id, g] : guilds)
            if (show == 3 || g->FreeApply() == (show == 1)) kept.push_back(g.get());
        if (sortType == 0)
            std::sort(kept.begin(), kept.end(), [](const GuildBaseData* a, const GuildBaseData* b) { return b->Name() < a->Name(); });
        else
            std::sort(kept.begin(), kept.end(), [](const GuildBaseData* a, const GuildBaseData* b) { return b->Force() < a->Force(); });
        benchmark::DoNotOptimize(kept.data());
    });
}

void BM_GuildListByPowerAll(benchmark::State& state) { Run(state, 1, 3); }
void BM_GuildListByNameFreeJoin(benchmark::State& state) { Run(state, 0, 1); }

}  // namespace

BENCHMARK(BM_GuildListByPowerAll)->Arg(200)->Arg(1000);
BENCHMARK(BM_GuildListByNameFreeJoin)->Arg(200)->Arg(1000);
