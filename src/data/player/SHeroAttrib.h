#pragma once
// One owned hero as the server sends it, filled by the hero receiver from a
// script table and turned into (or refreshed into) a HeroData. Values come
// from the scripts as 32-bit integers and are cut to each field's width; the
// hero id keeps its full width, as the hero store files heroes by int ids.
#include <cstdint>
#include <vector>

class SHeroAttrib {
public:
    std::int32_t ID = 0;          // hero id
    std::uint16_t LV = 0;         // level
    std::uint32_t Exp = 0;        // experience
    std::int16_t StarLv = 0;
    std::int16_t Job = 0;
    std::int16_t Stage = 0;
    std::int16_t Order = 0;       // the hero's order number
    std::uint32_t EarnTime = 0;   // when the hero was gained (server seconds)
    std::int16_t WeaponEquip = 0; // inventory slot ids of the gear worn
    std::int16_t HeadEquip = 0;
    std::int16_t BodyEquip = 0;
    std::int16_t HandEquip = 0;
    std::int16_t Trophy_0 = 0;
    std::int16_t Trophy_1 = 0;
    std::int16_t Spirit = 0;
    std::int16_t SpellClass_0 = 0;  // learned skill ranks
    std::int16_t SpellClass_1 = 0;
    std::int16_t SpellClass_2 = 0;
    std::int16_t SpellClass_3 = 0;
    std::int16_t SpellClass_4 = 0;
    std::int16_t SpellClass_5 = 0;
    std::int16_t Love = 0;          // intimacy points and level
    std::int16_t LoveLV = 0;
    std::vector<std::int32_t> Astrolabes;  // lit astrolabe nodes
};
