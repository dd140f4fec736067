#pragma once
// TzUI::ScrollRectLoop<T>: the looping paged carousel over the records
// tableData, with pages made from m_CellBase whose component is a
// TableViewCell<T> (see ScrollRectLoopBase for the moves and the start-up).
//
// ScrollRectLoop<> (ScrollRectLoop<void>, ScrollRectLoopPages.h) is the
// carousel over a fixed ring of page objects.
#include <vector>

#include "engine/SceneObject.h"
#include "ui/lists/ScrollRectLoopBase.h"
#include "ui/lists/TableViewCell.h"

namespace TzUI {

template <class T = void>
class ScrollRectLoop : public ScrollRectLoopBase {
public:
    ScrollRectLoop() = default;
    ScrollRectLoop(const ScrollRectLoop&) = default;

    std::vector<T> tableData;

protected:
    int DataCount() const override { return static_cast<int>(tableData.size()); }
    void UpdateCellContent(TableViewCellBase& cell, int dataIndex) override {
        if (dataIndex < 0 || dataIndex >= DataCount()) return;
        if (auto* typed = dynamic_cast<TableViewCell<T>*>(&cell)) typed->UpdateContent(tableData[static_cast<size_t>(dataIndex)]);
    }
    TableViewCellBase* CellOf(engine::SceneObject& cellObject) const override {
        return cellObject.GetComponent<TableViewCell<T>>().get();
    }
};

}  // namespace TzUI
