/*
 * Turns the list of layers into carousel records and passes each record to the ElementAbyss on its
 * cell.
 */
#include "ui/screens/social/AbyssLoopTableViewController.h"

namespace TzUI {

void AbyssLoopTableViewCell::UpdateContent(ElementAbyssData itemData) {
    engine::Ref<ElementAbyss> element = GetComponent<ElementAbyss>();
    // A cell without an ElementAbyss stays blank, so the cell template must carry one.
    if (!element) return;
    element->m_LayerMapData = std::move(itemData.m_LayerMapData);
    element->m_ElementAbyssPrefab = itemData.m_ElementAbyssPrefab;
    element->Init(nullptr);
}

void AbyssLoopTableViewController::SetData() {
    tableData.clear();
    tableData.reserve(m_ListMapData.size());
    for (const LayerMapData& layer : m_ListMapData) tableData.push_back({m_ElementAbyssPrefab, layer});
    UpdateContents();
}

// Null when there is no middle cell or it has another type; callers must test it.
ElementAbyss* AbyssLoopTableViewController::GetNowData() const {
    auto* cell = dynamic_cast<AbyssLoopTableViewCell*>(GetNowCell());
    return cell != nullptr ? cell->GetComponent<ElementAbyss>().get() : nullptr;
}

}  // namespace TzUI
