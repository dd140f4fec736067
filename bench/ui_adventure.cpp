// Costs of the adventure screens on the sample templates, made without the
// screen manager:
// - BM_WorldMapDifficultySwitch: the world map "ui_map" switching between
//   difficulty 1 and 2 over 100 Transport rows (the sample's areas and
//   further ones, half of them on each difficulty). Limit: the plainest code
//   leaving the nodes as the switch leaves them: the Capital's rows and then
//   those of the chosen difficulty picked from the table, and on one of the
//   map's nodes each one's name, text and place, for a story map its state
//   from the missions of its stages (mission mark, lock cover, icons), and the
//   difficulty's mark; "same_nodes" is 1 when both leave the shown nodes alike.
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

#include <algorithm>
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
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/lists/ListComponents.h"
#include "ui/screens/adventure/AdventureComponents.h"
#include "ui/screens/adventure/MapSceneUI.h"
#include "ui/screens/adventure/MapUI.h"
#include "ui/screens/adventure/WindowStar.h"
#include "ui/screens/hero/HeroComponents.h"
#include "world/MissionManager.h"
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
    // The parts of each node the switch writes, found once.
    struct NodeParts {
        engine::Ref<engine::SceneObject> obj, tip, lock, achievement, carriage, rabbit;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Image> stage01, stage02, carriageImage;
    };
    std::vector<NodeParts> parts;
    for (const TzUI::MapUI::StageComponent& node : map->Nodes()) {
        NodeParts n;
        n.obj = node.m_Obj;
        if (n.obj) {
            n.tip = n.obj->FindChild("icon_tip");
            n.lock = n.obj->FindChild("area_lock");
            n.achievement = n.obj->FindChild("achievement");
            n.carriage = n.obj->FindChild("icon_carriage");
            n.rabbit = n.obj->FindChild("icon_rabbit");
            if (engine::Ref<engine::SceneObject> text = n.obj->FindChild("txt_quiz")) n.name = text->GetComponent<engine::Text>();
            if (engine::Ref<engine::SceneObject> icon = n.obj->FindChild("icon_stage01")) n.stage01 = icon->GetComponent<engine::Image>();
            if (engine::Ref<engine::SceneObject> icon = n.obj->FindChild("icon_stage02")) n.stage02 = icon->GetComponent<engine::Image>();
            if (n.carriage) n.carriageImage = n.carriage->GetComponent<engine::Image>();
        }
        parts.push_back(n);
    }
    const auto show = [](const engine::Ref<engine::SceneObject>& node, bool on) {
        if (node) node->SetActive(on);
    };
    const auto showOf = [](const engine::Ref<engine::Image>& image, bool on) {
        if (image) image->gameObject()->SetActive(on);
    };
    const SceneQueryTable* scenes = QueryDB::Scene();
    CharacterManager* manager = CharacterManager::instance();
    MissionManager* missions = manager != nullptr ? manager->MissionManager().get() : nullptr;
    const engine::Color grey{0x8D / 255.0f, 0x8D / 255.0f, 0x8D / 255.0f, 1.0f};
    // One node shows one map: its name on the node and its text, its place, and
    // for a story map its state from the missions of its stages (the mark of a
    // mission left, the lock cover, the map's icons) and the difficulty's mark,
    // greyed when locked.
    const auto place = [&](std::size_t slot, const TransportQueryRow& row, int level) {
        if (slot >= parts.size() || !parts[slot].obj) return;
        NodeParts& n = parts[slot];
        n.obj->SetActive(true);
        n.obj->SetName(std::to_string(row.m_ID));
        if (n.name) n.name->SetText(row.m_areaName.str());
        n.obj->transform()->SetLocalPosition(engine::Vector3(row.m_worldMapPos.x, row.m_worldMapPos.y, 0.0f));
        bool lock = false;
        if (row.m_areaType == ETransportSceneType::eTST_Normal || row.m_areaType == ETransportSceneType::eTST_Explore) {
            bool mission = false, complete = true;
            for (const SubSceneData& sub : row.m_subSceneData) {
                if (scenes == nullptr || scenes->GetDataByID(sub.subsceneNo) == nullptr) continue;
                if (missions != nullptr && missions->CheckStageMission(sub.subsceneNo)) mission = true;
                if (missions == nullptr || !missions->CheckStageComplete(sub.subsceneNo)) complete = false;
            }
            lock = !complete && !mission;
            show(n.achievement, false);
            showOf(n.stage01, true);
            showOf(n.stage02, false);
            show(n.tip, mission && !complete);
            show(n.lock, lock);
        }
        const bool carriage = level == TzUI::eDT_Level2 && n.carriageImage;
        show(n.carriage, carriage);
        show(n.rabbit, false);
        if (carriage) n.carriageImage->color = lock ? grey : engine::Color::white();
    };
    // The Capital's link group shows on every difficulty, before the maps.
    constexpr int kEverywhere = 99;
    const auto limitSwitch = [&](int level) {
        std::size_t slot = 0;
        for (int i = 0; i < transports->GetDataCount(); ++i) {
            const TransportQueryRow* row = transports->GetDataByIndex(i);
            if (row->m_linkGroup == kEverywhere) place(slot++, *row, level);
        }
        for (int i = 0; i < transports->GetDataCount(); ++i) {
            const TransportQueryRow* row = transports->GetDataByIndex(i);
            if (row->m_linkGroup == kEverywhere || static_cast<int>(row->m_difficulty) != level ||
                row->m_areaType == ETransportSceneType::eTST_InfinityTower ||
                row->m_areaType == ETransportSceneType::eTST_Abyss)
                continue;
            place(slot++, *row, level);
        }
        for (std::size_t i = slot; i < parts.size(); ++i) show(parts[i].obj, false);
        benchmark::DoNotOptimize(slot);
    };
    // What each shown node shows, by its name, to hold the limit to the same
    // result as the switch.
    const auto shown = [&] {
        std::vector<std::string> seen;
        for (const NodeParts& n : parts) {
            if (!n.obj || !n.obj->activeSelf()) continue;
            const engine::Vector3 at = n.obj->transform()->localPosition();
            seen.push_back(n.obj->name() + "|" + (n.name ? n.name->text() : std::string()) + "|" +
                           std::to_string(at.x) + "," + std::to_string(at.y) + "|" +
                           (n.tip && n.tip->activeSelf() ? "tip" : "") + "|" + (n.lock && n.lock->activeSelf() ? "lock" : "") +
                           "|" + (n.carriage && n.carriage->activeSelf() ? "carriage" : ""));
        }
        std::sort(seen.begin(), seen.end());
        return seen;
    };
    bool same = true;
    for (int level : {TzUI::eDT_Level2, TzUI::eDT_Level1}) {
        map->SetMapState(level);
        const std::vector<std::string> byPath = shown();
        limitSwitch(level);
        same = same && !byPath.empty() && byPath == shown();
    }
    int limitLevel = TzUI::eDT_Level1;
    tzbench::ReportLimit(state, path, [&] {
        limitLevel = limitLevel == TzUI::eDT_Level1 ? TzUI::eDT_Level2 : TzUI::eDT_Level1;
        limitSwitch(limitLevel);
    });
    state.counters["same_nodes"] = same ? 1.0 : 0.0;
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
