#include "ui/screens/guild/GuildItemTableViewController.h"

#include <algorithm>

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

void Sort(std::vector<ElementGuildData>& rows, int sortType, int sequence) {
    if (sortType < 0 || sortType > 5) return;
    const auto key = static_cast<ESortGuildType>(sortType);
    const bool down = sequence == 1;
    std::stable_sort(rows.begin(), rows.end(), [key, down](const ElementGuildData& a, const ElementGuildData& b) {
        const GuildBaseData& x = *a.m_TempGuildData;
        const GuildBaseData& y = *b.m_TempGuildData;
        if (key == ESortGuildType::eSGT_Name) return down ? y.Name() < x.Name() : x.Name() < y.Name();
        const int kx = Key(x, key), ky = Key(y, key);
        return down ? ky < kx : kx < ky;
    });
}

}  // namespace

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
    std::vector<ElementGuildData> rows;
    rows.reserve(guilds.size());
    for (const auto& [id, g] : guilds)
        if (g && CheckGuildTypeShow(*g, showType)) rows.push_back({0, g});
    Sort(rows, sortType, sequence);
    int place = 0;
    for (ElementGuildData& row : rows) row.m_TempID = ++place;
    return rows;
}

void GuildItemTableViewController::SetData() {
    GuildDB* store = guild::Store();
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    const GuildJoinUI* screen = MainUI::GetUI<GuildJoinUI>(UIName::EUI::ui_guild_join);
    const int show = screen != nullptr ? screen->ShowSequenceType : static_cast<int>(EGuildShowType::eGUST_AllShow);
    m_tableData = store != nullptr ? Rows(store->GuildList(), show, settings ? settings->GuildSortType() : 0,
                                          settings ? settings->GuildSortSequence() : 0)
                                   : std::vector<ElementGuildData>();
    preClickListID = -1;
    UpdateContents(true);
}

void GuildItemTableViewController::SetWindowItemIdentification(engine::SceneObject* window, TableViewCellBase* cell) {
    engine::Ref<WindowGuild> panel = window != nullptr ? window->GetComponent<WindowGuild>() : nullptr;
    engine::Ref<ElementGuild> row = cell != nullptr ? cell->GetComponent<ElementGuild>() : nullptr;
    if (!panel || !row || panel->BaseGuildData == row->TempGuildData) return;
    panel->BaseGuildData = row->TempGuildData;
    panel->SetData();
}

}  // namespace TzUI
