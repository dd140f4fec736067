#pragma once
// TzUI::TableViewCell<T>: base of the cells of the recycling lists. A list
// keeps a few cell objects made from its cell template and hands each the
// record of the row it shows now (UpdateContent); a cell that scrolls out of
// view is reused for a row coming into view.
#include "engine/Component.h"
#include "engine/ui/RectTransform.h"

namespace TzUI {

// What a list needs of any cell, whatever its record type.
class TableViewCellBase : public engine::Component {
public:
    TableViewCellBase() = default;
    TableViewCellBase(const TableViewCellBase&) = default;

    // The row (0-based) the cell shows now; -1 while it is unused.
    int dataIndex = -1;

    engine::RectTransform* CachedRectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }
};

template <class T>
class TableViewCell : public TableViewCellBase {
public:
    TableViewCell() = default;
    TableViewCell(const TableViewCell&) = default;

    // Fills the cell from the record of its row (nothing in the base).
    virtual void UpdateContent(T itemData) { (void)itemData; }
};

}  // namespace TzUI
