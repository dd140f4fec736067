#pragma once
// The world server list, read from the scripts' global table
// "WorldServerList" for the login screen's server choice.
#include <lua.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One world server (keys of a server table in "WorldServerList").
struct SWorldServerList {
    std::int16_t WorldServerID = 0;  // 0: no server
    std::string WorldServerName;
    std::string WorldServerIPStr;
    std::uint16_t WorldServerPort = 0;  // the port as a whole 16-bit value (ports above 32767 stay positive)
    std::int32_t WorldServerOnlineUser = 0;
    std::int16_t WorldServerPopulation = 0;
    std::int16_t WorldServerState = 0;
    std::int16_t WorldServerMatch = 0;
    std::int16_t WorldServerCharacter = 0;
    std::int16_t WorldServerOrder = 0;
};

class ServerManager {
public:
    // Deepest nesting of tables the reader walks below "WorldServerList".
    static constexpr int kMaxDepth = 8;

    // Rebuilds the list from the scripts' "WorldServerList"; the bridge's
    // stack is left as it was found. Every table in it that names a server id
    // other than 0 gives one server; integer fields keep the low bits that
    // fit their width. False when there is no Lua state or the global is
    // missing or not a table: the list is then empty and the error logged.
    // Tables deeper than kMaxDepth and tables met again inside themselves are
    // skipped (logged).
    static bool GetServerListFormLua();
    // Sorts the list by display order (smallest first) and hands out the list itself.
    static std::vector<SWorldServerList>& GetServerList();
    // The name of the server with that id (cut to 16 bits), or "".
    static std::string FindWroldServerName(std::int32_t WorldServerID);
    // Drops the manager instance the last rebuild made.
    static void CloseServerListUI();

    // The instance of the last rebuild (none before one, and after
    // CloseServerListUI).
    static const std::shared_ptr<ServerManager>& m_kServerlistMgr();
    static std::vector<SWorldServerList>& m_WorldServerList();
};
