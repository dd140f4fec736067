#pragma once
// TzUI::ItemWindowItem: the bag's item detail panel: the amount chosen with
// the slider is sold ("btn_sell") or used ("btn_use").
#include "ui/lists/WindowItem.h"

namespace TzUI {

class ItemWindowItem : public WindowItem {
public:
    ItemWindowItem() = default;
    ItemWindowItem(const ItemWindowItem&) = default;

    // Sells the chosen amount: "UIHandleItem"(0, container, slot id, the
    // amount as a 16-bit number, 0, 0, 0).
    void ClickSellBtn();
    // Uses the chosen amount; a wheel ticket first stores its wheel
    // (m_ExtVar1) as the wheel to turn, a maze map goes to the maze screen.
    void ClickUseBtn();
    // Using a maze map item from the bag.
    void UseMapMaze();

protected:
    void GetChilds() override;
};

}  // namespace TzUI
