#pragma once
// TzUI::ListItemTableViewController: the item list view (rewards of a stage,
// a daily activity bracket, package contents, the wheel's items). Init
// fills the rows by showType and redraws from the start; each cell
// (ListItemTableViewCell) hands its row to the ElementListItem on its object.
//
// Fills: stage window items (eLTI_StageWindowItemList): one row per reward
// item id of the scene row SceneID that the item table has, in order, each a
// display record ItemData(0, id, 1, -1), numbered from 1; daily activity
// (eLIT_DailyActivityItemList): the first level bracket of the reward row
// ActivityRewardID whose m_Level is at least the player's level, the items of
// both lists of its drop row; packages (eLIT_Package02ItemList,
// eLIT_Package05ItemList): one row per entry of the shelf's gacha groups
// whose item, hero or currency row exists, none for shelf 0; the wheel
// (eLIT_WheelItemList): one row per WheelItems entry, shown as a currency;
// drops (eLIT_DropItemList): the node's first-clear items as stored (marked
// first-clear), then its drops from the highest item colour down; the abyss
// (eLIT_AbyssDropItemList): the item ids of the scene row's first variable
// list that the item table has, with the amounts of its second.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/GachaInfoData.h"
#include "ui/lists/ElementListItem.h"
#include "ui/lists/TableViewController.h"

namespace TzUI {

class ListItemTableViewCell : public TableViewCell<ListItemData> {
public:
    ListItemTableViewCell() = default;
    ListItemTableViewCell(const ListItemTableViewCell&) = default;

    void UpdateContent(ListItemData itemData) override;
};

class ListItemTableViewController : public TableViewController<ListItemData> {
public:
    ListItemTableViewController() = default;
    ListItemTableViewController(const ListItemTableViewController&) = default;

    EListItemShowType showType = EListItemShowType::eLIT_DropItemList;
    int SceneID = 0;
    int ActivityRewardID = 0;
    uint32_t Package02ShelvesID = 0;
    uint32_t Package05ShelvesID = 0;
    std::vector<std::shared_ptr<GachaInfoData>> WheelItems;

    void Init();
    // The item list view on a scroll view node (added when missing), with the
    // row view and its cell put on its row template
    // "viewport/content/element_list" where they are missing.
    static engine::Ref<ListItemTableViewController> AttachTo(engine::SceneObject& list);
    // The reward window's rows: one per entry, all of them and in order.
    void SetRewardList(const std::vector<SGetRewardData>& rewards);

private:
    void Fill();
};

}  // namespace TzUI
