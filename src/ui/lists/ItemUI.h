#pragma once
// TzUI::ItemUI: the bag screen "ui_item". It shows the item container's
// records in the shared item grid ("scroll_item", an ItemListContent with
// the detail panel "scroll_item/viewport/content/window_item"), the number
// of items "top/txt_count", the gold and gem totals "top/txt_gold" and
// "top/txt_gem", the empty hint "hint_empty" and the tab toggles
// "tabs/tab_all", "tabs/tab_normal", "tabs/tab_map", "tabs/tab_luckybag".
//
// Tabs: all items; normal (neither maze maps nor lucky bags); maze maps;
// lucky bags. While the maze screen is at the bottom of the stack the bag
// lists maze maps only whatever the tab: every one while the maze shows its
// send page, those with m_ExtVar1 above 0 while it shows its go page.
//
// Redraws: eER_Item_Change, eER_Menu_Currency and eER_BackRefresh redraw the
// count, the totals and the sorted grid; eER_WindowItem_Close closes the gap
// the detail panel left. The sort window's bag page ("page_ui_item") stores
// the item sort and re-sorts the grid.
#include <cstdint>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/ISortedScreen.h"
#include "ui/framework/UI.h"

class ItemData;

namespace engine {
class Text;
}

namespace TzUI {

class ItemListContent;

class ItemUI : public UI, public ISortedScreen {
public:
    enum class EItemTabType : int32_t { eITT_All = 0, eITT_Normal = 1, eITT_Map = 2, eITT_LuckyBag = 3 };

    ItemUI() = default;
    ItemUI(const ItemUI&) = default;

    // The tab the bag opens on (set before it is shown).
    EItemTabType ItemTabType = EItemTabType::eITT_All;

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;
    void SetMenuState() override;

    // The sort window stored a new item sort: re-sort the grid.
    void UpdateSort() override;

    void SetTab(EItemTabType tab);
    // Stores the item sort choice ("type;sequence") and re-sorts the grid.
    void SetSort(int sortType, int sequence);
    // Whether the bag lists the item on the current tab.
    bool Filter(const ItemData& item) const;
    void RedrawTotals();
    ItemListContent* List() const { return m_List.get(); }

private:
    engine::Ref<engine::Text> TextAt(const char* path) const;

    engine::Ref<ItemListContent> m_List;
    engine::Ref<engine::Text> m_TxtCount;
    engine::Ref<engine::Text> m_TxtGold;
    engine::Ref<engine::Text> m_TxtGem;
};

}  // namespace TzUI
