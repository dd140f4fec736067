#pragma once
// A worn spirit, slot 6.
#include "data/player/IEquipData.h"

class SpiritData : public IEquipData {
public:
    // A type of eHET_Hand or less logs "Equip Type Faild:" (the record is still made).
    explicit SpiritData(EHeroEquipType equipType);

    // Binds the spirit in that slot of the spirit container (none: item 0,
    // level 0); its one buff is its row's buff.
    void ReBindSpirit(int locID);
    // Binds a spirit given by item id and level.
    void ReBindSpirit(int itemID, int lv);

    int SpiritItemID = 0;  // item id of the worn spirit; 0 none

private:
    void RebindBuffs();
};
