// The receivers of the events that steer the client rather than carry game
// data: the end of the world handshake, request errors, the free-stamina
// switch, the reconnect overlay, the reachability probe, the forced return
// to login, the login check and the purchase log.
#include <string>

#include "assets/IWaitIndicator.h"
#include "core/LOG.h"
#include "core/RefreshBroadcast.h"
#include "core/Service.h"
#include "core/UtilText.h"
#include "data/local/CharacterManager.h"
#include "data/local/IMainMenuEffects.h"
#include "data/local/IScreenManager.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "data/player/ECurrencyType.h"
#include "data/tables/UtilTableText.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "net/bridge/IControlScreens.h"
#include "net/bridge/InternetChecker.h"
#include "net/bridge/LuaRead.h"
#include "net/bridge/ReconnectWorld.h"
#include "net/bridge/ServerManager.h"
#include "net/receive/EErrorType.h"
#include "net/receive/ReceiveData.h"
#include "net/receive/UpdateItemmallInfo.h"
#include "platform/sdk/CvSDKCall.h"
#include "ui/framework/UIName.h"

namespace {

constexpr int eWT_None = 0;

// A value that cannot be read as text becomes an empty string, so the receivers below use the
// result without a check of their own.
std::string Text(lua_State* L, int index) { return LuaRead::Text(L, index).value_or(std::string()); }
// Lua counts only nil and false as false, and a position above the top of the stack reads the same
// way. The number 0 is true here, so a script has to pass a real boolean to switch something off.
bool Boolean(lua_State* L, int index) { return lua_toboolean(L, index) != 0; }

// The notice box: title 3000 and the text, one button that only closes it.
void Notice(const std::string& text) {
    Service<IControlScreens>::Get().ShowMessageBox(eWT_None, Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                                                   text, false, nullptr, nullptr);
}

}  // namespace

// UpdateData finds a receiver only through the table, so a control event has no effect until its
// row is set here. A new receiver in this file needs its own row as well.
void ReceiveData::RegisterControlReceivers() {
    using F = NetworkStatus::ENetFlow;
    SetReceiver(F::eWorldServerMirgationEnd, &ReceiveData::OnWorldServerMirgationEnd);
    SetReceiver(F::eErrorResult, &ReceiveData::ErrorResult);
    SetReceiver(F::eHandleBoolean, &ReceiveData::OnHandleBoolean);
    SetReceiver(F::eShowReconnectWorldUI, &ReceiveData::OnShowReconnectWorldUI);
    SetReceiver(F::eInternetCheckerStart, &ReceiveData::OnInternetCheckerStart);
    SetReceiver(F::eEnforceReturnLogin, &ReceiveData::OnEnforceReturnLogin);
    SetReceiver(F::eCheckLogin, &ReceiveData::CheckLogin);
    SetReceiver(F::eBuySuccessLog, &ReceiveData::OnBuySuccessLog);
}

void ReceiveData::OnWorldServerMirgationEnd(lua_State* L) {
    // All four values are copied into locals first, so nothing further down depends on what the
    // stack holds by then.
    const std::string account = Text(L, 2);
    const std::int32_t characterID = LuaRead::Int(L, 3);
    const std::int32_t serverID = LuaRead::Int(L, 4);
    const std::string serverName = Text(L, 5);
    // Without the world server list the handshake cannot be finished: the
    // player is asked to try again or to go back to the login screen, which
    // brings the list anew.
    if (!ServerManager::GetServerListFormLua()) {
        LOG::logE("OnWorldServerMirgationEnd: the scripts have no WorldServerList; the world entry is not finished");
        if (ReconnectWorld* reconnect = ReconnectWorld::Instance()) reconnect->AskRetryOrLogin();
        return;
    }
    // From here on the list is known to be there. The SDK calls and the flag come after that
    // check, so a failed handshake reports no game start and leaves ms_MigrationEnd as it was.
    CvSDKCall::API_EventLog(24, "", "");
    CvSDKCall::API_GameStart(account, std::to_string(characterID), std::to_string(serverID), serverName, "");
    ms_MigrationEnd() = true;
    // A purchase sent before a reconnect gets no answer on the new connection.
    UpdateItemmallInfo::EndPurchase(false);
    engine::Log::Info(Util::ColorRed("MirgationEnd"));
    // The flag and the server id are written before the refresh is raised, so whatever reacts to
    // it finds both in place. Without character data the id is skipped, but the refresh still goes
    // out.
    if (std::shared_ptr<CharData> character = CharacterManager::GetCharData()) character->SetServerID(serverID);
    RefreshBroadcast::Raise(TzUI::ERefresh::eER_MigrationEnd);
}

void ReceiveData::ErrorResult(lua_State* L) {
    const std::int32_t code = LuaRead::Int(L, 2);
    const std::int32_t parameter = LuaRead::Int(L, 3);
    // This runs before the switch so that every error code ends the wait, including those that
    // show nothing.
    Service<IWaitIndicator>::Get().CloseWaitLoading();
    switch (code) {
        // The parameter picks the reason: 2 shows text 2998, 3 shows text 2999, and any other
        // value, such as 0, keeps the general text 2997.
        case eET_WorldLoginFail: {
            ETextIndex text = ETextIndex::eTI_2997_LoginFail_SystemFail;
            if (parameter == 2) text = ETextIndex::eTI_2998_LoginFail_Ban;
            else if (parameter == 3) text = ETextIndex::eTI_2999_LoginFail_CharIsNotExist;
            Notice(Util::GetTextIndex(text));
            break;
        }
        case eET_NodeNoAP: Notice(Util::GetTextIndex(ETextIndex::eTI_783_NodeNoAP)); break;
        // Both full-bag codes take the same path, and the received code is passed on with its
        // parameter, so the two stay distinguishable.
        case eET_NodeItemFull:
        case eET_ItemContainerFull: UpdateItemmallInfo::OpenWindowBuyResult(code, parameter); break;
        // The event's own parameter is not passed on here; the window gets a fixed 0.
        case eET_NoCurrency: UpdateItemmallInfo::OpenWindowBuyResult(eET_NoCurrency, 0); break;
        default: break;
    }
}

// A kind other than 0 or 1 does nothing. The value is read before the kind is examined, and a
// missing one counts as false, so kind 1 then opens the page with 2.
void ReceiveData::OnHandleBoolean(lua_State* L) {
    const std::int32_t kind = LuaRead::Int(L, 2);
    const bool value = Boolean(L, 3);
    if (kind == 1) {
        Service<IControlScreens>::Get().ShowFreeAPWindow(value ? 1 : 2);
    } else if (kind == 0) {
        // The marker type is stored even when the hub screen does not exist, because only the
        // redraw depends on ui_menu. Storing comes first, so the redraw is never requested ahead
        // of the new type.
        if (CharacterManager* characters = CharacterManager::instance())
            if (PointManager* points = characters->PointMgr())
                points->SetPointUIType(value ? ePUIT_DailyFreeAP : ePUIT_ClickMe);
        if (Service<IScreenManager>::Get().IsExistUI(TzUI::UIName::EUI::ui_menu))
            Service<IMainMenuEffects>::Get().SetPointUI();
    }
}

// Index -1 is the top of the stack, so the flag must be the last value there; anything pushed
// after it would be read in its place.
void ReceiveData::OnShowReconnectWorldUI(lua_State* L) { ReconnectWorld::Show(Boolean(L, -1)); }

void ReceiveData::OnInternetCheckerStart(lua_State* L) {
    const bool start = Boolean(L, -1);
    // Without a checker the event is dropped. The requested state is not kept here, so a checker
    // created later is not started by this event.
    InternetChecker* checker = InternetChecker::Instance();
    if (checker == nullptr) return;
    if (start) checker->StartCheck();
    else checker->StopCheck();
}

// The return happens whatever the value is, unlike in CheckLogin, where only 0 leads to it.
void ReceiveData::OnEnforceReturnLogin(lua_State* L) {
    LuaRead::Int(L, -1);  // read and not used
    if (ReconnectWorld* reconnect = ReconnectWorld::Instance()) reconnect->ReturnLogin();
}

void ReceiveData::CheckLogin(lua_State* L) {
    // Any value but 0 counts as passed: 1 and -1 both raise the refresh, and both log the same
    // line ending in 1.
    if (LuaRead::Int(L, -1) != 0) {
        engine::Log::Warning("CheckLogin : 1");
        RefreshBroadcast::Raise(TzUI::ERefresh::eER_Check_Login);
        return;
    }
    engine::Log::Warning("CheckLogin : 0");
    // Without a ReconnectWorld instance the warning above is the only effect.
    if (ReconnectWorld* reconnect = ReconnectWorld::Instance()) reconnect->ReturnLogin();
}

void ReceiveData::OnBuySuccessLog(lua_State* L) {
    LuaRead::Int(L, 2);  // read and not used
    const std::int32_t price = LuaRead::Int(L, 3);
    const std::string purchase = Text(L, 4);
    const auto currency = static_cast<ECurrencyType>(LuaRead::Int(L, 5));
    Service<IWaitIndicator>::Get().CloseWaitLoading();
    // The price arrives as an integer, and a float holds integers exactly up to 16777216. The
    // currency is sent as the name of its enum value, not as its number.
    CvSDKCall::API_EventLog_purchase_complete(static_cast<float>(price), purchase, engine::EnumName(currency));
}
