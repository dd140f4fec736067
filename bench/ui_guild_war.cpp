// Cost of the guild war screens:
// - BM_GWarLogReadMarks at n = 500 and 2,000 log entries (half the own
//   guild's, half the enemy's, every other one read before): the read marks
//   re-applied from the preference and stored again, then the enemy page
//   marked read, as the war log window does when its log arrives and a tab
//   is opened. Its limit is one pass over the entries that sets each mark
//   found in a set of the marks' keys.
// - BM_GWarMapRefresh72 at 30 targets (15 castles with three defenders of
//   four-hero defence teams, 15 crystals): the war map's own page redrawn by
//   refresh 72, as each war data and score answer does. Its limit is the
//   same targets' records looked up and their defenders' team powers summed.
#include <benchmark/benchmark.h>

#include "SampleFolderLoader.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "Limit.h"
#include "TemplateBatch.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/GuildMemberData.h"
#include "data/player/HeroData.h"
#include "engine/App.h"
#include "engine/ObjectTemplate.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIComponents.h"
#include "ui/framework/ERefresh.h"
#include "ui/lists/ListComponents.h"
#include "ui/screens/guild/GWarGameUI.h"
#include "ui/screens/guild/GuildComponents.h"
#include "ui/screens/guild/GuildMemberTableViewController.h"

namespace {

benchsupport::SampleFolderLoader& Loader() { return benchsupport::SampleUILoader(); }

// The signed-in character's id, which also starts the key of the read marks:
// "4242SETTING_GWAR_LOG".
constexpr int kMe = 4242;
// The preference of the character's read marks.
std::string MarksKey() { return std::to_string(kMe) + "SETTING_GWAR_LOG"; }

void SignIn() {
    auto me = std::make_shared<CharData>();
    me->SetID(kMe);
    DB::instance()->CharDB()->SetCharData(me);
}

// Fills each side with n / 2 entries, so an odd n loses one. Player ids repeat every 30 entries,
// but the times within a side differ and the sides use separate id ranges (5000 to 5029, 6000 to
// 6029), so player id plus time names one entry.
void AddLog(int n) {
    GuildDB* store = DB::instance()->GuildDB();
    std::string marks;
    for (EGWarLogPageType side : {eGLP_Army, eGLP_Enemy}) {
        auto page = std::make_shared<GuildDB::LogList>();
        for (int i = 0; i < n / 2; ++i) {
            auto entry = std::make_shared<GWarLogData>();
            entry->SetType(side);
            entry->SetPlayerID((side == eGLP_Army ? 5000 : 6000) + i % 30);
            entry->SetTime(1'700'000'000 + i);
            page->push_back(entry);
            // Every other entry gets a mark of the form #player|time|1; the own guild's entry at i
            // = 2 adds "#5002|1700000002|1".
            if (i % 2 == 0) marks += "#" + std::to_string(entry->PlayerID()) + "|" + std::to_string(entry->Time()) + "|1";
        }
        store->GWarGameLog().insert_or_assign(side, page);
    }
    engine::Prefs::SetString(MarksKey(), marks);
}

void BM_GWarLogReadMarks(benchmark::State& state) {
    SignIn();
    AddLog(static_cast<int>(state.range(0)));
    GlobalPlayerSetting* setting = GlobalPlayerSetting::instance();
    // Kept outside the timed code because each run writes this same text back before the marks are
    // applied.
    const std::string marks = engine::Prefs::GetString(MarksKey(), "");
    std::shared_ptr<GuildDB::LogList> all = DB::instance()->GuildDB()->GetGWarLogDataByType(eGLP_All);
    const auto path = [&] {
        // Puts every run back to the same start, all entries unread and the preference as AddLog
        // wrote it; otherwise the second run would find the entries already read. The limit clears
        // the flags too, so both sides pay for that pass.
        for (const auto& entry : *all) entry->SetIsRead(false);
        engine::Prefs::SetString(MarksKey(), marks);
        setting->InitGWarLogRead();
        setting->SetGWarLogRead(eGLP_Enemy);
    };
    for (auto _ : state) path();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    tzbench::ReportLimit(state, path, [&] {
        for (const auto& entry : *all) entry->SetIsRead(false);
        std::unordered_set<std::string> keys;
        std::size_t from = 0;
        while ((from = marks.find('#', from)) != std::string::npos) {
            // The key ends at the last '|' before the next '#', which drops the trailing "|1". For
            // "#5000|1700000000|1#5002..." the next '#' is at 18 and that '|' at 16, giving
            // "5000|1700000000". After the last mark the inner find returns npos, and rfind then
            // searches from the end of the text.
            const std::size_t end = marks.rfind('|', marks.find('#', from + 1));
            keys.insert(marks.substr(from + 1, end - from - 1));
            // Steps past the current '#'; without it the next find would return the same position
            // forever.
            ++from;
        }
        // Enemy entries are set whatever their marks say, matching the path's
        // SetGWarLogRead(eGLP_Enemy); the own guild's need their key in the set.
        for (const auto& entry : *all)
            if (entry->Type() == eGLP_Enemy || keys.count(std::to_string(entry->PlayerID()) + "|" + std::to_string(entry->Time())))
                entry->SetIsRead(true);
        benchmark::DoNotOptimize(all->data());
    });
    engine::App::ResetWorld();
}
BENCHMARK(BM_GWarLogReadMarks)->Arg(500)->Arg(2000);

// The own guild at war with 45 defenders and 15 castles and 15 crystals.
void AddTargets(int targets) {
    GuildDB* store = DB::instance()->GuildDB();
    std::shared_ptr<GuildData> own = store->GuildData();
    own->SetID(7);
    own->SetName("Harbor");
    own->SetWarState(eFWS_Fight);
    store->GWarTime = 1'700'000'000;
    auto& castles = store->GWarArmyStageData();
    // Both stage maps are put in place first because the loop below dereferences what get returns
    // for each of them.
    castles.insert_or_assign(eGST_Castle, engine::OrderedMap<int, std::shared_ptr<GWarTargetData>>());
    castles.insert_or_assign(eGST_Crystal, engine::OrderedMap<int, std::shared_ptr<GWarTargetData>>());
    // One castle and one crystal share each id, so 30 targets give ids 1 to 15 of both kinds.
    for (int id = 1; id <= targets / 2; ++id) {
        auto castle = std::make_shared<GWarTargetData>(id);
        castle->SetType(eGST_Castle);
        for (int d = 0; d < 3; ++d) {
            auto m = std::make_shared<GuildMemberData>();
            // Three consecutive ids per castle that never overlap: castle 1 has 5003 to 5005,
            // castle 2 has 5006 to 5008.
            m->ID = 5000 + id * 3 + d;
            m->SetRank(EGM_R1);
            m->SetJoinWar(true);
            m->SetDefenceForce(100 * d + id);
            auto teams = std::make_shared<BioHeroPlayerData>();
            for (int k = 0; k < 4; ++k)
                teams->m_ExBioHeroData.push_back(std::make_shared<HeroData>(m->ID, 4 + k, 1001 + (id + k) % 4, 10 + (id * 7 + k) % 50, 1 + k, 0u));
            m->SetGWarTeamData(std::move(teams));
            own->AddMember(m);
            // The first defender's list starts with 0 and the other two with 300, so each castle
            // holds a mix.
            castle->Members().insert_or_assign(m->ID, std::vector<int>{d == 0 ? 0 : 300, 200, 100});
            castle->MemberTeam().push_back(m->ID);
        }
        castles.get(eGST_Castle)->insert_or_assign(id, castle);
        auto crystal = std::make_shared<GWarTargetData>(id);
        crystal->SetType(eGST_Crystal);
        // Runs from 100 to 1500 over 15 crystals, the last one reaching the maximum set below;
        // more than 30 targets would go past it.
        crystal->SetTargetHp(100 * id);
        crystal->SetTargetMaxHp(1500);
        castles.get(eGST_Crystal)->insert_or_assign(id, crystal);
    }
}

// Sets up in a fixed order: tables and component types before the template is instantiated and
// asked for its GWarGameUI, and the war's targets before Init, since the row count is checked
// straight after it.
void BM_GWarMapRefresh72(benchmark::State& state) {
    benchsupport::LoadSampleTables(Loader());
    engine::RegisterUIComponents();
    TzUI::RegisterListComponents();
    TzUI::RegisterGuildComponents();
    SignIn();
    AddTargets(static_cast<int>(state.range(0)));
    engine::Ref<engine::SceneObject> ui;
    ObjectTemplatePtr row;
    // Both results are read right after the requests, so the callbacks must have run by then; a
    // template not delivered leaves its variable empty and the benchmark is skipped.
    Loader().RequestUI("ui_gwar_game", [&](ObjectTemplatePtr tpl) { ui = engine::ObjectTemplate::Instantiate(*tpl, nullptr, false); });
    Loader().RequestUI("element_gstage", [&](ObjectTemplatePtr tpl) { row = tpl; });
    TzUI::GWarGameUI* screen = ui ? ui->GetComponent<TzUI::GWarGameUI>().get() : nullptr;
    if (screen == nullptr || !row) {
        state.SkipWithError("the sample war map templates are missing");
        return;
    }
    benchsupport::TemplateBatch batch("element_gstage", row);
    screen->Init(batch);
    // Keeps a screen with too few rows from being timed as if it were full. An odd argument ends
    // here too: 31 would create only 30 targets.
    if (screen->m_ArmyStage.size() != static_cast<std::size_t>(state.range(0))) {
        state.SkipWithError("the sample tables lack the targets' rows");
        return;
    }
    // One frame is stepped before the loop so that its work stays out of the timing.
    engine::App::Step(1.0f / 30.0f);
    for (auto _ : state) screen->Refresh(TzUI::ERefresh::eER_GWarResult_Change);
    state.counters["rows"] = static_cast<double>(screen->m_ArmyStage.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    GuildDB* store = DB::instance()->GuildDB();
    tzbench::ReportLimit(state, [&] { screen->Refresh(TzUI::ERefresh::eER_GWarResult_Change); }, [&] {
        int sum = 0;
        for (int id = 1; id <= state.range(0) / 2; ++id) {
            for (EGWarStageType stage : {eGST_Castle, eGST_Crystal})
                if (std::shared_ptr<GWarTargetData> target = store->GetGWarTargetDataByTypeID(eGPT_Army, stage, id))
                    for (const auto& [member, hp] : target->Members())
                        if (const auto* heroes = store->GetGWarTeamHeros(eGPT_Army, EGWarTeamType::eGTT_Defence, member))
                            sum += TzUI::ElementGuildMemberDataComparer::TeamPower(*heroes);
        }
        benchmark::DoNotOptimize(sum);
    });
    engine::App::ResetWorld();
}
BENCHMARK(BM_GWarMapRefresh72)->Arg(30);

}  // namespace
