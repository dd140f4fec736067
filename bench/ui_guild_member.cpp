// Cost of the guild member screens at n = 100 members:
// - BM_GuildMemberRefresh47: "ui_guild_member" redrawn by refresh 47 (the
//   rank titles and counts, every unfolded group's rows refilled, the
//   headings laid out), as each member change the server sends does;
// - BM_GuildWarMemberSort: the war member screen's list (the members whose
//   two war teams are set, strongest attack team first, then defence team,
//   then the earlier to join; teams of four heroes) gathered, sorted and
//   numbered. Its limit is the same members' pointers sorted by those keys
//   summed once beforehand, the least any gathered, sorted list costs.
#include <benchmark/benchmark.h>

#include "SampleFolderLoader.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Limit.h"
#include "TemplateBatch.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/GuildMemberData.h"
#include "data/player/HeroData.h"
#include "engine/App.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIComponents.h"
#include "ui/framework/ERefresh.h"
#include "ui/lists/ListComponents.h"
#include "ui/screens/guild/GuildComponents.h"
#include "ui/screens/guild/GuildMemberTableViewController.h"
#include "ui/screens/guild/GuildMemberUI.h"

namespace {

benchsupport::SampleFolderLoader& Loader() { return benchsupport::SampleUILoader(); }

// The own guild with `n` members spread over ranks 1 to 5 (one owner), each
// with both war teams set.
void AddMembers(int n) {
    GuildDB* store = DB::instance()->GuildDB();
    std::shared_ptr<GuildData> own = store->GuildData();
    own->SetID(7);
    own->SetName("Harbor");
    for (int i = 0; i < n; ++i) {
        auto m = std::make_shared<GuildMemberData>();
        m->ID = 5000 + i;
        m->Name = "member" + std::to_string((i * 37) % n);
        m->SetRank(i == 0 ? EGM_Owner : static_cast<EGuildMemberRank>(EGM_R1 + i % 4));
        m->SetAttackForce(1000 + (i * 7919) % 9000);
        m->SetDefenceForce(500 + (i * 104729) % 4000);
        m->SetAddGuildTime(100000 + i);
        // Attack and defence teams of four sample heroes, levels spread.
        auto teams = std::make_shared<BioHeroPlayerData>();
        for (int k = 0; k < 4; ++k) {
            teams->m_BioHeroData.push_back(std::make_shared<HeroData>(m->ID, k, 1001 + (i + k) % 4, 10 + (i * 7 + k) % 50, 1 + k, 0u));
            teams->m_ExBioHeroData.push_back(std::make_shared<HeroData>(m->ID, 4 + k, 1001 + (i + k + 1) % 4, 10 + (i * 11 + k) % 50, 1 + k, 0u));
        }
        m->SetGWarTeamData(std::move(teams));
        own->AddMember(m);
    }
}

void BM_GuildMemberRefresh47(benchmark::State& state) {
    benchsupport::LoadSampleTables(Loader());
    engine::RegisterUIComponents();
    TzUI::RegisterListComponents();
    TzUI::RegisterGuildComponents();
    AddMembers(static_cast<int>(state.range(0)));
    engine::Ref<engine::SceneObject> ui;
    ObjectTemplatePtr row;
    Loader().RequestUI("ui_guild_member", [&](ObjectTemplatePtr tpl) { ui = engine::ObjectTemplate::Instantiate(*tpl, nullptr, false); });
    Loader().RequestUI("element_member", [&](ObjectTemplatePtr tpl) { row = tpl; });
    TzUI::GuildMemberUI* screen = ui ? ui->GetComponent<TzUI::GuildMemberUI>().get() : nullptr;
    if (screen == nullptr || !row) {
        state.SkipWithError("the sample member templates are missing");
        return;
    }
    benchsupport::TemplateBatch batch("element_member", row);
    screen->Init(batch);
    // Every group unfolded, so each refresh refills all the rows.
    for (int rank = 0; rank < TzUI::GuildMemberUI::kRanks; ++rank)
        if (engine::Toggle* fold = screen->Fold(rank)) fold->SetIsOn(false);
    screen->Refresh(TzUI::ERefresh::eER_GuildMember_Change);
    engine::App::Step(1.0f / 30.0f);
    for (auto _ : state) screen->Refresh(TzUI::ERefresh::eER_GuildMember_Change);
    std::size_t rows = 0;
    for (int rank = 0; rank < TzUI::GuildMemberUI::kRanks; ++rank) rows += screen->GetElementMembers(rank).size();
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::App::ResetWorld();
}
BENCHMARK(BM_GuildMemberRefresh47)->Arg(100);

void BM_GuildWarMemberSort(benchmark::State& state) {
    benchsupport::LoadSampleTables(Loader());
    AddMembers(static_cast<int>(state.range(0)));
    engine::Ref<engine::SceneObject> node = engine::SceneObject::Create("list");
    engine::Ref<TzUI::GuildMemberTableViewController> list = node->AddComponent<TzUI::GuildMemberTableViewController>();
    list->MemberType = TzUI::EMemberShowType::EMST_Playerwar;
    const auto path = [&] { benchmark::DoNotOptimize(list->Rows()); };
    for (auto _ : state) path();
    state.counters["rows"] = static_cast<double>(list->Rows().size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::shared_ptr<GuildData> own = DB::instance()->GuildDB()->GuildData();
    tzbench::ReportLimit(state, path, [&] {
        using Keyed = std::tuple<int, int, int, int, const GuildMemberData*>;
        std::vector<Keyed> kept;
        kept.reserve(static_cast<std::size_t>(state.range(0)));
        for (int rank = EGM_R1; rank <= EGM_Owner; ++rank)
            if (const GuildData::MemberMap* members = own->MemberDic().get(static_cast<EGuildMemberRank>(rank)))
                for (const auto& [id, m] : *members)
                    if (m->IsFamilyWarVaild()) {
                        const BioHeroPlayerData& t = *m->GWarTeamData();
                        kept.emplace_back(-TzUI::ElementGuildMemberDataComparer::TeamPower(t.m_BioHeroData),
                                          -TzUI::ElementGuildMemberDataComparer::TeamPower(t.m_ExBioHeroData),
                                          m->AddGuildTime(), m->ID, m.get());
                    }
        std::sort(kept.begin(), kept.end());
        benchmark::DoNotOptimize(kept.data());
    });
    engine::App::ResetWorld();
}
BENCHMARK(BM_GuildWarMemberSort)->Arg(100);

}  // namespace
