/*
 * Resolves a slot's ids into the icon, name and tip to show, with one branch for items and one for
 * currencies. A false result leaves all three texts empty.
 */
#include "ui/lists/SlotItem.h"

#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/tables/CurrencyQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"

namespace TzUI {

bool SlotItem::SetData() {
    // Cleared first, so a slot that is filled again does not keep texts from its former content.
    IconName.clear();
    ItemName.clear();
    ItemTip.clear();
    switch (ContentType) {
        case ESlotItemContentType::eSICT_Item: {
            std::shared_ptr<::ItemData> owned;
            if (DB* db = DB::instance(); db != nullptr && db->ItemDB() != nullptr) owned = db->ItemDB()->GetItem(ItemID, LocID);
            if (owned) {
                ItemData = owned;
            } else if (!ItemData || ItemData->ItemID() != ItemID) {
                ItemData = std::make_shared<::ItemData>(UID, ItemID, m_Amount, LocID);
            }
            const ItemQueryRow* row = ItemData->m_ItemQueryRow;
            if (row == nullptr) return false;
            IconName = row->m_Icon;
            ItemName = row->m_Name;
            ItemTip = row->m_Tip;
            return true;
        }
        case ESlotItemContentType::eSICT_Currency: {
            const CurrencyQueryTable* table = QueryDB::Currency();
            // For currencies ItemID is the key into the currency table. ItemTip stays empty and
            // ItemData is not touched.
            const CurrencyQueryRow* row = table ? table->GetDataByID(ItemID) : nullptr;
            if (row == nullptr) return false;
            IconName = row->m_CurrencyIcon;
            ItemName = Util::GetTextIndex(static_cast<ETextIndex>(row->m_CurrencyTextID));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace TzUI
