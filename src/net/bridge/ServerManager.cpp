/*
 * Rebuilds the list of world servers by walking a global Lua table depth first.
 * GetServerListFormLua puts the table on the stack, OnGetWorldServerList descends through the
 * nested tables, and StoreField turns their number and string entries into fields of a record. The
 * list and the manager instance live in one shared state behind the static methods, so a list
 * reference handed out earlier also sees the next rebuild. Sorting happens only in GetServerList;
 * until then the list keeps the order of the walk.
 */
#include "net/bridge/ServerManager.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "core/LOG.h"
#include "core/Resettable.h"
#include "engine/App.h"
#include "net/bridge/LuaRead.h"
#include "net/bridge/NativeBridge.h"

namespace {

struct ManagerState {
    std::vector<SWorldServerList> list;
    std::shared_ptr<ServerManager> instance;
};

ManagerState& State() { return Resettable<ManagerState>::Get(); }

// State of one walk: `path` holds the tables open between the root and the current one, and `out`
// refers straight to the shared list.
struct Walk {
    lua_State* L;
    std::unordered_set<const void*> path;
    std::vector<SWorldServerList>& out;
};

// Keeps the low 16 bits as a signed value: 65537 becomes 1 and 40000 becomes -25536.
std::int16_t Low16(std::int32_t v) { return static_cast<std::int16_t>(v); }

// Stores the value at the top of the stack under the field the key names.
void StoreField(lua_State* L, const std::string& key, SWorldServerList& r) {
    int v = -1;
    if (key == "WorldServerName") {
        r.WorldServerName = LuaRead::Text(L, v).value_or(std::string());
    } else if (key == "WorldServerIPStr") {
        r.WorldServerIPStr = LuaRead::Text(L, v).value_or(std::string());
    } else if (key == "WorldServerID") {
        r.WorldServerID = Low16(LuaRead::Int(L, v));
    } else if (key == "WorldServerPort") {
        // Cut to unsigned instead of through Low16, which would turn port 40000 into -25536.
        r.WorldServerPort = static_cast<std::uint16_t>(LuaRead::Int(L, v));
    } else if (key == "WorldServerOnlineUser") {
        r.WorldServerOnlineUser = LuaRead::Int(L, v);
    } else if (key == "WorldServerPopulation") {
        r.WorldServerPopulation = Low16(LuaRead::Int(L, v));
    } else if (key == "WorldServerState") {
        r.WorldServerState = Low16(LuaRead::Int(L, v));
    } else if (key == "WorldServerMatch") {
        r.WorldServerMatch = Low16(LuaRead::Int(L, v));
    } else if (key == "WorldServerCharacter") {
        r.WorldServerCharacter = Low16(LuaRead::Int(L, v));
    } else if (key == "WorldServerOrder") {
        r.WorldServerOrder = Low16(LuaRead::Int(L, v));
    }
}

// Walks the table on top of the stack.
void OnGetWorldServerList(Walk& w, int depth) {
    lua_State* L = w.L;
    const void* self = lua_topointer(L, -1);
    if (depth > ServerManager::kMaxDepth) {
        LOG::logE("WorldServerList: tables nested too deep, the rest is skipped");
        return;
    }
    if (!w.path.insert(self).second) {
        LOG::logE("WorldServerList: a table contains itself, it is skipped");
        return;
    }
    // The stack grows with each nesting level, so every level asks for its own room.
    if (!lua_checkstack(L, 4)) return;
    // One record per table: a nested table fills its own and never the fields of its parent.
    SWorldServerList record;
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        int valueType = lua_type(L, -1);
        if (valueType == LUA_TNUMBER || valueType == LUA_TSTRING) {
            // The key read as text, from a copy (lua_next needs the key as it is).
            std::optional<std::string> key = LuaRead::Text(L, -2);
            if (key) StoreField(L, *key, record);
        } else if (valueType == LUA_TTABLE) {
            // The nested table is on top, as the callee expects, and the callee leaves it there
            // for the pop below.
            OnGetWorldServerList(w, depth + 1);
        }
        // Removes the value but leaves the key, from which lua_next finds the next entry.
        lua_pop(L, 1);
    }
    // Only enclosing tables count as a loop. A table reached by two separate routes is walked
    // twice and can give two servers.
    w.path.erase(self);
    // The id is tested after its cut to 16 bits, so 65536 counts as 0 and is dropped. Nested
    // tables have added their servers before this one.
    if (record.WorldServerID != 0) w.out.push_back(std::move(record));
}

}  // namespace

const std::shared_ptr<ServerManager>& ServerManager::m_kServerlistMgr() { return State().instance; }
std::vector<SWorldServerList>& ServerManager::m_WorldServerList() { return State().list; }

bool ServerManager::GetServerListFormLua() {
    ManagerState& s = State();
    // Instance and list are renewed before any check, so a failed rebuild still leaves a new
    // instance beside the empty list.
    s.instance = std::make_shared<ServerManager>();
    s.list.clear();
    lua_State* L = NativeBridge::luaState();
    if (L == nullptr) {
        LOG::logE("GetServerListFormLua: there is no Lua state");
        return false;
    }
    // Called from outside any script call too, where nothing would ever pop
    // what is left (and only a few free slots are guaranteed): the stack goes
    // back to where it was.
    if (!lua_checkstack(L, 2)) {
        LOG::logE("GetServerListFormLua: the Lua stack is full");
        return false;
    }
    const int top = lua_gettop(L);
    lua_pushliteral(L, "WorldServerList");
    // The raw read replaces the name with its value and runs no metamethod of the globals table.
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (!lua_istable(L, -1)) {
        LOG::logE("GetServerListFormLua: WorldServerList is not a table");
        lua_settop(L, top);
        return false;
    }
    Walk w{L, {}, s.list};
    OnGetWorldServerList(w, 0);
    lua_settop(L, top);
    return true;
}

std::vector<SWorldServerList>& ServerManager::GetServerList() {
    auto& list = State().list;
    // Servers of equal order keep their relative places. The sort moves records within the shared
    // list, so a reference to one element may show another server afterwards.
    std::stable_sort(list.begin(), list.end(), [](const SWorldServerList& a, const SWorldServerList& b) {
        return a.WorldServerOrder < b.WorldServerOrder;
    });
    return list;
}

std::string ServerManager::FindWroldServerName(std::int32_t WorldServerID) {
    // Cut like the stored ids, so that both sides compare alike: 65537 finds server 1.
    const std::int16_t id = Low16(WorldServerID);
    for (const auto& s : State().list)
        if (s.WorldServerID == id) return s.WorldServerName;
    return std::string();
}

// The server list itself stays, so names can still be looked up.
void ServerManager::CloseServerListUI() { State().instance.reset(); }
