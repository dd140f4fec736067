#include "net/receive/CUpdateHeroInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <iterator>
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
// once; texts and the error of a number out of range are StackInt's. `type`
// is the value's (lua_type).
std::int32_t FieldValue(lua_State* L, int idx, int type) {
    if (type == LUA_TNUMBER) {
        const lua_Number n = lua_tonumber(L, idx);
        if (n > 2147483647.0 && n <= 4294967295.0) return static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
        const double t = std::trunc(n);
        if (std::isfinite(n) && t >= -2147483648.0 && t <= 2147483647.0) return static_cast<std::int32_t>(t);
    }
    return StackInt(L, idx);
}

// The record's fields a script table names, in the order of kFieldNames.
enum class Field : std::uint8_t {
    None,
    BodyEquip, Exp, EarnTime, HeadEquip, HandEquip, ID, Job, LV, Order, StarLv, Stage, Spirit, Trophy_0, Trophy_1,
    WeaponEquip, Love, LoveLV, Skill_0, Skill_1, Skill_2, Skill_3, Skill_4, Skill_5,
};
constexpr std::string_view kFieldNames[] = {
    "BodyEquip", "Exp", "EarnTime", "HeadEquip", "HandEquip", "ID", "Job", "LV", "Order", "StarLv", "Stage", "Spirit",
    "Trophy_0", "Trophy_1", "WeaponEquip", "love", "love_lv", "skill_0", "skill_1", "skill_2", "skill_3", "skill_4",
    "skill_5",
};
constexpr int kFieldCount = static_cast<int>(std::size(kFieldNames));
static_assert(static_cast<int>(Field::Skill_5) == kFieldCount);

// The field names as texts of the script state, for one walk. The state keeps
// one copy of each text it holds, so while these copies are held (on the
// stack, under the walked table) a string key names a field exactly when its
// text is one of them: keys are matched by the address of their text, in a
// small open table. When the stack has no room for the names, keys are
// matched by their text.
class FieldNames {
public:
    // Pushes the names onto the stack (they are popped with the walk's stack).
    explicit FieldNames(lua_State* L) {
        if (!lua_checkstack(L, kFieldCount + 8)) return;
        for (int i = 0; i < kFieldCount; ++i) {
            lua_pushlstring(L, kFieldNames[i].data(), kFieldNames[i].size());
            const char* text = lua_tostring(L, -1);
            std::size_t at = Slot(text);
            while (m_Slots[at].text != nullptr) at = (at + 1) % kSlots;
            m_Slots[at] = {text, static_cast<Field>(i + 1)};
        }
        m_Interned = true;
    }

    bool Interned() const { return m_Interned; }

    // The field a string key (its text and length, as the state holds it) names.
    Field Find(const char* text, std::size_t len) const {
        if (!m_Interned) {
            const std::string_view key(text, len);
            for (int i = 0; i < kFieldCount; ++i)
                if (kFieldNames[i] == key) return static_cast<Field>(i + 1);
            return Field::None;
        }
        for (std::size_t at = Slot(text);; at = (at + 1) % kSlots) {
            if (m_Slots[at].text == text) return m_Slots[at].field;
            if (m_Slots[at].text == nullptr) return Field::None;
        }
    }

private:
    static constexpr std::size_t kSlots = 64;
    static std::size_t Slot(const char* text) {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(text) >> 3) * 0x9E3779B97F4A7C15ull >> 58);
    }
    struct Entry {
        const char* text = nullptr;
        Field field = Field::None;
    };
    Entry m_Slots[kSlots];
    bool m_Interned = false;
};
static_assert(kFieldCount < 64 / 2);

// Stores a simple value (a number or a text, at idx, of `type`) under its field.
void SetField(SHeroAttrib& r, Field field, lua_State* L, int idx, int type) {
    const auto v = [&] { return FieldValue(L, idx, type); };
    const auto s16 = [&] { return static_cast<std::int16_t>(v()); };
    switch (field) {
        case Field::BodyEquip: r.BodyEquip = s16(); break;
        case Field::Exp: r.Exp = static_cast<std::uint32_t>(v()); break;
        case Field::EarnTime: r.EarnTime = static_cast<std::uint32_t>(v()); break;
        case Field::HeadEquip: r.HeadEquip = s16(); break;
        case Field::HandEquip: r.HandEquip = s16(); break;
        case Field::ID: r.ID = v(); break;
        case Field::Job: r.Job = s16(); break;
        case Field::LV: r.LV = static_cast<std::uint16_t>(v()); break;
        case Field::Order: r.Order = s16(); break;
        case Field::StarLv: r.StarLv = s16(); break;
        case Field::Stage: r.Stage = s16(); break;
        case Field::Spirit: r.Spirit = s16(); break;
        case Field::Trophy_0: r.Trophy_0 = s16(); break;
        case Field::Trophy_1: r.Trophy_1 = s16(); break;
        case Field::WeaponEquip: r.WeaponEquip = s16(); break;
        case Field::Love: r.Love = s16(); break;
        case Field::LoveLV: r.LoveLV = s16(); break;
        case Field::Skill_0: r.SpellClass_0 = s16(); break;
        case Field::Skill_1: r.SpellClass_1 = s16(); break;
        case Field::Skill_2: r.SpellClass_2 = s16(); break;
        case Field::Skill_3: r.SpellClass_3 = s16(); break;
        case Field::Skill_4: r.SpellClass_4 = s16(); break;
        case Field::Skill_5: r.SpellClass_5 = s16(); break;
        case Field::None: break;
    }
}

// The character's talent buffs every stored hero is bound to, read once for
// a walk (at its first stored hero): storing heroes changes no buff of the
// character.
struct TalentBuffs {
    bool read = false;
    bool character = false;  // whether there is a character to read them of
    std::vector<int> buffs;

    const std::vector<int>* Get() {
        if (!read) {
            read = true;
            if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData()) {
                character = true;
                buffs = rl::TalentBuffList(*ch);
            }
        }
        return character ? &buffs : nullptr;
    }
};

void StoreHero(int playerId, const SHeroAttrib& record, TalentBuffs& talents) {
    HeroDB* heroes = CharacterManager::GetHeroDB();
    if (heroes == nullptr) return;
    std::shared_ptr<HeroData> hero = heroes->GetHeroDataByID(record.ID);
    if (hero) {
        hero->UpdateHeroData(playerId, record);
    } else {
        hero = std::make_shared<HeroData>(playerId, record);
        CharacterManager::AddHero(hero);
    }
    if (const std::vector<int>* buffs = talents.Get()) hero->RebindCharTalentBuff(*buffs);
}

struct Walk {
    lua_State* L;
    int playerId;
    const FieldNames& names;
    TalentBuffs talents;
    // The tables being walked, outermost first (at most kMaxDepth + 1):
    // searched in place, so a hero table costs no node of a set.
    std::vector<const void*> path;
    // The field name met at each key position of the records walked so far
    // (the last one met there). Records the scripts make alike list their
    // keys in the same order, so a key whose text is the name met at its
    // position names that field without a search. Only names are kept: a
    // text is one of them exactly when its address is (see FieldNames).
    struct Seen {
        const char* text = nullptr;
        Field field = Field::None;
    };
    static constexpr std::size_t kSeen = 32;
    Seen seen[kSeen];

    // The field the string key at `position` of its record names.
    Field FieldAt(std::size_t position, const char* text, std::size_t len) {
        if (!names.Interned() || position >= kSeen) return names.Find(text, len);
        Seen& at = seen[position];
        if (at.text == text) return at.field;
        const Field field = names.Find(text, len);
        if (field != Field::None) at = {text, field};
        return field;
    }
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
    std::size_t position = 0;  // of the key in the record
    lua_pushnil(L);
    for (; lua_next(L, table) != 0; ++position) {
        const int valueType = lua_type(L, -1);
        if (valueType == LUA_TSTRING || valueType == LUA_TNUMBER) {
            started = true;
            // Keys other than texts name no field.
            if (lua_type(L, -2) == LUA_TSTRING) {
                std::size_t len = 0;
                const char* text = lua_tolstring(L, -2, &len);
                if (const Field field = w.FieldAt(position, text, len); field != Field::None)
                    SetField(record, field, L, -1, valueType);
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
        if (record.ID != 0) StoreHero(w.playerId, record, w.talents);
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
    const int records = lua_gettop(L);
    const FieldNames names(L);
    if (names.Interned()) lua_pushvalue(L, records);  // the table above its names
    Walk walk{L, playerId, names, {}, {}, {}};
    WalkHeroTable(walk, 0);
}
