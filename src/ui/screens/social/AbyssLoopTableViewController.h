#pragma once
// TzUI::AbyssLoopTableViewController: the abyss screen's looping carousel of
// layers, one ElementAbyssData per layer; its middle cell is the layer the
// screen shows. AbyssLoopTableViewCell hands its record to the cell's
// ElementAbyss.
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/lists/ScrollRectLoop.h"
#include "ui/lists/TableViewCell.h"
#include "ui/screens/social/ElementAbyss.h"
#include "ui/screens/social/NodeMapData.h"

namespace TzUI {

class AbyssLoopTableViewCell : public TableViewCell<ElementAbyssData> {
public:
    AbyssLoopTableViewCell() = default;
    AbyssLoopTableViewCell(const AbyssLoopTableViewCell&) = default;

    void UpdateContent(ElementAbyssData itemData) override;
};

class AbyssLoopTableViewController : public ScrollRectLoop<ElementAbyssData> {
public:
    AbyssLoopTableViewController() = default;
    AbyssLoopTableViewController(const AbyssLoopTableViewController&) = default;

    engine::Ref<engine::SceneObject> m_ElementAbyssPrefab;
    std::vector<LayerMapData> m_ListMapData;

    void Init() { SetData(); }
    // One record per layer, then the pages again.
    void SetData();
    // The layer element of the middle cell, or null.
    ElementAbyss* GetNowData() const;
};

}  // namespace TzUI
