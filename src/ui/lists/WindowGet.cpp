#include "ui/lists/WindowGet.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/lists/ElementListItem.h"
#include "ui/lists/ListItemTableViewController.h"

namespace TzUI {

namespace {
constexpr const char* kPages[3] = {"page_itemlist", "page_freeap", "page_compose"};

template <class T>
void Ensure(engine::SceneObject& o) {
    if (!o.GetComponent<T>()) o.AddComponent<T>();
}
}  // namespace

void WindowGet::GetChilds() {
    for (int i = 0; i < 3; ++i) {
        m_Pages[i] = gameObject()->FindInDescendants(kPages[i]);
        engine::SceneObject* page = m_Pages[i].get();
        engine::Ref<engine::SceneObject> list = page ? page->FindChild("list_item") : engine::Ref<engine::SceneObject>();
        if (!list) continue;
        engine::Ref<ListItemTableViewController> view = list->GetComponent<ListItemTableViewController>();
        if (!view) view = list->AddComponent<ListItemTableViewController>();
        if (engine::Ref<engine::SceneObject> row = list->FindChild("viewport/content/element_list")) {
            Ensure<ElementListItem>(*row);
            Ensure<ListItemTableViewCell>(*row);
            view->cellBase = row;
        }
        m_Lists[i] = view;
    }
    if (engine::Ref<engine::SceneObject> close = gameObject()->FindInDescendants("btn_close"))
        if (engine::Ref<engine::Button> b = close->GetComponent<engine::Button>())
            b->onClick.AddListener(engine::UIEvent<void()>::Listener(static_cast<WindowUI*>(this), &WindowUI::CloseBtnClick));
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
    if (engine::SceneObject* a = m_AreaTreasure.get()) a->SetActive(m_ShowType == EWindowGetShowType::eWGST_ShowTreasure);
    if (engine::SceneObject* a = m_AreaFukubukuro.get())
        a->SetActive(m_ShowType == EWindowGetShowType::eWGST_ShowFukubukuro);
    if (ListItemTableViewController* list = RewardList(m_NowPageType)) list->SetRewardList(m_GetItemDataList);
}

}  // namespace TzUI
