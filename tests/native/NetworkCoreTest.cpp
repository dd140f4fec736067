/*
 * Drives the network core from end to end: scripts call the netcore functions, a loopback peer
 * plays the server, and the test thread pumps the event queue by hand with a clock of its own. The
 * fixture binds the core to a new Lua state and installs a handler that turns events into text
 * lines such as "1 connected", which the tests compare in order. Log lines and handshake states
 * arrive through callbacks and are kept in globals, cleared before each test. Nothing reaches the
 * scripts without a pump, so a test acts on the peer first and then pumps until the result shows.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackPeer.h"
#include "LuaTestState.h"
#include "engine/App.h"
#include "engine/FramePacing.h"
#include "engine/Time.h"
#include "native/scripthost/NetworkCore.h"
#include "native/scripthost/ScriptHost.h"

using native::WireMessage;
using native::WireValue;
using tztest::LoopbackPeer;
using tztest::LuaTestState;

namespace {

// Globals, because the callbacks are plain functions with no context argument through which they
// could reach the fixture.
std::vector<std::pair<int, std::string>> g_log;
std::vector<int> g_handshake;
// The text is copied by its given length, so it need not end in a zero byte. The type comes last
// in the call but first in the stored pair.
void CaptureLog(const char* text, int len, int type) { g_log.emplace_back(type, std::string(text, len)); }
void CaptureHandshake(int state) { g_handshake.push_back(state); }

// The scripts' side: a handler that writes every event as one line into the
// global list "events".
const char* kRecorder = R"(
events = {}
local function show(v)
  if type(v) == 'table' then
    local parts = {}
    for i, e in ipairs(v) do parts[#parts + 1] = show(e) end
    for k, e in pairs(v) do
      if type(k) ~= 'number' then parts[#parts + 1] = tostring(k) .. '=' .. show(e) end
    end
    return '{' .. table.concat(parts, ',') .. '}'
  end
  return tostring(v)
end
netcore.sethandler(function(...)
  local parts = {}
  for i = 1, select('#', ...) do parts[#parts + 1] = show((select(i, ...))) end
  events[#events + 1] = table.concat(parts, ' ')
end)
)";

// Gives a test its own Lua state, bound to the core, and a clock that starts at zero. Destroying
// the fixture closes the state, which also unbinds the core.
class NetworkCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        g_handshake.clear();
        // Both callbacks are installed before the core is bound, so that anything reported during
        // the binding is captured too.
        native::set_cpp_log_callback(CaptureLog);
        native::set_native_netprocessing(CaptureHandshake);
        ASSERT_TRUE(native::CsInitNetworkCore(s.L(), "/data/game/"));
        // The recorder prints a table's list part first and then its other keys as key=value, so {
        // 1, 2, name = 'x' } becomes {1,2,name=x}. It stores its lines in the global that Events()
        // reads.
        ASSERT_EQ(s.Run(kRecorder), "");
    }

    // Copies the recorded lines out of Lua. It reads the global anew at each call, so a test may
    // replace the handler as long as the new one goes on filling the same table.
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        lua_State* L = s.L();
        lua_getglobal(L, "events");
        for (int k = 1; k <= static_cast<int>(lua_objlen(L, -1)); ++k) {
            lua_rawgeti(L, -1, k);
            out.emplace_back(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
        // Takes the events table off again, so that repeated polling does not let the Lua stack
        // grow.
        lua_pop(L, 1);
        return out;
    }

    // Pumps the core until `until` holds (at most about three seconds).
    bool PumpUntil(const std::function<bool()>& until) {
        for (int k = 0; k < 3000; ++k) {
            // The core's clock advances 10 ms per round while the thread sleeps about 1 ms, so
            // core time runs ahead of real time: 3000 rounds are about 30 seconds for the core.
            m_seconds += 0.01f;
            native::CsUpdateEventQueue(m_seconds);
            if (until()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Pumps a few frames with nothing expected to arrive.
    void PumpIdle() {
        // Thirty rounds, about 0.3 seconds on the core's clock, give an unwanted event the chance
        // to show itself before a test asserts that there is none.
        for (int k = 0; k < 30; ++k) {
            m_seconds += 0.01f;
            native::CsUpdateEventQueue(m_seconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    bool PumpUntilEvents(std::size_t n) {
        // At least n events are enough to stop, so a test that must rule out extra ones compares
        // the whole list afterwards.
        return PumpUntil([&] { return Events().size() >= n; });
    }

    // Brings server type 1, the login server, to the connected state. The peer can accept before
    // the first pump because the kernel completes the TCP handshake by itself; the script hears of
    // it only once the pump has run.
    void ConnectLogin(LoopbackPeer& peer) {
        ASSERT_EQ(s.Run("ok = netcore.connect(1, '127.0.0.1', " + std::to_string(peer.Port()) + ")"), "");
        ASSERT_EQ(s.Global("ok"), "true");
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(PumpUntilEvents(1));
        ASSERT_EQ(Events().back(), "1 connected");
    }

    LuaTestState s;
    float m_seconds = 0.0f;
};

}  // namespace

TEST_F(NetworkCoreTest, OutcomesArriveOnlyInsideTheEventPump) {
    LoopbackPeer peer;
    ASSERT_EQ(s.Run("netcore.connect(1, '127.0.0.1', " + std::to_string(peer.Port()) + ")"), "");
    ASSERT_TRUE(peer.Accept());
    // Leaves time for the connection to complete, so that an event delivered outside the pump
    // would already be visible in the next check.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(Events().empty());  // nothing before the pump runs
    ASSERT_TRUE(PumpUntilEvents(1));
    EXPECT_EQ(Events(), (std::vector<std::string>{"1 connected"}));
    EXPECT_EQ(s.Run("st = netcore.state(1)"), "");
    EXPECT_EQ(s.Global("st"), "connected");
    // The handshake state goes to busy when the attempt starts and back to idle when its outcome
    // is known, once each.
    EXPECT_EQ(g_handshake, (std::vector<int>{native::kHandshakeBusy, native::kHandshakeIdle}));
}

TEST_F(NetworkCoreTest, MessagesTravelBothWays) {
    LoopbackPeer peer;
    ConnectLogin(peer);
    // The last value is quoted because it is above 2^53 and a Lua number would round it. As text
    // it crosses the wire unchanged.
    ASSERT_EQ(s.Run("ok = netcore.send(1, 1001, 'NormalLogin', 42, true, { 1, 2, name = 'x' }, '123456789012345678')"),
              "");
    ASSERT_EQ(s.Global("ok"), "true");
    WireMessage in;
    ASSERT_TRUE(peer.Receive(in));
    EXPECT_EQ(in.id, 1001);
    // The connection type and the message id are not counted among the values; the five are what
    // follows them in the call.
    ASSERT_EQ(in.values.size(), 5u);
    EXPECT_EQ(in.values[0], WireValue::String("NormalLogin"));
    EXPECT_EQ(in.values[1], WireValue::Int(42));
    EXPECT_EQ(in.values[2], WireValue::Bool(true));
    // The table mixes list entries with a named one, so it travels as a map and is searched by
    // key.
    EXPECT_EQ(in.values[3].Find("name")->AsString(), "x");
    EXPECT_EQ(in.values[4].AsString(), "123456789012345678");

    WireMessage out;
    out.id = 3;
    out.values = {WireValue::Int(7), WireValue::List({WireValue::String("a"), WireValue::String("b")}),
                  WireValue::Int(123456789012345678)};
    ASSERT_TRUE(peer.Send(out));
    ASSERT_TRUE(PumpUntilEvents(2));
    // The wide integer was sent as an Int, yet prints with all its digits because the core hands
    // it to Lua as decimal text.
    EXPECT_EQ(Events()[1], "1 message 3 7 {a,b} 123456789012345678");
}

TEST_F(NetworkCoreTest, ThePeerClosingReachesTheScripts) {
    LoopbackPeer peer;
    ConnectLogin(peer);
    WireMessage last;
    last.id = 9;
    ASSERT_TRUE(peer.Send(last));
    // The message and the end of the stream are both on their way before the next pump. The core
    // must deliver what was received first and report the close after it.
    peer.CloseClient();
    ASSERT_TRUE(PumpUntilEvents(3));
    EXPECT_EQ(Events(), (std::vector<std::string>{"1 connected", "1 message 9", "1 closed peer"}));
    // After the close the slot is idle again, and a send answers with false and a reason instead
    // of raising a Lua error, which Run would have returned as text.
    ASSERT_EQ(s.Run("st = netcore.state(1) ok, err = netcore.send(1, 1)"), "");
    EXPECT_EQ(s.Global("st"), "idle");
    EXPECT_EQ(s.Global("ok"), "false");
    EXPECT_EQ(s.Global("err"), "the login connection is not open");
}

TEST_F(NetworkCoreTest, ARefusedConnectionIsReported) {
    int port;
    {
        // The peer lives only long enough to learn a port number. Its destructor closes the
        // listener at the end of the block, so connecting to that port is refused.
        LoopbackPeer peer;
        port = peer.Port();
    }
    ASSERT_EQ(s.Run("ok = netcore.connect(2, '127.0.0.1', " + std::to_string(port) + ")"), "");
    // The call succeeds because the attempt was started; the refusal follows later as an event.
    EXPECT_EQ(s.Global("ok"), "true");
    ASSERT_TRUE(PumpUntilEvents(1));
    EXPECT_EQ(Events(), (std::vector<std::string>{"2 connect_failed refused"}));
    EXPECT_EQ(g_handshake, (std::vector<int>{native::kHandshakeBusy, native::kHandshakeIdle}));
}

// Mistakes in the arguments are known at once, so they come back as the second return value of the
// call and the handler hears nothing. The id 70000, for instance, does not fit the range up to
// 65535.
TEST_F(NetworkCoreTest, BadArgumentsAreAnsweredWithoutAnEvent) {
    ASSERT_EQ(s.Run("a, ea = netcore.connect(3, '127.0.0.1', 1000) "
                    "b, eb = netcore.connect(1, 'localhost', 1000) "
                    "c, ec = netcore.connect(1, '127.0.0.1', 0) "
                    "d, ed = netcore.send(1, 70000) "
                    "e, ee = netcore.sethandler(42)"),
              "");
    EXPECT_EQ(s.Global("ea"), "unknown server type");
    EXPECT_EQ(s.Global("eb"), "not a numeric address: localhost");
    EXPECT_EQ(s.Global("ec"), "port out of range");
    EXPECT_EQ(s.Global("ed"), "message id must be an integer from 0 to 65535");
    EXPECT_EQ(s.Global("ee"), "the event handler must be a function or nil");
    PumpIdle();  // nothing is pending
    EXPECT_TRUE(Events().empty());
}

TEST_F(NetworkCoreTest, UnsendableValuesAreRefused) {
    LoopbackPeer peer;
    ConnectLogin(peer);
    ASSERT_EQ(s.Run("local t = {} t.t = t ok, err = netcore.send(1, 5, 'fine', t)"), "");
    EXPECT_EQ(s.Global("ok"), "false");
    // The position counts the values after the id: 'fine' is value 1 and the table that holds
    // itself is value 2.
    EXPECT_EQ(s.Global("err"), "value 2: table contains itself");
    WireMessage in;
    // The valid first value must not go out alone: a refused message leaves no bytes on the wire,
    // and the peer waits 100 ms in vain.
    EXPECT_FALSE(peer.Receive(in, 100));
}

TEST_F(NetworkCoreTest, AMalformedFrameClosesTheConnection) {
    LoopbackPeer peer;
    ConnectLogin(peer);
    // The first four bytes announce a body of 3, and two bytes of id and the tag follow. The
    // length 7 is passed explicitly because the text contains zero bytes, at which a plain string
    // constructor would stop.
    ASSERT_TRUE(peer.SendRaw(std::string("\x00\x00\x00\x03\x00\x01\x63", 7)));  // unknown value tag
    ASSERT_TRUE(PumpUntilEvents(2));
    EXPECT_EQ(Events()[1], "1 closed protocol");
    EXPECT_TRUE(peer.ClientClosed());
    bool logged = false;
    for (const auto& [type, text] : g_log)
        logged |= type == native::kHostLogError && text.find("malformed message from the login server") != std::string::npos;
    EXPECT_TRUE(logged);
}

// Each limit is exceeded by a frame built by hand, as a script could not produce it through the
// normal send path. The connection must close with the protocol reason, and the log must name the
// limit that was hit.
TEST_F(NetworkCoreTest, APeerOverALimitIsDisconnectedWithTheReason) {
    std::string manyEntries("\x00\x01\x06", 3);
    native::WireCodec::PutU32(manyEntries, native::WireCodec::kMaxFrameEntries + 1);
    // One entry more than allowed, one byte each. With 65536 as the limit the body is 2 + 1 + 4 +
    // 65537 = 65544 bytes, far below the frame limit of 1048576, so it is the entry count that is
    // refused and not the size.
    manyEntries.append(native::WireCodec::kMaxFrameEntries + 1, '\0');
    std::string manyEntriesFrame;
    native::WireCodec::PutU32(manyEntriesFrame, static_cast<std::uint32_t>(manyEntries.size()));
    manyEntriesFrame += manyEntries;
    std::string deep("\x00\x01", 2);
    // The loop includes kMaxDepth itself and so opens one level more than allowed. Each level
    // announces a single entry, which is the next level; the innermost is the one byte added after
    // the loop.
    for (int k = 0; k <= native::WireCodec::kMaxDepth; ++k) deep += std::string("\x06\x00\x00\x00\x01", 5);
    deep += std::string("\x00", 1);
    std::string deepFrame;
    native::WireCodec::PutU32(deepFrame, static_cast<std::uint32_t>(deep.size()));
    deepFrame += deep;
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // The first two cases send only the four length bytes. 00 10 00 01 is 1048577, one over the
    // limit, and it must be refused from the length alone, without waiting for a body that never
    // comes.
    const Case cases[] = {
        {"a frame over 1 MiB", std::string("\x00\x10\x00\x01", 4), "frame length 1048577 is outside 2..1048576"},
        {"a frame announcing 4 GiB", std::string("\xff\xff\xff\xff", 4), "frame length 4294967295 is outside"},
        {"too many entries", manyEntriesFrame, "more than 65536 list and map entries in one frame"},
        {"nested too deep", deepFrame, "value nested too deep"},
    };
    for (const Case& c : cases) {
        LoopbackPeer peer;
        ConnectLogin(peer);
        // Without this, an error line from the previous case could satisfy the check below.
        g_log.clear();
        // The cases share one state and its events list keeps growing, so the wait is for one
        // event more than there is now.
        const std::size_t before = Events().size();
        ASSERT_TRUE(peer.SendRaw(c.bytes)) << c.what;
        ASSERT_TRUE(PumpUntilEvents(before + 1)) << c.what;
        EXPECT_EQ(Events().back(), "1 closed protocol") << c.what;
        EXPECT_TRUE(peer.ClientClosed()) << c.what;
        bool logged = false;
        for (const auto& [type, text] : g_log)
            logged |= type == native::kHostLogError &&
                      text.find("malformed message from the login server, disconnected: ") != std::string::npos &&
                      text.find(c.reason) != std::string::npos;
        EXPECT_TRUE(logged) << c.what;
    }
}

// Sends far more messages than one pump may take and counts how many arrive per pump. It shows
// that the share is bounded, that the order holds across pumps and that the close waits for the
// last message.
TEST_F(NetworkCoreTest, OnePumpTakesABoundedShareAndKeepsTheRestInOrder) {
    LoopbackPeer peer;
    ConnectLogin(peer);
    // A handler that only counts, so that the events table stays small.
    ASSERT_EQ(s.Run("count, lastid, inorder, closed = 0, 0, true, false "
                    "netcore.sethandler(function(st, ev, id) "
                    "  if ev == 'message' then count = count + 1 inorder = inorder and id == lastid + 1 lastid = id "
                    "  elseif ev == 'closed' then closed = true end end)"),
              "");
    const int total = 3000;
    std::string stream;
    for (int id = 1; id <= total; ++id) {
        WireMessage m;
        m.id = static_cast<std::uint16_t>(id);
        // EncodeFrame adds to the end of the string, so the loop builds one continuous stream. A
        // message without values takes 6 bytes, four of length and two of id, which makes 18000
        // bytes in all.
        ASSERT_TRUE(native::WireCodec::EncodeFrame(m, stream));
    }
    ASSERT_TRUE(peer.SendRaw(stream));
    peer.CloseClient();  // everything sent, then the end of the stream
    std::vector<int> perPump;
    int seen = 0;
    for (int k = 0; k < 3000 && s.Global("closed") != "true"; ++k) {
        m_seconds += 0.01f;
        native::CsUpdateEventQueue(m_seconds);
        const int now = std::stoi(s.Global("count"));
        // Pumps that delivered nothing are left out, so the size of perPump is the number of pumps
        // that really took a share.
        if (now != seen) perPump.push_back(now - seen);
        seen = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(s.Global("count"), std::to_string(total));
    EXPECT_EQ(s.Global("inorder"), "true");
    EXPECT_EQ(s.Global("closed"), "true");  // only after the last message
    // Three or more shares prove that the stream was split up; the limit in the next check alone
    // would also hold if few messages had come.
    ASSERT_GE(perPump.size(), 3u);
    for (int n : perPump) EXPECT_LE(n, static_cast<int>(native::NetworkCore::kMaxFramesPerUpdate));
}

TEST_F(NetworkCoreTest, EventsOfAClosedConnectionAreDropped) {
    LoopbackPeer peer;
    ConnectLogin(peer);
    // The handler closes the connection on the first message; the second,
    // already received in the same pump, must not reach the scripts.
    ASSERT_EQ(s.Run(
                    "local old = events "
                    "netcore.sethandler(function(st, ev, id) old[#old + 1] = st .. ' ' .. ev .. ' ' .. tostring(id) "
                    "  if ev == 'message' then netcore.close(st) end end)"),
              "");
    WireMessage a;
    a.id = 1;
    WireMessage b;
    b.id = 2;
    std::string both;
    ASSERT_TRUE(native::WireCodec::EncodeFrame(a, both));
    // Both frames go into one buffer and one send, so that the core can receive them together and
    // has the second in hand when the handler closes the connection.
    ASSERT_TRUE(native::WireCodec::EncodeFrame(b, both));
    ASSERT_TRUE(peer.SendRaw(both));
    ASSERT_TRUE(PumpUntilEvents(2));
    // Gives the second message time to appear if it was not dropped. The exact list also shows
    // that a close asked for by the script produces no closed event.
    PumpIdle();
    EXPECT_EQ(Events(), (std::vector<std::string>{"1 connected", "1 message 1"}));
    EXPECT_TRUE(peer.ClientClosed());
}

TEST_F(NetworkCoreTest, AHandlerErrorIsLoggedWithItsTraceback) {
    LoopbackPeer peer;
    ConnectLogin(peer);
    ASSERT_EQ(s.Run("function explode() error('handler exploded') end "
                    "netcore.sethandler(function(st, ev) explode() end)"),
              "");
    WireMessage m;
    m.id = 4;
    ASSERT_TRUE(peer.Send(m));
    // The failing handler records no event, so the wait is for the log line instead.
    ASSERT_TRUE(PumpUntil([] {
        for (const auto& [type, text] : g_log)
            if (type == native::kHostLogError && text.find("handler exploded") != std::string::npos) return true;
        return false;
    }));
    for (const auto& [type, text] : g_log)
        if (text.find("handler exploded") != std::string::npos) {
            EXPECT_NE(text.find("network event handler failed"), std::string::npos);
            // The error is raised in a named global function so that the traceback has a name to
            // show. It must be taken before the stack unwinds, or this line would be missing.
            EXPECT_NE(text.find("in function 'explode'"), std::string::npos);
        }
    // A failed handler call must leave neither its error text nor the traceback function on the
    // stack.
    EXPECT_EQ(lua_gettop(s.L()), 0);
}

namespace {

// An allocator that refuses to grow past a byte limit (set once the state is
// ready), for a state that runs out of memory on demand.
struct Budget {
    // Counts the bytes held by the state. The limit starts at the largest value, so setting the
    // state up is not restricted until the test lowers it.
    std::size_t used = 0;
    std::size_t limit = SIZE_MAX;
};
void* LimitedAlloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
    auto* b = static_cast<Budget*>(ud);
    // Lua frees a block by asking for size zero and expects a null result, which is no failure
    // here.
    if (nsize == 0) {
        b->used -= osize;
        std::free(ptr);
        return nullptr;
    }
    // Only growth is checked, because Lua relies on shrinking a block to succeed. Going from 10 to
    // 30 bytes counts as 20 more against the limit.
    if (nsize > osize && b->used + (nsize - osize) > b->limit) return nullptr;
    void* p = std::realloc(ptr, nsize);
    // When realloc fails the old block stays valid and in use, so the count changes only on
    // success.
    if (p != nullptr) b->used = b->used - osize + nsize;
    return p;
}

}  // namespace

TEST_F(NetworkCoreTest, AnEventThatCannotBePushedIsDroppedAndTheNextOneArrives) {
    Budget budget;
    lua_State* L = lua_newstate(LimitedAlloc, &budget);
    ASSERT_NE(L, nullptr);
    native::GuardScriptState(L);
    luaL_openlibs(L);
    // Binds the core to this state in place of the fixture's, so the events below go to the
    // handler installed here.
    ASSERT_TRUE(native::CsInitNetworkCore(L, "/data/game/"));
    const char* handler = "got = {} netcore.sethandler(function(st, ev, id) got[#got + 1] = ev .. tostring(id) end)";
    ASSERT_EQ(luaL_dostring(L, handler), 0);
    LoopbackPeer peer;
    ASSERT_EQ(luaL_dostring(L, ("netcore.connect(1, '127.0.0.1', " + std::to_string(peer.Port()) + ")").c_str()), 0);
    ASSERT_TRUE(peer.Accept());
    auto got = [&] {
        lua_getglobal(L, "got");
        int n = static_cast<int>(lua_objlen(L, -1));
        lua_pop(L, 1);
        return n;
    };
    ASSERT_TRUE(PumpUntil([&] { return got() == 1; }));
    // A full collection first, so that the limit is set from live data; leftover garbage could
    // otherwise be freed later and give the big event more room than intended.
    lua_gc(L, LUA_GCCOLLECT, 0);
    budget.limit = budget.used + 64 * 1024;  // room for small events only

    WireMessage big;
    big.id = 1;
    WireValue list = WireValue::List();
    // The table for 20000 strings needs more than the 64 KiB left: the slots alone, at 8 bytes or
    // more each, come to at least 160000 bytes.
    for (int k = 0; k < 20000; ++k) list.list.push_back(WireValue::String("entry " + std::to_string(k)));
    big.values.push_back(std::move(list));
    WireMessage small;
    small.id = 2;
    ASSERT_TRUE(peer.Send(big));
    ASSERT_TRUE(peer.Send(small));
    // The two entries are the connect and the small message. The big one must vanish as a whole
    // without stopping the pump or closing the connection.
    ASSERT_TRUE(PumpUntil([&] { return got() == 2; }));
    lua_getglobal(L, "got");
    lua_rawgeti(L, -1, 2);
    EXPECT_STREQ(lua_tostring(L, -1), "message2");
    lua_pop(L, 2);
    bool logged = false;
    for (const auto& [type, text] : g_log)
        logged |= type == native::kHostLogError &&
                  text == "network event from the login server dropped: not enough memory";
    EXPECT_TRUE(logged);
    // The limit is lifted before closing, so that cleaning up does not run short of memory.
    budget.limit = SIZE_MAX;
    lua_close(L);
}

TEST_F(NetworkCoreTest, ClosingTheStateUnbindsTheCore) {
    LoopbackPeer peer;
    ConnectLogin(peer);
    // Closing twice is harmless: Close() clears the pointer, and the fixture's destructor then
    // finds nothing to close.
    s.Close();
    EXPECT_EQ(native::NetworkCore::Instance().BoundState(), nullptr);
    EXPECT_TRUE(peer.ClientClosed());
    native::CsUpdateEventQueue(100.0f);  // must not touch the closed state
}

TEST_F(NetworkCoreTest, ReleaseClosesConnectionsAndRefusesTheScripts) {
    LoopbackPeer peer;
    ConnectLogin(peer);
    // Only the core is released; the Lua state stays open. Its netcore functions still exist and
    // have to answer with an error instead of starting a connection.
    native::CsReleaseNetworkCore(s.L());
    EXPECT_TRUE(peer.ClientClosed());
    ASSERT_EQ(s.Run("ok, err = netcore.connect(1, '127.0.0.1', 1)"), "");
    EXPECT_EQ(s.Global("ok"), "false");
    EXPECT_EQ(s.Global("err"), "the network core is not bound to this state");
}

TEST_F(NetworkCoreTest, EntryPointsOutsideTheScripts) {
    LoopbackPeer peer;
    // The refused call must leave nothing behind: the first event recorded below belongs to server
    // type 2.
    EXPECT_FALSE(native::CsCreateServerConnection(1, "127.0.0.1", peer.Port(), 7));
    ASSERT_TRUE(native::CsCreateServerConnection(2, "127.0.0.1", peer.Port(), 0));
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(PumpUntilEvents(1));
    EXPECT_EQ(Events()[0], "2 connected");
    EXPECT_TRUE(native::CsSendCommandRequest(2, 77));
    WireMessage in;
    ASSERT_TRUE(peer.Receive(in));
    EXPECT_EQ(in.id, 77);
    // A command request consists of the id alone, so the body has no values.
    EXPECT_TRUE(in.values.empty());
    native::CsCloseServerConnection(2);
    EXPECT_TRUE(peer.ClientClosed());
    EXPECT_FALSE(native::CsSendCommandRequest(2, 78));
}

// The core as the main loop's wait source: after a pump it watches the open
// connection's socket, so a paced frame's idle wait (a frame an hour here)
// ends when the server's reply arrives and the next pump takes it.
TEST_F(NetworkCoreTest, AReplyEndsThePacedFramesIdleWait) {
    LoopbackPeer peer;
    ConnectLogin(peer);
    native::NetworkCore& core = native::NetworkCore::Instance();
    std::vector<engine::FramePacing::Watch> watches;
    // The return value tells whether received frames are still waiting to be handed out; the
    // sockets to wait on go into the vector.
    EXPECT_FALSE(core.IdleWatches(watches));
    ASSERT_EQ(watches.size(), 1u) << "the connected socket, for reading";
    EXPECT_FALSE(watches[0].writable);
    // Emptied so that the next check sees only what the second call adds.
    watches.clear();
    EXPECT_FALSE(core.IdleWatches(watches));
    EXPECT_TRUE(watches.empty()) << "not pumped since: a loop that does not pump is not woken";

    // Pumping again makes the core offer its socket once more, which the wait below needs in order
    // to wake up.
    native::CsUpdateEventQueue(m_seconds += 0.01f);
    engine::FramePacing::SetWaitSource("network core", native::CsIdleWatches);
    // The reply has to come from another thread, since Run blocks this one. The 20 ms let the wait
    // begin first, and the peer is left to that thread until the join.
    std::thread reply([&peer] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        WireMessage m;
        m.id = 77;
        (void)peer.Send(m);
    });
    // One frame at 1/3600 frames per second: if the socket did not end the wait, this call would
    // last about an hour.
    engine::App::Run(1.0f / 3600.0f, 1);
    reply.join();
    // The source is registered with the frame pacing and not with the fixture, so it is removed
    // here to keep it out of later loops.
    engine::FramePacing::RemoveWaitSource("network core");
    EXPECT_EQ(engine::Time::frameCount(), 1);
    native::CsUpdateEventQueue(m_seconds += 0.01f);
    EXPECT_EQ(Events().back(), "1 message 77") << "the reply was there for the frame after the wait";
}

// A pump that leaves whole frames for the next one (its share taken) makes
// the next frame run at once: there is nothing to wait for.
TEST_F(NetworkCoreTest, FramesLeftForTheNextPumpNeedNoWait) {
    LoopbackPeer peer;
    ConnectLogin(peer);
    ASSERT_EQ(s.Run("netcore.sethandler(function() end)"), "");
    std::string stream;
    // The loop includes the limit itself and so builds one frame more than a single pump may take.
    for (std::size_t id = 0; id <= native::NetworkCore::kMaxFramesPerUpdate; ++id) {
        WireMessage m;
        m.id = 5;
        ASSERT_TRUE(native::WireCodec::EncodeFrame(m, stream));
    }
    ASSERT_TRUE(peer.SendRaw(stream));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // a few kilobytes over loopback: all there
    native::NetworkCore& core = native::NetworkCore::Instance();
    std::vector<engine::FramePacing::Watch> watches;
    // Pumps until all the bytes are in: the first pump that has them takes
    // one share and leaves one frame.
    bool left = false;
    for (int k = 0; k < 3000 && !left; ++k) {
        native::CsUpdateEventQueue(m_seconds += 0.01f);
        // Cleared on each round, so that the vector holds the watches of the latest pump only.
        watches.clear();
        left = core.IdleWatches(watches);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(left);
    native::CsUpdateEventQueue(m_seconds += 0.01f);
    watches.clear();
    EXPECT_FALSE(core.IdleWatches(watches)) << "the last frame taken";
    // With no frames left over, the open socket is again what the loop should wait on.
    EXPECT_EQ(watches.size(), 1u);
}

TEST_F(NetworkCoreTest, AConnectThatNeverCompletesTimesOut) {
    // A listener that never accepts, with its backlog filled, leaves further
    // attempts pending on most systems; when the system completes or refuses
    // them anyway there is nothing to time out.
    LoopbackPeer peer;
    std::vector<int> fillers;
    // Sixteen attempts against a backlog of 8. The sockets do not block, so connect returns at
    // once even when the queue is full and the attempt stays pending.
    for (int k = 0; k < 16; ++k) {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<std::uint16_t>(peer.Port()));
        ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        fillers.push_back(fd);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(s.Run("netcore.connect(1, '127.0.0.1', " + std::to_string(peer.Port()) + ")"), "");
    // The clock is not advanced here, so a connection that completes or fails at once shows up
    // before any time has passed for the core.
    native::CsUpdateEventQueue(m_seconds);
    bool pending = native::NetworkCore::Instance().State(1) == native::NetworkCore::ConnState::Connecting;
    if (pending) {
        // Five seconds must not be enough and 10.5 must be, which places the connect timeout
        // between the two. Only the clock value passed in moves, so the test does not really wait.
        native::CsUpdateEventQueue(m_seconds + 5.0f);
        EXPECT_TRUE(Events().empty());
        native::CsUpdateEventQueue(m_seconds + 10.5f);
        EXPECT_EQ(Events(), (std::vector<std::string>{"1 connect_failed timeout"}));
    }
    // The descriptors are closed before the skip because GTEST_SKIP returns from the test on the
    // spot.
    for (int fd : fillers) ::close(fd);
    if (!pending) GTEST_SKIP() << "the system completed the connection at once";
}
