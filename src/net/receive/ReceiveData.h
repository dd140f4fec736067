#pragma once
// The server event dispatcher: every event code from 6 up reaches UpdateData,
// which calls that code's receiver from the one table of receivers by code.
// Each receiver file fills its rows of that table (and hands the script
// bridge its script-callable functions) when the dispatcher starts. The
// dispatcher also holds the login flags through which the login flow learns
// where the server has brought the player, and it drops every event while
// the client returns to the login screen.
#include <lua.hpp>

#include "engine/Delegate.h"
#include "net/bridge/NetworkStatus.h"

class ReceiveData {
public:
    // A receiver: reads the event's data from the Lua stack (index 1 holds
    // the code) and the scripts' globals.
    using Receiver = void (*)(lua_State* L);

    // ---- login flags (reset with the world) ----
    static bool& ms_MigrationEnd();           // the world server has taken the character in (code 15)
    static bool& ms_NeedCreateNewCharacter(); // the account has no character yet (code 2)
    static bool& ms_SelectServer();           // the world server list has arrived (code 6)
    static bool& ms_ReconnectLogin();         // a return to login is under way: events are dropped

    // Registers UpdateData as the handler of the event codes from 6 up, then
    // lets every receiver file register its rows and script functions.
    void Init();

    // ---- the table of receivers by code (reset with the world) ----
    // Sets the receiver of a code (null: none); a code out of range is ignored.
    static void SetReceiver(NetworkStatus::ENetFlow code, Receiver receiver);
    // The receiver of a code; null when none is registered.
    static Receiver GetReceiver(NetworkStatus::ENetFlow code);
    // The dispatcher's own rows: 6, 49, 70, 80 and 82.
    static void RegisterReceivers();

    // The dispatcher. While ms_ReconnectLogin is set, events are dropped until
    // one arrives with the scene "Login" loaded (that one clears the flag and
    // is handled). A code without a registered receiver logs one line naming
    // the receiver that will take it, unless the game has none for it.
    static void UpdateData(NetworkStatus::ENetFlow eID, lua_State* L);

    // Code 49: the server clock (stack 2 server time in seconds since 1970,
    // 4 second of the server's day, 5 day of the week; 3 is not used).
    static void OnResetTime(lua_State* L);

    // The line for a code whose receiver is not built yet, naming the code
    // and its receiver.
    static void NotBuilt(NetworkStatus::ENetFlow eID);

    // ==== control events (ReceiveData_Control.cpp) ====
    static void RegisterControlReceivers();
    // Code 15: the world server has taken the character in (stack 2 account,
    // 3 character id, 4 server id, 5 server name): the SDK's event 24 and
    // game start, ms_MigrationEnd, the server list rebuilt, the character's
    // server id, then the refresh eER_MigrationEnd. Without a "WorldServerList"
    // the error is logged and the reconnect's question (retry, or back to
    // login) is asked instead.
    static void OnWorldServerMirgationEnd(lua_State* L);
    // Code 58: a request failed (stack 2 EErrorType, 3 parameter). The wait
    // indicator is closed; a failed world login, a node without stamina, a
    // full bag and missing currency are shown.
    static void ErrorResult(lua_State* L);
    // Code 71: kind (stack 2) 1 opens the free-stamina reward page (time
    // frame 1 for true, 2 for false, stack 3); kind 0 sets the hub's marker
    // type (daily free stamina for true, else click-me) and redraws it.
    static void OnHandleBoolean(lua_State* L);
    // Code 73: the reconnect overlay on or off (boolean at the top).
    static void OnShowReconnectWorldUI(lua_State* L);
    // Code 75: the reachability probe on or off (boolean at the top).
    static void OnInternetCheckerStart(lua_State* L);
    // Code 79: back to the login screen at once.
    static void OnEnforceReturnLogin(lua_State* L);
    // Code 81: the login check (integer at the top): not 0 raises
    // eER_Check_Login, 0 returns to the login screen.
    static void CheckLogin(lua_State* L);
    // Code 83: a purchase went through (stack 3 price, 4 purchase id, 5
    // currency): the wait indicator closes and the SDK's purchase event goes.
    static void OnBuySuccessLog(lua_State* L);
};
