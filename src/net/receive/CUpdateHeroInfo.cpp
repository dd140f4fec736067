#include "net/receive/CUpdateHeroInfo.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Resettable.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/SHeroAttrib.h"
#include "data/player/TeamData.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/LuaRead.h"
#include "net/bridge/NativeBridge.h"
#include "net/receive/ReceiveLinks.h"
#include "net/receive/ScriptTable.h"

namespace rl = receive_links;
using EUI = TzUI::UIName::EUI;

namespace {

struct HeroInfoState {
    bool isInit = true;
};

// Runs a script function's work; an exception is logged, never passed to Lua.
template <class Work>
int Guarded(const char* name, Work&& work) {
    try {
        return work();
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("CUpdateHeroInfo.") + name + ": " + e.what());
    } catch (...) {
        engine::Log::Exception(std::string("CUpdateHeroInfo.") + name + ": unknown exception");
    }
    return 0;
}

// Exp and EarnTime are unsigned: a value above the signed range keeps its bits.
// A number in the signed range reads as StackInt reads it (toward zero), read
// once; texts and the error of a number out of range are StackInt's.
std::int32_t FieldValue(lua_State* L, int idx) {
    if (lua_type(L, idx) == LUA_TNUMBER) {
        const lua_Number n = lua_tonumber(L, idx);
        if (n > 2147483647.0 && n <= 4294967295.0) return static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
        const double t = std::trunc(n);
        if (std::isfinite(n) && t >= -2147483648.0 && t <= 2147483647.0) return static_cast<std::int32_t>(t);
    }
    return StackInt(L, idx);
}

// Stores a simple value under the field its key names; other keys are ignored.
void SetField(SHeroAttrib& r, std::string_view key, lua_State* L, int idx) {
    const auto v = [&] { return FieldValue(L, idx); };
    const auto s16 = [&] { return static_cast<std::int16_t>(v()); };
    // The names by their first letter, so a key is compared with few of them.
    switch (key.empty() ? '\0' : key[0]) {
        case 'B':
            if (key == "BodyEquip") r.BodyEquip = s16();
            break;
        case 'E':
            if (key == "Exp") r.Exp = static_cast<std::uint32_t>(v());
            else if (key == "EarnTime") r.EarnTime = static_cast<std::uint32_t>(v());
            break;
        case 'H':
            if (key == "HeadEquip") r.HeadEquip = s16();
            else if (key == "HandEquip") r.HandEquip = s16();
            break;
        case 'I':
            if (key == "ID") r.ID = v();
            break;
        case 'J':
            if (key == "Job") r.Job = s16();
            break;
        case 'L':
            if (key == "LV") r.LV = static_cast<std::uint16_t>(v());
            break;
        case 'O':
            if (key == "Order") r.Order = s16();
            break;
        case 'S':
            if (key == "StarLv") r.StarLv = s16();
            else if (key == "Stage") r.Stage = s16();
            else if (key == "Spirit") r.Spirit = s16();
            break;
        case 'T':
            if (key == "Trophy_0") r.Trophy_0 = s16();
            else if (key == "Trophy_1") r.Trophy_1 = s16();
            break;
        case 'W':
            if (key == "WeaponEquip") r.WeaponEquip = s16();
            break;
        case 'l':
            if (key == "love") r.Love = s16();
            else if (key == "love_lv") r.LoveLV = s16();
            break;
        case 's':
            // "skill_0" to "skill_5" by their last character.
            if (key.size() == 7 && key.starts_with("skill_")) {
                std::int16_t SHeroAttrib::* const ranks[] = {&SHeroAttrib::SpellClass_0, &SHeroAttrib::SpellClass_1,
                                                              &SHeroAttrib::SpellClass_2, &SHeroAttrib::SpellClass_3,
                                                              &SHeroAttrib::SpellClass_4, &SHeroAttrib::SpellClass_5};
                const unsigned rank = static_cast<unsigned>(key[6] - '0');
                if (rank < 6) r.*ranks[rank] = s16();
            }
            break;
        default:
            break;
    }
}

void StoreHero(int playerId, const SHeroAttrib& record) {
    HeroDB* heroes = CharacterManager::GetHeroDB();
    if (heroes == nullptr) return;
    std::shared_ptr<HeroData> hero = heroes->GetHeroDataByID(record.ID);
    if (hero) {
        hero->UpdateHeroData(playerId, record);
    } else {
        hero = std::make_shared<HeroData>(playerId, record);
        CharacterManager::AddHero(hero);
    }
    if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData())
        hero->RebindCharTalentBuff(rl::TalentBuffList(*ch));
}

struct Walk {
    lua_State* L;
    int playerId;
    // The tables being walked, outermost first (at most kMaxDepth + 1):
    // searched in place, so a hero table costs no node of a set.
    std::vector<const void*> path;
};

void WalkHeroTable(Walk& w, int depth);

// One hero table at the top of the stack, inside a walk.
void WalkHeroTable(Walk& w, int depth) {
    lua_State* L = w.L;
    const void* self = lua_topointer(L, -1);
    if (depth > CUpdateHeroInfo::kMaxDepth) {
        engine::Log::Error(engine::Format("CUpdateHeroInfo: hero tables nested deeper than {0}; the rest is skipped",
                                          CUpdateHeroInfo::kMaxDepth));
        return;
    }
    if (std::find(w.path.begin(), w.path.end(), self) != w.path.end()) {
        engine::Log::Error("CUpdateHeroInfo: a hero table contains itself; it is skipped");
        return;
    }
    w.path.push_back(self);
    if (!lua_checkstack(L, 6)) {
        w.path.pop_back();
        return;
    }
    // Baseline of the power hint.
    int baseline = 0;
    if (CUpdateHeroInfo::m_IsInit()) {
        if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance()) {
            settings->InitCollectionStatus();
            settings->InitHeroStatus();
        }
        CUpdateHeroInfo::m_IsInit() = false;
    } else if (rl::IsExistUI(EUI::ui_menu)) {
        baseline = rl::AllHeroPower();
    }

    SHeroAttrib record;
    bool started = false;
    const int table = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
        const int valueType = lua_type(L, -1);
        if (valueType == LUA_TSTRING || valueType == LUA_TNUMBER) {
            started = true;
            if (lua_type(L, -2) == LUA_TSTRING) {
                std::size_t len = 0;
                const char* text = lua_tolstring(L, -2, &len);
                SetField(record, std::string_view(text, len), L, -1);
            } else {
                SetField(record, ScriptTable::KeyText(L, -2), L, -1);
            }
        } else if (valueType == LUA_TTABLE) {
            if (started) {
                ScriptTable list = ScriptTable::AtStack(L, -1, "HeroInfo astrolabes");
                const int n = list.Length();
                for (int i = 1; i <= n; ++i) record.Astrolabes.push_back(list.IntAt(i));
                lua_pop(L, 1);  // the list's copy
            } else {
                WalkHeroTable(w, depth + 1);
            }
        }
        lua_settop(L, table + 1);  // keep the key for the next step
    }
    w.path.pop_back();

    if (started) {
        if (record.ID != 0) StoreHero(w.playerId, record);
        else engine::Log::Error("CUpdateHeroInfo: a hero record without its id; not stored");
    }
    if (baseline != 0) rl::PowerHint(baseline);
}

}  // namespace

bool& CUpdateHeroInfo::m_IsInit() { return Resettable<HeroInfoState>::Get().isInit; }

void CUpdateHeroInfo::RegLuaFunction() {
    NativeBridge::AddScriptFunction("lua_SetTeamData", &CUpdateHeroInfo::lua_SetTeamData);
    NativeBridge::AddScriptFunction("lua_ClearTeamData", &CUpdateHeroInfo::lua_ClearTeamData);
    NativeBridge::AddScriptFunction("lua_GetNowTeamData", &CUpdateHeroInfo::lua_GetNowTeamData);
    NativeBridge::AddScriptFunction("lua_GetTeamData", &CUpdateHeroInfo::lua_GetTeamData);
    NativeBridge::AddScriptFunction("lua_AddHeroInfo", &CUpdateHeroInfo::lua_AddHeroInfo);
}

int CUpdateHeroInfo::lua_SetTeamData(lua_State* L) {
    if (lua_gettop(L) != 5) return 0;
    return Guarded("lua_SetTeamData", [L] {
        const int team = StackInt(L, 1);
        const int hero = StackInt(L, 4);
        const int slot = StackInt(L, 5);
        std::shared_ptr<TeamData> formation = CharacterManager::GetTeamData(team);
        if (!formation) return 0;
        if (slot < 0) {
            engine::Log::Error(engine::Format("CUpdateHeroInfo.lua_SetTeamData: slot {0} of team {1} is negative", slot,
                                              team));
            return 0;
        }
        formation->SetTeamMember(slot, hero);
        return 0;
    });
}

int CUpdateHeroInfo::lua_ClearTeamData(lua_State* L) {
    if (lua_gettop(L) != 1) return 0;
    return Guarded("lua_ClearTeamData", [L] {
        if (std::shared_ptr<TeamData> formation = CharacterManager::GetTeamData(StackInt(L, 1)))
            formation->ClearTeamInfo();
        return 0;
    });
}

int CUpdateHeroInfo::lua_GetNowTeamData(lua_State* L) {
    lua_settop(L, 0);
    lua_pushinteger(L, CharacterManager::GetNowTeamIndex() + 1);
    return 1;
}

int CUpdateHeroInfo::lua_GetTeamData(lua_State* L) {
    if (lua_gettop(L) != 1) return 0;
    std::shared_ptr<TeamData> formation = CharacterManager::GetTeamData(StackInt(L, 1));
    int count = 0;
    if (formation && formation->m_Dirty) {
        const std::vector<int>& slots = formation->GetTeamIDList();
        if (static_cast<int>(slots.size()) != TeamData::TEAM_MAX_COUNT) {
            engine::Log::Error("Team Count Faild");
        } else {
            lua_newtable(L);
            for (int slot = 0; slot < TeamData::TEAM_MAX_COUNT; ++slot) {
                const int hero = slots[static_cast<std::size_t>(slot)];
                if (hero < 1) continue;
                lua_pushinteger(L, hero);
                lua_rawseti(L, -2, slot + 1);
                ++count;
            }
            lua_setglobal(L, "TeamHeros");
            formation->m_Dirty = false;
        }
    }
    lua_settop(L, 0);
    lua_pushinteger(L, count);
    return 1;
}

int CUpdateHeroInfo::lua_AddHeroInfo(lua_State* L) {
    const int args = lua_gettop(L);
    if (args == 0) return 0;
    return Guarded("lua_AddHeroInfo", [L, args] {
        LuaStackScope scope(L);
        const int owner = StackInt(L, 1);
        ScriptTable heroes = args == 2 ? ScriptTable::AtStack(L, 2, "lua_AddHeroInfo argument 2")
                                       : ScriptTable::Global(L, "HeroInfo").Table("Attrib");
        if (!heroes) return 0;
        lua_pushvalue(L, heroes.Index());
        UpdateHeroAttrib(L, owner);
        return 0;
    });
}

void CUpdateHeroInfo::UpdateHeroAttrib(lua_State* L, int playerId) {
    if (L == nullptr || lua_type(L, -1) != LUA_TTABLE) return;
    LuaStackScope scope(L);
    Walk walk{L, playerId, {}};
    WalkHeroTable(walk, 0);
}
