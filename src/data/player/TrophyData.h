#pragma once
// A worn accessory (trophy), slots 4 and 5.
#include "data/player/IEquipData.h"

class TrophyData : public IEquipData {
public:
    // A type of eHET_Hand or less logs "Equip Type Faild:" (the record is still made).
    explicit TrophyData(EHeroEquipType equipType);

    // Binds the accessory in that slot of the trophy container (none: item 0,
    // level 0); its one buff follows its level.
    void ReBindTrophy(int locID);
    // Binds an accessory given by item id and level.
    void ReBindTrophy(int trophyID, int trophyLv);

    int AccessoryItemID = 0;  // item id of the worn accessory; 0 none

private:
    void RebindBuffs();
};
