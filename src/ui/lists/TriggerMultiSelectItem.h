#pragma once
// TzUI::TriggerMultiSelectItem: the press handler of an item icon in a
// multi-select grid. A press picks the icon's item or drops it again: the
// picked slot ids are one shared list in pick order (GetSelected), and the
// marks of the picked icons are numbered in that order. Locked items and
// items somebody wears cannot be picked (logged, nothing changes).
#include <vector>

#include "engine/Ref.h"
#include "ui/lists/ICDPointerHandler.h"

namespace TzUI {

class ElementItem;

class TriggerMultiSelectItem : public ICDPointerHandler {
public:
    TriggerMultiSelectItem() { m_CDTime = 0.0f; }
    TriggerMultiSelectItem(const TriggerMultiSelectItem&) = default;

    // The icon this handler picks.
    engine::Ref<ElementItem> m_Element;

    // The picked slot ids, in pick order.
    static const std::vector<int>& GetSelected();
    // Drops every pick (the marks of the icons given are cleared too).
    static void ClearSelected(const std::vector<ElementItem*>& elements = {});
    // Numbers the marks of the icons given by pick order.
    static void Renumber(const std::vector<ElementItem*>& elements);

    // Picks or drops the icon's item; false when it cannot be picked.
    bool Toggle();

protected:
    void OnPress(engine::PointerEventData& eventData) override;
};

}  // namespace TzUI
