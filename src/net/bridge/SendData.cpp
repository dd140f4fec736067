// The facade's shared steps: the debug line and the global argument tables.
// The requests themselves are in SendData_<concern>.cpp.
#include "net/bridge/SendData.h"

#include <lua.hpp>

#include "core/UtilText.h"
#include "engine/Log.h"
#include "net/bridge/NativeBridge.h"

namespace {

// Builds one new table at the top of the stack, fills it and stores it as a
// global; the stack is as it was afterwards.
template <class Fill>
void StoreTable(const char* name, int entries, Fill fill) {
    lua_State* L = NativeBridge::luaState();
    if (L == nullptr || !lua_checkstack(L, 3)) return;
    lua_createtable(L, 0, entries);
    fill(L);
    lua_setfield(L, LUA_GLOBALSINDEX, name);
}

void SetPair(lua_State* L, int key, int value) {
    lua_pushnumber(L, static_cast<lua_Number>(key));
    lua_pushnumber(L, static_cast<lua_Number>(value));
    lua_rawset(L, -3);
}

}  // namespace

void SendData::Debug(const char* tag) { engine::Log::Info(Util::ColorRed(tag)); }

void SendData::Request(const char* tag, std::string_view function, const std::vector<LuaArg>& args) {
    Debug(tag);
    NativeBridge::CallLuaScript(function, args);
}

void SendData::FamilyRequest(const char* tag, std::string_view function, const std::vector<int>& values) {
    const int count = StoreFamilyOpValues(values);
    Request(tag, function, {count});
}

void SendData::StoreList(const char* name, const std::vector<int>& values) {
    StoreTable(name, static_cast<int>(values.size()), [&](lua_State* L) {
        for (std::size_t i = 0; i < values.size(); ++i) SetPair(L, static_cast<int>(i + 1), values[i]);
    });
}

void SendData::StoreMap(const char* name, const std::vector<std::pair<int, int>>& entries) {
    StoreTable(name, static_cast<int>(entries.size()), [&](lua_State* L) {
        for (const auto& [key, value] : entries) SetPair(L, key, value);
    });
}

int SendData::StoreFamilyOpValues(const std::vector<int>& values) {
    StoreList("FamilyOpValues", values);
    return static_cast<int>(values.size());
}
