#pragma once
// TzUI::PkRankTableViewController: the ranking screen's list, one page (20
// entries) of the ranking list the server sent, wrapped in ElementPkRankData
// rows. The page and the list kind are the open ranking screen's.
#include <memory>

#include "data/player/PvPRankingData.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"

namespace TzUI {

class ElementPkRankData {
public:
    std::shared_ptr<PvPRankingData> m_PvpData;
};

class PkRankTableViewController : public TableViewController<ElementPkRankData> {
public:
    PkRankTableViewController() = default;
    PkRankTableViewController(const PkRankTableViewController&) = default;

    void Init() { SetData(); }
    void SetData();
};

class PkRankTableViewCell : public TableViewCell<ElementPkRankData> {
public:
    PkRankTableViewCell() = default;
    PkRankTableViewCell(const PkRankTableViewCell&) = default;
    void UpdateContent(ElementPkRankData itemData) override;
};

}  // namespace TzUI
