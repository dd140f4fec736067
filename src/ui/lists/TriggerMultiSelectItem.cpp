/*
 * Keeps one pick list for all multi-select icons and mirrors it in their check marks. Toggle
 * changes the list and marks its own icon only; dropping an earlier pick shifts the later ones,
 * and Renumber brings their marks back in step.
 */
#include "ui/lists/TriggerMultiSelectItem.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "ui/lists/ElementItem.h"

namespace TzUI {

namespace {
std::vector<int>& Selected() {
    static std::vector<int>* list = [] {
        static std::vector<int> l;
        // Registered inside the static's initializer, so the hook is added once, on first use, and
        // an app reset empties the picks.
        engine::App::RegisterReset([] { l.clear(); });
        return &l;
    }();
    return *list;
}
}  // namespace

const std::vector<int>& TriggerMultiSelectItem::GetSelected() { return Selected(); }

void TriggerMultiSelectItem::ClearSelected(const std::vector<ElementItem*>& elements) {
    Selected().clear();
    for (ElementItem* e : elements)
        if (e != nullptr) e->SetChecked(false);
}

void TriggerMultiSelectItem::Renumber(const std::vector<ElementItem*>& elements) {
    const std::vector<int>& picked = Selected();
    for (ElementItem* e : elements) {
        if (e == nullptr) continue;
        auto it = std::find(picked.begin(), picked.end(), e->LocID);
        if (it == picked.end()) {
            e->SetChecked(false);
        } else {
            e->SetChecked(true);
            // Picks 40, 12, 7 number the icon at slot 12 as 2: index 1 plus 1.
            e->SetCheckNumber(static_cast<int>(it - picked.begin()) + 1);
        }
    }
}

bool TriggerMultiSelectItem::Toggle() {
    ElementItem* e = m_Element.get();
    if (e == nullptr) return false;
    std::vector<int>& picked = Selected();
    auto it = std::find(picked.begin(), picked.end(), e->LocID);
    // Dropping comes before the lock check, so a picked item that has since been locked or put on
    // can still be dropped.
    if (it != picked.end()) {
        picked.erase(it);
        e->SetChecked(false);
        return true;
    }
    if (e->ItemData && (e->ItemData->Lock || e->ItemData->HeroEquipPosHeroID() > 0)) {
        engine::Log::Warning(engine::Format("TriggerMultiSelectItem: item at {0} is locked or worn.", e->LocID));
        return false;
    }
    picked.push_back(e->LocID);
    e->SetChecked(true);
    e->SetCheckNumber(static_cast<int>(picked.size()));
    return true;
}

void TriggerMultiSelectItem::OnPress(engine::PointerEventData& eventData) {
    Toggle();
    ICDPointerHandler::OnPress(eventData);
}

}  // namespace TzUI
