/*
 * Shows one item icon from its fields. FindNodes looks up the template's nodes, and a missing one
 * leaves its Ref empty and its part undrawn. InitItem stores what to show and hands over to Init;
 * SetData sets the number, lock and pick mark, and LoadData asks for the icon image. The pick
 * state lives in Pick, which SetChecked changes and SetData draws again.
 */
#include "ui/lists/ElementItem.h"

#include <string>

#include "assets/ILoadAdapter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"

namespace TzUI {

void ElementItem::Awake() { FindNodes(); }

void ElementItem::FindNodes() {
    engine::SceneObject* go = gameObject();
    if (auto n = go->FindChild("icon")) m_Icon = n->GetComponent<engine::Image>();
    if (auto n = go->FindChild("number")) m_Number = n->GetComponent<engine::Text>();
    m_Check = go->FindChild("check");
    if (auto n = go->FindChild("check/txt_num")) m_CheckNumber = n->GetComponent<engine::Text>();
    m_Lock = go->FindChild("lock");
    m_New = go->FindChild("s70040");
}

void ElementItem::SetNew(bool isNew) {
    if (engine::SceneObject* n = m_New.get()) n->SetActive(isNew);
}

void ElementItem::InitItem(ILoadAdapter* loader, int uiLoc, int uID, int itemID, int locID, EItemShowType showType,
                           int num, ESlotItemContentType itemType, uint32_t nIconColor) {
    (void)nIconColor;
    UILoc = uiLoc;
    UID = uID;
    ItemID = itemID;
    LocID = locID;
    ShowType = showType;
    SetAmount(num);
    ContentType = itemType;
    Init(loader ? loader : MainUI::CommonLoader());
}

bool ElementItem::SetData() {
    if (!SlotItem::SetData()) return false;
    // The player's record overrules the amount given to InitItem when it is for this same slot:
    // given 5 with 3 left in the record, the icon shows 3. Slot id 0 keeps the given amount.
    if (ContentType == ESlotItemContentType::eSICT_Item && ItemData && ItemData->LocID == LocID && LocID != 0)
        SetAmount(ItemData->Amount());
    SetNumber();
    if (m_Lock) m_Lock->SetActive(ItemData && ContentType == ESlotItemContentType::eSICT_Item && ItemData->Lock);
    if (m_Check) m_Check->SetActive(Pick);
    return true;
}

void ElementItem::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    if (loader != nullptr && m_Icon && !IconName.empty()) loader->RequestIcon(IconName, m_Icon);
}

void ElementItem::SetNumber() {
    if (engine::Text* t = m_Number.get()) t->SetText(std::to_string(Amount()));
}

void ElementItem::SetNumberActive(bool show) {
    if (m_Number) m_Number->gameObject()->SetActive(show);
}

void ElementItem::SetChecked(bool on) {
    Pick = on;
    if (m_Check) m_Check->SetActive(on);
    // Unpicking clears the order number too; picking leaves it to a later SetCheckNumber call.
    if (!on) SetCheckNumber(0);
}

void ElementItem::SetCheckNumber(int order) {
    if (engine::Text* t = m_CheckNumber.get()) {
        t->SetText(order > 0 ? std::to_string(order) : std::string());
        t->gameObject()->SetActive(order > 0);
    }
}

}  // namespace TzUI
