/*
 * Carries traffic between the bridge and the native script host in both directions. Handshake
 * reports and log lines come in through two callbacks, and the client's connection calls go out as
 * plain forwards to the native functions. The two buffer helpers turn a pointer and a length into
 * owned C++ values.
 */
#include "net/bridge/NativeBridge.h"

#include <exception>
#include <string>

#include "core/LOG.h"
#include "engine/Log.h"
#include "native/scripthost/NetworkCore.h"
#include "native/scripthost/ScriptHost.h"
#include "net/bridge/NativeBridge_State.h"

// The native side: the script host's callbacks, native text and the network
// core as the client calls it.

void NativeBridge::NetProcessing(int state) {
    // Stored before the chain runs, so a listener that reads the handshake state already sees the
    // new value.
    BridgeStateOf().handshakeState = static_cast<EProcessStatus>(state);
    try {
        BridgeStateOf().handshakeStatecb(state);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("NetProcessing: ") + e.what());
    } catch (...) {
        engine::Log::Exception("NetProcessing: unknown exception");
    }
}

void NativeBridge::NativeLogLine(const char* text, int len, int type) {
    if (type != native::kHostLogError) {
        // The raw pointer and length are handed on, so no string is built here for an ordinary
        // line.
        LOG::disable_log(text, len, type);
        return;
    }
    try {
        LOG::logE("script host: " + IntPtrToString(text, len));
    } catch (...) {
        // A log line must never unwind into the script host.
    }
}

std::string NativeBridge::IntPtrToString(const char* strBuf, int len) {
    // The length decides, not a terminator: seven bytes with a zero in the middle give a string of
    // size 7. The sign is tested before the cast, since -1 as std::size_t would be a huge size.
    if (strBuf == nullptr || len <= 0) return std::string();
    return std::string(strBuf, static_cast<std::size_t>(len));
}

std::vector<std::uint8_t> NativeBridge::IntPtrToByteArray(const char* buf, int len) {
    if (buf == nullptr || len <= 0) return {};
    const auto* p = reinterpret_cast<const std::uint8_t*>(buf);
    return std::vector<std::uint8_t>(p, p + len);
}

bool NativeBridge::CsInitNetworkCore(lua_State* L, const std::string& path) {
    return native::CsInitNetworkCore(L, path.c_str());
}
bool NativeBridge::CsCreateServerConnection(int servertype, const std::string& ip, int port, int Protocoldefine) {
    return native::CsCreateServerConnection(servertype, ip.c_str(), port, Protocoldefine);
}
bool NativeBridge::CsSendCommandRequest(int servertype, int id) { return native::CsSendCommandRequest(servertype, id); }
void NativeBridge::CsCloseServerConnection(int servertype) { native::CsCloseServerConnection(servertype); }
void NativeBridge::CsReleaseNetworkCore(lua_State* L) { native::CsReleaseNetworkCore(L); }
void NativeBridge::CsUpdateEventQueue(float seconds) { native::CsUpdateEventQueue(seconds); }
bool NativeBridge::CsIdleWatches(std::vector<engine::FramePacing::Watch>& watches) {
    return native::CsIdleWatches(watches);
}
