/*
 * Routes each network event to the one function registered for its code. Init hooks UpdateData
 * into the NetworkStatus delegate and then fills a table indexed by event code, partly from this
 * class and partly from the other receiver classes; UpdateData looks the code up there and passes
 * the Lua state on. The table, the login flags and the player data share one resettable state
 * object, so Init has to run before events can reach a receiver.
 */
#include "net/receive/ReceiveData.h"

#include <array>
#include <cstddef>

#include "core/RefreshBroadcast.h"
#include "core/Resettable.h"
#include "data/local/CharacterManager.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharData.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/text/Format.h"
#include "net/bridge/LuaRead.h"
#include "net/receive/CUpdateFriendInfo.h"
#include "net/receive/CUpdateGuildInfo.h"
#include "net/receive/CUpdateHeroInfo.h"
#include "net/receive/CUpdatePasserInfo.h"
#include "net/receive/SyncNotificationManager.h"
#include "net/receive/UpdateExpeditionInfo.h"
#include "net/receive/UpdateItemmallInfo.h"
#include "platform/sdk/CvSDKCall.h"

namespace {

// One more than eMax, so that eMax itself is a valid index: with an eMax of 100 the table would
// have 101 slots, 0 to 100.
constexpr std::size_t kCodes = static_cast<std::size_t>(NetworkStatus::ENetFlow::eMax) + 1;

struct Flags {
    bool migrationEnd = false;
    bool needCreateNewCharacter = false;
    bool selectServer = false;
    bool reconnectLogin = false;
    NetworkStatus::delegate_Function_UpdateNetworkData listener;
    // Value-initialised, so a code nobody registered holds nullptr, which UpdateData relies on to
    // tell the two cases apart.
    std::array<ReceiveData::Receiver, kCodes> receivers{};
    std::shared_ptr<BioHeroPlayerData> playerData;
};

Flags& State() { return Resettable<Flags>::Get(); }

// The dispatcher's own receivers.
void OnWorldServerList(lua_State*) { State().selectServer = true; }
void OnFamilyWarTeamDone(lua_State*) { RefreshBroadcast::Raise(TzUI::ERefresh::eER_GWarMemberTeam_Change); }
void OnAutoLogin(lua_State*) { CvSDKCall::API_AutoLogin(); }
void OnWorldConnected(lua_State*) { CvSDKCall::API_IAP_OrderRetry(); }

}  // namespace

// These accessors return references into the shared state, so callers both read and assign the
// flags through them.
bool& ReceiveData::ms_MigrationEnd() { return State().migrationEnd; }
bool& ReceiveData::ms_NeedCreateNewCharacter() { return State().needCreateNewCharacter; }
bool& ReceiveData::ms_SelectServer() { return State().selectServer; }
bool& ReceiveData::ms_ReconnectLogin() { return State().reconnectLogin; }
std::shared_ptr<BioHeroPlayerData>& ReceiveData::ms_playerData() { return State().playerData; }

void ReceiveData::Init() {
    engine::Log::Info("<color=blue>ReceiveData::Reg d_UpdateNetworkData</color>");
    Flags& s = State();
    s.listener = NetworkStatus::delegate_Function_UpdateNetworkData(&ReceiveData::UpdateData);
    NetworkStatus::d_UpdateNetworkData().Append(s.listener);
    // Every receiver file: its rows of the table and its script functions.
    RegisterReceivers();
    // Runs after RegisterReceivers, so a code set in both places ends up with the receiver set
    // here.
    RegisterControlReceivers();
    CUpdateHeroInfo::RegLuaFunction();
    CUpdateFriendInfo::RegLuaFunction();
    CUpdateGuildInfo::RegLuaFunction();
    UpdateItemmallInfo::RegLuaFunction();
}

// Stores one receiver per code; a second call for the same code replaces the first, and a code
// outside the table is ignored.
void ReceiveData::SetReceiver(NetworkStatus::ENetFlow code, Receiver receiver) {
    // The unsigned cast lets one comparison cover both ends: a negative code would wrap to a huge
    // index and fail the k < kCodes test.
    const auto k = static_cast<std::size_t>(code);
    if (k < kCodes) State().receivers[k] = receiver;
}

// Answers nullptr both for a code outside the table and for one without a receiver, so callers
// need a single check.
ReceiveData::Receiver ReceiveData::GetReceiver(NetworkStatus::ENetFlow code) {
    const auto k = static_cast<std::size_t>(code);
    return k < kCodes ? State().receivers[k] : nullptr;
}

void ReceiveData::RegisterReceivers() {
    using F = NetworkStatus::ENetFlow;
    SetReceiver(F::eGetWorldServerList, &OnWorldServerList);
    SetReceiver(F::eResettime, &ReceiveData::OnResetTime);
    SetReceiver(F::eUpdateFamilyWarTeamDone, &OnFamilyWarTeamDone);
    SetReceiver(F::eAutoLogin, &OnAutoLogin);
    SetReceiver(F::eOnWorldConnected, &OnWorldConnected);
    RegisterPlayerReceivers();
    RegisterItemReceivers();
    RegisterHeroReceivers();
    RegisterNodeReceivers();
    RegisterMailReceivers();
    RegisterProgressReceivers();
    RegisterPvpReceivers();
    CUpdateFriendInfo::RegisterReceivers();
    CUpdateGuildInfo::RegisterReceivers();
    CUpdatePasserInfo::RegisterReceivers();
    SyncNotificationManager::RegisterReceivers();
    UpdateExpeditionInfo::RegisterReceivers();
}

void ReceiveData::NotBuilt(NetworkStatus::ENetFlow eID) {
    engine::Log::Info(engine::Format("ReceiveData: no receiver yet for event {0} {1} ({2})",
                                     static_cast<int>(eID), NetworkStatus::FlowName(eID),
                                     NetworkStatus::ReceiverName(eID)));
}

void ReceiveData::UpdateData(NetworkStatus::ENetFlow eID, lua_State* L) {
    Flags& s = State();
    // The Login scene ends the reconnect state, and this is done before the test below, so the
    // event that finds the scene loaded is already delivered.
    if (engine::SceneManager::GetSceneByName("Login").isLoaded()) s.reconnectLogin = false;
    // While a reconnect is pending, events are dropped here, not queued; they reach neither a
    // receiver nor the log.
    if (s.reconnectLogin) return;
    if (Receiver receiver = GetReceiver(eID)) {
        receiver(L);
        return;
    }
    // Only codes with a non-empty receiver name are logged as lacking one; the rest pass silently.
    if (*NetworkStatus::ReceiverName(eID) != '\0') NotBuilt(eID);
}

// Takes the server time, second of day and day of week from stack positions 2, 4 and 5 and stores
// them on the player's character. Without character data the values are discarded.
void ReceiveData::OnResetTime(lua_State* L) {
    std::int32_t serverTime = LuaRead::Int(L, 2);
    LuaRead::Int(L, 3);  // read and not used
    std::int32_t secondOfDay = LuaRead::Int(L, 4);
    std::int32_t dayOfWeek = LuaRead::Int(L, 5);
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (me == nullptr) return;
    me->SetServerTime(static_cast<double>(serverTime));
    me->SetServerSecondOfDay(secondOfDay);
    me->SetServerDayOfWeek(dayOfWeek);
}
