/*
 * Keeps item records in one map per container type, each record filed under its LocID. The lookup
 * by type is range-checked and gives null for an unknown type, so methods taking a type then
 * change nothing and report nothing found. Loops over all containers skip that check and rely on
 * the constructor having filled every index from eICT_Item up to eICT_Max. Adding picks the
 * container from the item's table row and refuses a taken slot, while updating takes the caller's
 * container and replaces.
 */
#include "data/player/ItemDB.h"

#include <cstdint>
#include <string>

#include "data/tables/EItemEquipFlag.h"
#include "data/tables/EItemType.h"
#include "data/tables/ItemQueryTable.h"
#include "engine/Log.h"

namespace {
int Index(EItemContainerType type) { return static_cast<int>(type); }
// The lower bound shuts out index 0, whose pointer is null, and eICT_Max is one past the last
// container.
bool InRange(EItemContainerType type) {
    return Index(type) >= Index(EItemContainerType::eICT_Item) && Index(type) < Index(EItemContainerType::eICT_Max);
}
}  // namespace

ItemDB::ItemDB() { CreateContainer(); }

void ItemDB::CreateContainer() {
    m_Items.clear();
    // Sized to eICT_Max so that a type's value is its index without an offset: types 1 to 8 need
    // nine places.
    m_Items.resize(static_cast<size_t>(Index(EItemContainerType::eICT_Max)));
    for (int i = Index(EItemContainerType::eICT_Item); i < Index(EItemContainerType::eICT_Max); ++i)
        m_Items[static_cast<size_t>(i)] = std::make_unique<Container>();
}

ItemDB::Container* ItemDB::Item(EItemContainerType type) {
    return InRange(type) ? m_Items[static_cast<size_t>(Index(type))].get() : nullptr;
}

const ItemDB::Container* ItemDB::Item(EItemContainerType type) const {
    return InRange(type) ? m_Items[static_cast<size_t>(Index(type))].get() : nullptr;
}

bool ItemDB::HasItem(EItemContainerType type, int uid) const {
    const Container* items = Item(type);
    return items != nullptr && items->contains(uid);
}

std::shared_ptr<ItemData> ItemDB::GetItem(EItemContainerType type, int uid) const {
    const Container* items = Item(type);
    if (items == nullptr) return nullptr;
    // Two cases end in null here: no entry under the slot id, and an entry that holds a null
    // record.
    const std::shared_ptr<ItemData>* item = items->get(uid);
    return item != nullptr ? *item : nullptr;
}

std::shared_ptr<ItemData> ItemDB::GetItem(int itemId) const {
    return foreachAll([itemId](const ItemData& item) { return item.ItemID() == itemId; });
}

std::shared_ptr<ItemData> ItemDB::GetItem(int itemId, int uid) const {
    // A container files each item under its slot id, so the slot id is the
    // only place in each container that can hold it.
    for (int i = Index(EItemContainerType::eICT_Item); i < Index(EItemContainerType::eICT_Max); ++i) {
        const Container& items = *m_Items[static_cast<size_t>(i)];
        const auto it = items.find(uid);
        if (it == items.end()) continue;
        const std::shared_ptr<ItemData>& item = it->second;
        // The key was taken from LocID at filing time. Testing the field again passes over a
        // record whose LocID has been changed since, and the search goes on in the next container.
        if (item != nullptr && item->ItemID() == itemId && item->LocID == uid) return item;
    }
    return nullptr;
}

std::vector<std::shared_ptr<ItemData>> ItemDB::GetItems(EItemContainerType type, EItemType itemType) const {
    std::vector<std::shared_ptr<ItemData>> found;
    if (const Container* items = Item(type))
        for (const auto& [loc, item] : *items)
            if (item != nullptr && item->m_ItemQueryRow != nullptr && item->m_ItemQueryRow->m_ItemType == itemType)
                found.push_back(item);
    return found;
}

// The row test matters for item id 0: a record without a row reports 0 as its ItemID and would
// otherwise match.
std::vector<std::shared_ptr<ItemData>> ItemDB::GetItemsByID(EItemContainerType type, int itemId) const {
    std::vector<std::shared_ptr<ItemData>> found;
    if (const Container* items = Item(type))
        for (const auto& [loc, item] : *items)
            if (item != nullptr && item->m_ItemQueryRow != nullptr && item->ItemID() == itemId) found.push_back(item);
    return found;
}

// Counts entries, not amounts, so a stack of 20 adds one. An entry with a null record counts as
// unworn.
int ItemDB::NoEquipItemCount(EItemContainerType type) const {
    int count = 0;
    if (const Container* items = Item(type))
        for (const auto& [loc, item] : *items)
            if (item == nullptr || item->HeroEquipPosHeroID() < 1) ++count;
    return count;
}

// The range tests lean on the order of the flag values: a new flag placed between eIEF_Weapon and
// eIEF_Hand would go to the equipment container without a change here.
std::optional<EItemContainerType> ItemDB::ContainerOf(int equipFlag) {
    if (equipFlag == eIEF_None) return EItemContainerType::eICT_Item;
    if (equipFlag >= eIEF_Weapon && equipFlag <= eIEF_Hand) return EItemContainerType::eICT_Equip;
    if (equipFlag == eIEF_Trophy) return EItemContainerType::eICT_Trophy;
    if (equipFlag >= eIEF_WeaponFashion && equipFlag <= eIEF_BackFashion) return EItemContainerType::eICT_Costume;
    if (equipFlag >= eIEF_RedGem && equipFlag <= eIEF_GreenGem) return EItemContainerType::eICT_Gem;
    if (equipFlag == eIEF_Spirit) return EItemContainerType::eICT_Spirit;
    return std::nullopt;
}

void ItemDB::AddItem(std::shared_ptr<ItemData> itemData) {
    if (itemData == nullptr || itemData->m_ItemQueryRow == nullptr) return;
    const int flag = static_cast<int>(itemData->m_ItemQueryRow->m_ItemEquipFlag);
    const std::optional<EItemContainerType> type = ContainerOf(flag);
    if (!type) {
        engine::Log::Warning("unknow Item type!!" + std::to_string(flag));
        return;
    }
    // Dereferenced without a null test because ContainerOf names only types that have a container.
    Container& items = *Item(*type);
    // Tested before anything is written, so a refused record keeps its old ContainerType.
    if (items.contains(itemData->LocID)) {
        engine::Log::Error("ItemDB.AddItem: slot " + std::to_string(itemData->LocID) + " of container " +
                           std::to_string(Index(*type)) + " is already filled; item " +
                           std::to_string(itemData->ItemID()) + " (UID " + std::to_string(itemData->UID) +
                           ") is not filed.");
        return;
    }
    itemData->ContainerType = *type;
    // Read before the move: within one call the order of arguments is not fixed, and itemData
    // could already be empty when its LocID is wanted.
    const int loc = itemData->LocID;
    items.insert_or_assign(loc, std::move(itemData));
}

void ItemDB::AddItems(const std::vector<std::shared_ptr<ItemData>>& itemList) {
    // Each record is judged alone, so a refused one does not stop the rest. Of two records with
    // the same slot id in one container, the first stays.
    for (const std::shared_ptr<ItemData>& item : itemList) AddItem(item);
}

// The row's equip flag is not consulted, so even a record without a row is stored.
void ItemDB::UpdateItem(EItemContainerType _type, std::shared_ptr<ItemData> itemData) {
    Container* items = Item(_type);
    if (items == nullptr || itemData == nullptr) return;
    itemData->ContainerType = _type;
    const int loc = itemData->LocID;
    items->insert_or_assign(loc, std::move(itemData));
}

void ItemDB::RemoveItem(EItemContainerType _type, int nid) {
    if (Container* items = Item(_type)) items->erase(nid);
}

void ItemDB::CleanItemContainer(EItemContainerType _type) {
    if (Container* items = Item(_type)) items->clear();
}

// Empties the containers but keeps the container objects, which the loops over m_Items dereference
// unchecked. Records also held elsewhere through a shared_ptr live on.
void ItemDB::CleanItemContainer() {
    for (int i = Index(EItemContainerType::eICT_Item); i < Index(EItemContainerType::eICT_Max); ++i)
        CleanItemContainer(static_cast<EItemContainerType>(i));
}

bool ItemDB::SetItem(EItemContainerType type, std::shared_ptr<ItemData> itemData) {
    Container* items = Item(type);
    // Only a slot that is already filled can be set; a new slot id has to come in through AddItem
    // or UpdateItem.
    if (items == nullptr || itemData == nullptr || !items->contains(itemData->LocID)) return false;
    const int loc = itemData->LocID;
    if (itemData->Amount() == 0)
        items->erase(loc);
    else
        items->insert_or_assign(loc, std::move(itemData));
    return true;
}

bool ItemDB::ItemNumberChange(EItemContainerType type, int uid, int changeNumber) {
    Container* items = Item(type);
    if (items == nullptr) return false;
    std::shared_ptr<ItemData>* item = items->get(uid);
    if (item == nullptr) return false;
    // A null record has no amount to change, so its entry is dropped and the call reports success
    // whatever changeNumber is.
    if (*item == nullptr) {
        items->erase(uid);
        return true;
    }
    // Summed in 64 bits so that a large change cannot overflow. An amount of 5 with change -5
    // gives 0 and empties the slot silently; with -7 it gives -2, which is logged first. A sum
    // above INT32_MAX is stored as INT32_MAX.
    const int64_t amount = static_cast<int64_t>((*item)->Amount()) + changeNumber;
    if (amount < 0) {
        engine::Log::Error("ItemDB.ItemNumberChange: slot " + std::to_string(uid) + " holds " +
                           std::to_string((*item)->Amount()) + ", change " + std::to_string(changeNumber) +
                           " would go below zero; the slot is emptied.");
    }
    // Takes the logged negative case as well as an exact 0, so an entry left by this method holds
    // at least 1.
    if (amount <= 0) {
        items->erase(uid);
        return true;
    }
    (*item)->SetAmount(amount > INT32_MAX ? INT32_MAX : static_cast<int>(amount));
    return true;
}

// Null records are skipped before the call, so the predicate can take its argument by reference.
// It must not be an empty std::function, since calling one throws.
std::shared_ptr<ItemData> ItemDB::foreachAll(const std::function<bool(const ItemData&)>& callback) const {
    for (int i = Index(EItemContainerType::eICT_Item); i < Index(EItemContainerType::eICT_Max); ++i)
        for (const auto& [loc, item] : *m_Items[static_cast<size_t>(i)])
            if (item != nullptr && callback(*item)) return item;
    return nullptr;
}

// With m_BuffAddID 5000 and m_ExtVar1 1, level 1 gives 5000 and level 3 gives 5002. The list has
// exactly one entry, so a caller may take front() without testing for empty.
std::vector<int> ItemDB::GetTrophyBuffs(const ItemQueryRow& item, int lv) {
    return {lv + item.m_BuffAddID - item.m_ExtVar1};
}
