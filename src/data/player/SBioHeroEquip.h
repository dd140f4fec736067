#pragma once
// One equipment piece of a hero copy, as another player's data gives it.
#include <array>

class SBioHeroEquip {
public:
    SBioHeroEquip() = default;
    SBioHeroEquip(int equipID, int equipStarLV) : m_EquipItemID(equipID), m_EquipLv(equipStarLV) {}

    int m_EquipItemID = 0;              // item id
    int m_EquipLv = 1;                  // equipment level
    int m_EquipEmbedGemID = 0;          // gem item id; 0 none
    std::array<int, 4> m_EquipGemBuff{};  // the gem's buff ids
};
