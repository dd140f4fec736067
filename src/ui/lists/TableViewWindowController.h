#pragma once
// TzUI::TableViewWindowController<T>: a recycling list with one in-list
// window row (windowItem, a node of the content) that unfolds under the row
// whose 1-based position is ClickListID. The rows below it move down by the
// window row's height plus the spacing; the content grows by as much.
//
// Hooks: SetWindowItemIdentification(windowItem, cell) runs when the window
// row is placed under a shown cell; WindowItemAdjust(cell) is an offset added
// to every cell it places (zero in the base).
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/lists/TableViewController.h"

namespace TzUI {

template <class T>
class TableViewWindowController : public TableViewController<T> {
public:
    TableViewWindowController() = default;
    TableViewWindowController(const TableViewWindowController&) = default;

    engine::Ref<engine::SceneObject> windowItem;
    // The row opened before the current one (-1 none).
    int preClickListID = -1;

    int ClickListID() const { return m_ClickListID; }
    // Opens the window row under that row (1-based), or with -1 hides it and
    // takes it out of the content (under the list's own node).
    void SetClickListID(int id) {
        if (id == m_ClickListID) return;
        preClickListID = m_ClickListID;
        m_ClickListID = id;
        engine::SceneObject* w = windowItem.get();
        if (w == nullptr) return;
        if (id == -1) {
            w->SetActive(false);
            w->transform()->SetParent(this->transform(), false);
        } else if (engine::RectTransform* content = this->Content()) {
            w->transform()->SetParent(content, false);
            w->SetActive(true);
        }
    }

    // The window row's height (width for a horizontal list), 0 when closed.
    float WindowLength() const {
        if (m_ClickListID == -1) return 0.0f;
        auto* rt = windowItem ? dynamic_cast<engine::RectTransform*>(windowItem->transform()) : nullptr;
        if (rt == nullptr) return 0.0f;
        return this->IsVertical() ? rt->rect().height : rt->rect().width;
    }

protected:
    virtual void SetWindowItemIdentification(engine::SceneObject* window, TableViewCellBase* currentCell) {
        (void)window;
        (void)currentCell;
    }
    virtual engine::Vector2 WindowItemAdjust(TableViewCellBase* currentCell) {
        (void)currentCell;
        return {};
    }

    float ExtraBefore(int index) const override {
        if (m_ClickListID == -1 || index < m_ClickListID) return 0.0f;
        return WindowLength() + this->Spacing();
    }
    engine::Vector2 CellAdjust(TableViewCellBase& cell) override { return WindowItemAdjust(&cell); }
    void AfterLayout() override {
        engine::SceneObject* w = windowItem.get();
        if (w == nullptr || m_ClickListID == -1) return;
        if (auto* rt = dynamic_cast<engine::RectTransform*>(w->transform())) {
            const float along = this->RowPosition(m_ClickListID - 1) + this->CellLength() + this->Spacing();
            this->PlaceAt(*rt, along, {});
        }
        if (TableViewCellBase* cell = this->CellAt(m_ClickListID - 1)) SetWindowItemIdentification(w, cell);
    }

private:
    int m_ClickListID = -1;
};

}  // namespace TzUI
