// The host's socket module, "socket.core": the least the protocol scripts use.
#include "native/scripthost/NetworkCore.h"
#include "native/scripthost/ScriptHost.h"

namespace native {
namespace {

int SocketGetTime(lua_State* L) {
    lua_pushnumber(L, NetworkCore::Instance().Now());
    return 1;
}

}  // namespace

int luaopen_socket_core(lua_State* L) {
    lua_createtable(L, 0, 2);
    lua_pushcfunction(L, SocketGetTime);
    lua_setfield(L, -2, "gettime");
    lua_pushliteral(L, "socket.core (script host)");
    lua_setfield(L, -2, "_VERSION");
    return 1;
}

}  // namespace native
