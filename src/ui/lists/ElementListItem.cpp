/*
 * Turns a list row into a drawn widget in three steps: SetListItemData copies the row, SetData
 * looks its id up in the table for its content type, and LoadData requests the icon found there.
 * The steps need this order, as the later ones read fields the earlier ones set.
 */
#include "ui/lists/ElementListItem.h"

#include <string>

#include "assets/ILoadAdapter.h"
#include "data/tables/CurrencyQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TzUI {

void SlotListItem::SetListItemData(const ListItemData& data) {
    ItemTampleID = data.m_TampleID;
    ItemData = data.m_ItemData;
    ShowType = data.m_ShowType;
    ContentType = data.m_ContentType;
    ID = data.m_ID;
    Amount = data.m_Amount;
    FirstClear = data.m_FirstClear;
}

bool SlotListItem::SetData() {
    // Cleared first, so that a failed lookup leaves no icon name from the row shown before.
    IconName.clear();
    switch (ContentType) {
        case ESlotItemContentType::eSICT_Item: {
            const ItemQueryTable* t = QueryDB::Item();
            // A player record's own item id goes before ID, which serves rows without a record.
            const ItemQueryRow* row = t ? t->GetDataByID(ItemData ? ItemData->ItemID() : ID) : nullptr;
            if (row == nullptr) return false;
            IconName = row->m_Icon;
            return true;
        }
        case ESlotItemContentType::eSICT_Currency: {
            const CurrencyQueryTable* t = QueryDB::Currency();
            const CurrencyQueryRow* row = t ? t->GetDataByID(ID) : nullptr;
            if (row == nullptr) return false;
            IconName = row->m_CurrencyIcon;
            return true;
        }
        case ESlotItemContentType::eSICT_Hero: {
            const HeroQueryTable* t = QueryDB::Hero();
            // A hero needs just a table row; IconName stays empty, so LoadData requests no image
            // for it.
            return t != nullptr && t->GetDataByID(ID) != nullptr;
        }
        default:
            return false;
    }
}

void ElementListItem::Awake() {
    if (auto n = gameObject()->FindChild("icon")) m_Icon = n->GetComponent<engine::Image>();
    if (auto n = gameObject()->FindChild("number")) m_Number = n->GetComponent<engine::Text>();
    m_TagFirst = gameObject()->FindChild("tag_first");
}

bool ElementListItem::SetData() {
    if (!SlotListItem::SetData()) return false;
    // With a record of 12 and a row amount of 5, an item shows 12; a currency or hero shows 5.
    const int amount = ItemData && ContentType == ESlotItemContentType::eSICT_Item ? ItemData->Amount() : Amount;
    if (m_Number) m_Number->SetText(std::to_string(amount));
    if (m_TagFirst) m_TagFirst->SetActive(FirstClear);
    return true;
}

void ElementListItem::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    if (loader != nullptr && m_Icon && !IconName.empty()) loader->RequestIcon(IconName, m_Icon);
}

}  // namespace TzUI
