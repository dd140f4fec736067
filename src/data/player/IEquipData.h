#pragma once
// The base of a hero's gear record: the slot, the worn piece, its level, its
// inventory slot and the buffs it gives.
#include <vector>

#include "core/ISubject.h"
#include "core/InlineList.h"
#include "data/player/EHeroEquipType.h"

class EquipData;

// The buff ids a gear record gives, in order: up to four are kept in the
// record itself (every new hero makes seven records, each with one to four
// entries), a longer list on the heap. As small as a std::vector, so that a
// new hero's gear block stays within the sizes the allocator serves fastest.
using BuffIdList = InlineList<int, 4>;
static_assert(sizeof(BuffIdList) == sizeof(std::vector<int>));

class IEquipData : public ISubject {
public:
    // The piece as a worn equipment piece (slots 0..3); null for the others.
    virtual const EquipData* AsEquipData() const { return nullptr; }

    EHeroEquipType EquipeType = eHET_Weapon;
    // Item id of a worn equipment piece; 0 = none. Trophies and spirits keep
    // their item id in their own field and leave this 0.
    int ID = 0;
    int Lv = 0;
    // Slot id of the piece in its inventory container; 0 when bound from the
    // tables or from another player's data.
    int LocID = 0;
    BuffIdList EquipBuffList;

protected:
    IEquipData() = default;
};
