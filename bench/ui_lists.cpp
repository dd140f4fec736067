// Cost of the list views: a 1,000-row recycling list built and then
// scrolled by one cell every frame, and the bag's item grid rebuilt over 500
// items (BM_RebuildFiveHundredItemGrid: x_limit is its best rebuild of 21
// against the 2 ms a rebuild may take).
#include <benchmark/benchmark.h>

#include "SampleFolderLoader.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "ui/lists/ItemListContent.h"
#include "ui/lists/ListComponents.h"
#include "ui/lists/TableViewController.h"

namespace {

using json = nlohmann::json;

// Each benchmark here starts from a reset world with the log off, prepares its list, runs the
// timed loop and reads its counters while the list still exists. The two row-list benchmarks write
// a small template by hand with Rect, put BenchRowCell on its cell and fill the list through
// UpdateContents; one builds before the timed loop, the other inside it. The grid benchmark works
// on the sample tables and bag template instead, and after the usual loop it times a second series
// of rebuilds by hand for its limit.
class BenchRowCell : public TzUI::TableViewCell<int> {
public:
    // The cell only stores its number, so the row content adds next to nothing to the measured
    // list work.
    int shown = 0;
    void UpdateContent(int itemData) override { shown = itemData; }
};

// Callers that give only position and size get anchors and pivot at the centre. The content rects
// pass anchors {0, 1} to {1, 1} and pivot {0.5, 1} instead, so they hang from the top edge.
json Rect(std::vector<float> pos, std::vector<float> size, std::vector<float> aMin = {0.5f, 0.5f},
          std::vector<float> aMax = {0.5f, 0.5f}, std::vector<float> pivot = {0.5f, 0.5f}) {
    return {{"type", "engine.RectTransform"}, {"anchoredPosition", pos}, {"sizeDelta", size},
            {"anchorMin", aMin}, {"anchorMax", aMax}, {"pivot", pivot}};
}

void BM_RecyclingListScrolledEveryFrame(benchmark::State& state) {
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    TzUI::RegisterListComponents();
    // The names tie the pieces together: the scroll rect's "viewport/content" and the later lookup
    // of "viewport/content/cell" both follow the child names given here, so a rename has to be
    // made in all of them.
    const json t = {{"name", "list"},
                    {"components", json::array({Rect({0, 0}, {300, 600}),
                                                {{"type", "engine.ScrollRect"}, {"content", "viewport/content"},
                                                 {"viewport", "viewport"}, {"horizontal", false}, {"vertical", true}}})},
                    {"children", json::array({{{"name", "viewport"},
                                               {"components", json::array({Rect({0, 0}, {0, 0}, {0, 0}, {1, 1})})},
                                               {"children", json::array({{{"name", "content"},
                                                                          {"components", json::array({Rect({0, 0}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1})})},
                                                                          {"children", json::array({{{"name", "cell"},
                                                                                                     {"components", json::array({Rect({0, 0}, {300, 100})})}}})}}})}}})}};
    engine::Ref<engine::SceneObject> list = engine::ObjectTemplate::Instantiate(t, nullptr, false);
    engine::Ref<engine::SceneObject> cell = list->FindChild("viewport/content/cell");
    // The cell component is added in code because the template names only engine types.
    cell->AddComponent<BenchRowCell>();
    auto* view = list->AddComponent<TzUI::TableViewController<int>>().get();
    // The template cell and the rows have to be in place before UpdateContents, which builds from
    // them.
    view->cellBase = cell;
    for (int i = 0; i < 1000; ++i) view->m_tableData.push_back(i);
    view->UpdateContents(true);
    engine::ScrollRect* scroll = view->CachedScrollRect();
    int frame = 0;
    for (auto _ : state) {
        // One cell further per frame, back to the top at the end.
        const float at = 1.0f - static_cast<float>(frame % 990) / 990.0f;
        // Frame 0 gives 1.0 (the top), frame 495 gives 0.5 and frame 989 about 0.001; frame 990
        // wraps to 1.0, so one frame in 990 is a jump over the whole list. Rows of 100 without
        // gaps in a 600 high view leave 994 rows of travel, so a step is about 1.004 rows.
        scroll->SetVerticalNormalizedPosition(at);
        // The step is inside the timed loop, so the result is the scroll call plus a whole engine
        // frame.
        engine::App::Step(0.016f);
        ++frame;
    }
    // Read against the 1,000 rows, this count shows whether cells are being reused.
    state.counters["cells"] = view->GetCellsCount();
    engine::App::ResetWorld();
}
BENCHMARK(BM_RecyclingListScrolledEveryFrame);

void BM_BuildAThousandRowList(benchmark::State& state) {
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    std::vector<int> rows(1000);
    for (int i = 0; i < 1000; ++i) rows[static_cast<size_t>(i)] = i;
    for (auto _ : state) {
        // Tearing down the list of the previous pass is kept off the clock; writing the template,
        // instantiating it and copying the rows are on it.
        state.PauseTiming();
        engine::App::ResetWorld();
        state.ResumeTiming();
        // Scroll view, cell template and the list over 1,000 records.
        const json t = {{"name", "list"},
                        {"components", json::array({Rect({0, 0}, {300, 600}),
                                                    {{"type", "engine.ScrollRect"}, {"content", "content"},
                                                     {"horizontal", false}, {"vertical", true}}})},
                        {"children", json::array({{{"name", "content"},
                                                   {"components", json::array({Rect({0, 0}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1})})},
                                                   {"children", json::array({{{"name", "cell"},
                                                                              {"components", json::array({Rect({0, 0}, {300, 100})})}}})}}})}};
        engine::Ref<engine::SceneObject> o = engine::ObjectTemplate::Instantiate(t, nullptr, false);
        o->FindChild("content/cell")->AddComponent<BenchRowCell>();
        auto* view = o->AddComponent<TzUI::TableViewController<int>>().get();
        view->cellBase = o->FindChild("content/cell");
        view->m_tableData = rows;
        view->UpdateContents(true);
        benchmark::DoNotOptimize(view->GetCellsCount());
    }
    engine::App::ResetWorld();
}
BENCHMARK(BM_BuildAThousandRowList);

void BM_RebuildFiveHundredItemGrid(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles the
    // iteration count; the loader is then made once.
    static benchsupport::SampleFolderLoader loader(TZ_BINARY_DIR "/content/sample/db", TZ_SOURCE_DIR "/content/sample/bundles/ui");
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    TzUI::RegisterListComponents();
    engine::Ref<QueryDB> holder = engine::SceneObject::Create("QueryDB")->AddComponent<QueryDB>();
    holder->StartRoutine(holder->InitDB(loader));
    // The tables load in a routine started above, so frames have to pass before QueryDB::Item() is
    // read.
    engine::App::StepFrames(3, 1.0f / 30.0f);
    ItemDB* items = DB::instance()->ItemDB();
    const ItemQueryTable* table = QueryDB::Item();
    int filed = 0;
    // The modulo walks the table again and again until 500 items are filed: with 120 rows, loc 121
    // reads row 1 again. The bound on loc ends the loop when too few rows qualify, and max(1, ...)
    // avoids a modulo by zero on an empty table.
    for (int loc = 1; table != nullptr && filed < 500 && loc < 100000; ++loc) {
        const ItemQueryRow* row = table->GetDataByIndex(loc % std::max(1, table->GetDataCount()));
        if (row == nullptr || row->m_ItemEquipFlag != eIEF_None) continue;
        // loc never repeats, so items made from the same row still get different first arguments.
        // The third runs from 1 to 9: loc 9 gives 1, loc 17 gives 9.
        items->AddItem(std::make_shared<ItemData>(loc, row->m_ID, 1 + loc % 9, loc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        ++filed;
    }
    engine::Ref<engine::SceneObject> ui = nullptr;
    loader.RequestUI("ui_item", [&](ObjectTemplatePtr tpl) { ui = engine::ObjectTemplate::Instantiate(*tpl, nullptr, false); });
    // A missing template and a template without "scroll_item" both leave this empty, so one check
    // covers both.
    engine::Ref<engine::SceneObject> scroll = ui ? ui->FindChild("scroll_item") : engine::Ref<engine::SceneObject>();
    if (!scroll) {
        state.SkipWithError("the sample bag template is missing");
        return;
    }
    auto list = scroll->AddComponent<TzUI::ItemListContent>();
    list->Loader = &loader;
    list->Init(TzUI::EItemListType::eILT_Item, TzUI::EItemSelectMode::eSelect_Single, false);
    for (auto _ : state) {
        list->SortRefresh();
        state.PauseTiming();
        engine::App::Step(0.016f);  // what the grid no longer holds goes at the end of the frame
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(list->ItemDatas().size());
    // The best of 21 rounds of rebuilds against the 2 ms a rebuild may take.
    double best = 1e300;
    // Taking the minimum drops rounds slowed by other work on the machine. The frame step comes
    // after the clock is read, so clearing old cells does not count.
    for (int round = 0; round < 21; ++round) {
        const auto start = std::chrono::steady_clock::now();
        list->SortRefresh();
        best = std::min(best, std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
        engine::App::Step(0.016f);
    }
    constexpr double kLimitNs = 2e6;
    state.counters["path_ns"] = best;
    state.counters["limit_ns"] = kLimitNs;
    // A best rebuild of 1.5 ms gives 0.75; a value above 1 is over the limit.
    state.counters["x_limit"] = best / kLimitNs;
    engine::App::ResetWorld();
}
BENCHMARK(BM_RebuildFiveHundredItemGrid);

}  // namespace
