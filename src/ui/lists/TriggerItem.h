#pragma once
// TzUI::TriggerItem: the press handler of an item icon in a single-select
// grid (1 s cool-down); the grid sets what a press does. WindowItemTS is the
// rectangle the item detail window is placed by.
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/lists/ICDPointerHandler.h"

namespace TzUI {

class TriggerItem : public ICDPointerHandler {
public:
    TriggerItem() = default;
    TriggerItem(const TriggerItem&) = default;

    engine::Ref<engine::RectTransform> WindowItemTS;
};

}  // namespace TzUI
