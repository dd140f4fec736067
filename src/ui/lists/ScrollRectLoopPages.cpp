/*
 * Shows a fixed ring of page nodes and turns it by reordering m_Pages and the sibling order
 * together, so the two stay in step. Start collects the children; after that OnTurned rotates the
 * ring once for each page moved, and UpdateContents only places it again. The page shown is the
 * element at (size - 1) / 2, a rule that CollectPages and GetNowPage share and that must change in
 * both.
 */
#include "ui/lists/ScrollRectLoopPages.h"

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"

namespace TzUI {

engine::Transform* ScrollRectLoop<void>::PageParent() const {
    return m_Content ? m_Content.get() : transform();
}

void ScrollRectLoop<void>::Start() {
    StartOnce();
    CollectPages();
}

void ScrollRectLoop<void>::CollectPages() {
    m_Pages.clear();
    engine::Transform* parent = PageParent();
    if (parent == nullptr) return;
    for (int i = 0; i < parent->childCount(); ++i)
        if (engine::Ref<engine::Transform> c = parent->GetChild(i)) m_Pages.emplace_back(c->gameObject());
    if (m_Pages.empty()) return;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(m_Pages.front()->transform())) {
        m_PageWidth = rt->rect().width;
        m_BasePosition = rt->anchoredPosition();
    }
    // The lower middle when the count is even: 5 pages give 2, 4 pages give 1.
    const int mid = (static_cast<int>(m_Pages.size()) - 1) / 2;
    m_NowIndex = mid;
    if (m_nowWindowType == ENowWindowType::eNWT_NoviceWindow) {
        // The first page into the middle: the last `mid` pages go in front.
        for (int k = 0; k < mid; ++k) RotateOnce(-1);
        // With 5 pages, two turns back give 3 4 0 1 2, so page 0 stands in the middle and its
        // authored number becomes the index.
        m_NowIndex = 0;
    }
    PlaceCells();
    UpdatePoints();
}

void ScrollRectLoop<void>::RotateOnce(int dir) {
    if (m_Pages.size() < 2) return;
    if (dir > 0) {
        // Copied into a Ref of its own, because the erase removes the element from m_Pages before
        // it is used again.
        engine::Ref<engine::SceneObject> first = m_Pages.front();
        m_Pages.erase(m_Pages.begin());
        m_Pages.push_back(first);
        if (first) first->transform()->SetAsLastSibling();
    } else {
        engine::Ref<engine::SceneObject> last = m_Pages.back();
        m_Pages.pop_back();
        m_Pages.insert(m_Pages.begin(), last);
        if (last) last->transform()->SetAsFirstSibling();
    }
}

void ScrollRectLoop<void>::OnTurned(int step) {
    const int dir = step > 0 ? 1 : -1;
    // Counts from 0 towards step: -2 runs for k = 0 and -1, and 0 does not run. Listeners are
    // called between rotations, so they see the ring as it stands after that one page.
    for (int k = 0; k != step; k += dir) {
        RotateOnce(dir);
        m_EventPageChange(dir);
    }
}

void ScrollRectLoop<void>::UpdateContents() {
    PlaceCells();
    UpdatePoints();
}

engine::SceneObject* ScrollRectLoop<void>::GetNowPage() const {
    if (m_Pages.empty()) return nullptr;
    return m_Pages[(m_Pages.size() - 1) / 2].get();
}

std::vector<engine::SceneObject*> ScrollRectLoop<void>::Pages() const {
    std::vector<engine::SceneObject*> out;
    for (const engine::Ref<engine::SceneObject>& p : m_Pages)
        if (p) out.push_back(p.get());
    return out;
}

void ScrollRectLoop<void>::Deserialize(const nlohmann::json& fields) {
    ScrollRectLoopBase::Deserialize(fields);
    if (auto it = fields.find("content"); it != fields.end() && it->is_string())
        m_Content = transform()->Find(it->get<std::string>());
    if (auto it = fields.find("nowWindowType"); it != fields.end() && it->is_number_integer())
        m_nowWindowType = static_cast<ENowWindowType>(it->get<int>());
}

}  // namespace TzUI
