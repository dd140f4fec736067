#pragma once
// TzUI::TableViewController<T>: a recycling list over the records
// m_tableData, shown through cells made from cellBase whose component is a
// TableViewCell<T> (see TableViewBase for the layout and the start-up).
#include <vector>

#include "engine/SceneObject.h"
#include "ui/lists/TableViewBase.h"
#include "ui/lists/TableViewCell.h"

namespace TzUI {

template <class T>
class TableViewController : public TableViewBase {
public:
    TableViewController() = default;
    TableViewController(const TableViewController&) = default;

    std::vector<T> m_tableData;
    std::vector<T>& TableData() { return m_tableData; }
    const std::vector<T>& TableData() const { return m_tableData; }

    int GetTableDataCount() const override { return static_cast<int>(m_tableData.size()); }

protected:
    void UpdateCellContent(TableViewCellBase& cell, int index) override {
        if (index < 0 || index >= GetTableDataCount()) return;
        if (auto* typed = dynamic_cast<TableViewCell<T>*>(&cell)) typed->UpdateContent(m_tableData[static_cast<size_t>(index)]);
    }
    TableViewCellBase* CellOf(engine::SceneObject& cellObject) const override {
        return cellObject.GetComponent<TableViewCell<T>>().get();
    }
};

}  // namespace TzUI
