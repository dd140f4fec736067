/*
 * Turns 43 flat values into a hero record and from that into a hero object. Read only collects the
 * stack into an array and leaves the slicing to FromValues, so heroes from either source are
 * narrowed by the same rules; Make then builds the shared object.
 */
#include "net/receive/BioHeroStackRecord.h"

#include "data/player/BioHeroData.h"
#include "engine/Log.h"
#include "net/receive/ScriptTable.h"
#include "net/bridge/LuaRead.h"

namespace {
// The result is never negative: -1 becomes 65535 and 65537 becomes 1.
int Low16(std::int32_t v) { return static_cast<std::uint16_t>(v); }
}  // namespace

BioHeroStackRecord BioHeroStackRecord::Read(lua_State* L, int s) {
    std::array<std::int64_t, kPositions> values{};
    // Stops one short of the end, because the last position needs the 64-bit read below.
    for (int k = 0; k + 1 < kPositions; ++k) values[static_cast<std::size_t>(k)] = StackInt(L, s + k);
    values[kPositions - 1] = LuaRead::Int64(L, s + kPositions - 1);
    return FromValues(values);
}

BioHeroStackRecord BioHeroStackRecord::FromValues(const std::array<std::int64_t, kPositions>& values) {
    auto at = [&values](int k) { return static_cast<std::int32_t>(values[static_cast<std::size_t>(k)]); };
    BioHeroStackRecord r;
    r.heroID = at(0);
    r.level = Low16(at(1));
    r.star = Low16(at(2));
    for (int k = 0; k < 6; ++k) r.spell[k] = Low16(at(3 + k));
    r.equips.reserve(4);
    for (int k = 0; k < 4; ++k) {
        // Pieces start at 9, 16, 23 and 30; the last one ends at 36, directly before the
        // accessories at 37.
        const int first = 9 + 7 * k;
        SBioHeroEquip equip;
        equip.m_EquipItemID = at(first);
        equip.m_EquipLv = Low16(at(first + 1));
        equip.m_EquipEmbedGemID = at(first + 2);
        bool anyBuff = false;
        for (std::size_t b = 0; b < 4; ++b) {
            equip.m_EquipGemBuff[b] = Low16(at(first + 3 + static_cast<int>(b)));
            anyBuff = anyBuff || equip.m_EquipGemBuff[b] > 0;
        }
        if (equip.m_EquipEmbedGemID < 1 && anyBuff) engine::Log::Error("Equip Embed Gem ID Is 0 But Buff Is Not Zero");
        r.equips.push_back(equip);
    }
    r.trophy0 = at(37);
    r.trophy1 = at(38);
    r.trophy0Lv = at(39);
    r.trophy1Lv = at(40);
    r.spirit = at(41);
    // Taken straight from the array, since `at` would cut it to 32 bits.
    r.astrolabes = values[kPositions - 1];
    return r;
}

// Leaves the record unchanged, so it can make further copies for other owners or order numbers.
std::shared_ptr<BioHeroData> BioHeroStackRecord::Make(int charID, int seq) const {
    return std::make_shared<BioHeroData>(charID, seq, heroID, level, star, 0u, equips, trophy0, trophy1, trophy0Lv,
                                         trophy1Lv, spirit, spell[0], spell[1], spell[2], spell[3], spell[4], spell[5],
                                         0, 0, 0u, astrolabes);
}
