/*
 * Drives C++ calls into script functions through NativeBridge::CallLuaScript, on the state that
 * the fixture fills from a small recorder script before each test. The script's Record function
 * writes the count, types and values of its arguments into a global text, which the tests read
 * back with LuaGlobal, so an argument is judged by what Lua received. A refused argument shows as
 * a false result with a line in the tagged log, a script failure as a LuaScriptException. Several
 * tests end with a plain Record call, because a failed call must leave the bridge ready for the
 * next one.
 */
#include <gtest/gtest.h>

#include "native/sdk/SdkDevice.h"

#include "engine/App.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

#include "BridgeTestSupport.h"
#include "native/scripthost/ScriptHost.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"
#include "data/player/MailData.h"
#include "support/ServiceStandIns.h"

using tztest::LuaGlobal;
using tztest::Scripts;

namespace {

// The underlying type decides whether an enumeration can be passed. The 32-bit and 16-bit ones
// arrive as numbers (eB as 7, eSmallMinus as -2), while the 64-bit EWide is refused and reported
// as type enum.
enum class ESample : std::int32_t { eA = 0, eB = 7 };
enum ESmall : std::int16_t { eSmallMinus = -2 };
enum class EWide : std::int64_t { eHuge = 1 };

// A script function that records the type and value of every argument.
const char* kRecorder = R"(
function InitialNetwork() end
function Record(...)
  calls = (calls or 0) + 1
  local parts = { tostring(select('#', ...)) }
  for i = 1, select('#', ...) do
    local v = select(i, ...)
    if type(v) == 'string' then v = string.format('%q', v) end
    parts[#parts + 1] = type(select(i, ...)) .. ':' .. tostring(v)
  end
  recorded = table.concat(parts, ' ')
end
function Fail() local function inner() error('script went wrong') end inner() end
)";

class CallLuaScript : public ::testing::Test {
protected:
    // The recorder script has an empty InitialNetwork because the start-up calls that function
    // once the scripts have run.
    void SetUp() override {
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        loader->OnScriptsLoaded(Scripts({{"recorder.lua", kRecorder}}));
    }
};

}  // namespace

TEST_F(CallLuaScript, EveryArgumentKindReachesTheScript) {
    struct Case {
        const char* what;
        std::vector<LuaArg> args;
        const char* recorded;
    };
    // The zero in the middle shows that the bytes travel with their length: cut at the first zero
    // they would arrive as "a", whereas %q writes the whole text as a\000b.
    const std::vector<std::uint8_t> bytes = {'a', 0, 'b'};
    // Each expected text is the argument count followed by type:value pairs, so {true, false}
    // gives "2 boolean:true boolean:false". The largest 64-bit value goes as text because a Lua
    // number held as a double is exact only up to 2 to the power 53.
    const Case cases[] = {
        {"no arguments", {}, "0"},
        {"bytes with a zero byte", {bytes}, "1 string:\"a\\000b\""},
        {"empty bytes", {std::vector<std::uint8_t>{}}, "1 string:\"\""},
        {"booleans", {true, false}, "2 boolean:true boolean:false"},
        {"16-bit", {std::int16_t{-1}, std::int16_t{32767}}, "2 number:-1 number:32767"},
        {"32-bit", {std::int32_t{-2147483647 - 1}, 42}, "2 number:-2147483648 number:42"},
        {"enumerations", {ESample::eB, eSmallMinus}, "2 number:7 number:-2"},
        {"texts", {std::string("héllo"), "", std::string_view("v")}, "3 string:\"héllo\" string:\"\" string:\"v\""},
        {"a 64-bit value as text", {std::to_string(INT64_MAX)}, "1 string:\"9223372036854775807\""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(NativeBridge::CallLuaScript("Record", c.args)) << c.what;
        EXPECT_EQ(LuaGlobal("recorded"), c.recorded) << c.what;
    }
}

TEST_F(CallLuaScript, UnsupportedArgumentsAbandonTheCall) {
    struct Case {
        const char* what;
        std::vector<LuaArg> args;
        const char* line;
    };
    // The index in the log line counts from zero and names the first argument that can't be
    // passed: {1, nullptr, 3} stops at index 1. A null is reported as int8_t, whether it is a
    // nullptr or a null text.
    const Case cases[] = {
        {"64-bit", {1, std::int64_t{5}}, "CallLuaScript:(Record) index:1 type:int64_t"},
        {"null in the middle", {1, nullptr, 3}, "CallLuaScript:(Record) index:1 type:int8_t"},
        {"null text", {static_cast<const char*>(nullptr)}, "CallLuaScript:(Record) index:0 type:int8_t"},
        {"unsigned 32-bit", {std::uint32_t{5}}, "CallLuaScript:(Record) index:0 type:uint32_t"},
        {"8-bit", {std::int8_t{5}}, "CallLuaScript:(Record) index:0 type:int8_t"},
        {"floating point", {2.5}, "CallLuaScript:(Record) index:0 type:double"},
        {"float", {2.5f}, "CallLuaScript:(Record) index:0 type:float"},
        {"character", {'x'}, "CallLuaScript:(Record) index:0 type:char"},
        {"64-bit enumeration", {EWide::eHuge}, "CallLuaScript:(Record) index:0 type:enum"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the single line expected below belongs to this case
        // alone.
        tztest::TaggedLog log;
        EXPECT_FALSE(NativeBridge::CallLuaScript("Record", c.args)) << c.what;
        // Record sets calls on its first run, so one call slipping through would also fail the
        // cases after it.
        EXPECT_EQ(LuaGlobal("calls"), "nil") << c.what;  // never ran
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_EQ(log.lines[0].first, std::string("[C_#_ERR] ") + c.line + "\n") << c.what;
        // The flag beside the text is the logger's isError.
        EXPECT_TRUE(log.lines[0].second) << c.what;
    }
    // The next call starts from an empty stack.
    ASSERT_TRUE(NativeBridge::CallLuaScript("Record", {9}));
    EXPECT_EQ(LuaGlobal("recorded"), "1 number:9");
}

TEST_F(CallLuaScript, AScriptErrorComesBackWithItsTraceback) {
    try {
        NativeBridge::CallLuaScript("Fail", {});
        FAIL() << "no script error";
    } catch (const LuaScriptException& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("script went wrong"), std::string::npos) << what;
        EXPECT_NE(what.find("stack traceback:"), std::string::npos) << what;
        // The name of the local function can come only from a traceback taken while the failing
        // frames are still on the Lua stack; after unwinding it would be lost.
        EXPECT_NE(what.find("in function 'inner'"), std::string::npos) << what;
        EXPECT_NE(what.find("recorder.lua:"), std::string::npos) << what;
    }
    // Neither the error text nor anything pushed for the call may stay behind on the stack.
    EXPECT_EQ(lua_gettop(NativeBridge::luaState()), 0);
}

TEST_F(CallLuaScript, AScriptThatNeverEndsIsStoppedAndTheNextCallRuns) {
    // Spin has no exit of its own, so the limit has to be set before the call or the test would
    // hang. The same number appears in the expected message, after the name of the called
    // function.
    native::SetScriptInstructionLimit(1000000);
    ASSERT_EQ(tztest::RunLua("function Spin() while true do end end"), "");
    try {
        NativeBridge::CallLuaScript("Spin", {});
        FAIL() << "the loop was not stopped";
    } catch (const LuaScriptException& e) {
        EXPECT_NE(std::string(e.what()).find("Spin: script stopped after 1000000 instructions in function 'Spin'"),
                  std::string::npos)
            << e.what();
    }
    ASSERT_TRUE(NativeBridge::CallLuaScript("Record", {3}));
    EXPECT_EQ(LuaGlobal("recorded"), "1 number:3");
}

TEST_F(CallLuaScript, AMissingFunctionOrAGlobalThatIsNoFunctionIsAScriptError) {
    try {
        NativeBridge::CallLuaScript("NoSuchFunction", {1});
        FAIL() << "no script error";
    } catch (const LuaScriptException& e) {
        const std::string what = e.what();
        // rfind from position 0 can match only at the very start, so this demands that the message
        // begins with the function's name.
        EXPECT_EQ(what.rfind("NoSuchFunction: ", 0), 0u) << what;
        EXPECT_NE(what.find("attempt to call a nil value"), std::string::npos) << what;
        EXPECT_NE(what.find("stack traceback:"), std::string::npos) << what;
    }
    EXPECT_EQ(lua_gettop(NativeBridge::luaState()), 0);
    ASSERT_EQ(tztest::RunLua("NotAFunction = 5"), "");
    // A number can't be called either, and it fails by the same exception as a missing global.
    EXPECT_THROW(NativeBridge::CallLuaScript("NotAFunction", {}), LuaScriptException);
    // A table that can be called is called.
    ASSERT_EQ(tztest::RunLua("Callable = setmetatable({}, { __call = function(self, v) called = v end })"), "");
    // Lua hands __call the table itself first and the caller's argument second, so v is 4.
    EXPECT_TRUE(NativeBridge::CallLuaScript("Callable", {4}));
    EXPECT_EQ(LuaGlobal("called"), "4");
}

namespace {
// Sends a request the scripts have no function for on every frame, then
// counts the frame.
class MissingRequestSender : public engine::Component {
public:
    // The two counters tell a raised call from a returned one. frames goes up before the request,
    // and sent is taken back only after it. Two raising frames leave both at 2, while two
    // returning calls would leave sent at 0.
    int frames = 0;
    int sent = 0;
    void Update() override {
        ++frames;
        ++sent;
        SendData::luaPoint(1);  // "UIPoint": not in the scripts
        --sent;
    }
};
}  // namespace

TEST_F(CallLuaScript, AMissingFunctionCalledFromAFrameIsLoggedAndTheNextFrameRuns) {
    auto sender = engine::SceneObject::Create("Sender")->AddComponent<MissingRequestSender>();
    // The exception leaves Update but must not leave Step, which logs it. The second step shows
    // that the component is still updated after it raised.
    engine::App::Step(0.02f);
    engine::App::Step(0.02f);
    EXPECT_EQ(sender->frames, 2);
    EXPECT_EQ(sender->sent, 2);  // the call raised both times
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Exception, "UIPoint: attempt to call a nil value"));
    // The bridge goes on: the next request reaches its function.
    ASSERT_TRUE(NativeBridge::CallLuaScript("Record", {5}));
    EXPECT_EQ(LuaGlobal("recorded"), "1 number:5");
}

TEST_F(CallLuaScript, ARequestSentWhileARegisteredFunctionRunsLeavesItsStack) {
    // A registered function that reads its arguments after sending requests,
    // as a receiver does when it asks for fresh data.
    static std::vector<std::string> seen;
    // The handler must be a lambda without captures to serve as a Lua C function, so it reports
    // through a static. That outlives the test body and is therefore emptied first.
    seen.clear();
    auto handler = [](lua_State* L) -> int {
        const int top = lua_gettop(L);
        NativeBridge::CallLuaScript("Record", {7});
        // The mail ids reach the script through the global table MailActionIDs and their count as
        // an argument. For {11, 12} the script below reads count 2 and second id 12, hence "2:12".
        SendData::luaMailAction(eMT_SystemMail, {11, 12}, eMA_Read);
        // Caught inside the handler so that it goes on to the remaining calls and to the stack
        // check.
        try {
            NativeBridge::CallLuaScript("Fail", {});
        } catch (const LuaScriptException&) {
        }
        try {
            NativeBridge::CallLuaScript("NoSuchFunction", {});
        } catch (const LuaScriptException&) {
        }
        // This call is refused for its null, so recorded keeps the "1 number:7" of the first one.
        NativeBridge::CallLuaScript("Record", {nullptr});
        // A difference of 0 means that each way a call can end (returned, raised, function
        // missing, argument refused) took off just what it had pushed. Otherwise the arguments
        // read next could be wrong.
        seen.push_back(std::to_string(lua_gettop(L) - top));
        for (int i = 1; i <= top; ++i) seen.push_back(lua_tostring(L, i) ? lua_tostring(L, i) : "?");
        return 0;
    };
    lua_register(NativeBridge::luaState(), "Handle", handler);
    ASSERT_EQ(tztest::RunLua("function UIMailAction(t, n, a) mail = n .. ':' .. MailActionIDs[2] end "
                             "Handle(28, 'drop', 3)"),
              "");
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "28", "drop", "3"}));
    EXPECT_EQ(LuaGlobal("recorded"), "1 number:7");
    EXPECT_EQ(LuaGlobal("mail"), "2:12");
}

TEST_F(CallLuaScript, NothingRunsWithoutAState) {
    NativeBridge::LuaClose();
    tztest::TaggedLog log;
    // Without a state the call answers false and logs nothing, unlike a refused argument, which
    // logs a line.
    EXPECT_FALSE(NativeBridge::CallLuaScript("Record", {1}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(CallLuaScript, TheLoginHelpersCallTheirFunctions) {
    ASSERT_EQ(tztest::RunLua("function UILogin(m) login = m end "
                             "function UserInfoCvSDK(...) sdk = table.concat({...}, '|') end "
                             "function UIDeleteAccount(...) deleted = select('#', ...) end"),
              "");
    native::SdkDevice::SetDeviceID("device-7");
    NativeBridge::UserInfoCvSDK("uid-1", "token-2");
    NativeBridge::UILogin("CVLogin");
    NativeBridge::luaDeleteAccount();
    // The caller gives only the first two values; the helper adds the device id and the platform
    // name.
    EXPECT_EQ(LuaGlobal("sdk"), "uid-1|token-2|device-7|Android");
    EXPECT_EQ(LuaGlobal("login"), "CVLogin");
    EXPECT_EQ(LuaGlobal("deleted"), "0");

    // A device without an id: the hand-over is refused, not sent with a hole.
    ASSERT_EQ(tztest::RunLua("sdk = nil"), "");
    // sdk was set to nil just before, so a value found below could only come from this second
    // call.
    native::SdkDevice::SetDeviceID(std::nullopt);
    NativeBridge::UserInfoCvSDK("uid-1", "token-2");
    EXPECT_EQ(LuaGlobal("sdk"), "nil");
}
