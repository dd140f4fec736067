/*
 * Resolves a worn spirit to an item id and level, then derives its buff list from the item table.
 * Both binding paths end in RebindBuffs, which reads SpiritItemID, so the id has to be stored
 * first.
 */
#include "data/player/SpiritData.h"

#include <string>

#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"

SpiritData::SpiritData(EHeroEquipType equipType) {
    EquipBuffList.assign(1, 0);
    EquipeType = equipType;
    if (equipType <= eHET_Hand) engine::Log::Error("Equip Type Faild:" + std::to_string(static_cast<int>(equipType)));
}

void SpiritData::ReBindSpirit(int locID) {
    LocID = locID;
    const std::shared_ptr<ItemData> item = DB::instance()->ItemDB()->GetItem(EItemContainerType::eICT_Spirit, locID);
    SpiritItemID = item != nullptr ? item->ItemID() : 0;
    Lv = item != nullptr ? item->LV : 0;
    RebindBuffs();
}

void SpiritData::ReBindSpirit(int itemID, int lv) {
    LocID = 0;
    SpiritItemID = itemID;
    Lv = lv;
    RebindBuffs();
}

void SpiritData::RebindBuffs() {
    // Emptied before the lookup, so an unloaded table or an id without a row doesn't keep the
    // previous spirit's buff.
    EquipBuffList.clear();
    const ItemQueryTable* items = QueryDB::Item();
    if (const ItemQueryRow* row = items != nullptr ? items->GetDataByID(SpiritItemID) : nullptr)
        EquipBuffList = {row->m_BuffAddID};
}
