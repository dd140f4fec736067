#pragma once
// The base of a hero's gear record: the slot, the worn piece, its level, its
// inventory slot and the buffs it gives.
#include <vector>

#include "core/ISubject.h"
#include "data/player/EHeroEquipType.h"

class EquipData;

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
    std::vector<int> EquipBuffList;

protected:
    IEquipData() = default;
};
