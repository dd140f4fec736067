/*
 * Drives the bag screen by keeping one item grid in step with the current tab, the stored sort and
 * the player's data. Init finds the texts, grid and toggles, hands the grid a filter callback and
 * only then starts it. From there the tab, sort and refresh entry points don't touch icons
 * themselves: they change the state and ask the grid for SortRefresh, and the grid calls back into
 * Filter for its records. The totals are read from the player database apart from the grid.
 */
#include "ui/lists/ItemUI.h"

#include <string>

#include "core/Service.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/ItemQueryTable.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/ItemListContent.h"
#include "ui/lists/IMazeScreen.h"

namespace TzUI {

// Gives an empty Ref when the node or its Text is missing, so a layout may leave a text out;
// RedrawTotals tests each one before writing.
engine::Ref<engine::Text> ItemUI::TextAt(const char* path) const {
    engine::Ref<engine::SceneObject> n = gameObject()->FindChild(path);
    return n ? n->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
}

bool ItemUI::Init(IRequestAsset& request) {
    (void)request;
    m_TxtCount = TextAt("top/txt_count");
    m_TxtGold = TextAt("top/txt_gold");
    m_TxtGem = TextAt("top/txt_gem");
    engine::Ref<engine::SceneObject> scroll = gameObject()->FindChild("scroll_item");
    // The scroll node is the one required child: without it Init fails before any tab is wired.
    // Missing texts, hint or toggles are skipped.
    if (!scroll) return false;
    m_List = scroll->GetComponent<ItemListContent>();
    if (!m_List) m_List = scroll->AddComponent<ItemListContent>();
    m_List->Loader = IALoader;
    engine::Ref<ItemUI> self(this);
    // Loader, filter and empty hint are set before m_List->Init at the end, since that call starts
    // loading and building with them. The callback tests self first, and an empty self lists
    // nothing.
    m_List->EventItemListContent = [self](const ItemData& item) { return self && self->Filter(item); };
    if (auto hint = gameObject()->FindChild("hint_empty")) m_List->SetEmptyHint(hint.get());
    const std::pair<const char*, EItemTabType> tabs[] = {{"tabs/tab_all", EItemTabType::eITT_All},
                                                         {"tabs/tab_normal", EItemTabType::eITT_Normal},
                                                         {"tabs/tab_map", EItemTabType::eITT_Map},
                                                         {"tabs/tab_luckybag", EItemTabType::eITT_LuckyBag}};
    for (const auto& [path, tab] : tabs) {
        engine::Ref<engine::SceneObject> n = gameObject()->FindChild(path);
        engine::Ref<engine::Toggle> t = n ? n->GetComponent<engine::Toggle>() : engine::Ref<engine::Toggle>();
        if (!t) continue;
        // Shows the tab chosen before opening without raising a change event. The first build
        // needs no SetTab, because Filter reads ItemTabType directly.
        t->SetIsOnWithoutNotify(tab == ItemTabType);
        const EItemTabType which = tab;
        t->onValueChanged.AddListener([self, which](bool on) {
            // Changing tabs also reports off for the toggle being left; acting on that would put
            // the old tab back.
            if (on && self) self->SetTab(which);
        });
    }
    RedrawTotals();
    m_List->Init(EItemListType::eILT_Item, EItemSelectMode::eSelect_Single, false);
    return true;
}

void ItemUI::SetMenuState() {
    // Going by the flag order used below, everything is on except m_SceneShow.
    SetMenuShow(true, true, false, true, true);
    // The bag is not built on the hub screen's class, which alone reaches the
    // shared bar: the hub puts the bag's flags on the bar (the back button
    // among them) and keeps its own for when it is on top again.
    UI* hub = MainUI::GetUI<UI>(UIName::EUI::ui_menu);
    if (hub == nullptr) return;
    // The hub's flags are lent for a single SetMenuState call: saved, replaced by the bag's,
    // applied, then restored in the same order. An early return between these steps would leave
    // the hub with the bag's flags.
    const bool own[5] = {hub->m_MenuTop, hub->m_MenuTopMarquee, hub->m_SceneShow, hub->m_BackShow, hub->m_MenuShow};
    hub->SetMenuShow(m_MenuTop, m_MenuTopMarquee, m_SceneShow, m_BackShow, m_MenuShow);
    hub->SetMenuState();
    hub->SetMenuShow(own[0], own[1], own[2], own[3], own[4]);
}

// Before Init there is no grid, so the tab is only remembered and the first build uses it.
void ItemUI::SetTab(EItemTabType tab) {
    ItemTabType = tab;
    if (m_List) m_List->SortRefresh();
}

void ItemUI::UpdateSort() {
    if (m_List) m_List->SortRefresh();
}

void ItemUI::SetSort(int sortType, int sequence) {
    // SetSort(1, 1), for example, stores "1;1", level in reversed order. The store comes before
    // SortRefresh because the grid sorts by the stored setting, not by these arguments.
    if (GlobalPlayerSetting* s = GlobalPlayerSetting::instance()) s->SetItemSort(engine::Format("{0};{1}", sortType, sequence));
    if (m_List) m_List->SortRefresh();
}

bool ItemUI::Filter(const ItemData& item) const {
    const ItemQueryRow* row = item.m_ItemQueryRow;
    // A record without a table row counts as eIT_None: it is listed under the all and normal tabs,
    // but not under maps, lucky bags or the maze choice.
    const EItemType kind = row ? row->m_ItemType : EItemType::eIT_None;
    if (MainUI::IsLastUI(UIName::EUI::ui_map_maze)) {
        if (kind != EItemType::eIT_MazeMap) return false;
        // Past the check above row can't be null, as the map kind is only ever read from a row. On
        // the go page a map with m_ExtVar1 of 0 is left out and one with 1 is listed; any other
        // page lists both.
        const bool goPage = Service<IMazeScreen>::Get().GetNowTab() == IMazeScreen::EMazePage::Go;
        return !goPage || row->m_ExtVar1 > 0;
    }
    switch (ItemTabType) {
        case EItemTabType::eITT_Normal: return kind != EItemType::eIT_MazeMap && kind != EItemType::eIT_Fukubukuro;
        case EItemTabType::eITT_Map: return kind == EItemType::eIT_MazeMap;
        case EItemTabType::eITT_LuckyBag: return kind == EItemType::eIT_Fukubukuro;
        default: return true;
    }
}

void ItemUI::RedrawTotals() {
    DB* db = DB::instance();
    // Counts the container's records whatever the tab filters out, so it can exceed the icons
    // shown. Any missing link in the database chain shows 0.
    int count = 0;
    if (db != nullptr && db->ItemDB() != nullptr)
        if (const ItemDB::Container* c = db->ItemDB()->Item(EItemContainerType::eICT_Item)) count = static_cast<int>(c->size());
    if (m_TxtCount) m_TxtCount->SetText(std::to_string(count));
    const CharData* ch = (db != nullptr && db->CharDB() != nullptr) ? db->CharDB()->CharData().get() : nullptr;
    if (m_TxtGold) m_TxtGold->SetText(std::to_string(ch ? ch->Gold() : 0));
    if (m_TxtGem) m_TxtGem->SetText(std::to_string(ch ? ch->Diamond() : 0));
}

void ItemUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_Item_Change:
        case ERefresh::eER_Menu_Currency:
        case ERefresh::eER_BackRefresh:
            RedrawTotals();
            // A currency change alters neither the records nor their order, so it stops at the
            // totals and spares the grid a rebuild.
            if (m_List && refreshType != ERefresh::eER_Menu_Currency) m_List->SortRefresh();
            break;
        case ERefresh::eER_WindowItem_Close:
            if (m_List) {
                // The grid forgets the open row first, then takes back the height the panel had
                // added.
                m_List->ClickNewListPos(-1);
                m_List->ClickNewContentHeight(0.0f, false);
            }
            break;
        default:
            break;
    }
}

}  // namespace TzUI
