/*
 * Draws the closet's offers and the rows of a costume overview. A crew clones one element per
 * offer record, hands it the record, discount and price, and then runs Init; later passes only
 * redraw those same elements. An element holds no owned, worn or selected state of its own: it
 * reads and writes the CostumeInfo it shares with the closet screen, so a change made there shows
 * at the next RefreshData. A press on an element goes back to the screen, which decides what to
 * load and then marks the element.
 */
#include "ui/screens/collection/CostumeRows.h"

#include "assets/ILoadAdapter.h"
#include "data/player/CostumeInfo.h"
#include "data/player/ItemData.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/screens/collection/CollectionNodes.h"
#include "ui/screens/collection/CostumeUI.h"

namespace TzUI {

// ---- ElementCostume ----

void ElementCostume::Awake() {
    engine::SceneObject* root = gameObject();
    m_Icon = root->FindChild("icon");
    m_CostumeIcon = collection::Find<engine::Image>(root, "icon");
    m_IconDefault = root->FindChild("icon_default");
    m_TagEquiped = root->FindChild("tag_equiped");
    m_TagSelect = root->FindChild("tag_select");
    m_DiscountBadge = root->FindChild("discount");
    m_NumDiscountObj = root->FindChild("num_discount");
    m_NumDiscount = collection::Find<engine::Text>(root, "num_discount");
    // The worn and selected marks start hidden and come on only when SetData or SetSelected reads
    // them from a record.
    if (m_TagEquiped) m_TagEquiped->SetActive(false);
    if (m_TagSelect) m_TagSelect->SetActive(false);
    if (engine::Ref<engine::Button> button = root->GetComponent<engine::Button>()) {
        button->SetEnabled(true);
        button->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ElementCostume::ClickItemBtn));
    }
}

// Every getter below goes through this row. Without a record or a row they fall back to an empty
// string, 0 or eIS_None, so an offer that stands for no item needs no special case here.
const ItemQueryRow* ElementCostume::m_ItemQueryRow() const { return m_info ? m_info->ItemQueryRow() : nullptr; }
std::string ElementCostume::m_IconName() const {
    const ItemQueryRow* row = m_ItemQueryRow();
    return row != nullptr ? row->m_Icon.str() : std::string();
}
std::string ElementCostume::m_ModelName() const {
    const ItemQueryRow* row = m_ItemQueryRow();
    return row != nullptr ? row->m_LookIcon.str() : std::string();
}
int ElementCostume::m_ItemID() const {
    const ItemQueryRow* row = m_ItemQueryRow();
    return row != nullptr ? row->m_ID : 0;
}
EItemSexuality ElementCostume::m_ItemSex() const {
    const ItemQueryRow* row = m_ItemQueryRow();
    return row != nullptr ? row->m_ItemSex : EItemSexuality::eIS_None;
}
bool ElementCostume::Selected() const { return m_info && m_info->Selected(); }
// Changes the mark and the record together. SetData draws the mark from the record, so setting the
// mark alone would be undone by the next refresh.
void ElementCostume::SetSelected(bool value) {
    if (m_TagSelect) m_TagSelect->SetActive(value);
    if (m_info) m_info->SetSelected(value);
}
bool ElementCostume::Own() const { return m_info && m_info->Own(); }
bool ElementCostume::Equiped() const { return m_info && m_info->Equiped(); }

bool ElementCostume::SetData() {
    // The discount goes into the text with its sign turned: a stored -20 is passed on as 20.
    collection::SetText(m_NumDiscount.get(), engine::Format(UIText::Get(ETextIndex::eTI_288_Discount), -m_Discount));
    if (m_TagEquiped) m_TagEquiped->SetActive(Equiped());
    if (m_TagSelect) m_TagSelect->SetActive(Selected());
    if (m_CostumeIcon)
        m_CostumeIcon->color = Own() ? engine::Color::white() : engine::Color(kNotOwnedGrey, kNotOwnedGrey, kNotOwnedGrey, 1.0f);
    // The badge needs a discount other than 0, an item row and an offer not yet owned. Buying the
    // item therefore takes the badge away at the next refresh.
    const bool badge = m_Discount != 0 && !Own() && m_ItemQueryRow() != nullptr;
    if (m_DiscountBadge) m_DiscountBadge->SetActive(badge);
    if (m_NumDiscountObj) m_NumDiscountObj->SetActive(badge);
    return true;
}

void ElementCostume::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    // An offer with an item row asks for its own icon. One without a row shows the default picture
    // in place of the icon object.
    if (m_ItemQueryRow() != nullptr) {
        if (loader != nullptr && m_CostumeIcon) loader->RequestIcon(m_IconName(), m_CostumeIcon);
        return;
    }
    if (m_IconDefault) m_IconDefault->SetActive(true);
    if (m_Icon) m_Icon->SetActive(false);
}

void ElementCostume::ClickItemBtn() {
    // The screen is looked up at the time of the click, so an element outside an open closet does
    // nothing. An offer without a row passes item ID 0.
    if (CostumeUI* closet = MainUI::GetUI<CostumeUI>(UIName::EUI::ui_costume)) closet->ClickCostumeItem(m_ItemID(), this);
}

// ---- CostumeCrew ----

bool CostumeCrew::SetData() {
    // Without the element prefab the crew reports failure and makes no elements, so the owner has
    // to set it before Init.
    if (!ElementCostumePrefab) {
        engine::Log::Error("ElementCostumePrefab is null");
        return false;
    }
    ILoadAdapter* loader = MainUI::CommonLoader();
    for (const std::shared_ptr<CostumeInfo>& record : CostumeItems) {
        engine::Ref<engine::SceneObject> made = engine::ObjectTemplate::Instantiate(*ElementCostumePrefab, transform(), false);
        if (!made) continue;
        engine::Ref<ElementCostume> view = made->AddComponent<ElementCostume>();
        // Record, discount and price go in before Init, because the element's SetData and LoadData
        // read them. A null record leaves discount and price at 0.
        view->SetCostumeInfo(record);
        view->m_Discount = record ? record->Discount() : 0;
        view->m_Price = record ? record->Price() : 0;
        view->Init(loader);
        m_elementCostumeList.push_back(view);
    }
    return true;
}

// Redraws the existing elements and does not call the crew's SetData, which appends and would add
// a second set of elements.
void CostumeCrew::RefreshData() {
    for (const engine::Ref<ElementCostume>& view : m_elementCostumeList)
        if (view) view->RefreshData();
}

// Asks the records and not the visible marks, so it gives the right element even before
// RefreshData. The pointer is borrowed from the crew.
ElementCostume* CostumeCrew::FindSelected() const {
    for (const engine::Ref<ElementCostume>& view : m_elementCostumeList)
        if (view && view->Selected()) return view.get();
    return nullptr;
}

// ---- CostumeScrollSnapRect ----

void CostumeScrollSnapRect::Awake() {
    ScrollSnapRect::Awake();
    engine::Transform* above = transform()->parent();
    // The title sits beside the pages, two levels up. In the closet the scroll is
    // bottom/page_head/scroll_team, for example, so the search starts at bottom.
    if (above != nullptr) above = above->parent();
    if (above != nullptr)
        if (engine::Ref<engine::Transform> title = above->Find("title/txt_bottomtitle"))
            m_TextTeam = title->gameObject()->GetComponent<engine::Text>();
}

// ---- TriggerCostume ----

void TriggerCostume::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    isPointDown = true;
}

void TriggerCostume::OnPointerUp(engine::PointerEventData& eventData) {
    (void)eventData;
    isPointDown = false;
    // The window closes on release, not when the pointer leaves the element, as OnPointerExit does
    // nothing.
    if (TriggerWindow && TriggerWindow->activeSelf()) TriggerWindow->SetActive(false);
}

// ---- overview rows ----

std::string SlotCosOverview::IconName() const {
    const ItemQueryTable* items = QueryDB::Item();
    // The icon name is looked up anew on each call; no item, no table or no row gives an empty
    // string.
    const ItemQueryRow* row = ItemData && items != nullptr ? items->GetDataByID(ItemData->ItemID()) : nullptr;
    return row != nullptr ? row->m_Icon.str() : std::string();
}

void SlotCosOverview::Clear() {
    ItemData.reset();
    ItemBuffCount = 0;
}

bool SlotCosOverview::SetData() {
    if (!ItemData) return false;
    // SetCostume uses this count as its bound when it indexes the buff list, so SetData has to run
    // first after the item changes.
    ItemBuffCount = static_cast<int>(ItemData->Buff().size());
    return true;
}

bool ElementCosOverview::SetData() {
    const bool ok = SlotCosOverview::SetData();
    // The buff lines are filled only while the closet screen exists; the result is that of the
    // base step either way.
    if (ok && MainUI::IsExistUI(UIName::EUI::ui_costume)) SetCostume();
    return ok;
}

void ElementCosOverview::SetCostume() {
    const BuffQueryTable* buffs = QueryDB::Buff();
    for (std::size_t i = 0; i < m_Buff.size(); ++i) {
        // With three slots and two buffs, slots 0 and 1 are shown and filled and slot 2 is hidden.
        // The test also keeps the index below within the item's buff list.
        const bool shown = static_cast<int>(i) < ItemBuffCount;
        if (m_Buff[i]) m_Buff[i]->SetActive(shown);
        if (!shown || i >= m_BuffText.size()) continue;
        const BuffQueryRow* row = buffs != nullptr ? buffs->GetDataByID(ItemData->Buff()[i]) : nullptr;
        if (row != nullptr) collection::SetText(m_BuffText[i].get(), row->m_Tip.str());
    }
}

void ElementCosOverview::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    if (loader != nullptr && m_Icon) loader->RequestIcon(IconName(), m_Icon);
}

void CosOverviewItemTableViewCell::UpdateContent(ElementCosOverviewData itemData) {
    engine::Ref<ElementCosOverview> view = gameObject()->GetComponent<ElementCosOverview>();
    if (!view) return;
    // The new item goes in before Init, since SetData counts the buffs of whatever item the view
    // holds.
    view->SetItemData(itemData.m_ItemData);
    view->Init(nullptr);
}

}  // namespace TzUI
