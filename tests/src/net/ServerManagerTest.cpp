/*
 * Fills the Lua global WorldServerList with tables, has ServerManager rebuild its server list from
 * them, and checks what was kept, in which order and what was logged. The fixture loads the
 * scripts, RunLua sets the global, GetServerListFormLua walks it, and the result is read back
 * through static calls. The list and the Lua state are reached without an object of the test's
 * own, so a test sets the global and rebuilds before it reads. A rebuild has to leave the Lua
 * stack at the height it found.
 */
#include <gtest/gtest.h>

#include "BridgeTestSupport.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/ServerManager.h"

using tztest::RunLua;

namespace {

class WorldServerList : public ::testing::Test {
protected:
    void SetUp() override {
        // RunLua and luaState() work on the bridge's Lua state, so scripts are loaded before a
        // test body runs; an empty InitialNetwork is all that init.lua holds.
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        loader->OnScriptsLoaded(tztest::Scripts({{"init.lua", "function InitialNetwork() end"}}));
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& s : ServerManager::GetServerList()) names.push_back(s.WorldServerName);
        return names;
    }
};

}  // namespace

TEST_F(WorldServerList, ServersAreReadFromNestedTablesAndSortedByOrder) {
    ASSERT_EQ(RunLua(R"(WorldServerList = {
        { WorldServerID = 1, WorldServerName = "Aurora", WorldServerIPStr = "127.0.0.1", WorldServerPort = 40001,
          WorldServerOnlineUser = 120, WorldServerPopulation = 1, WorldServerState = 1, WorldServerMatch = 2,
          WorldServerCharacter = 1, WorldServerOrder = 2, Unknown = 5 },
        { WorldServerID = "2", WorldServerName = 22, WorldServerOrder = 1 },
        { WorldServerID = 3, WorldServerName = "Cinder" },
        { WorldServerName = "no id" },
        { WorldServerID = 0, WorldServerName = "id zero" },
        group = { inner = { WorldServerID = 4, WorldServerName = "Deep", WorldServerOrder = 3 } },
    })"),
              "");
    const int top = lua_gettop(NativeBridge::luaState());
    EXPECT_TRUE(ServerManager::GetServerListFormLua());
    EXPECT_EQ(lua_gettop(NativeBridge::luaState()), top);
    EXPECT_NE(ServerManager::m_kServerlistMgr(), nullptr);
    // The entry without an id and the one with id 0 are dropped. Cinder names no order and still
    // sorts ahead of "22" (1), Aurora (2) and Deep (3), which is found two tables down.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cinder", "22", "Aurora", "Deep"}));
    const SWorldServerList& aurora = ServerManager::GetServerList()[2];
    EXPECT_EQ(aurora.WorldServerID, 1);
    EXPECT_EQ(aurora.WorldServerIPStr, "127.0.0.1");
    EXPECT_EQ(aurora.WorldServerPort, 40001);  // above 32767 and still the port
    EXPECT_EQ(aurora.WorldServerOnlineUser, 120);
    EXPECT_EQ(aurora.WorldServerMatch, 2);
    EXPECT_EQ(ServerManager::GetServerList()[1].WorldServerID, 2);  // numeric text read as a number
    EXPECT_EQ(ServerManager::FindWroldServerName(4), "Deep");
    // 65536 + 4 is 65540, whose low 16 bits are 4, so the lookup finds Deep.
    EXPECT_EQ(ServerManager::FindWroldServerName(65536 + 4), "Deep");  // cut to 16 bits
    EXPECT_EQ(ServerManager::FindWroldServerName(9), "");
}

TEST_F(WorldServerList, ARebuildReplacesTheList) {
    ASSERT_EQ(RunLua("WorldServerList = { { WorldServerID = 1, WorldServerName = 'A' } }"), "");
    ServerManager::GetServerListFormLua();
    // The second rebuild reads the same global; a reader that appended would now hold "A" twice.
    ServerManager::GetServerListFormLua();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
    ServerManager::CloseServerListUI();
    EXPECT_EQ(ServerManager::m_kServerlistMgr(), nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));  // the list itself stays
}

TEST_F(WorldServerList, BrokenTablesAreWalkedSafely) {
    tztest::TaggedLog log;
    // loop leads back to itself, and deep lies inside twelve wrapping tables. The walk has to give
    // up on both and still reach the entry after them.
    ASSERT_EQ(RunLua(R"(
        local loop = { WorldServerID = 5, WorldServerName = "Loop" }
        loop.self = loop
        local deep = { WorldServerID = 6, WorldServerName = "TooDeep" }
        for i = 1, 12 do deep = { deep } end
        WorldServerList = { loop, deep, { WorldServerID = 7, WorldServerName = "Fine", WorldServerOnlineUser = 2^40 } })"),
              "");
    ServerManager::GetServerListFormLua();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Loop", "Fine"}));
    EXPECT_EQ(ServerManager::GetServerList()[1].WorldServerOnlineUser, 0);  // refused, not wrapped
    EXPECT_TRUE(log.Has("a table contains itself"));
    EXPECT_TRUE(log.Has("tables nested too deep"));
    // The low 32 bits of 2^40 are zero as well, so this log line is what tells a refused number
    // from a cut one.
    EXPECT_TRUE(log.Has("is not a 32-bit integer"));
}

TEST_F(WorldServerList, AMissingListIsAnEmptyList) {
    tztest::TaggedLog log;
    // An id without a name is enough for an entry. The list starts with one server so that the
    // emptiness below comes from the rebuild.
    ASSERT_EQ(RunLua("WorldServerList = { { WorldServerID = 1 } }"), "");
    ServerManager::GetServerListFormLua();
    ASSERT_EQ(ServerManager::GetServerList().size(), 1u);
    const int top = lua_gettop(NativeBridge::luaState());
    for (const char* global : {"WorldServerList = 'nothing'", "WorldServerList = nil"}) {
        ASSERT_EQ(RunLua(global), "");
        EXPECT_FALSE(ServerManager::GetServerListFormLua()) << global;
        EXPECT_TRUE(ServerManager::GetServerList().empty());
        EXPECT_EQ(lua_gettop(NativeBridge::luaState()), top);
    }
    // One message for the string and one for nil.
    EXPECT_EQ(log.Count("WorldServerList is not a table"), 2);
}
