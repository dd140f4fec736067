#pragma once
// TzUI::TableViewBase: the record-type-free part of the recycling lists
// (TableViewController<T>, TableViewWindowController<T>). It sits on the node
// of a scroll view (engine::ScrollRect on the same node) and shows a long run
// of rows with only the cells the viewport needs: when the view scrolls,
// cells that leave it are hidden and reused for the rows that enter it.
//
// Geometry: the list runs along the scroll view's direction (vertical when
// the scroll rect scrolls vertically, else horizontal), from the content's
// top-left corner. A row is as large as the cell template's rectangle; the
// spacing and padding are those of the layout group on the content when it
// has one (the group itself is switched off: the list places its cells).
//
// One-time start (its Start, the frame after the list first becomes active,
// or the first UpdateContents when that comes earlier): hides the cell template and follows the scroll position.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/lists/TableViewCell.h"

namespace engine {
class ScrollRect;
class RectTransform;
}  // namespace engine

namespace TzUI {

class TableViewBase : public engine::Component {
public:
    TableViewBase() = default;
    TableViewBase(const TableViewBase&) = default;

    // The cell template (a node under the scroll view's content).
    engine::Ref<engine::SceneObject> cellBase;

    // The scroll view on the list's node (null when it has none).
    engine::ScrollRect* CachedScrollRect() const;
    // Whether rows run downwards (else to the right).
    bool IsVertical() const;

    // Rebuilds the visible cells from the records: with rePos every cell is
    // dropped and the view goes back to the start first (vertical: normalized
    // position 1, the top; horizontal: 0, the left); without, the view keeps
    // its place and every visible cell is filled again.
    void UpdateContents(bool rePos);
    // The number of cells the list holds now (shown ones).
    float GetCellsCount() const { return static_cast<float>(m_Cells.size()); }
    virtual int GetTableDataCount() const = 0;
    // The shown cells, by row.
    std::vector<TableViewCellBase*> Cells() const;
    // The shown cell of a row, or null.
    TableViewCellBase* CellAt(int index) const;

    // Size of one row along the list and the space between rows.
    float CellLength() const { return m_CellLength; }
    float Spacing() const { return m_Spacing; }
    // Distance of a row's leading edge from the content's leading edge.
    float RowPosition(int index) const;

    void Start() override;
    void OnDestroy() override;

protected:
    // Fills a cell from the record of its row.
    virtual void UpdateCellContent(TableViewCellBase& cell, int index) = 0;
    // The cell component on a new cell object, or null.
    virtual TableViewCellBase* CellOf(engine::SceneObject& cellObject) const = 0;
    // Extra space before a row (an opened in-list window), 0 in the base.
    virtual float ExtraBefore(int index) const { (void)index; return 0.0f; }
    // An offset added to a cell's place, zero in the base.
    virtual engine::Vector2 CellAdjust(TableViewCellBase& cell) { (void)cell; return {}; }
    // Runs after the visible cells were laid out.
    virtual void AfterLayout() {}

    void StartOnce();
    // Lays out the content size and the visible cells; `refillAll` fills
    // every visible cell again, else only the cells that got a new row.
    void LayoutCells(bool refillAll);
    float ScrollOffset() const;
    float ViewLength() const;
    engine::RectTransform* Content() const;
    // Places a rectangle so that its top-left corner is at `along` from the
    // content's leading edge (plus the cross-axis padding and `adjust`).
    void PlaceAt(engine::RectTransform& rect, float along, const engine::Vector2& adjust) const;

private:
    void OnScroll(engine::Vector2 position);
    void DropAllCells();
    TableViewCellBase* TakeCell();
    float TotalLength() const;
    int FirstVisible(float from) const;

    bool m_Started = false;
    float m_CellLength = 100.0f;
    float m_CellCross = 100.0f;
    float m_Spacing = 0.0f;
    engine::RectOffset m_Padding;
    std::vector<engine::Ref<TableViewCellBase>> m_Cells;  // by row
    std::vector<engine::Ref<TableViewCellBase>> m_Pool;   // hidden, free
};

}  // namespace TzUI
