// Cost of the hero comment list's order over 5,000 comments on one hero: the
// three most liked first, then the others newest stored first, against the
// limit of one stable sort of the same comments by likes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Limit.h"
#include "data/player/DiscussData.h"
#include "ui/screens/collection/CollectionDiscuss.h"

namespace {

std::vector<std::shared_ptr<DiscussData>> Comments(int count) {
    std::vector<std::shared_ptr<DiscussData>> comments;
    comments.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        comments.push_back(std::make_shared<DiscussData>(i + 1, 1001, 2000 + i % 50, "player", 20, i % 2, i % 14,
                                                         "a comment on the hero", DiscussData::TicksFromServerSeconds(1'700'000'000 + i),
                                                         (i * 7919) % 1000));
    return comments;
}

void BM_CommentListOrder(benchmark::State& state) {
    const std::vector<std::shared_ptr<DiscussData>> stored = Comments(5000);
    const auto path = [&stored] { benchmark::DoNotOptimize(TzUI::DiscussItemTableViewController::ListOrder(stored)); };
    const auto limit = [&stored] {
        std::vector<std::shared_ptr<DiscussData>> sorted = stored;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a->m_LikeTimes > b->m_LikeTimes; });
        benchmark::DoNotOptimize(sorted);
    };
    for (auto _ : state) path();
    tzbench::ReportLimit(state, path, limit);
}
BENCHMARK(BM_CommentListOrder);

}  // namespace
