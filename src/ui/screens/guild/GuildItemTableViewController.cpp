/*
 * Builds the join screen's rows from the guild store and hands them to the list's cells and detail
 * panel. SetData reads the store and the stored sort, Rows filters the map into pointers, and
 * Sorted orders small key-and-place entries before writing the numbered rows from them. The base
 * list lays the rows out, a cell passes its row to its ElementGuild, and the detail panel takes
 * its guild from that ElementGuild. The records themselves stay shared with the store.
 */
#include "ui/screens/guild/GuildItemTableViewController.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/local/GlobalPlayerSetting.h"
#include "data/player/GuildDB.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/guild/ElementGuild.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/GuildJoinUI.h"
#include "ui/screens/guild/WindowGuild.h"

namespace TzUI {

namespace {

// The guild's value of an integer key.
int Key(const GuildBaseData& g, ESortGuildType key) {
    switch (key) {
        case ESortGuildType::eSGT_Power: return g.Force();
        case ESortGuildType::eSGT_Level: return g.Lv();
        case ESortGuildType::eSGT_CreateTime: return g.CreateTime();
        case ESortGuildType::eSGT_Number: return g.MemberNum();
        case ESortGuildType::eSGT_Rank: return g.Rank();
        default: return 0;
    }
}

// A shown guild's key and its place in the map's order: sorting these by
// key, ties by place, gives the order a stable sort of the rows by the key
// gives, without moving the rows' shared pointers or reading the records
// again for every comparison.
template <class K>
struct Keyed {
    K key;
    uint32_t place;
};

template <class K>
void SortKeyed(std::vector<Keyed<K>>& keyed, bool down) {
    // Places are distinct, so no two entries tie and std::sort, which is not stable, still has
    // just one possible result. Only the key turns round with `down`: keys 5, 7, 5 at places 0, 1,
    // 2 come out as places 1, 0, 2 downwards and 0, 2, 1 upwards.
    std::sort(keyed.begin(), keyed.end(), [down](const Keyed<K>& a, const Keyed<K>& b) {
        const auto order = a.key <=> b.key;  // one comparison of the keys (names compare once)
        if (order == 0) return a.place < b.place;
        return down ? order > 0 : order < 0;
    });
}

// The shown guilds in their order (`kept` in the map's order), numbered.
std::vector<ElementGuildData> Sorted(const std::vector<const std::shared_ptr<GuildBaseData>*>& kept, int sortType,
                                     int sequence) {
    std::vector<ElementGuildData> rows;
    rows.reserve(kept.size());
    int place = 0;
    auto fill = [&](const auto& keyed) {
        for (const auto& k : keyed) rows.push_back({++place, *kept[k.place]});
    };
    if (sortType < 0 || sortType > 5) {
        for (const std::shared_ptr<GuildBaseData>* g : kept) rows.push_back({++place, *g});
        return rows;
    }
    const auto key = static_cast<ESortGuildType>(sortType);
    const bool down = sequence == 1;
    if (key == ESortGuildType::eSGT_Name) {
        // The views own no characters, so the names must stay where they are until the sort is
        // done.
        std::vector<Keyed<std::string_view>> keyed;
        keyed.reserve(kept.size());
        for (uint32_t i = 0; i < kept.size(); ++i) keyed.push_back({(*kept[i])->Name(), i});
        SortKeyed(keyed, down);
        fill(keyed);
        return rows;
    }
    std::vector<Keyed<int>> keyed;
    keyed.reserve(kept.size());
    // The double dereference relies on Rows having dropped the map's null entries.
    for (uint32_t i = 0; i < kept.size(); ++i) keyed.push_back({Key(**kept[i], key), i});
    SortKeyed(keyed, down);
    fill(keyed);
    return rows;
}

}  // namespace

// GuildID receives the place in the list here, not the guild's own ID. Both fields are filled
// before Init.
void GuildItemTableViewCell::UpdateContent(ElementGuildData itemData) {
    engine::Ref<ElementGuild> row = GetComponent<ElementGuild>();
    if (!row) return;
    row->GuildID = itemData.m_TempID;
    row->TempGuildData = std::move(itemData.m_TempGuildData);
    row->Init(nullptr);
}

bool GuildItemTableViewController::CheckGuildTypeShow(const GuildBaseData& guild, int showType) {
    switch (static_cast<EGuildShowType>(showType)) {
        case EGuildShowType::eGUST_None: return false;
        case EGuildShowType::eGUST_Join: return guild.FreeApply();
        case EGuildShowType::eGUST_Apply: return !guild.FreeApply();
        default: return true;
    }
}

std::vector<ElementGuildData> GuildItemTableViewController::Rows(const GuildMap& guilds, int showType, int sortType,
                                                                 int sequence) {
    // These point at the map's own shared pointers, which spares reference counting during the
    // sort; the map must not change before Sorted has copied them into rows.
    std::vector<const std::shared_ptr<GuildBaseData>*> kept;
    kept.reserve(guilds.size());
    for (const auto& [id, g] : guilds)
        if (g && CheckGuildTypeShow(*g, showType)) kept.push_back(&g);
    return Sorted(kept, sortType, sequence);
}

void GuildItemTableViewController::SetData() {
    GuildDB* store = guild::Store();
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    // Without the join screen all guilds are shown; without settings, key 0 and order 0 sort by
    // name, lowest first; without a store the list is emptied.
    const GuildJoinUI* screen = MainUI::GetUI<GuildJoinUI>(UIName::EUI::ui_guild_join);
    const int show = screen != nullptr ? screen->ShowSequenceType : static_cast<int>(EGuildShowType::eGUST_AllShow);
    m_tableData = store != nullptr ? Rows(store->GuildList(), show, settings ? settings->GuildSortType() : 0,
                                          settings ? settings->GuildSortSequence() : 0)
                                   : std::vector<ElementGuildData>();
    // After a new sort an old place may hold another guild, so no row counts as clicked any more.
    preClickListID = -1;
    UpdateContents(true);
}

// The check compares shared pointers, not contents: a panel already on this record is not redrawn,
// even if the record's values have changed.
void GuildItemTableViewController::SetWindowItemIdentification(engine::SceneObject* window, TableViewCellBase* cell) {
    engine::Ref<WindowGuild> panel = window != nullptr ? window->GetComponent<WindowGuild>() : nullptr;
    engine::Ref<ElementGuild> row = cell != nullptr ? cell->GetComponent<ElementGuild>() : nullptr;
    if (!panel || !row || panel->BaseGuildData == row->TempGuildData) return;
    panel->BaseGuildData = row->TempGuildData;
    panel->SetData();
}

}  // namespace TzUI
