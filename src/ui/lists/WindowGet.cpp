/*
 * Finds the three pages, their reward lists and the two pictures in GetChilds, then Init switches
 * them by page and show type and hands the rewards to the shown page's list. GetChilds has to run
 * first, because Init works on the nodes it found.
 */
#include "ui/lists/WindowGet.h"

#include "engine/SceneObject.h"
#include "ui/lists/ButtonBinding.h"
#include "ui/lists/ListItemTableViewController.h"

namespace TzUI {

namespace {
// In the order of EWindowGetPageType, whose value is the index.
constexpr const char* kPages[3] = {"page_itemlist", "page_freeap", "page_compose"};
}  // namespace

void WindowGet::GetChilds() {
    for (int i = 0; i < 3; ++i) {
        m_Pages[i] = gameObject()->FindInDescendants(kPages[i]);
        engine::SceneObject* page = m_Pages[i].get();
        engine::Ref<engine::SceneObject> list = page ? page->FindChild("list_item") : engine::Ref<engine::SceneObject>();
        // A page without "list_item" keeps a null list, and Init then leaves the rewards unshown.
        if (!list) continue;
        m_Lists[i] = ListItemTableViewController::AttachTo(*list);
    }
    BindButton(gameObject(), "window/btn_close", this, &WindowUI::CloseBtnClick);
    m_AreaTreasure = gameObject()->FindInDescendants("area_treasure");
    m_AreaFukubukuro = gameObject()->FindInDescendants("area_fukubukuro");
}

engine::SceneObject* WindowGet::Page(EWindowGetPageType page) const {
    const int i = static_cast<int>(page);
    return i >= 0 && i < 3 ? m_Pages[i].get() : nullptr;
}

ListItemTableViewController* WindowGet::RewardList(EWindowGetPageType page) const {
    const int i = static_cast<int>(page);
    return i >= 0 && i < 3 ? m_Lists[i].get() : nullptr;
}

void WindowGet::Init() {
    for (int i = 0; i < 3; ++i)
        if (engine::SceneObject* p = m_Pages[i].get()) p->SetActive(i == static_cast<int>(m_NowPageType));
    // Each picture is set on its own, so eWGST_NoShow hides both.
    if (engine::SceneObject* a = m_AreaTreasure.get()) a->SetActive(m_ShowType == EWindowGetShowType::eWGST_ShowTreasure);
    if (engine::SceneObject* a = m_AreaFukubukuro.get())
        a->SetActive(m_ShowType == EWindowGetShowType::eWGST_ShowFukubukuro);
    if (ListItemTableViewController* list = RewardList(m_NowPageType)) list->SetRewardList(m_GetItemDataList);
}

}  // namespace TzUI
