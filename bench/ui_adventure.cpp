// Costs of the adventure screens on the sample templates, made without the
// screen manager:
// - BM_WorldMapDifficultySwitch: the world map "ui_map" switching between
//   difficulty 1 and 2 over 100 Transport rows (the sample's areas and
//   further ones, half of them on each difficulty). Limit: the least a switch
//   costs, the rows of the chosen difficulty picked from the table and each
//   one's name and place written on one of the map's nodes.
// - BM_StarWindowOpen: the star window "window_star" made from its template
//   and set up (stars totalled, the star achievements sorted and listed),
//   then destroyed. Limit: the window's template made and destroyed alone.
// - BM_OverlayFrame: one frame of the stage overlay "ui_map_scene" on a
//   time-score stage: the stage timer goes on by 1/30 s and tells the overlay,
//   which redraws its auto path marks, time and score bar. Limit: the time
//   text and the bar's value written straight.
#include <benchmark/benchmark.h>

#include "Limit.h"
#include "SampleFolderLoader.h"

#include <memory>
#include <string>
#include <vector>

#include "assets/AsyncRequestAssets.h"
#include "core/UtilTime.h"
#include "data/local/CharacterManager.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/TransportQueryTable.h"
#include "engine/App.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/lists/ListComponents.h"
#include "ui/screens/adventure/AdventureComponents.h"
#include "ui/screens/adventure/MapSceneUI.h"
#include "ui/screens/adventure/MapUI.h"
#include "ui/screens/adventure/WindowStar.h"
#include "ui/screens/hero/HeroComponents.h"
#include "world/TimeStage.h"

namespace {

constexpr int kTransportRows = 100;
constexpr int kScoreStage = 1010;
constexpr float kFrame = 1.0f / 30.0f;

// The sample's tables with the Transport table grown to 100 rows and stage
// 1010 a time-score stage with a ten-minute count-down.
class AdventureLoader : public benchsupport::SampleFolderLoader {
public:
    AdventureLoader()
        : SampleFolderLoader(TZ_BINARY_DIR "/content/sample/db", TZ_SOURCE_DIR "/content/sample/bundles/ui") {}

    std::shared_ptr<IQueryTableInfo> FetchTable(std::string_view typeName) override {
        std::shared_ptr<IQueryTableInfo> table = SampleFolderLoader::FetchTable(typeName);
        if (auto* transports = dynamic_cast<TransportQueryTable*>(table.get()); transports != nullptr) {
            const TransportQueryRow model = transports->m_TableData.size() > 1 ? transports->m_TableData[1]
                                                                               : TransportQueryRow();
            for (int k = 0; static_cast<int>(transports->m_TableData.size()) < kTransportRows; ++k) {
                TransportQueryRow row = model;
                row.m_ID = 20000 + k;
                row.m_linkGroup = 20000 + k;
                row.m_areaType = ETransportSceneType::eTST_Normal;
                row.m_areaName = "Area " + std::to_string(k);
                row.m_difficulty = k % 2 == 0 ? EDifficultyType::eDT_Normal : EDifficultyType::eDT_Intermediate;
                row.m_worldMapPos = engine::Vector2(static_cast<float>(10 * (k % 20)), static_cast<float>(10 * (k / 20)));
                transports->m_TableData.push_back(row);
            }
        }
        if (auto* scenes = dynamic_cast<SceneQueryTable*>(table.get()); scenes != nullptr)
            for (SceneQueryRow& row : scenes->m_TableData)
                if (row.m_ID == kScoreStage) {
                    row.m_LimitTimeItem = eTCT_NegCount;
                    row.m_LimitTimer = 600;
                    row.m_sceneFlag = {2};
                    row.m_Variable1 = {"100", "250", "400", "600", "1000"};
                }
        return table;
    }
};

AdventureLoader& Loader() {
    static AdventureLoader loader;
    return loader;
}

void Start() {
    benchsupport::LoadSampleTables(Loader());
    TzUI::RegisterListComponents();
    TzUI::RegisterHeroComponents();
    TzUI::RegisterAdventureComponents();
}

engine::Ref<engine::SceneObject> Make(const char* name) {
    engine::Ref<engine::SceneObject> made;
    Loader().RequestUI(name, [&](ObjectTemplatePtr tpl) {
        if (tpl) made = engine::ObjectTemplate::Instantiate(*tpl, nullptr, false);
    });
    return made;
}

void BM_WorldMapDifficultySwitch(benchmark::State& state) {
    Start();
    engine::Ref<engine::SceneObject> ui = Make("ui_map");
    engine::Ref<TzUI::MapUI> map = ui ? ui->GetComponent<TzUI::MapUI>() : nullptr;
    const TransportQueryTable* transports = QueryDB::Transport();
    if (!map || transports == nullptr || transports->GetDataCount() != kTransportRows) {
        state.SkipWithError("the sample world map template or its 100 Transport rows are missing");
        engine::App::ResetWorld();
        return;
    }
    AsyncRequestAssets request;
    map->Init(request);
    int level = TzUI::eDT_Level1;
    const auto path = [&] {
        level = level == TzUI::eDT_Level1 ? TzUI::eDT_Level2 : TzUI::eDT_Level1;
        map->SetMapState(level);
        benchmark::DoNotOptimize(map->m_MapLevel);
    };
    for (auto _ : state) path();
    if (map->m_MapLevel != TzUI::eDT_Level1 && map->m_MapLevel != TzUI::eDT_Level2)
        state.SkipWithError("the map did not switch");
    std::vector<engine::Ref<engine::SceneObject>> nodes;
    for (const TzUI::MapUI::StageComponent& node : map->Nodes()) nodes.push_back(node.m_Obj);
    std::vector<engine::Ref<engine::Text>> names;
    for (const engine::Ref<engine::SceneObject>& node : nodes)
        names.push_back(node ? node->GetComponentInChildren<engine::Text>() : nullptr);
    int limitLevel = TzUI::eDT_Level1;
    tzbench::ReportLimit(state, path, [&] {
        limitLevel = limitLevel == TzUI::eDT_Level1 ? TzUI::eDT_Level2 : TzUI::eDT_Level1;
        std::size_t slot = 0;
        for (int i = 0; i < transports->GetDataCount() && slot < nodes.size(); ++i) {
            const TransportQueryRow* row = transports->GetDataByIndex(i);
            if (static_cast<int>(row->m_difficulty) != limitLevel) continue;
            if (nodes[slot]) {
                nodes[slot]->SetActive(true);
                nodes[slot]->transform()->SetLocalPosition(engine::Vector3(row->m_worldMapPos.x, row->m_worldMapPos.y, 0.0f));
            }
            if (names[slot]) names[slot]->SetText(row->m_areaName.str());
            ++slot;
        }
        benchmark::DoNotOptimize(slot);
    });
    state.counters["maps_shown"] = static_cast<double>(map->Nodes().size());
    engine::App::ResetWorld();
}
BENCHMARK(BM_WorldMapDifficultySwitch);

void BM_StarWindowOpen(benchmark::State& state) {
    Start();
    ObjectTemplatePtr tpl;
    Loader().RequestUI("window_star", [&](ObjectTemplatePtr t) { tpl = t; });
    if (!tpl) {
        state.SkipWithError("the sample star window template is missing");
        engine::App::ResetWorld();
        return;
    }
    int rows = 0;
    const auto path = [&] {
        engine::Ref<engine::SceneObject> go = engine::ObjectTemplate::Instantiate(*tpl, nullptr, false);
        engine::Ref<TzUI::WindowStar> window = go ? go->GetComponent<TzUI::WindowStar>() : nullptr;
        if (window) {
            window->TransportID = 2;
            window->Init();
            rows = window->List() != nullptr ? static_cast<int>(window->List()->TableData().size()) : 0;
        }
        engine::Object::DestroyImmediate(go.get());
    };
    for (auto _ : state) path();
    tzbench::ReportLimit(state, path, [&] {
        engine::Ref<engine::SceneObject> go = engine::ObjectTemplate::Instantiate(*tpl, nullptr, false);
        engine::Object::DestroyImmediate(go.get());
    });
    state.counters["rows"] = rows;
    engine::App::ResetWorld();
}
BENCHMARK(BM_StarWindowOpen);

void BM_OverlayFrame(benchmark::State& state) {
    Start();
    CharacterManager::SetSceneTransferData(std::make_shared<SceneTransferData>(
        kScoreStage, ESceneType::eST_Normal, 1, 4001, 0, 0, 0, 0, false, eBBTT_HomeTeam, nullptr));
    const SceneQueryTable* scenes = QueryDB::Scene();
    const SceneQueryRow* scene = scenes != nullptr ? scenes->GetDataByID(kScoreStage) : nullptr;
    engine::Ref<engine::SceneObject> ui = Make("ui_map_scene");
    engine::Ref<TzUI::MapSceneUI> overlay = ui ? ui->GetComponent<TzUI::MapSceneUI>() : nullptr;
    AsyncRequestAssets request;
    if (!overlay || scene == nullptr || !overlay->Init(request)) {
        state.SkipWithError("the sample overlay template or the time-score stage is missing");
        engine::App::ResetWorld();
        return;
    }
    auto timer = std::make_unique<TimeStage>();
    timer->Init(scene);
    timer->AddObserver(overlay.get());
    const auto path = [&] {
        timer->Update(kFrame);
        if (timer->SceneNowTimer() >= 540.0f) timer->ResetTime();
    };
    for (auto _ : state) path();
    engine::SceneObject* block = ui->FindChild("time").get();
    engine::Ref<engine::Text> text = ui->FindChild("time/num_time")->GetComponent<engine::Text>();
    engine::Ref<engine::Slider> bar = ui->FindChild("time/scorebar")->GetComponent<engine::Slider>();
    float now = 0.0f;
    tzbench::ReportLimit(state, path, [&] {
        now = now >= 540.0f ? 0.0f : now + kFrame;
        Util::UpdateSceneTimerUI(eTCT_NegCount, now, 600.0f, block, text.get());
        bar->SetValue(now / 600.0f);
    });
    timer->RemoveObserver(overlay.get());
    timer->Dispose();
    timer.reset();
    engine::App::ResetWorld();
}
BENCHMARK(BM_OverlayFrame);

}  // namespace
