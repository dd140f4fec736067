/*
 * Collects the gold and items dropped on a map node in the singleton, until ClearNodeDrop empties
 * them. Both item setters first let CheckDropItemOnOneAnother fill up existing stacks and then add
 * a new entry for what is left. Once the singleton is gone, additions are ignored.
 */
#include "data/local/CharacterManager.h"

#include <memory>
#include <vector>

#include "data/player/ItemData.h"
#include "data/tables/ItemQueryTable.h"

// The drops of the current map node.

// ---- drops ----

std::vector<std::shared_ptr<ItemData>>* CharacterManager::GetDropItemList() {
    CharacterManager* self = Live();
    return self != nullptr ? &self->m_dropItemList : nullptr;
}

std::vector<std::shared_ptr<ItemData>>* CharacterManager::GetFirstDropItemList() {
    CharacterManager* self = Live();
    return self != nullptr ? &self->m_firstdropItemList : nullptr;
}

int CharacterManager::GetDropGold() {
    CharacterManager* self = Live();
    return self != nullptr ? self->m_dropGold : 0;
}

void CharacterManager::AddDropGold(int gold) {
    if (CharacterManager* self = Live()) self->m_dropGold += gold;
}

void CharacterManager::SetItemDropList(int itemId, int itemAmount) {
    CharacterManager* self = Live();
    if (self == nullptr) return;
    const int rest = CheckDropItemOnOneAnother(itemId, itemAmount);
    // The whole rest becomes one entry; it is not split by the stack limit.
    if (rest > 0) self->m_dropItemList.push_back(std::make_shared<ItemData>(0, itemId, rest, -1));
}

void CharacterManager::SetItemFirstDropList(int itemId, int itemAmount) {
    CharacterManager* self = Live();
    if (self == nullptr) return;
    // First drops also fill up the ordinary list, so just the part that finds no room there
    // appears in the first-drop list.
    const int rest = CheckDropItemOnOneAnother(itemId, itemAmount);
    if (rest > 0) self->m_firstdropItemList.push_back(std::make_shared<ItemData>(0, itemId, rest, -1));
}

int CharacterManager::CheckDropItemOnOneAnother(int itemId, int itemAmount) {
    int rest = itemAmount;
    CharacterManager* self = Live();
    if (self == nullptr) return rest;
    for (const std::shared_ptr<ItemData>& item : self->m_dropItemList) {
        const ItemQueryRow* row = item ? item->m_ItemQueryRow : nullptr;
        // Items without a table row or with a stack limit of 0 or less are never merged.
        if (row == nullptr || row->m_ID != itemId || row->m_StackLimit <= 0) continue;
        const int amount = item->Amount() + rest;
        if (amount > row->m_StackLimit) {
            // With a limit of 99, adding 10 to a stack of 95 makes 105: the stack becomes 99 and 6
            // go on to the next match.
            rest = amount - row->m_StackLimit;
            item->SetAmount(row->m_StackLimit);
        } else {
            rest = 0;
            item->SetAmount(amount);
        }
        if (rest < 1) return rest;
    }
    return rest;
}

void CharacterManager::ClearNodeDrop() {
    CharacterManager* self = Live();
    if (self == nullptr) return;
    // Emptied in place, so list pointers handed out earlier stay valid and now show empty lists.
    self->m_dropItemList.clear();
    self->m_firstdropItemList.clear();
    self->m_dropGold = 0;
}
