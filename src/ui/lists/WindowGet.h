#pragma once
// TzUI::WindowGet: the reward window (template "window_get"). Its opener sets
// the page, the show type and the rewards, then calls Init, which shows the
// page of m_NowPageType ("page_itemlist", "page_freeap", "page_compose") and
// hides the others, shows the picture of the show type ("area_treasure" for
// eWGST_ShowTreasure, "area_fukubukuro" for eWGST_ShowFukubukuro) and fills
// the reward list of the shown page with every entry of m_GetItemDataList in
// order.
//
// The item-list and compose pages hold the scroll view "list_item" with the
// row template "list_item/viewport/content/element_list"; when the window is
// made it puts an item list view on the scroll view and the row view and its
// cell on the row template, where they are missing. "btn_close" closes it.
#include <cstdint>
#include <vector>

#include "data/player/SGetRewardData.h"
#include "engine/Ref.h"
#include "ui/framework/WindowUI.h"

namespace TzUI {

class ListItemTableViewController;

class WindowGet : public WindowUI {
public:
    enum class EWindowGetPageType : int32_t { eWGPT_ItemList = 0, eWGPT_FreeAP = 1, eWGPT_Compose = 2 };
    enum class EWindowGetShowType : int32_t { eWGST_NoShow = 0, eWGST_ShowTreasure = 1, eWGST_ShowFukubukuro = 2 };

    WindowGet() = default;
    WindowGet(const WindowGet& other) : WindowUI(other) {}

    EWindowGetPageType m_NowPageType = EWindowGetPageType::eWGPT_ItemList;
    EWindowGetShowType m_ShowType = EWindowGetShowType::eWGST_NoShow;
    std::vector<SGetRewardData> m_GetItemDataList;
    uint16_t GetFreeAPTimeFrame = 0;

    // The node of a page; null when the template has none.
    engine::SceneObject* Page(EWindowGetPageType page) const;
    // The reward list of a page; null when it has none.
    ListItemTableViewController* RewardList(EWindowGetPageType page) const;

    void GetChilds() override;
    void Init() override;

private:
    engine::Ref<engine::SceneObject> m_Pages[3];
    engine::Ref<ListItemTableViewController> m_Lists[3];
    engine::Ref<engine::SceneObject> m_AreaTreasure;
    engine::Ref<engine::SceneObject> m_AreaFukubukuro;
};

}  // namespace TzUI
