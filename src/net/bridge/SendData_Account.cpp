// Requests of the account: the login modes, the account deletion and the
// choice of the world server.
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"

void SendData::luaNormalLogin() { NativeBridge::UILogin("NormalLogin"); }
void SendData::luaGuestLogin() { NativeBridge::UILogin("GuestLogin"); }
void SendData::luaCvLogin() { NativeBridge::UILogin("CvLogin"); }
void SendData::luaQpGuestLogin() { NativeBridge::UILogin("QpLogin"); }

void SendData::luaDeleteAccount() {
    Debug("DeleteAccount");
    NativeBridge::luaDeleteAccount();
}

void SendData::luaSelectServer(int serverID) {
    Request("luaSelectServer", "UIConfirmEnterWorld", {serverID});
}
