#pragma once
// TzUI::ElementItem: an item icon (template "element_item"): the icon image
// "icon", the amount "number", the pick mark "check" with its pick-order
// number "check/txt_num", the lock mark "lock" and the effect "s70040" that
// marks a newly obtained item.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/lists/SlotItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class ElementItem : public SlotItem {
public:
    ElementItem() = default;
    ElementItem(const ElementItem&) = default;

    int m_Star = 0;  // stars shown; set before InitItem
    engine::Ref<engine::Image> m_Icon;

    // Fills the icon for an item id and slot id and shows it (Init with the
    // loader, the common loader when null). `nIconColor` is not read.
    void InitItem(ILoadAdapter* loader, int uiLoc, int uID, int itemID, int locID, EItemShowType showType, int num,
                  ESlotItemContentType itemType, uint32_t nIconColor);
    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;

    // Redraws the amount text.
    void SetNumber();
    void SetNumberActive(bool show);
    // Sets the picked flag and shows or hides the pick mark.
    void SetChecked(bool on);
    // The pick-order number on the mark (0 hides it).
    void SetCheckNumber(int order);
    // Shows or hides the new-item effect.
    void SetNew(bool isNew);
    bool IsNew() const { return m_New && m_New->activeSelf(); }

    void Awake() override;

private:
    void FindNodes();

    engine::Ref<engine::Text> m_Number;
    engine::Ref<engine::SceneObject> m_Check;
    engine::Ref<engine::Text> m_CheckNumber;
    engine::Ref<engine::SceneObject> m_Lock;
    engine::Ref<engine::SceneObject> m_New;
};

}  // namespace TzUI
