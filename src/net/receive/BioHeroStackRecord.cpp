#include "net/receive/BioHeroStackRecord.h"

#include "data/player/BioHeroData.h"
#include "engine/Log.h"
#include "net/receive/ScriptTable.h"
#include "net/bridge/LuaRead.h"

namespace {
int Low16(std::int32_t v) { return static_cast<std::uint16_t>(v); }
}  // namespace

BioHeroStackRecord BioHeroStackRecord::Read(lua_State* L, int s) {
    BioHeroStackRecord r;
    r.heroID = StackInt(L, s);
    r.level = Low16(StackInt(L, s + 1));
    r.star = Low16(StackInt(L, s + 2));
    for (int k = 0; k < 6; ++k) r.spell[k] = Low16(StackInt(L, s + 3 + k));
    r.equips.reserve(4);
    for (int k = 0; k < 4; ++k) {
        const int at = s + 9 + 7 * k;
        SBioHeroEquip equip;
        equip.m_EquipItemID = StackInt(L, at);
        equip.m_EquipLv = Low16(StackInt(L, at + 1));
        equip.m_EquipEmbedGemID = StackInt(L, at + 2);
        bool anyBuff = false;
        for (std::size_t b = 0; b < 4; ++b) {
            equip.m_EquipGemBuff[b] = Low16(StackInt(L, at + 3 + static_cast<int>(b)));
            anyBuff = anyBuff || equip.m_EquipGemBuff[b] > 0;
        }
        if (equip.m_EquipEmbedGemID < 1 && anyBuff) engine::Log::Error("Equip Embed Gem ID Is 0 But Buff Is Not Zero");
        r.equips.push_back(equip);
    }
    r.trophy0 = StackInt(L, s + 37);
    r.trophy1 = StackInt(L, s + 38);
    r.trophy0Lv = StackInt(L, s + 39);
    r.trophy1Lv = StackInt(L, s + 40);
    r.spirit = StackInt(L, s + 41);
    r.astrolabes = LuaRead::Int64(L, s + 42);
    return r;
}

std::shared_ptr<BioHeroData> BioHeroStackRecord::Make(int charID, int seq) const {
    return std::make_shared<BioHeroData>(charID, seq, heroID, level, star, 0u, equips, trophy0, trophy1, trophy0Lv,
                                         trophy1Lv, spirit, spell[0], spell[1], spell[2], spell[3], spell[4], spell[5],
                                         0, 0, 0u, astrolabes);
}
