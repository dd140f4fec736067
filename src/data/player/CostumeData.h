#pragma once
// The costume offers of the closet, by costume slot, in the order the server
// sent them.
#include <memory>
#include <vector>

#include "data/tables/ECostumeType.h"
#include "engine/OrderedMap.h"

class CostumeInfo;

class CostumeData {
public:
    using OfferList = std::vector<std::shared_ptr<CostumeInfo>>;

    // One empty list for each of the four costume slots.
    CostumeData();

    engine::OrderedMap<ECostumeType, OfferList>& Costume() { return m_Costume; }
    // Empties the four lists (the lists stay).
    void ClearAll();
    // Appends an offer (not owned) to the list of the item's fashion slot.
    // An unknown item logs an error and gives false; an item that is no
    // fashion piece logs an error, adds nothing and gives true.
    bool AddCostumeInfo(int _ItemID, int _SortIndex, int _nPrice, int _Discount);

private:
    engine::OrderedMap<ECostumeType, OfferList> m_Costume;
};
