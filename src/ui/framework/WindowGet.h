#pragma once
// TzUI::WindowGet: the reward window (template "window_get"). Its opener sets
// the page, the show type and the rewards, then calls Init, which shows the
// page of m_NowPageType ("page_itemlist", "page_freeap", "page_compose") and
// hides the others. The reward grid of the item-list page is filled by the
// list widgets (ui/lists).
#include <cstdint>
#include <vector>

#include "data/player/SGetRewardData.h"
#include "engine/Ref.h"
#include "ui/framework/WindowUI.h"

namespace TzUI {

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

    void GetChilds() override;
    void Init() override;

private:
    engine::Ref<engine::SceneObject> m_Pages[3];
};

}  // namespace TzUI
