/*
 * Fills the tip's two texts and moves its panel beside the tapped item. The opener's fields must
 * be set and GetChilds must have run before Init.
 */
#include "ui/framework/WindowTip.h"

#include "engine/SceneObject.h"

namespace TzUI {

void WindowTip::GetChilds() {
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> p = root->FindChild("window"))
        m_Panel = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(p->transform()));
    if (engine::Ref<engine::SceneObject> t = root->FindChild("window/txt_title")) m_TxtTitle = t->GetComponent<engine::Text>();
    if (engine::Ref<engine::SceneObject> t = root->FindChild("window/txt_tip")) m_TxtTip = t->GetComponent<engine::Text>();
}

void WindowTip::Init() {
    if (engine::Text* t = m_TxtTitle.get()) t->SetText(TipTitle);
    if (engine::Text* t = m_TxtTip.get()) t->SetText(TipContent);
    engine::RectTransform* panel = m_Panel.get();
    engine::RectTransform* item = ClickItem.get();
    // Without an item the texts are still set and the panel keeps its place.
    if (panel == nullptr || item == nullptr) return;
    const engine::Rect itemRect = item->worldRect();
    const engine::Rect panelRect = panel->worldRect();
    const engine::Vector3 pivotNow = panel->position();
    // Offsets of the panel's pivot from its world rectangle's left edge and centre.
    const float pivotFromLeft = pivotNow.x - panelRect.x;
    const float pivotFromCentreY = pivotNow.y - panelRect.center().y;
    // For an item from x 100 to 150 and a panel 200 wide, the left edge lands at 150, or at -100
    // when inverted, so the panel touches the item.
    const float left = InvertPosition ? itemRect.x - panelRect.width : itemRect.xMax();
    // SetPosition moves the pivot, so the offsets turn the wanted edge and centre into a pivot
    // position.
    panel->SetPosition({left + pivotFromLeft, itemRect.center().y + OffsetHeight + pivotFromCentreY, pivotNow.z});
}

}  // namespace TzUI
