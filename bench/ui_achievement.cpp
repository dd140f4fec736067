// Cost of the achievement and daily activity screens' steady work:
//
//   BM_ActivityTickWithFiveWindows  the once-a-second countdown code 67 as
//                     the daily activity screen and five open windows (the
//                     guide, the reward, the filter, the vote and the tip
//                     window of the sample) receive it, with the lock check
//                     the broadcast raises for the screen; x_limit against
//                     the screen's own redraw of the reset text alone
//   BM_AchievementFill1000  the achievement list's grouping over 1,000
//                     achievements of one tab (a third completed, a third of
//                     those claimed); x_limit against the plainest code
//                     that gives the same records and claim-all ids (each
//                     row's two states read once, its show checks: shown,
//                     dates, the tab filter from an array, no precondition,
//                     not ended; three groups joined in order); "x_states"
//                     against the older limit, one pass reading the two
//                     states of every achievement (it leaves out the show
//                     checks and the lists the result is made of)
#include <benchmark/benchmark.h>

#include "SampleFolderLoader.h"

#include <memory>
#include <string>
#include <vector>

#include "Limit.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/AchievementDB.h"
#include "data/player/AchievementInfo.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/tables/AchievementQueryTable.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "ui/framework/ERefresh.h"
#include "ui/framework/UI.h"
#include "ui/framework/WindowUI.h"
#include "ui/lists/ListComponents.h"
#include "ui/screens/collection/AchievementRows.h"
#include "ui/screens/collection/ActivityUI.h"
#include "ui/screens/collection/CollectionComponents.h"
#include "ui/screens/mainmenu/MainMenuComponents.h"
#include "ui/screens/social/SocialComponents.h"

namespace {

benchsupport::SampleFolderLoader& Loader() { return benchsupport::SampleUILoader(); }

std::shared_ptr<CharData> World() {
    benchsupport::LoadSampleTables(Loader());
    auto me = std::make_shared<CharData>();
    me->SetID(1001);
    me->SetServerTime(1'700'000'000.0);
    me->SetServerSecondOfDay(12 * 3600);
    DB::instance()->CharDB()->SetCharData(me);
    return me;
}

engine::Ref<engine::SceneObject> Make(const char* name) {
    std::shared_ptr<const nlohmann::json> t;
    Loader().RequestUI(name, [&t](std::shared_ptr<const nlohmann::json> got) { t = std::move(got); });
    return t ? engine::ObjectTemplate::Instantiate(*t, nullptr, false) : engine::Ref<engine::SceneObject>();
}

void BM_ActivityTickWithFiveWindows(benchmark::State& state) {
    World();
    engine::Log::SetEnabled(false);
    TzUI::RegisterListComponents();
    TzUI::RegisterMainMenuComponents();
    TzUI::RegisterSocialComponents();
    TzUI::RegisterCollectionComponents();
    engine::Ref<engine::SceneObject> screenObject = Make("ui_activity");
    engine::Ref<TzUI::ActivityUI> screen = screenObject ? screenObject->GetComponent<TzUI::ActivityUI>() : nullptr;
    std::vector<engine::Ref<TzUI::WindowUI>> windows;
    for (const char* name : {"window_guide", "window_reward", "window_filter", "window_vote", "window_tip"})
        if (engine::Ref<engine::SceneObject> o = Make(name))
            if (engine::Ref<TzUI::WindowUI> w = o->GetComponent<TzUI::WindowUI>()) windows.push_back(w);
    if (!screen || windows.size() != 5) {
        state.SkipWithError("the activity screen or a window template is missing");
        engine::Log::SetEnabled(true);
        return;
    }
    engine::App::StepFrames(3, 1.0f / 30.0f);
    const auto tick = [&] {
        screen->Refresh(TzUI::ERefresh::eER_DailyActivity_UpdateTime);
        for (const engine::Ref<TzUI::WindowUI>& w : windows) w->Refresh(TzUI::ERefresh::eER_DailyActivity_UpdateTime);
        EventNote::Invoke(EventKeys::UPDATE_SYSLOCK, engine::Ref<engine::Transform>(screen->GetTransform()));
    };
    for (auto _ : state) tick();
    tzbench::ReportLimit(state, tick, [&] { screen->SetRefreshTime(); });
    engine::App::ResetWorld();
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_ActivityTickWithFiveWindows);

void BM_AchievementFill1000(benchmark::State& state) {
    World();
    constexpr int kRows = 1000;
    std::vector<AchievementQueryRow> rows(kRows);
    std::vector<std::pair<int, const AchievementQueryRow*>> entries;
    AchievementDB* db = CharacterManager::GetAchievementDB();
    for (int i = 0; i < kRows; ++i) {
        AchievementQueryRow& row = rows[static_cast<std::size_t>(i)];
        row.m_ID = i + 1;
        row.m_achievementFlag = static_cast<EAchievementFlag>(1 + i % 6);
        row.m_achievementType = EAchievementType::eAT_None;
        row.m_resetType = eAR_Once;
        row.m_achievementTypeValue1 = i;
        row.m_achievementTypeValue2 = 10;
        row.m_EndShow = i % 2;
        entries.emplace_back(row.m_ID, &row);
        if (db != nullptr)
            db->UpdateAchievement(row.m_ID, &row,
                                  std::make_shared<AchievementInfo>(row.m_ID, i % 10, i % 3 == 0 ? 1 : 0, i % 9 == 0 ? 1 : 0));
    }
    for (int flag = eAF_Level; flag <= eAF_Other; ++flag)
        TzUI::UI::m_AchievementFilter().insert_or_assign(static_cast<EAchievementFlag>(flag), true);
    const AchievementQueryTable::AchievementMap map(entries.data(), entries.size());
    engine::Ref<TzUI::AchievementItemTableViewController> list =
        engine::SceneObject::Create("page_all")->AddComponent<TzUI::AchievementItemTableViewController>();
    const auto fill = [&] {
        list->Group(map);
        benchmark::DoNotOptimize(list->TableData().data());
    };
    for (auto _ : state) fill();
    state.counters["records"] = static_cast<double>(list->TableData().size());
    state.counters["claimable"] = static_cast<double>(list->GetRewardIDs().size());
    tzbench::ReportLimit(state, fill, [&] {
        int n = 0;
        for (const auto& [id, row] : map) n += db->GetIsComplete(id) + db->GetIsReward(id);
        benchmark::DoNotOptimize(n);
    });
    const double states = state.counters["x_limit"];
    bool filter[eAF_Other + 1] = {};
    for (int flag = eAF_Level; flag <= eAF_Other; ++flag) {
        const bool* on = TzUI::UI::m_AchievementFilter().get(static_cast<EAchievementFlag>(flag));
        filter[flag] = on != nullptr && *on;
    }
    std::vector<int> groups[3];
    std::vector<int> claimable;
    std::vector<int> records;
    const auto plain = [&] {
        const std::shared_ptr<CharData> me = CharacterManager::GetCharData();
        const int time = me ? me->CurrentServerTime() : 0;
        for (std::vector<int>& g : groups) g.clear();
        claimable.clear();
        records.clear();
        for (const auto& [id, row] : map) {
            if (row->m_achievementType == EAchievementType::eAT_NodeStar) continue;
            const bool complete = db->GetIsComplete(id);
            const bool reward = db->GetIsReward(id);
            if (complete && !reward && row->m_achievementShow == 0) claimable.push_back(id);
            const int flag = row->m_achievementFlag;
            if (row->m_achievementShow == 1 || !row->CheckTime(time) || flag < 0 || flag > eAF_Other || !filter[flag] ||
                row->m_preConditionID != 0 || (complete && reward && row->m_EndShow != 1))
                continue;
            groups[complete && !reward ? 0 : !complete ? 1 : 2].push_back(id);
        }
        for (const std::vector<int>& g : groups) records.insert(records.end(), g.begin(), g.end());
        benchmark::DoNotOptimize(records.data());
    };
    plain();
    state.counters["plain_records"] = static_cast<double>(records.size());
    state.counters["plain_claimable"] = static_cast<double>(claimable.size());
    tzbench::ReportLimit(state, fill, plain);
    state.counters["x_states"] = states;
    engine::App::ResetWorld();
}
BENCHMARK(BM_AchievementFill1000);

}  // namespace
