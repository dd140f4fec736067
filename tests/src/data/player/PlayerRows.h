#pragma once
// The rows the player data tests share: a few items of every kind, the
// equipment value and strengthening rows, and the star tuning parameters.
//
// Equipment values at hero level 10, piece level 3 (single precision in the
// written order, rounded half to even):
//   weapon 3001, star 1: 100 x (105 / 100) x (110 / 100) = 115.499992 -> 115
//                        (50 / 100) x 5  = 2.5 -> 2
//   head 3002,   star 2: 100 x (115 / 100) x (130 / 100) = 149.5 -> 150
//                        (the other grouping gives 149.499985 -> 149)
//                        (50 / 100) x 7  = 3.5 -> 4
//   body 3003,   star 3: 100 x (110 / 100) x (135 / 100) = 148.5 -> 148
//                        (110 / 100) x 50 = 55.0000012 -> 55
//   hand 3004,   star 6: 200 x (150 / 100) x (120 / 100) = 360.000015 -> 360
//                        (100 / 100) x 9  = 9
#include "support/TestTables.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/EquipDataQueryTable.h"
#include "data/tables/EquipStrengthQueryTable.h"
#include "data/tables/ItemQueryTable.h"

namespace tztest {

enum PlayerItems : int {
    kStack = 1001,      // a stackable item
    kStackB = 1002,
    kWeapon = 3001,
    kHead = 3002,
    kBody = 3003,
    kHand = 3004,
    kRedGem = 4001,
    kTrophy = 5001,     // levels 10 to 20, buff 5000 at level 10
    kSpirit = 6001,     // level 3, buff 7000
    kHeadFashion = 8001,
    kBackFashion = 8002,
};

inline ItemQueryRow& AddItem(TestTables& tables, int id, EItemType type, EItemEquipFlag flag) {
    ItemQueryRow row;
    row.m_ID = id;
    row.m_ItemType = type;
    row.m_ItemEquipFlag = flag;
    return tables.Row<ItemQueryTable>(std::move(row));
}

inline void AddPlayerRows(TestTables& tables) {
    AddItem(tables, kStack, EItemType::eIT_Item, eIEF_None);
    AddItem(tables, kStackB, EItemType::eIT_HeroExpBook, eIEF_None);
    AddItem(tables, kWeapon, EItemType::eIT_WeaponEquip, eIEF_Weapon).m_Atk = 105;
    AddItem(tables, kHead, EItemType::eIT_HeadEquip, eIEF_Head).m_Hp = 115;
    AddItem(tables, kBody, EItemType::eIT_BodyEquip, eIEF_Body).m_Def = 110;
    AddItem(tables, kHand, EItemType::eIT_HandEquip, eIEF_Hand).m_Cirt = 150;
    ItemQueryRow& gem = AddItem(tables, kRedGem, EItemType::eIT_Gem, eIEF_RedGem);
    gem.m_ExtVar1 = 2;
    ItemQueryRow& trophy = AddItem(tables, kTrophy, EItemType::eIT_Trophy, eIEF_Trophy);
    trophy.m_BuffAddID = 5000;
    trophy.m_ExtVar1 = 10;
    trophy.m_ExtVar2 = 20;
    ItemQueryRow& spirit = AddItem(tables, kSpirit, EItemType::eIT_Spirit, eIEF_Spirit);
    spirit.m_BuffAddID = 7000;
    spirit.m_ExtVar1 = 3;
    AddItem(tables, kHeadFashion, EItemType::eIT_HeadwearOutward, eIEF_HeadFashion);
    AddItem(tables, kBackFashion, EItemType::eIT_BackJewelryOutward, eIEF_BackFashion);

    EquipDataQueryRow formula;
    formula.m_Lv = 10;
    formula.m_Weapon = 100;
    formula.m_Head = 100;
    formula.m_Body = 100;
    formula.m_Hand = 200;
    tables.Row<EquipDataQueryTable>(formula);
    for (int lv : {0, 3}) {
        EquipStrengthQueryRow strength;
        strength.m_Lv = lv;
        strength.m_Weapon = 5;
        strength.m_Head = 7;
        strength.m_Body = 50;
        strength.m_Hand = 9;
        tables.Row<EquipStrengthQueryTable>(strength);
    }
    tables.Parameter(e09_HeroStar1, "110");
    tables.Parameter(e62_HeroStar1_EquipSF, "50");
    tables.Parameter(e09_HeroStar1 + 1, "130");
    tables.Parameter(e62_HeroStar1_EquipSF + 1, "50");
    tables.Parameter(e09_HeroStar1 + 2, "135");
    tables.Parameter(e62_HeroStar1_EquipSF + 2, "110");
    tables.Parameter(e498_HeroStar6, "120");
    tables.Parameter(e503_HeroStar6_EquipSF, "100");
}

}  // namespace tztest
