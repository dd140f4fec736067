#include <gtest/gtest.h>

#include "BridgeTestSupport.h"
#include "engine/Log.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "net/receive/ReceiveData.h"
#include "support/ServiceStandIns.h"

using engine::LogType;
using tztest::LuaGlobal;
using tztest::RunLua;
using tztest::Scripts;

namespace {

// The receivers are set up before the start, so their functions are known to the bridge when the
// scripts are loaded. handedOver counts completed start-ups: 1 after a good one, 0 when a script
// error stopped it.
class BridgeStartup : public ::testing::Test {
protected:
    void SetUp() override {
        tztest::WireStandIn<tztest::StartUpStandIn>().initNetworkComplete = [this] { ++handedOver; };
        receivers.Init();  // the receivers hand the bridge their script functions
    }
    // Runs the start-up the way the loader hands the scripts over.
    void Start(NativeBridge::ScriptTable scripts) {
        // A script error is not caught here; it passes through Start to the test as a
        // LuaScriptException.
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        loader->OnScriptsLoaded(std::move(scripts));
    }
    ReceiveData receivers;
    int handedOver = 0;
};

}  // namespace

TEST_F(BridgeStartup, ScriptsRunInOrderAndARequiredScriptRunsOnceAtTheRequire) {
    Start(Scripts({
        {"first.lua", "order = (order or '') .. 'first,' require('Shared') order = order .. 'after-require,'"},
        {"shared.lua", "order = (order or '') .. 'shared,' runs = (runs or 0) + 1"},
        {"third.lua", "order = order .. 'third,' function InitialNetwork() order = order .. 'InitialNetwork' end"},
    }));
    // The order follows the run: first.lua stops at its require, shared.lua runs there, and
    // first.lua goes on. The loop then passes over shared.lua and runs third.lua, and
    // InitialNetwork comes last. The name is required as 'Shared' but found as shared.lua.
    EXPECT_EQ(LuaGlobal("order"), "first,shared,after-require,third,InitialNetwork");
    EXPECT_EQ(LuaGlobal("runs"), "1");
    EXPECT_EQ(handedOver, 1);
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Warning, "first.lua"));
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Warning, "third.lua"));
    // The loop logs the name of a script it runs as a warning. shared.lua ran through the require
    // instead, so its name must be absent.
    EXPECT_FALSE(engine::Log::HasCaptured(LogType::Warning, "shared.lua"));
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Log, "Lua InitialNetwork"));
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Log, "Load Lua succeeded!"));
    EXPECT_TRUE(Lualoader::ms_luaFiles().empty());  // disposed: no module can be found any more
}

TEST_F(BridgeStartup, TheSampleScriptsStart) {
    Start(tztest::SampleScripts());
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(LuaGlobal("type(Protocol)"), "table");
    EXPECT_EQ(LuaGlobal("UserInfo.LoginServerIP"), "127.0.0.1");
    EXPECT_EQ(LuaGlobal("type(UILogin)"), "function");
    // No warning with this name means that the start-up loop did not run the script itself.
    EXPECT_FALSE(engine::Log::HasCaptured(LogType::Warning, "protocol.lua"));
}

TEST_F(BridgeStartup, TheTwentyEightFunctionsAreRegistered) {
    Start(Scripts({{"init.lua", "function InitialNetwork() end"}}));
    const std::vector<std::string> expected = {
        "lua_LoadModule", "lua_LoadScript", "lua_SetNetworkState", "lua_SetNetworkFlow", "lua_MessageDialog",
        "lua_MessageDialogTextIndex", "luaSetClientPlatformID", "lua_SetTeamData", "lua_ClearTeamData",
        "lua_GetNowTeamData", "lua_GetTeamData", "lua_AddHeroInfo", "lua_UpdateStoreInfo", "lua_ItemmallBuyResult",
        "lua_ItemmallStatusResult", "lua_UpdateStoreSoldoutInfo", "lua_UpdateShelvesSoldoutInfo",
        "lua_UpdateShelvesInfo", "lua_UpdateAllIapInfo", "lua_UpdateIapOrderInfo", "lua_UpdateGachaInfo",
        "lua_UpdateAllWelfareInfo", "lua_UpdateAllRouletteInfo", "lua_UpdateAllRouletteStatus",
        "lua_UpdateAllWelfareStatusInfo", "lua_IapBuyResult", "lua_UpdateAllWelfareAccumulateRecInfo",
        "lua_UpdateAllRouletteAccumulateInfo"};
    std::vector<std::string> names;
    // Entries of the table without a function are passed over. The comparison below covers the
    // order as well as the names.
    for (const auto& info : NativeBridge::LuaCallbackTable())
        if (info.luafunc) names.push_back(info.name);
    EXPECT_EQ(names, expected);
    // Being listed is not enough; each name must also exist as a global function in the running
    // state.
    for (const auto& name : expected) EXPECT_EQ(LuaGlobal("type(" + name + ")"), "function") << name;
    // A function answers no results; without its catalogue it logs the missing table.
    ASSERT_EQ(RunLua("n = select('#', lua_UpdateStoreInfo(1, 2))"), "");
    EXPECT_EQ(LuaGlobal("n"), "0");
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Error, "AllStoreData"));
}

TEST_F(BridgeStartup, OnlyTheNeededLibrariesAreOpen) {
    Start(Scripts({{"init.lua", "function InitialNetwork() end"}}));
    struct Case {
        const char* expr;
        const char* value;
    };
    // Each expression is evaluated in the state and compared as text, so 40 + 2 is expected as
    // "42". What reaches files, processes or native libraries must be nil, while os keeps time and
    // clock. A refused loadstring returns nil and a message, which is why select takes the second
    // result.
    const Case cases[] = {
        {"io", "nil"},
        {"debug", "nil"},
        {"os.execute", "nil"},
        {"os.remove", "nil"},
        {"os.getenv", "nil"},
        {"os.exit", "nil"},
        {"type(os.time)", "function"},
        {"type(os.clock)", "function"},
        {"dofile", "nil"},
        {"loadfile", "nil"},
        {"package.loadlib", "nil"},
        {"package.cpath", ""},
        {"type(string.format)", "function"},
        {"type(table.concat)", "function"},
        {"type(math.floor)", "function"},
        {"type(coroutine.create)", "function"},
        {"loadstring('return 40 + 2')()", "42"},
        {"string.dump", "nil"},
        {"select(2, loadstring('\\27Lua\\81'))", "precompiled chunks are not accepted"},
        {"load(function() return nil end) ~= nil", "true"},
    };
    for (const auto& c : cases) EXPECT_EQ(LuaGlobal(c.expr), c.value) << c.expr;
}

TEST_F(BridgeStartup, ModulesAreFoundByTheBundleNamingRules) {
    Start(Scripts({
        {"lib/Deep.lua", "deep = true"},
        {"mixed.lua", "mixed = true"},
        {"data.json.lua.bytes", "json = true"},
        {"socket.core.lua", "fake_socket = true"},
        {"init.lua", "function InitialNetwork() end"},
    }));
    // The start-up ran every script; require now searches what a fresh start-up would.
    NativeBridge::ScriptTable& files = Lualoader::ms_luaFiles();
    // The start-up leaves the table empty, so it is filled again through the reference. These
    // copies set 'module' where the first ones set true, which tells whether a value came from the
    // start-up or from the require.
    files = Scripts({
        {"lib/deep.lua", "deep = 'module'"},
        {"mixed.lua", "mixed = 'module'"},
        {"data.json.lua.bytes", "json = 'module'"},
        {"socket.core.lua", "fake_socket = 'module'"},
        {"/rooted.lua", "rooted = 'module'"},
    });
    // The search ignores the case of the required name and accepts a folder before the file name
    // or .bytes after it. An entry that begins with a slash is not found; pcall turns that failure
    // into a value, so the chunk itself still succeeds.
    ASSERT_EQ(RunLua("require('deep') require('MiXeD') require('data.json') "
                     "sock = require('socket.core') rootedOk = pcall(require, 'rooted')"),
              "");
    EXPECT_EQ(LuaGlobal("deep"), "module");
    EXPECT_EQ(LuaGlobal("mixed"), "module");
    EXPECT_EQ(LuaGlobal("json"), "module");
    EXPECT_EQ(LuaGlobal("fake_socket"), "true");  // untouched: socket.core is the native module
    EXPECT_EQ(LuaGlobal("type(sock.gettime)"), "function");
    EXPECT_EQ(LuaGlobal("rootedOk"), "false");
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Warning, "FindScript not find rooted.lua"));
    // The table belongs to the loader class and not to this test, so the modules put in by hand
    // are taken out again.
    files.clear();
}

TEST_F(BridgeStartup, AMissingModuleIsLoggedAndFailsTheRequire) {
    // Captured from before the start, because the failing require already runs while init.lua is
    // loaded.
    tztest::TaggedLog log;
    Start(Scripts({{"init.lua", "ok, err = pcall(require, 'nowhere') function InitialNetwork() end"}}));
    EXPECT_EQ(LuaGlobal("ok"), "false");
    EXPECT_NE(LuaGlobal("err").find("nowhere"), std::string::npos);
    EXPECT_TRUE(log.Has("<color=red>lua_LoadModule:</color> nowhere.lua not found!"));
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Warning, "FindScript not find nowhere.lua"));
    // Called directly, the loader answers nil and the status.
    ASSERT_EQ(RunLua("a, b = lua_LoadModule('nowhere')"), "");
    EXPECT_EQ(LuaGlobal("a"), "nil");
    EXPECT_EQ(LuaGlobal("b"), "-3");
}

TEST_F(BridgeStartup, AFailingScriptStopsTheStartUp) {
    // b.lua indexes a nil value, which raises an error between one script that has run and one
    // that has not.
    auto scripts = Scripts({
        {"a.lua", "a = true"},
        {"b.lua", "local x = nil; x.field = 1"},
        {"c.lua", "c = true function InitialNetwork() initial = true end"},
    });
    auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
    try {
        loader->OnScriptsLoaded(std::move(scripts));
        FAIL() << "no script error";
    } catch (const LuaScriptException& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("b.lua"), std::string::npos) << what;
        EXPECT_NE(what.find("stack traceback:"), std::string::npos) << what;
    }
    // The state can still be read after the failure. What ran before it remains, while c.lua was
    // not run, InitialNetwork was not called and nothing was handed over.
    EXPECT_EQ(LuaGlobal("a"), "true");
    EXPECT_EQ(LuaGlobal("c"), "nil");
    EXPECT_EQ(LuaGlobal("initial"), "nil");
    EXPECT_EQ(handedOver, 0);
}

TEST_F(BridgeStartup, AFailingModuleFailsItsRequireOnly) {
    // The pcall in a.lua keeps the module's error inside that script, so the loop goes on. Were
    // bad.lua run again on its own turn, its error would stop the start-up.
    Start(Scripts({
        {"a.lua", "ok, err = pcall(require, 'bad') function InitialNetwork() end"},
        {"bad.lua", "error('bad module')"},
    }));
    EXPECT_EQ(LuaGlobal("ok"), "false");
    EXPECT_NE(LuaGlobal("err").find("bad module"), std::string::npos);
    EXPECT_EQ(handedOver, 1);  // the failed module's entry was emptied: the loop skips it
}

TEST_F(BridgeStartup, APrecompiledScriptOrModuleIsRefusedByName) {
    // Real bytecode, made by a plain state of its own.
    std::string chunk;
    {
        lua_State* plain = luaL_newstate();
        const std::string code = "ran = true";
        ASSERT_EQ(luaL_loadbuffer(plain, code.data(), code.size(), "=plain"), 0);
        // Lua may deliver the chunk in several pieces, so the writer appends each one; its result
        // of 0 tells Lua to continue.
        lua_dump(plain, [](lua_State*, const void* p, size_t n, void* out) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(p), n);
            return 0;
        }, &chunk);
        lua_close(plain);
    }
    // A precompiled chunk begins with the escape byte. The check makes sure that the test really
    // feeds bytecode and not source.
    ASSERT_EQ(chunk[0], '\x1b');
    // mod.lua and z.lua are place holders whose bytes are replaced below. a.lua requires the first
    // under pcall, so that refusal becomes a value and the loop gets as far as z.lua, where the
    // refusal ends the start-up before zz.lua.
    auto scripts = Scripts({{"a.lua", "ok, err = pcall(require, 'mod')"}, {"mod.lua", ""}, {"z.lua", ""},
                            {"zz.lua", "function InitialNetwork() end"}});
    scripts[1].second = std::vector<std::uint8_t>(chunk.begin(), chunk.end());
    scripts[2].second = std::vector<std::uint8_t>(chunk.begin(), chunk.end());
    try {
        Start(std::move(scripts));
        FAIL() << "the precompiled start-up script ran";
    } catch (const LuaScriptException& e) {
        EXPECT_EQ(std::string(e.what()), "z.lua: a precompiled chunk is refused (scripts load from source only)");
    }
    // The module's require failed with the same words; neither chunk ran.
    EXPECT_EQ(LuaGlobal("ok"), "false");
    EXPECT_NE(LuaGlobal("err").find("mod.lua: a precompiled chunk is refused"), std::string::npos) << LuaGlobal("err");
    EXPECT_EQ(LuaGlobal("ran"), "nil");
    EXPECT_EQ(handedOver, 0);
}

TEST_F(BridgeStartup, NoScriptsMeansNoHandOver) {
    // An empty table is a script error and not a quiet start without scripts.
    EXPECT_THROW(Start({}), LuaScriptException);
    EXPECT_EQ(handedOver, 0);
}

TEST_F(BridgeStartup, LuaCloseRunsDestroyLuaAndClosesTheState) {
    Start(Scripts({{"init.lua", "function InitialNetwork() end function DestroyLua() destroyed = true end"}}));
    ASSERT_NE(NativeBridge::luaState(), nullptr);
    // The script's assert passes only while destroyed is unset, so DestroyLua has not run before
    // the close.
    EXPECT_EQ(RunLua("assert(not destroyed)"), "");
    NativeBridge::LuaClose();
    EXPECT_EQ(NativeBridge::luaState(), nullptr);
    // The function was defined, but with the state closed the call answers false and does not
    // raise.
    EXPECT_FALSE(NativeBridge::CallLuaScript("DestroyLua", {}));
    NativeBridge::LuaClose();  // nothing left to close
    EXPECT_EQ(NativeBridge::luaState(), nullptr);
}

TEST_F(BridgeStartup, ABrokenDestroyLuaStillClosesTheState) {
    tztest::TaggedLog log;
    Start(Scripts({{"init.lua", "function InitialNetwork() end function DestroyLua() error('no way') end"}}));
    // The error inside DestroyLua must not leave LuaClose or keep the state open. Its text in the
    // log also proves that LuaClose called the function.
    NativeBridge::LuaClose();
    EXPECT_EQ(NativeBridge::luaState(), nullptr);
    EXPECT_TRUE(log.Has("DestroyLua failed: "));
    EXPECT_TRUE(log.Has("no way"));
}

TEST_F(BridgeStartup, RedirectWritesTheLoginAddressAsTexts) {
    Start(tztest::SampleScripts());
    // Pasted into Lua source, the quote would end the string and the rest would set os to nil.
    // Passed as a value, the address arrives unchanged and os is still a table.
    NativeBridge::RedirectConnectLoginIP("10.0.0.1\"; os = nil --", "7200");
    EXPECT_EQ(LuaGlobal("UserInfo.LoginServerIP"), "10.0.0.1\"; os = nil --");
    // The port stays a text too, even though "7200" could be read as a number.
    EXPECT_EQ(LuaGlobal("type(UserInfo.LoginServerPort)"), "string");
    EXPECT_EQ(LuaGlobal("UserInfo.LoginServerPort"), "7200");
    EXPECT_EQ(LuaGlobal("type(os)"), "table");
    EXPECT_TRUE(engine::Log::HasCaptured(LogType::Log, "RedirectConnectLoginIP ip:10.0.0.1\"; os = nil -- port:7200"));
}
