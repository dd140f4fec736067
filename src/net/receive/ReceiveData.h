#pragma once
// The server event dispatcher: every event code from 6 up reaches UpdateData,
// which calls that code's receiver. It also holds the login flags through
// which the login flow learns where the server has brought the player, and it
// drops every event while the client returns to the login screen.
#include <lua.hpp>

#include "engine/Delegate.h"
#include "net/bridge/NetworkStatus.h"

class ReceiveData {
public:
    // ---- login flags (reset with the world) ----
    static bool& ms_MigrationEnd();           // the world server has taken the character in (code 15)
    static bool& ms_NeedCreateNewCharacter(); // the account has no character yet (code 2)
    static bool& ms_SelectServer();           // the world server list has arrived (code 6)
    static bool& ms_ReconnectLogin();         // a return to login is under way: events are dropped

    // Registers UpdateData as the handler of the event codes from 6 up.
    void Init();

    // The dispatcher. While ms_ReconnectLogin is set, events are dropped until
    // one arrives with the scene "Login" loaded (that one clears the flag and
    // is handled).
    static void UpdateData(NetworkStatus::ENetFlow eID, lua_State* L);

    // Code 49: the server clock (stack 2 server time in seconds since 1970,
    // 4 second of the server's day, 5 day of the week; 3 is not used).
    static void OnResetTime(lua_State* L);

    // The receiver that handles a code, for codes whose receiver is not built
    // yet: one log line naming the code.
    static void NotBuilt(NetworkStatus::ENetFlow eID);
};
