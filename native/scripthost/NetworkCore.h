#pragma once
// The network core: TCP connections to the login server (server type 1) and
// the world server (server type 2), carrying framed messages (WireCodec).
//
// Everything happens on the caller's thread. Sockets are non-blocking; they
// are only polled, and everything that arrives (connection outcomes, closes,
// messages) is queued and handed to the scripts' event handler inside
// CsUpdateEventQueue, in arrival order, login connection first.
//
// Binding to a Lua state (CsInitNetworkCore) installs the global table
// "netcore" for the scripts:
//   netcore.connect(servertype, ip, port) -> true | false, message
//       starts a connection (numeric IPv4 or IPv6 address); an open or
//       pending connection of that type is closed first, silently. The
//       outcome arrives later as an event.
//   netcore.send(servertype, msgid, ...) -> true | false, message
//       queues one message (id 0..65535, up to 200 values: nil, booleans,
//       numbers, strings, tables); false when not connected or a value cannot
//       be sent.
//   netcore.close(servertype)          closes without an event.
//   netcore.state(servertype) -> "idle" | "connecting" | "connected"
//   netcore.sethandler(fn | nil)       the event handler, called as
//       fn(servertype, "connected")
//       fn(servertype, "connect_failed", "refused" | "timeout" | "error")
//       fn(servertype, "closed", "peer" | "error" | "protocol")
//       fn(servertype, "message", msgid, value1, value2, ...)
//   netcore.time() -> the seconds last given to CsUpdateEventQueue
// Errors raised by the handler are caught and logged as host errors.
// A connection attempt reports the handshake state busy when it starts and
// idle when its outcome is delivered or it is closed.
#include <lua.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FramePacing.h"
#include "native/scripthost/FrameReader.h"
#include "native/scripthost/WireCodec.h"

namespace native {

inline constexpr int kServerTypeLogin = 1;
inline constexpr int kServerTypeWorld = 2;

class NetworkCore {
public:
    enum class ConnState { Idle, Connecting, Connected };

    static constexpr double kConnectTimeoutSeconds = 10.0;
    // Most bytes waiting to be sent on one connection.
    static constexpr std::size_t kMaxPendingSendBytes = 8u << 20;
    // The work of one pump per connection: at most this many frames, and no
    // further frame once this many bytes were taken (at least one frame is
    // always taken, so a frame of the largest size passes). The rest waits
    // in the connection's buffer for the next pump.
    static constexpr std::size_t kMaxFramesPerUpdate = 1024;
    static constexpr std::size_t kMaxBytesPerUpdate = 2u << 20;
    // No more is read from a socket while this many bytes wait unprocessed;
    // the rest stays with the system (and the peer is slowed down by TCP).
    static constexpr std::size_t kMaxBufferedBytes = 2u << 20;

    static NetworkCore& Instance();

    // Binds the core to `L` (an earlier binding is dropped, its connections
    // closed) and installs "netcore". Closing the state unbinds the core.
    void Init(lua_State* L, std::string_view dataPath);
    // Unbinds from `L` when bound to it and closes every connection.
    void Release(lua_State* L);

    bool Connect(int serverType, std::string_view ip, int port, std::string* error = nullptr);
    bool Send(int serverType, const WireMessage& message, std::string* error = nullptr);
    void Close(int serverType);
    void Update(float seconds);
    // For the main loop's idle wait (an engine::FramePacing wait source):
    // adds the sockets whose readiness the next pump would take (a
    // connection's outcome, a reply to read, output the system could not
    // take yet), or returns true when the next pump has something already
    // (events queued, frames left over from one pump's share). Adds nothing
    // when the core was not pumped since the last call, so a loop that does
    // not pump the core is not woken by its sockets.
    bool IdleWatches(std::vector<engine::FramePacing::Watch>& watches);

    ConnState State(int serverType) const;
    double Now() const { return m_now; }
    lua_State* BoundState() const { return m_L; }
    const std::string& DataPath() const { return m_dataPath; }
    // Whether the Lua value at registry key "native.netcore.binding" of `L`
    // names the current binding.
    bool IsBoundTo(lua_State* L) const;
    std::uint64_t Binding() const { return m_binding; }

    // Back to start-up: every connection closed, no state bound, no events.
    // Touches no Lua state.
    void Reset();

    // Called when a bound state is closed (its sentinel is collected).
    void OnStateClosed(std::uint64_t binding);

private:
    struct Connection {
        int fd = -1;
        ConnState state = ConnState::Idle;
        std::uint64_t generation = 0;
        bool busyReported = false;
        double startedAt = 0.0;
        std::string out;
        std::size_t outSent = 0;
        FrameReader reader;
        bool peerClosed = false;  // end of stream seen; buffered frames still go out
        bool backlog = false;     // the last pump left whole frames buffered
    };
    struct Event {
        enum class Kind { Connected, ConnectFailed, Closed, Message };
        int serverType = 0;
        std::uint64_t generation = 0;
        Kind kind = Kind::Message;
        std::string reason;
        WireMessage message;
    };

    Connection* Find(int serverType);
    const Connection* Find(int serverType) const;
    void Drop(Connection& c);  // closes the socket, keeps the generation
    void Queue(int serverType, Event::Kind kind, std::string reason = {}, WireMessage message = {});
    void Progress(int serverType, Connection& c);
    void Flush(int serverType, Connection& c);
    void Read(int serverType, Connection& c);
    void Deliver();
    void CallHandler(const Event& e);
    void ReportIdle(Connection& c);
    void Unbind();

    std::array<Connection, 2> m_conns;
    std::vector<Event> m_events;
    lua_State* m_L = nullptr;
    std::uint64_t m_binding = 0;
    int m_handlerRef = LUA_NOREF;
    double m_now = 0.0;
    bool m_pumpedSinceWatch = false;
    std::string m_dataPath;

    friend int NetcoreSetHandler(lua_State* L);
};

// Entry points of the network core.
bool CsInitNetworkCore(lua_State* L, const char* datapath);
// Starts a connection outside the scripts; `Protocoldefine` names the
// message encoding and must be 0 (the only one there is).
bool CsCreateServerConnection(int servertype, const char* ip, int port, int Protocoldefine);
// Sends a message with the id `id` and no values.
bool CsSendCommandRequest(int servertype, int id);
void CsCloseServerConnection(int servertype);
void CsReleaseNetworkCore(lua_State* L);
// Advances the core to `seconds` (any monotonic or wall-clock seconds value):
// polls the sockets and delivers what arrived to the scripts.
void CsUpdateEventQueue(float seconds);
// The core's idle-wait watches (NetworkCore::IdleWatches).
bool CsIdleWatches(std::vector<engine::FramePacing::Watch>& watches);

}  // namespace native
