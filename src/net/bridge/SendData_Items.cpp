// Requests on the player's items: sell, use, lock, gems, spirits, equipment
// and trophies. The shared script functions take a sub-command code first.
#include "data/player/EItemContainerType.h"
#include "net/bridge/SendData.h"

namespace {

// "UIHandleItem" codes.
constexpr int kItemSell = 0;
constexpr int kItemUse = 1;
constexpr int kItemBye = 2;
constexpr int kItemLock = 3;
// Shares the script function with the single sale; only this leading code tells the script that
// the later values are locations.
constexpr int kItemBatchSell = 4;

}  // namespace

// Each "UIHandleItem" request passes seven values, with zeros for those its code does not use. The
// item id is not sent: container and location alone name the item.
void SendData::luaHandleItemSell(EItemContainerType _container_type, int _location, std::int16_t _durability,
                                 int /*_item_id*/) {
    Request("luaHandleItemSell", "UIHandleItem", {kItemSell, _container_type, _location, _durability, 0, 0, 0});
}

// Sells up to five locations in one request. The second location stands where a single sale puts
// the durability, so the values after the first location can only be read once the code is known.
void SendData::luaHandleItemBatchSell(EItemContainerType _container_type, int _location, int _location2,
                                      int _location3, int _location4, int _location5) {
    Request("luaHandleItemSell", "UIHandleItem",
            {kItemBatchSell, _container_type, _location, _location2, _location3, _location4, _location5});
}

// The target takes the fifth value, which the sell, bye and lock requests leave at 0.
void SendData::luaHandleItemUse(EItemContainerType _container_type, int _location, std::int16_t _durability,
                                int /*_item_id*/, int _target) {
    Request("luaHandleItemUse", "UIHandleItem", {kItemUse, _container_type, _location, _durability, _target, 0, 0});
}

// A fixed 1 stands where sell and use pass the durability.
void SendData::luaHandleItemBye(EItemContainerType _container_type, int _location, int /*_item_id*/) {
    Request("luaHandleItemBye", "UIHandleItem", {kItemBye, _container_type, _location, 1, 0, 0, 0});
}

// One code serves both directions: the fourth value is 1 to lock and 0 to unlock.
void SendData::luaHandleItemLock(EItemContainerType _container_type, int _location, bool bLock, int /*_item_id*/) {
    Request("luaHandleItemLock", "UIHandleItem", {kItemLock, _container_type, _location, bLock ? 1 : 0, 0, 0, 0});
}

// "UIHandleItemGem" takes 1 for crush, 2 for refining a buff and 3 for applying it. Crushing has
// no affix, so a 0 keeps the four-value layout.
void SendData::luaHandleGemCrush(int _container_location, int _item_id) {
    Request("luaHandleItemGem", "UIHandleItemGem", {1, _container_location, _item_id, 0});
}

void SendData::luaHandleGemRefineBuff(int _container_location, int _item_id, int _Affix) {
    Request("luaHandleGemRefineBuff", "UIHandleItemGem", {2, _container_location, _item_id, _Affix});
}

void SendData::luaHandleGemApplyBuff(int _container_location, int _item_id, int _Affix) {
    Request("luaHandleGemApplyBuff", "UIHandleItemGem", {3, _container_location, _item_id, _Affix});
}

void SendData::luaHandleSpiritDelete(int _container_location, int _item_id) {
    Request("luaHandleItemSpirit", "UIHandleItemSpirit", {1, _container_location, _item_id});
}

// The hero id comes directly after the code, which moves location and item id one place back
// compared with the delete request. Delete passes three values, equip four.
void SendData::luaHandleSpiritEquip(int heroID, int _container_location, int _item_id) {
    Request("luaHandleItemSpirit", "UIHandleItemSpirit", {2, heroID, _container_location, _item_id});
}

// Strengthen (1) and embed (2) share one layout: hero, equipment location, location of the other
// item, then the variable.
void SendData::luaHandleEquipmentStrengthen(int _hero_id, int _equipment_location, int _item_location, int _variable) {
    Request("luaHandleEquipmentStrengthen", "UIHandleItemEquipment",
            {1, _hero_id, _equipment_location, _item_location, _variable});
}

void SendData::luaHandleEquipmentEmbedGem(int _heroID, int _equipment_location, int _gem_location, int _variable) {
    Request("luaHandleEquipmentEmbedGem", "UIHandleItemEquipment",
            {2, _heroID, _equipment_location, _gem_location, _variable});
}

// Code 1 uses all seven values of "UIHandleItemTrophy"; the equip codes 2, 3 and 4 fill the last
// three with zeros.
void SendData::luaHandleTrophyStrengthen(int _to_strengthen_location, int _trophy_location, int _itemId,
                                         int _trophy2_location, int _trophy3_location, int _trophy4_location) {
    Request("luaHandleTrophyStrengthen", "UIHandleItemTrophy",
            {1, _to_strengthen_location, _trophy_location, _itemId, _trophy2_location, _trophy3_location,
             _trophy4_location});
}

// The hand is part of the code, not a value of its own: for the right hand, hero 12, location 5
// and item 900 the request is 3, 12, 5, 900, 0, 0, 0, and for the other hand it starts with 2.
void SendData::luaHandleTrophyEquipment(bool bRightHand, int heroID, int _trophy_location, int _itemId) {
    Request("luaHandleTrophy", "UIHandleItemTrophy", {bRightHand ? 3 : 2, heroID, _trophy_location, _itemId, 0, 0, 0});
}

void SendData::luaHandleTrophyLiftingEquipment(int heroID, int _trophy_location, int _itemId) {
    Request("luaHandleTrophy", "UIHandleItemTrophy", {4, heroID, _trophy_location, _itemId, 0, 0, 0});
}
