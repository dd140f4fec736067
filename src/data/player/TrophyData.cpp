/*
 * Resolves a worn accessory to an item id and level and derives its buffs from both. Each bind
 * stores the id and level before calling RebindBuffs, since the buff lookup reads them from the
 * members.
 */
#include "data/player/TrophyData.h"

#include <string>

#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"

TrophyData::TrophyData(EHeroEquipType equipType) {
    EquipBuffList.assign(1, 0);
    EquipeType = equipType;
    if (equipType <= eHET_Hand) engine::Log::Error("Equip Type Faild:" + std::to_string(static_cast<int>(equipType)));
}

void TrophyData::ReBindTrophy(int locID) {
    LocID = locID;
    const std::shared_ptr<ItemData> item = DB::instance()->ItemDB()->GetItem(EItemContainerType::eICT_Trophy, locID);
    AccessoryItemID = item != nullptr ? item->ItemID() : 0;
    Lv = item != nullptr ? item->LV : 0;
    RebindBuffs();
}

void TrophyData::ReBindTrophy(int trophyID, int trophyLv) {
    // An accessory given by id has no container slot, so the location of an earlier bind is reset.
    LocID = 0;
    AccessoryItemID = trophyID;
    Lv = trophyLv;
    RebindBuffs();
}

void TrophyData::RebindBuffs() {
    // Without a table or row the list stays empty.
    EquipBuffList.clear();
    const ItemQueryTable* items = QueryDB::Item();
    if (const ItemQueryRow* row = items != nullptr ? items->GetDataByID(AccessoryItemID) : nullptr)
        EquipBuffList = ItemDB::GetTrophyBuffs(*row, Lv);
}
