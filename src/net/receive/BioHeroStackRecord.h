#pragma once
// One hero copy as the scripts lay it out on the Lua stack: 43 positions from
// a start position (hero id, level, star, six skill ranks, four equipment
// pieces of seven values each, two accessories with their levels, the spirit
// and the 64-bit astrolabe set). The team receivers and the expedition
// receivers read heroes this way.
#include <lua.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/SBioHeroEquip.h"

class BioHeroData;

struct BioHeroStackRecord {
    static constexpr int kPositions = 43;

    // Reads the positions s .. s + 42. The hero id keeps its full value (the
    // copy store files copies by int ids); levels, stars, skill ranks,
    // equipment levels and gem buffs keep their low 16 bits. An equipment
    // piece without a gem but with a gem buff logs "Equip Embed Gem ID Is 0
    // But Buff Is Not Zero" and is kept as read.
    static BioHeroStackRecord Read(lua_State* L, int s);
    // The same from the 43 values as they stand (a hero copy the sample
    // server sends is built this way on its side): each value but the
    // astrolabe set is taken as a 32-bit integer first, as the stack reads it.
    static BioHeroStackRecord FromValues(const std::array<std::int64_t, kPositions>& values);

    // The hero copy of an owner, with its order number.
    std::shared_ptr<BioHeroData> Make(int charID, int seq) const;

    int heroID = 0;
    int level = 0;
    int star = 0;
    int spell[6] = {0, 0, 0, 0, 0, 0};
    std::vector<SBioHeroEquip> equips;
    int trophy0 = 0, trophy1 = 0, trophy0Lv = 0, trophy1Lv = 0;
    int spirit = 0;
    std::int64_t astrolabes = 0;
};
