/*
 * Runs non-blocking TCP connections to a login and a world server and offers them to a Lua state
 * as the global table netcore. Update drives the work: it advances both connections, queues what
 * happened as events, and then Deliver passes those events to the script's handler. Connect and
 * Send only queue events, so their outcome reaches the handler in a later delivery. Each event
 * carries the generation of its connection and is discarded if that connection was closed or
 * replaced in the meantime. Init ties the core to a state; Release, the collection of a sentinel
 * userdata, or Reset ends that tie.
 */
#include "native/scripthost/NetworkCore.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/App.h"
#include "native/scripthost/LuaWire.h"
#include "native/scripthost/ScriptHost.h"

namespace native {
namespace {

constexpr const char* kBindingKey = "native.netcore.binding";
constexpr const char* kSentinelKey = "native.netcore.sentinel";
constexpr std::size_t kReadChunk = 64 * 1024;

// Bindings are numbered for the whole process, so a state closed after a
// reset can never be mistaken for a newer binding.
std::uint64_t NextBinding() {
    static std::uint64_t next = 0;
    // The first number is 1, which leaves 0 free to mean that nothing is bound.
    return ++next;
}

const char* ServerName(int serverType) {
    return serverType == kServerTypeLogin ? "login" : serverType == kServerTypeWorld ? "world" : "?";
}

std::string ErrnoText(int err) { return std::strerror(err); }

// The __gc of the sentinel userdata. It passes on the binding number stored when the sentinel was
// made, so a sentinel from an earlier binding is told apart in OnStateClosed.
int SentinelGc(lua_State* L) {
    auto* binding = static_cast<std::uint64_t*>(lua_touserdata(L, 1));
    if (binding) NetworkCore::Instance().OnStateClosed(*binding);
    return 0;
}

// On failure this leaves false and a message on the stack, so the caller must return 2 straight
// away. ServerTypeArg follows the same convention.
bool CheckBound(lua_State* L) {
    if (NetworkCore::Instance().IsBoundTo(L)) return true;
    lua_pushboolean(L, 0);
    lua_pushliteral(L, "the network core is not bound to this state");
    return false;
}

bool ServerTypeArg(lua_State* L, int idx, int& serverType) {
    if (lua_type(L, idx) == LUA_TNUMBER) {
        lua_Number n = lua_tonumber(L, idx);
        // Comparing before the cast refuses fractions and NaN. The type check above keeps out
        // numeric strings, which lua_tonumber would accept.
        if (n == kServerTypeLogin || n == kServerTypeWorld) {
            serverType = static_cast<int>(n);
            return true;
        }
    }
    lua_pushboolean(L, 0);
    lua_pushliteral(L, "unknown server type");
    return false;
}

int NetcoreConnect(lua_State* L) {
    int serverType = 0;
    if (!CheckBound(L) || !ServerTypeArg(L, 1, serverType)) return 2;
    if (lua_type(L, 2) != LUA_TSTRING || lua_type(L, 3) != LUA_TNUMBER) {
        lua_pushboolean(L, 0);
        lua_pushliteral(L, "connect expects an address text and a port number");
        return 2;
    }
    std::size_t len = 0;
    const char* ip = lua_tolstring(L, 2, &len);
    lua_Number port = lua_tonumber(L, 3);
    // Casting a double outside the int range is undefined, so bad ports and NaN become -1, which
    // Connect refuses. Port 0 passes here but is refused there as well, and a fraction is cut off:
    // 80.5 becomes 80.
    int p = (port >= 0 && port <= 65535) ? static_cast<int>(port) : -1;
    std::string error;
    if (NetworkCore::Instance().Connect(serverType, std::string_view(ip, len), p, &error)) {
        lua_pushboolean(L, 1);
        return 1;
    }
    lua_pushboolean(L, 0);
    lua_pushlstring(L, error.data(), error.size());
    return 2;
}

int NetcoreSend(lua_State* L) {
    int serverType = 0;
    if (!CheckBound(L) || !ServerTypeArg(L, 1, serverType)) return 2;
    lua_Number id = lua_type(L, 2) == LUA_TNUMBER ? lua_tonumber(L, 2) : -1;
    // The range test comes first, so the cast to int is defined and NaN is already out. 3.5 is
    // cast to 3, differs from itself and is refused.
    if (!(id >= 0 && id <= 65535 && static_cast<lua_Number>(static_cast<int>(id)) == id)) {
        lua_pushboolean(L, 0);
        lua_pushliteral(L, "message id must be an integer from 0 to 65535");
        return 2;
    }
    int top = lua_gettop(L);
    WireMessage message;
    message.id = static_cast<std::uint16_t>(id);
    std::string error;
    bool ok = true;
    // Argument 2 is known to be a number here, so `top` is at least 2 and the difference cannot be
    // negative. Nil arguments count as values too, trailing ones included.
    if (static_cast<std::size_t>(top - 2) > WireCodec::kMaxMessageValues) {
        ok = false;
        error = "too many values in one message";
    }
    for (int k = 3; ok && k <= top; ++k) {
        WireValue v;
        if (!LuaWire::FromLua(L, k, v, error)) {
            // Values are numbered without the server type and message id, so stack index 3 is
            // reported as value 1.
            error = "value " + std::to_string(k - 2) + ": " + error;
            ok = false;
            break;
        }
        message.values.push_back(std::move(v));
    }
    if (ok) ok = NetworkCore::Instance().Send(serverType, message, &error);
    if (ok) {
        lua_pushboolean(L, 1);
        return 1;
    }
    lua_pushboolean(L, 0);
    lua_pushlstring(L, error.data(), error.size());
    return 2;
}

int NetcoreClose(lua_State* L) {
    int serverType = 0;
    if (!CheckBound(L) || !ServerTypeArg(L, 1, serverType)) return 2;
    NetworkCore::Instance().Close(serverType);
    lua_pushboolean(L, 1);
    return 1;
}

int NetcoreState(lua_State* L) {
    int serverType = 0;
    if (!CheckBound(L) || !ServerTypeArg(L, 1, serverType)) return 2;
    switch (NetworkCore::Instance().State(serverType)) {
        case NetworkCore::ConnState::Idle: lua_pushliteral(L, "idle"); break;
        case NetworkCore::ConnState::Connecting: lua_pushliteral(L, "connecting"); break;
        case NetworkCore::ConnState::Connected: lua_pushliteral(L, "connected"); break;
    }
    return 1;
}

// Works without a binding. The time is the one passed to the latest Update, not a fresh clock
// reading, so it stays the same throughout one delivery.
int NetcoreTime(lua_State* L) {
    lua_pushnumber(L, NetworkCore::Instance().Now());
    return 1;
}

}  // namespace

// Replaces the event handler. The old registry reference is freed first, so that the former
// function can be collected. Passing nil leaves no handler, and events delivered from then on are
// dropped by CallHandler.
int NetcoreSetHandler(lua_State* L) {
    if (!CheckBound(L)) return 2;
    NetworkCore& core = NetworkCore::Instance();
    if (!lua_isnoneornil(L, 1) && !lua_isfunction(L, 1)) {
        lua_pushboolean(L, 0);
        lua_pushliteral(L, "the event handler must be a function or nil");
        return 2;
    }
    if (core.m_handlerRef != LUA_NOREF && core.m_handlerRef != LUA_REFNIL)
        luaL_unref(L, LUA_REGISTRYINDEX, core.m_handlerRef);
    core.m_handlerRef = LUA_NOREF;
    if (lua_isfunction(L, 1)) {
        // luaL_ref takes the value on top of the stack, and further arguments may lie above index
        // 1, so the function is copied to the top first.
        lua_pushvalue(L, 1);
        core.m_handlerRef = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    lua_pushboolean(L, 1);
    return 1;
}

NetworkCore& NetworkCore::Instance() {
    static NetworkCore core;
    // Registers the reset once, on first use. The callback calls Instance itself, so it must not
    // run while RegisterReset is still executing: this static would be entered again during its
    // own initialization.
    static const bool registered = [] {
        engine::App::RegisterReset([] { Instance().Reset(); });
        return true;
    }();
    (void)registered;
    return core;
}

// Maps a server type to its fixed slot, null for an unknown type. Queue and Deliver use the result
// unchecked, so events may only be made for types known here.
NetworkCore::Connection* NetworkCore::Find(int serverType) {
    if (serverType == kServerTypeLogin) return &m_conns[0];
    if (serverType == kServerTypeWorld) return &m_conns[1];
    return nullptr;
}

const NetworkCore::Connection* NetworkCore::Find(int serverType) const {
    return const_cast<NetworkCore*>(this)->Find(serverType);
}

// Compares the number in the registry rather than the state pointers. A coroutine has its own
// lua_State but shares the registry, so calls from coroutines pass, while a new state that happens
// to reuse an old address does not.
bool NetworkCore::IsBoundTo(lua_State* L) const {
    if (m_L == nullptr || L == nullptr) return false;
    lua_getfield(L, LUA_REGISTRYINDEX, kBindingKey);
    bool bound = lua_type(L, -1) == LUA_TNUMBER && lua_tonumber(L, -1) == static_cast<lua_Number>(m_binding);
    lua_pop(L, 1);
    return bound;
}

void NetworkCore::Init(lua_State* L, std::string_view dataPath) {
    if (L == nullptr) return;
    // Binding again, even to the same state, first closes the connections and gives up the handler
    // of the earlier binding.
    if (m_L != nullptr) Release(m_L);
    m_L = L;
    m_binding = NextBinding();
    m_dataPath = std::string(dataPath);
    m_handlerRef = LUA_NOREF;
    m_events.clear();

    int top = lua_gettop(L);
    lua_pushnumber(L, static_cast<lua_Number>(m_binding));
    lua_setfield(L, LUA_REGISTRYINDEX, kBindingKey);

    // The number is written before the metatable is attached, so __gc cannot see it unset.
    auto* sentinel = static_cast<std::uint64_t*>(lua_newuserdata(L, sizeof(std::uint64_t)));
    *sentinel = m_binding;
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, SentinelGc);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    // The registry reference keeps the sentinel alive until the state closes or a later Init
    // stores another one in this slot.
    lua_setfield(L, LUA_REGISTRYINDEX, kSentinelKey);

    static const luaL_Reg functions[] = {
        {"connect", NetcoreConnect}, {"send", NetcoreSend},   {"close", NetcoreClose},
        {"state", NetcoreState},     {"time", NetcoreTime},   {"sethandler", NetcoreSetHandler},
        {nullptr, nullptr},
    };
    lua_createtable(L, 0, 6);
    for (const luaL_Reg* f = functions; f->name; ++f) {
        lua_pushcfunction(L, f->func);
        lua_setfield(L, -2, f->name);
    }
    lua_setfield(L, LUA_GLOBALSINDEX, "netcore");
    lua_settop(L, top);
    HostLog(kHostLogLine, "network core ready, data path " + m_dataPath);
}

// Makes no Lua calls of its own, so it can run from the sentinel's __gc while the state is
// closing. It forgets m_handlerRef without freeing it; Release therefore frees the reference
// beforehand.
void NetworkCore::Unbind() {
    for (auto& c : m_conns) {
        ReportIdle(c);
        Drop(c);
        // The step makes Deliver skip events it has already taken out of m_events, for example
        // when a handler causes the unbinding.
        ++c.generation;
    }
    m_events.clear();
    m_L = nullptr;
    m_handlerRef = LUA_NOREF;
    m_binding = 0;
}

// Acts only on the exact pointer given to Init; unlike in IsBoundTo, a coroutine of the bound
// state does not count.
void NetworkCore::Release(lua_State* L) {
    if (L == nullptr || L != m_L) return;
    lua_pushnil(L);
    lua_setfield(L, LUA_REGISTRYINDEX, kBindingKey);
    if (m_handlerRef != LUA_NOREF && m_handlerRef != LUA_REFNIL) luaL_unref(L, LUA_REGISTRYINDEX, m_handlerRef);
    Unbind();
    HostLog(kHostLogLine, "network core released");
}

void NetworkCore::OnStateClosed(std::uint64_t binding) {
    // If binding 1 was replaced by binding 2, the late collection of sentinel 1 arrives with 1,
    // differs from m_binding and leaves the new binding alone.
    if (binding == 0 || binding != m_binding) return;
    Unbind();
    HostLog(kHostLogLine, "network core unbound: its Lua state was closed");
}

void NetworkCore::Reset() {
    for (auto& c : m_conns) {
        Drop(c);
        // This also starts the generations over, so events queued under the old numbers must be
        // cleared with it.
        c = Connection();
    }
    m_events.clear();
    m_L = nullptr;
    m_binding = 0;
    m_handlerRef = LUA_NOREF;
    m_now = 0.0;
    m_pumpedSinceWatch = false;
    m_dataPath.clear();
}

NetworkCore::ConnState NetworkCore::State(int serverType) const {
    const Connection* c = Find(serverType);
    return c ? c->state : ConnState::Idle;
}

// Closes the socket and empties both buffers, but keeps the generation and busyReported. A Closed
// or ConnectFailed event queued after the drop thus still matches in Deliver, which then reports
// idle.
void NetworkCore::Drop(Connection& c) {
    if (c.fd >= 0) ::close(c.fd);
    c.fd = -1;
    c.state = ConnState::Idle;
    c.out.clear();
    c.outSent = 0;
    c.reader.Clear();
    c.peerClosed = false;
    c.backlog = false;
}

// Answers the busy report made by Connect, at most once per attempt, so the paths that end an
// attempt can all call it.
void NetworkCore::ReportIdle(Connection& c) {
    if (!c.busyReported) return;
    c.busyReported = false;
    ReportNetProcessing(kHandshakeIdle);
}

void NetworkCore::Queue(int serverType, Event::Kind kind, std::string reason, WireMessage message) {
    Event e;
    e.serverType = serverType;
    // The generation is taken now; a later Connect or Close raises the connection's number and so
    // makes this event stale.
    e.generation = Find(serverType)->generation;
    e.kind = kind;
    e.reason = std::move(reason);
    e.message = std::move(message);
    m_events.push_back(std::move(e));
}

// Returns false only for bad arguments, and these are found before the existing connection is
// touched. Once the old connection is dropped the result is true, and a failure arrives as a
// ConnectFailed event.
bool NetworkCore::Connect(int serverType, std::string_view ip, int port, std::string* error) {
    Connection* c = Find(serverType);
    auto fail = [&](std::string text) {
        if (error) *error = text;
        HostLog(kHostLogError, std::string("connect ") + ServerName(serverType) + ": " + text);
        return false;
    };
    if (c == nullptr) return fail("unknown server type");
    if (port <= 0 || port > 65535) return fail("port out of range");
    std::string host(ip);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // Only numeric addresses are accepted, so no name lookup can block the calling thread.
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    if (host.empty() || ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr)
        return fail("not a numeric address: " + host);

    ReportIdle(*c);
    Drop(*c);
    ++c->generation;
    c->startedAt = m_now;
    c->busyReported = true;
    ReportNetProcessing(kHandshakeBusy);
    HostLog(kHostLogLine, std::string("connect ") + ServerName(serverType) + " " + host + ":" + service);

    int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        // errno is saved first because the calls that follow may change it.
        int err = errno;
        ::freeaddrinfo(found);
        Queue(serverType, Event::Kind::ConnectFailed, "error");
        HostLog(kHostLogError, "socket: " + ErrnoText(err));
        return true;
    }
    // Turns off the delay that gathers small writes, so a short frame is not held back waiting for
    // an acknowledgement.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    int rc = ::connect(fd, found->ai_addr, found->ai_addrlen);
    int err = rc == 0 ? 0 : errno;
    ::freeaddrinfo(found);
    if (rc == 0) {
        // A connect can succeed at once, for instance to a local address. The handler still hears
        // of it through the queue and not from inside this call.
        c->fd = fd;
        c->state = ConnState::Connected;
        Queue(serverType, Event::Kind::Connected);
    } else if (err == EINPROGRESS || err == EINTR) {
        // After EINTR the attempt goes on in the background just as after EINPROGRESS, and
        // Progress finds out how it ends.
        c->fd = fd;
        c->state = ConnState::Connecting;
    } else {
        ::close(fd);
        Queue(serverType, Event::Kind::ConnectFailed, err == ECONNREFUSED ? "refused" : "error");
    }
    return true;
}

bool NetworkCore::Send(int serverType, const WireMessage& message, std::string* error) {
    Connection* c = Find(serverType);
    if (c == nullptr) {
        if (error) *error = "unknown server type";
        return false;
    }
    if (c->state != ConnState::Connected) {
        if (error) *error = std::string("the ") + ServerName(serverType) + " connection is not open";
        return false;
    }
    std::string frame;
    if (!WireCodec::EncodeFrame(message, frame, error)) return false;
    // Only unsent bytes count. With 1000 bytes in `out`, 400 of them sent, a frame of 100 is
    // measured as 700. A frame is queued whole or not at all, so the stream is never cut inside a
    // frame here.
    if (c->out.size() - c->outSent + frame.size() > kMaxPendingSendBytes) {
        if (error) *error = "send buffer full";
        return false;
    }
    c->out.append(frame);
    // Flush may find the connection broken and drop it. Send still returns true then, and the loss
    // arrives as a Closed event.
    Flush(serverType, *c);
    return true;
}

// Closing from this side queues no Closed event, and events still waiting become stale. Since no
// event will settle the busy report, it is settled here.
void NetworkCore::Close(int serverType) {
    Connection* c = Find(serverType);
    if (c == nullptr) return;
    if (c->fd >= 0) HostLog(kHostLogLine, std::string("close ") + ServerName(serverType));
    ReportIdle(*c);
    Drop(*c);
    ++c->generation;
}

void NetworkCore::Flush(int serverType, Connection& c) {
    while (c.state == ConnState::Connected && c.outSent < c.out.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE that could end the process.
        ssize_t n = ::send(c.fd, c.out.data() + c.outSent, c.out.size() - c.outSent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            c.outSent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // The socket takes no more for now; outSent remembers the position and the next Progress
        // continues from there.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        HostLog(kHostLogLine, std::string("send ") + ServerName(serverType) + ": " + ErrnoText(errno));
        Drop(c);
        Queue(serverType, Event::Kind::Closed, "error");
        return;
    }
    if (c.outSent == c.out.size()) {
        c.out.clear();
        c.outSent = 0;
    }
}

void NetworkCore::Read(int serverType, Connection& c) {
    char buf[kReadChunk];
    // The limit is tested before each receive, so the buffer can pass it by up to one chunk. What
    // is not read stays in the socket, which slows the sender down.
    while (c.state == ConnState::Connected && !c.peerClosed && c.reader.Buffered() < kMaxBufferedBytes) {
        ssize_t n = ::recv(c.fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n < 0) {
            HostLog(kHostLogLine, std::string("receive ") + ServerName(serverType) + ": " + ErrnoText(errno));
            Drop(c);
            Queue(serverType, Event::Kind::Closed, "error");
            return;
        }
        if (n == 0) {
            // The connection is not dropped yet: complete frames may still be buffered and are
            // delivered first, over several updates if need be.
            c.peerClosed = true;
            break;
        }
        c.reader.Append(buf, static_cast<std::size_t>(n));
    }
    if (c.state != ConnState::Connected) return;

    // This pump's share of the frames; the rest stays buffered.
    std::size_t frames = 0;
    std::size_t bytes = 0;
    bool drained = false;
    std::string body;
    // The byte limit is tested before a frame is taken, so the last frame of a pump may go beyond
    // it.
    while (frames < kMaxFramesPerUpdate && bytes < kMaxBytesPerUpdate) {
        FrameReader::Result r = c.reader.Next(body);
        if (r == FrameReader::Result::NeedMore) {
            drained = true;
            break;
        }
        WireMessage message;
        std::string error;
        if (r == FrameReader::Result::Error) error = c.reader.ErrorText();
        else if (WireCodec::DecodeBody(body, message, &error)) {
            ++frames;
            bytes += WireCodec::kHeaderBytes + body.size();
            Queue(serverType, Event::Kind::Message, {}, std::move(message));
            continue;
        }
        HostLog(kHostLogError, std::string("malformed message from the ") + ServerName(serverType) +
                                   " server, disconnected: " + error);
        // Frames queued before the bad one are kept. Drop leaves the generation alone, so the
        // handler gets those messages first and then the Closed event.
        Drop(c);
        Queue(serverType, Event::Kind::Closed, "protocol");
        return;
    }
    // True when the loop ended at one of its limits. The buffer may happen to be empty even so,
    // which costs just one more pump to find out.
    c.backlog = !drained;
    // NeedMore also covers a half-received frame. No more bytes can complete it once the stream
    // has ended, so it is discarded with the connection.
    if (c.peerClosed && drained) {
        HostLog(kHostLogLine, std::string("the ") + ServerName(serverType) + " server closed the connection");
        Drop(c);
        Queue(serverType, Event::Kind::Closed, "peer");
    }
}

void NetworkCore::Progress(int serverType, Connection& c) {
    if (c.state == ConnState::Connecting) {
        if (m_now < c.startedAt) c.startedAt = m_now;  // the clock was set back
        pollfd p{c.fd, POLLOUT, 0};
        // A timeout of 0 only asks for the current state and does not wait. A finished attempt is
        // noticed before the time limit is looked at, so a connection completed in the last moment
        // still counts.
        int rc = ::poll(&p, 1, 0);
        if (rc > 0) {
            int err = 0;
            socklen_t len = sizeof err;
            // A failed attempt makes the socket ready as well, so readiness alone proves nothing;
            // SO_ERROR tells success from failure.
            if (::getsockopt(c.fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
            if (err == 0) {
                c.state = ConnState::Connected;
                Queue(serverType, Event::Kind::Connected);
            } else {
                Drop(c);
                Queue(serverType, Event::Kind::ConnectFailed, err == ECONNREFUSED ? "refused" : "error");
                return;
            }
        } else if (m_now - c.startedAt >= kConnectTimeoutSeconds) {
            Drop(c);
            Queue(serverType, Event::Kind::ConnectFailed, "timeout");
            return;
        }
    }
    // Tested separately and not as an else branch, so a connection completed just above is already
    // flushed and read in the same update.
    if (c.state == ConnState::Connected) {
        Flush(serverType, c);
        Read(serverType, c);
    }
}

void NetworkCore::Update(float seconds) {
    // `seconds` is a clock reading, not the time since the last call: it is stored as it is, and
    // the connect timeout compares it with startedAt.
    m_now = seconds;
    m_pumpedSinceWatch = true;
    Progress(kServerTypeLogin, m_conns[0]);
    Progress(kServerTypeWorld, m_conns[1]);
    Deliver();
}

// Returns true when work is already waiting for the next Update, in which case `watches` may be
// only partly filled. Otherwise it adds the sockets whose readiness would give the next Update
// something to do; the flag in a watch is true for writable and false for readable.
bool NetworkCore::IdleWatches(std::vector<engine::FramePacing::Watch>& watches) {
    // Without an Update since the last call nobody has read the sockets. They would still be ready
    // and a wait on them would end at once, so no watches are given.
    if (!m_pumpedSinceWatch) return false;
    m_pumpedSinceWatch = false;
    // Handlers run at the end of Update and may queue events themselves, for example by a connect
    // that fails immediately.
    if (!m_events.empty()) return true;
    for (const Connection& c : m_conns) {
        if (c.fd < 0) continue;
        if (c.state == ConnState::Connecting) {
            watches.push_back({c.fd, true});  // writable once the outcome is known
            continue;
        }
        if (c.state != ConnState::Connected) continue;
        if (c.backlog) return true;
        // At the end of the stream the pump reads no more (the socket would
        // stay readable); it closes the connection once its frames are out.
        if (!c.peerClosed) watches.push_back({c.fd, false});
        // A socket with unsent data is thus listed twice, once for reading and once for writing.
        if (c.outSent < c.out.size()) watches.push_back({c.fd, true});
    }
    return false;
}

void NetworkCore::Deliver() {
    std::vector<Event> batch;
    // The queue is swapped out because a handler may add events while the loop runs. Those go into
    // the emptied m_events and wait for the next Update.
    batch.swap(m_events);
    for (const Event& e : batch) {
        Connection* c = Find(e.serverType);
        // Checked for each event, since a handler may close the connection midway: if it does so
        // on the first of three messages, the other two are skipped.
        if (c->generation != e.generation) continue;  // closed or replaced since
        if (e.kind == Event::Kind::Connected || e.kind == Event::Kind::ConnectFailed) ReportIdle(*c);
        if (e.kind == Event::Kind::Closed) ReportIdle(*c);
        // The busy report above is settled even with no state bound; only the handler call is left
        // out.
        if (m_L == nullptr) continue;
        CallHandler(e);
    }
}

namespace {

// What one handler call needs inside the protected call. Plain data only:
// an error unwinds DeliverEvent without running destructors.
struct HandlerCall {
    int handlerRef;
    int serverType;
    int kind;  // 0 connected, 1 connect failed, 2 closed, 3 message
    // Both pointers borrow from the event in Deliver's batch, which outlives the call.
    const std::string* reason;
    const WireMessage* message;
    bool called;  // the handler itself ran (its error is on the stack)
};

// Runs inside lua_cpcall: pushes the event (server data) and calls the
// handler, so that a failure while pushing (not enough memory) is caught
// like a handler error.
int DeliverEvent(lua_State* L) {
    auto* call = static_cast<HandlerCall*>(lua_touserdata(L, 1));
    // Removes the userdata so that the traceback function lands at index 1, the position given to
    // ProtectedCall below. `call` stays valid, as it points into CallHandler's frame.
    lua_settop(L, 0);
    if (!lua_checkstack(L, static_cast<int>(call->message->values.size()) + 8))
        return luaL_error(L, "Lua stack exhausted");
    lua_pushcfunction(L, TracebackHandler);
    lua_rawgeti(L, LUA_REGISTRYINDEX, call->handlerRef);
    if (!lua_isfunction(L, -1)) return 0;
    lua_pushinteger(L, call->serverType);
    // Counts the server type and the event name. A message with three values ends at 6: these two,
    // the id and the values.
    int nargs = 2;
    switch (call->kind) {
        case 0: lua_pushliteral(L, "connected"); break;
        case 1:
        case 2:
            if (call->kind == 1) lua_pushliteral(L, "connect_failed");
            else lua_pushliteral(L, "closed");
            lua_pushlstring(L, call->reason->data(), call->reason->size());
            ++nargs;
            break;
        default:
            lua_pushliteral(L, "message");
            lua_pushinteger(L, call->message->id);
            ++nargs;
            for (const auto& v : call->message->values) {
                LuaWire::Push(L, v);
                ++nargs;
            }
            break;
    }
    call->called = true;
    // The error is raised again so that lua_cpcall returns it to CallHandler, which finds the text
    // on top of the stack.
    if (ProtectedCall(L, nargs, 0, 1) != 0) return lua_error(L);
    return 0;
}

}  // namespace

void NetworkCore::CallHandler(const Event& e) {
    // Kept in a local because the handler may release the core, which clears m_L, while the stack
    // still has to be restored at the end.
    lua_State* L = m_L;
    if (m_handlerRef == LUA_NOREF || m_handlerRef == LUA_REFNIL) return;
    int top = lua_gettop(L);
    int kind = e.kind == Event::Kind::Connected       ? 0
               : e.kind == Event::Kind::ConnectFailed ? 1
               : e.kind == Event::Kind::Closed        ? 2
                                                      : 3;
    HandlerCall call{m_handlerRef, e.serverType, kind, &e.reason, &e.message, false};
    int rc = lua_cpcall(L, DeliverEvent, &call);
    if (rc != 0) {
        std::size_t len = 0;
        const char* msg = lua_tolstring(L, -1, &len);
        // Copied before lua_settop removes the message, since Lua may free the string once it is
        // off the stack.
        std::string text = msg ? std::string(msg, len) : std::string("(no message)");
        // Separates an error in the script's own handler from a failure to build its arguments,
        // where the handler never ran and the event is lost.
        if (call.called) {
            HostLog(kHostLogError, "network event handler failed: " + text);
        } else {
            HostLog(kHostLogError, std::string("network event from the ") + ServerName(e.serverType) +
                                       " server dropped: " + (rc == LUA_ERRMEM ? "not enough memory" : text));
        }
    }
    lua_settop(L, top);
}

bool CsInitNetworkCore(lua_State* L, const char* datapath) {
    if (L == nullptr) return false;
    NetworkCore::Instance().Init(L, datapath ? datapath : "");
    return true;
}

bool CsCreateServerConnection(int servertype, const char* ip, int port, int Protocoldefine) {
    if (Protocoldefine != 0) {
        HostLog(kHostLogError, "CsCreateServerConnection: unknown protocol " + std::to_string(Protocoldefine));
        return false;
    }
    // No error text is requested here; for refused arguments Connect writes the reason to the log
    // itself.
    return NetworkCore::Instance().Connect(servertype, ip ? ip : "", port);
}

// Sends a message that consists of its id alone. The range check precedes the cast, which would
// otherwise wrap 65536 to 0.
bool CsSendCommandRequest(int servertype, int id) {
    if (id < 0 || id > 65535) return false;
    WireMessage message;
    message.id = static_cast<std::uint16_t>(id);
    return NetworkCore::Instance().Send(servertype, message);
}

void CsCloseServerConnection(int servertype) { NetworkCore::Instance().Close(servertype); }

void CsReleaseNetworkCore(lua_State* L) { NetworkCore::Instance().Release(L); }

void CsUpdateEventQueue(float seconds) { NetworkCore::Instance().Update(seconds); }

bool CsIdleWatches(std::vector<engine::FramePacing::Watch>& watches) {
    return NetworkCore::Instance().IdleWatches(watches);
}

}  // namespace native
