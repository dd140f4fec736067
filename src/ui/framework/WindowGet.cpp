/*
 * Finds the three page nodes by name once and then shows the one whose index equals the chosen
 * page type, so GetChilds has to run before Init or Page.
 */
#include "ui/framework/WindowGet.h"

#include "engine/SceneObject.h"

namespace TzUI {

namespace {
// Indexed by the page enum's values, so both must keep the same order.
constexpr const char* kPages[3] = {"page_itemlist", "page_freeap", "page_compose"};
}

void WindowGet::GetChilds() {
    for (int i = 0; i < 3; ++i) m_Pages[i] = gameObject()->FindInDescendants(kPages[i]);
}

engine::SceneObject* WindowGet::Page(EWindowGetPageType page) const {
    const int i = static_cast<int>(page);
    return i >= 0 && i < 3 ? m_Pages[i].get() : nullptr;
}

void WindowGet::Init() {
    for (int i = 0; i < 3; ++i)
        if (engine::SceneObject* p = m_Pages[i].get()) p->SetActive(i == static_cast<int>(m_NowPageType));
}

}  // namespace TzUI
