#pragma once
// TzUI::SlotItem: the data of one item slot of a grid or reward list: what
// it holds (an owned item, a currency, ...), where (slot id), how many, and
// whether the player picked it. SetData finds the record and its table row;
// ElementItem shows them.
#include <cstdint>
#include <memory>
#include <string>

#include "data/player/ItemData.h"
#include "data/player/SGetRewardData.h"
#include "ui/framework/IElement.h"

namespace TzUI {

// How an item icon behaves when shown.
enum class EItemShowType : int32_t {
    eIT_NoShow = 0,        // a plain icon
    eIT_Item = 1,          // an owned item of a grid
    eIT_ShowOnButtom = 5,  // a reward icon whose tip shows below it
};

class SlotItem : public IElement {
public:
    SlotItem() = default;
    SlotItem(const SlotItem&) = default;

    // The slot's item record (an owned one, or a display record for rewards).
    std::shared_ptr<::ItemData> ItemData;
    int UILoc = 0;  // the slot's place in its list
    int UID = 0;
    int ItemID = 0;
    int LocID = 0;  // the item's slot id in its container
    EItemShowType ShowType = EItemShowType::eIT_NoShow;
    ESlotItemContentType ContentType = ESlotItemContentType::eSICT_Item;
    // Picked in a multi-select grid.
    bool Pick = false;

    int Amount() const { return m_Amount; }
    void SetAmount(int amount) { m_Amount = amount; }

    // What SetData found.
    std::string IconName;
    std::string ItemName;
    std::string ItemTip;

    // Items: the owned item of (ItemID, LocID), else a display record of
    // ItemID with the amount; currencies: the currency row. False (nothing
    // to show) when the id has no row.
    bool SetData() override;

private:
    int m_Amount = 0;
};

}  // namespace TzUI
