/*
 * Handles the requests scripts make of the client: loading a module, setting the network status or
 * flow, showing a message and setting the purchase platform. Arguments are read from the Lua stack
 * starting at position 1, and apart from the loaders the functions do nothing on an empty stack
 * and return 0. Standard exceptions from the flow and message handling are logged here instead of
 * passing into the script call.
 */
#include "net/bridge/NativeBridge.h"

#include <exception>
#include <optional>
#include <string>

#include "core/LOG.h"
#include "core/Service.h"
#include "data/player/DB.h"
#include "data/player/ItemmallData.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "native/scripthost/ScriptHost.h"
#include "net/bridge/IHintPopup.h"
#include "net/bridge/LuaRead.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NetworkStatus.h"

// The bridge's own script-callable functions.

namespace {

// A dot counts only after the last slash: "a.b/c" has no extension and becomes "a.b/c.lua", while
// "a/b.c" is left as it is.
bool HasExtension(const std::string& name) {
    std::size_t slash = name.rfind('/');
    std::size_t dot = name.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

}  // namespace

int NativeBridge::lua_LoadModule(lua_State* L) {
    std::optional<std::string> requested = LuaRead::Text(L, 1);
    if (!requested) return -3;
    std::string name = *requested;
    if (!HasExtension(name)) name += ".lua";
    // The dot makes ".core" count as an extension, so the name arrives here unchanged; the socket
    // library's opener answers it and no script is looked up.
    if (name == "socket.core") return native::luaopen_socket_core(L);

    std::string found;
    const std::vector<std::uint8_t>* script = nullptr;
    if (!Lualoader::FindScript(name, found, script)) {
        LOG::logD(engine::Format("<color=red>lua_LoadModule:</color> {0} not found!", name));
        return -3;
    }
    // Copy, then empty the entry before the script runs, so the start-up loop
    // skips it and a script that requires itself on the way finds it done.
    std::optional<std::vector<std::uint8_t>> bytes;
    // A found entry without bytes leaves the copy empty; LoadLuaFromMemory then does nothing and
    // the request still returns 0.
    if (script) bytes = *script;
    Lualoader::RemoveScript(found);
    try {
        LoadLuaFromMemory(L, found, bytes ? &*bytes : nullptr);
    } catch (const std::exception& e) {
        lua_pushstring(L, e.what());
        return -1;
    }
    return 0;
}

int NativeBridge::lua_LoadScript(lua_State* L) { return lua_LoadModule(L); }

int NativeBridge::lua_SetNetworkState(lua_State* L) {
    if (lua_gettop(L) == 0) return 0;
    NetworkStatus::m_eStatus() = static_cast<NetworkStatus::ENetStatus>(LuaRead::Int(L, 1));
    return 0;
}

int NativeBridge::lua_SetNetworkFlow(lua_State* L) {
    if (lua_gettop(L) == 0) return 0;
    std::int32_t code = LuaRead::Int(L, 1);
    // Codes 1 to eMax pass, both ends included; 0, negative and larger numbers are dropped before
    // the cast.
    if (code < 1 || code > static_cast<std::int32_t>(NetworkStatus::ENetFlow::eMax)) return 0;
    try {
        NetworkStatus::UpdateNetFlow(static_cast<NetworkStatus::ENetFlow>(code), L);
    } catch (const std::exception& e) {
        engine::Log::Exception(engine::Format("lua_SetNetworkFlow({0}): {1}", code, e.what()));
    } catch (...) {
        engine::Log::Exception(engine::Format("lua_SetNetworkFlow({0}): unknown exception", code));
    }
    return 0;
}

int NativeBridge::lua_MessageDialog(lua_State* L) {
    if (lua_gettop(L) == 0) return 0;
    // A missing text becomes an empty string, and the pop-up is still called.
    std::string text = LuaRead::Text(L, 1).value_or(std::string());
    try {
        Service<IHintPopup>::Get().CallHintUI(text);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("lua_MessageDialog: ") + e.what());
    }
    return 0;
}

int NativeBridge::lua_MessageDialogTextIndex(lua_State* L) {
    if (lua_gettop(L) == 0) return 0;
    std::int32_t index = LuaRead::Int(L, 1);
    try {
        std::string shown = Util::GetTextIndex(static_cast<ETextIndex>(index));
        Service<IHintPopup>::Get().CallHintUI(shown);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("lua_MessageDialogTextIndex: ") + e.what());
    }
    return 0;
}

int NativeBridge::luaSetClientPlatformID(lua_State* L) {
    if (lua_gettop(L) == 0) return 0;
    std::int32_t id = LuaRead::Int(L, 1);
    // The id is dropped when either the data root or its item-mall data is absent.
    if (DB* root = DB::instance())
        if (ItemmallData* mall = root->ItemmellDB()) mall->PlatformID = static_cast<EPlatform>(id);
    return 0;
}
