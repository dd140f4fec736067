#pragma once
// A worn equipment piece (slots 0..3) with its base and strengthening values.
#include "data/player/IEquipData.h"

class HeroData;
class ItemQueryRow;
class SBioHeroEquip;

class EquipData : public IEquipData {
public:
    // A type above eHET_Hand logs "Equip Type Faild:" (the record is still made).
    explicit EquipData(EHeroEquipType equipType);
    const EquipData* AsEquipData() const override { return this; }

    // Zeroes the piece, its values and its buff entries (the list keeps its length).
    void Clear();
    // Binds an owned piece from its slot in the equipment container, with the
    // gem in the slot its embed value names.
    void ReBindEquip(int nItemLocID, int heroLv, int heroStar);
    // Binds another player's piece.
    void ReBindEquip(const SBioHeroEquip& equip, int heroLv, int heroStar);
    // Binds a piece given only by item id, for a hero described by the tables;
    // an unknown item leaves the record as it was.
    void ReBindEquip(const HeroData& heroData, int equipItemID);
    // The slot's base and strengthening values from the equipment value row
    // of the hero level, the strengthening row of the piece's level and the
    // star's tuning values.
    void ReComputerAttr(const ItemQueryRow* itemQueryRow, int heroLv, int heroStar);

    int Exp = 0;  // kept 0
    int Atk = 0;
    int Hp = 0;
    int Def = 0;
    int Cri = 0;
    int StrengthenAtk = 0;
    int StrengthenHp = 0;
    int StrengthenDef = 0;
    int StrengthenCri = 0;
    int GemItemID = 0;  // item id of the embedded gem; 0 none
    int GemLocID = 0;   // slot id of the embedded gem in the gem container; 0 none
};
