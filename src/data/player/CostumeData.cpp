/*
 * Sorts the closet's costume offers into four lists by the equip flag of their item. Each offer
 * points to its row in the item table, so the table must be loaded before offers are added and its
 * rows must outlive them.
 */
#include "data/player/CostumeData.h"

#include "data/player/CostumeInfo.h"
#include "data/tables/EItemEquipFlag.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

CostumeData::CostumeData() {
    for (ECostumeType type :
         {ECostumeType::eCT_Weapon, ECostumeType::eCT_Head, ECostumeType::eCT_Clothes, ECostumeType::eCT_Back})
        m_Costume.try_emplace(type);
}

void CostumeData::ClearAll() {
    // Only the lists are emptied, so the slots filed by the constructor stay.
    for (auto& [type, offers] : m_Costume) offers.clear();
}

bool CostumeData::AddCostumeInfo(int _ItemID, int _SortIndex, int _nPrice, int _Discount) {
    const ItemQueryTable* items = QueryDB::Item();
    // A missing table is handled like an unknown item.
    const ItemQueryRow* row = items != nullptr ? items->GetDataByID(_ItemID) : nullptr;
    if (row == nullptr) {
        engine::Log::Error(engine::Format("AddCostumeInfo(): _ItemID {0} not find!", _ItemID));
        return false;
    }
    ECostumeType type = ECostumeType::eCT_None;
    switch (row->m_ItemEquipFlag) {
        case eIEF_WeaponFashion: type = ECostumeType::eCT_Weapon; break;
        case eIEF_HeadFashion: type = ECostumeType::eCT_Head; break;
        case eIEF_BodyFashion: type = ECostumeType::eCT_Clothes; break;
        case eIEF_BackFashion: type = ECostumeType::eCT_Back; break;
        default:
            engine::Log::Error(engine::Format("AddCostumeInfo(): _ItemID {0} equipFlag Miss match!", _ItemID));
            return true;
    }
    // The type is one of the four slots here, since the default case has returned. An item sent
    // twice is listed twice.
    m_Costume[type].push_back(std::make_shared<CostumeInfo>(row, _SortIndex, _nPrice, _Discount, false));
    return true;
}
