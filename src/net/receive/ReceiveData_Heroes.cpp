/*
 * Fills the records of other players' teams from a sequence of events. A header event selects or
 * creates the record, remembers it in ms_playerData and reads the player's values into it; each
 * hero event that follows adds one hero to the remembered record. The header must come first,
 * because a hero is built with the record's id and buff lists. Within a lineup the hero with index
 * 1 must come first, since it empties the list before it is added.
 */
#include <memory>
#include <vector>

#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/LuaRead.h"
#include "net/receive/BioHeroStackRecord.h"
#include "net/receive/ReceiveData.h"
#include "net/receive/ScriptTable.h"

// The receiver of other players' teams and the two readers of a player
// record and of one hero, which the PvP and guild war receivers share.

namespace {

// The unsigned cast keeps the result between 0 and 65535: 65537 becomes 1 and -1 becomes 65535.
int Low16(std::int32_t v) { return static_cast<std::uint16_t>(v); }
// The same for one byte: 256 becomes 0 and -1 becomes 255.
int Low8(std::int32_t v) { return static_cast<std::uint8_t>(v); }

// `count` entries of a global array, each kept to its low 16 bits; a
// missing entry reads 0.
std::vector<int> GlobalBuffs(lua_State* L, const char* name, int count) {
    std::vector<int> buffs;
    // With no entries expected, the global is not looked up at all.
    if (count <= 0) return buffs;
    // Declared before the table, so it is destroyed after it.
    LuaStackScope scope(L);
    ScriptTable array = ScriptTable::Global(L, name);
    buffs.reserve(static_cast<std::size_t>(count));
    // Lua arrays start at 1, so entry 1 lands in buffs[0]. The result has exactly `count` elements
    // even when the script's array is shorter.
    for (int i = 1; i <= count; ++i) buffs.push_back(Low16(array.IntAt(i)));
    return buffs;
}

}  // namespace

void ReceiveData::RegisterHeroReceivers() {
    SetReceiver(NetworkStatus::ENetFlow::eUpdateBioHeroPlayerData, &ReceiveData::OnUpdateBioHeroPlayerData);
}

// Reads 28 consecutive positions, s to s + 27. The header event passes s = 3 and so uses positions
// 3 to 30; a field added in between shifts all the later offsets.
void ReceiveData::_OnUpdateBioHeroPlayerData(BioHeroPlayerData& p, lua_State* L, int s, const char* abilityTableName,
                                             const char* refineTableName) {
    p.m_UsageType = StackInt(L, s);
    p.m_ID = StackInt(L, s + 1);
    p.m_Power = StackInt(L, s + 2);
    p.m_Level = Low16(StackInt(L, s + 3));
    p.m_Icon = StackInt(L, s + 4);
    p.m_HeroAverageLevel = Low16(StackInt(L, s + 5));
    // Four ids from s + 6 to s + 9, which are positions 9 to 12 when s is 3.
    for (int k = 0; k < 4; ++k) p.m_closet_id[static_cast<std::size_t>(k)] = StackInt(L, s + 6 + k);
    p.m_Gender = Low8(StackInt(L, s + 10));
    p.m_FaceStyle = Low8(StackInt(L, s + 11));
    p.m_EyesColor = Low8(StackInt(L, s + 12));
    p.m_HairStyle = Low8(StackInt(L, s + 13));
    p.m_HairColor = Low8(StackInt(L, s + 14));
    p.m_Name = StackText(L, s + 15).value_or(std::string());
    // These two counts must be read before the buff lists at the end, because they decide how many
    // entries are taken from each global array.
    p.m_AbilityBuffCount = Low16(StackInt(L, s + 16));
    p.m_CharacterRefineBuffCount = Low16(StackInt(L, s + 17));
    p.m_GenIndex = StackInt(L, s + 18);
    p.m_TeamID = StackInt(L, s + 19);
    p.m_HpAdjust = StackInt(L, s + 20);
    p.m_DamgeAdjust = StackInt(L, s + 21);
    p.m_DefenseAdjust = StackInt(L, s + 22);
    for (int k = 0; k < 3; ++k) p.m_ExtBuff[static_cast<std::size_t>(k)] = Low16(StackInt(L, s + 23 + k));
    p.m_TeamPower = StackInt(L, s + 26);
    p.m_ExTeamPower = StackInt(L, s + 27);
    p.m_AbilityBuff = GlobalBuffs(L, abilityTableName, p.m_AbilityBuffCount);
    p.m_CharacterRefineBuff = GlobalBuffs(L, refineTableName, p.m_CharacterRefineBuffCount);
    engine::Log::Info(engine::Format("BioHeroPlayerData id {0} name {1} gender {2} closet {3} gen {4} power {5} "
                                     "average lv {6} adjust {7}/{8}/{9}",
                                     p.m_ID, p.m_Name, p.m_Gender, p.m_closet_id[2], p.m_GenIndex, p.m_Power,
                                     p.m_HeroAverageLevel, p.m_HpAdjust, p.m_DamgeAdjust, p.m_DefenseAdjust));
}

std::shared_ptr<BioHeroData> ReceiveData::_OnUpdateBioHeros(BioHeroPlayerData& p, lua_State* L, int index, int s,
                                                            int extra) {
    const BioHeroStackRecord record = BioHeroStackRecord::Read(L, s);
    // A team sent again replaces its old lineup instead of growing it. Only the list that `extra`
    // selects is cleared.
    if (index == 1) {
        if (extra == 1) p.ClearExBioHeroData();
        else p.ClearBioHeroData();
    }
    std::shared_ptr<BioHeroData> hero = record.Make(p.m_ID, index);
    // A copy, so that appending the refine buffs leaves the record's own list alone: ability buffs
    // {5, 6} and refine buffs {9} give the hero {5, 6, 9}.
    std::vector<int> buffs = p.m_AbilityBuff;
    buffs.insert(buffs.end(), p.m_CharacterRefineBuff.begin(), p.m_CharacterRefineBuff.end());
    hero->RebindCharTalentBuff(buffs);
    if (extra == 1) p.AddExBioHeroData(hero);
    else p.AddBioHeroData(hero);
    return hero;
}

void ReceiveData::OnUpdateBioHeroPlayerData(lua_State* L) {
    const int kind = StackInt(L, 2);
    if (kind == 0) {
        const int usage = StackInt(L, 3);
        CharDB* store = DB::instance() != nullptr ? DB::instance()->CharDB() : nullptr;
        std::shared_ptr<BioHeroPlayerData> record;
        if (store != nullptr) {
            // A map team gets a new record with each header, handed to the store while its fields
            // are still unread. The other accepted usages reuse the record the store returns, and
            // the range test relies on the order of the enum values.
            if (usage == eHTU_Map) {
                record = std::make_shared<BioHeroPlayerData>();
                store->AddMapBioHeroData(record);
            } else if (usage >= eHTU_Pvp && usage <= eHTU_SlefPvp) {
                record = store->GetBioHeroData(static_cast<EHeroTeamUsage>(usage));
            }
        }
        // Assigned even when null, so that heroes following a rejected header are ignored rather
        // than added to the previous team.
        ms_playerData() = record;
        if (!record) {
            engine::Log::Error(engine::Format("OnUpdateBioHeroPlayerData: team usage {0} selects no record; its "
                                              "heroes are ignored", usage));
            return;
        }
        _OnUpdateBioHeroPlayerData(*record, L, 3, "_BioHeroPlayerDataAbilityBuff",
                                   "_BioHeroPlayerDataCharacterRefineBuff");
        return;
    }
    if (kind == 1) {
        std::shared_ptr<BioHeroPlayerData> record = ms_playerData();
        if (!record) {
            engine::Log::Error("OnUpdateBioHeroPlayerData: a hero arrived without its team header; ignored");
            return;
        }
        // Position 3 holds the hero's index and its 43 values fill positions 4 to 46. The final 0
        // selects the main lineup, so this event never touches the extra list.
        _OnUpdateBioHeros(*record, L, StackInt(L, 3), 4, 0);
    }
}
