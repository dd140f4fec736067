#pragma once
// TzUI::ScrollRectLoop<> (ScrollRectLoop<void>): the looping carousel over a
// fixed ring of page objects, with the moves, buttons, page points and
// refresh codes of ScrollRectLoopBase. The pages are the children of the
// carousel's content node ("content" in the template; the carousel's own
// node when it names none), in sibling order; the first page gives the page
// width and the middle place. The ring turns by moving the pages themselves:
// a move to the next page puts the first page behind the last (also in
// sibling order), a move to the previous page the last in front of the
// first, and m_EventPageChange is called with +1 or -1 for every page moved.
//
// At its start the carousel shows the middle page of the ring as authored;
// with m_nowWindowType eNWT_NoviceWindow it shows the first page instead.
// Page numbers (GetNowIndex, MoveToIndex, the page points) count the pages
// in their authored order.
#include <cstdint>
#include <vector>

#include "engine/Delegate.h"
#include "ui/lists/ScrollRectLoop.h"

namespace TzUI {

template <>
class ScrollRectLoop<void> : public ScrollRectLoopBase {
public:
    enum class ENowWindowType : int32_t {
        eNWT_None = 0,
        eNWT_Package01 = 6,
        eNWT_Package02 = 7,
        eNWT_Package03 = 8,
        eNWT_Package04 = 9,
        eNWT_NoviceWindow = 10,
        eNWT_Package05 = 11,
        eNWT_WindowCount = 12,
    };
    using EventPageChange = engine::Delegate<void(int)>;

    ScrollRectLoop() = default;
    ScrollRectLoop(const ScrollRectLoop&) = default;

    ENowWindowType m_nowWindowType = ENowWindowType::eNWT_None;
    engine::DelegateChain<void(int)> m_EventPageChange;
    engine::Ref<engine::Transform> m_Content;

    // The component T of each page in the ring's current order (empty until
    // the carousel has started).
    template <class T>
    std::vector<T*> GetElementList() const {
        std::vector<T*> out;
        for (const engine::Ref<engine::SceneObject>& p : m_Pages)
            if (p)
                if (engine::Ref<T> c = p->GetComponent<T>()) out.push_back(c.get());
        return out;
    }
    // The component T of the page at `page` in the ring's current order, or null.
    template <class T>
    T* GetPageComponent(int page) const {
        if (page < 0 || page >= static_cast<int>(m_Pages.size()) || !m_Pages[static_cast<size_t>(page)]) return nullptr;
        return m_Pages[static_cast<size_t>(page)]->GetComponent<T>().get();
    }
    // The page in the middle (the one shown), or null.
    engine::SceneObject* GetNowPage() const;
    // The page objects in the ring's current order.
    std::vector<engine::SceneObject*> Pages() const;

    // Lays the pages out again where they stand in the ring.
    void UpdateContents() override;
    void Start() override;
    void Deserialize(const nlohmann::json& fields) override;

protected:
    int DataCount() const override { return static_cast<int>(m_Pages.size()); }
    void UpdateCellContent(TableViewCellBase&, int) override {}
    TableViewCellBase* CellOf(engine::SceneObject&) const override { return nullptr; }
    void OnTurned(int step) override;
    engine::Transform* PageParent() const override;

private:
    void CollectPages();
    void RotateOnce(int dir);
};

}  // namespace TzUI
