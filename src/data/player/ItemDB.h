#pragma once
// The inventory: the items the server holds for the character, in eight
// containers keyed by each item's slot id.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/player/EItemContainerType.h"
#include "data/player/ItemData.h"
#include "engine/OrderedMap.h"

enum class EItemType : int;

class ItemDB {
public:
    using Container = engine::OrderedMap<int, std::shared_ptr<ItemData>>;

    ItemDB();

    // The container itself; null for 0 and for a type outside 1..8.
    Container* Item(EItemContainerType type);
    const Container* Item(EItemContainerType type) const;

    bool HasItem(EItemContainerType type, int uid) const;
    // The item under the slot id; null when absent.
    std::shared_ptr<ItemData> GetItem(EItemContainerType type, int uid) const;
    // The first item with that item id in any container (1 to 8 in order).
    std::shared_ptr<ItemData> GetItem(int itemId) const;
    // The first item with that item id and slot id in any container.
    std::shared_ptr<ItemData> GetItem(int itemId, int uid) const;
    // The container's items whose row has that item kind.
    std::vector<std::shared_ptr<ItemData>> GetItems(EItemContainerType type, EItemType itemType) const;
    // The container's items with that item id.
    std::vector<std::shared_ptr<ItemData>> GetItemsByID(EItemContainerType type, int itemId) const;
    // The container's items that nobody wears (wearer value below 1).
    int NoEquipItemCount(EItemContainerType type) const;

    // Files a record in the container its row's equip flag names, under its
    // slot id. A record without a row is ignored. A slot id the container
    // already holds is an error: the container keeps its entry and the
    // record is not filed.
    void AddItem(std::shared_ptr<ItemData> itemData);
    void AddItems(const std::vector<std::shared_ptr<ItemData>>& itemList);
    // Puts the record under its slot id (types 1..8), replacing a record with
    // the same slot id.
    void UpdateItem(EItemContainerType _type, std::shared_ptr<ItemData> itemData);
    void RemoveItem(EItemContainerType _type, int nid);
    void CleanItemContainer(EItemContainerType _type);
    void CleanItemContainer();
    // Replaces the record under its slot id, or removes the entry when the
    // record's amount is 0; false when the container lacks the slot id.
    bool SetItem(EItemContainerType type, std::shared_ptr<ItemData> itemData);
    // Adds to the item's amount; the entry goes when the amount reaches 0
    // (a change past 0 is logged and also empties the slot). False when
    // absent.
    bool ItemNumberChange(EItemContainerType type, int uid, int changeNumber);
    // The first item (containers 1 to 8 in order) the predicate accepts.
    std::shared_ptr<ItemData> foreachAll(const std::function<bool(const ItemData&)>& callback) const;

    // The one buff of a trophy at a level: its buff ids run one per level
    // from m_BuffAddID, starting at the lowest level m_ExtVar1.
    static std::vector<int> GetTrophyBuffs(const ItemQueryRow& item, int lv);

private:
    void CreateContainer();
    // The container a record of that equip flag is filed in; none for an
    // unknown flag.
    static std::optional<EItemContainerType> ContainerOf(int equipFlag);

    std::vector<std::unique_ptr<Container>> m_Items;  // index 0 holds none
};
