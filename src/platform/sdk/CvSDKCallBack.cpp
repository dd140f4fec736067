/*
 * Carries SDK callbacks into the game along a few paths. Login data, paid purchases and consumed
 * purchases go on to the scripts through NativeBridge within the callback itself, and the purchase
 * handlers also end the wait spinner. The hidden button and the finished "patched" view only raise
 * flags, which Update works off later. A logout goes straight to ISdkCallbackLinks, and several
 * other callbacks do no more than log. Texts may arrive as null, so they are logged and compared
 * through Text, which turns null into an empty string.
 */
#include "platform/sdk/CvSDKCallBack.h"

#include <nlohmann/json.hpp>

#include "assets/IWaitIndicator.h"
#include "core/LOG.h"
#include "core/Service.h"
#include "data/player/DB.h"
#include "data/player/ItemmallData.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "native/sdk/CvSdk.h"
#include "net/bridge/NativeBridge.h"
#include "platform/sdk/ISdkCallbackLinks.h"

namespace {

// A line of the engine's logger with this class's tag.
void Debug(const std::string& text) { engine::Log::Info(std::string(CvSDKCallBack::TAG) + ": " + text); }

// Null without a DB as well as without an item mall in it, so callers test the result; they skip
// just the mall step and carry on with the rest.
ItemmallData* Mall() { return DB::instance() != nullptr ? DB::instance()->ItemmellDB() : nullptr; }

// A receipt says who paid for what: only its length is logged.
std::string Redacted(const std::string& secret) {
    // The size counts bytes of UTF-8, not letters: a 1200-byte receipt becomes "(1200 characters,
    // not logged)".
    return "(" + std::to_string(secret.size()) + " characters, not logged)";
}

}  // namespace

// The base constructor has already registered the callbacks and bound this instance by the time
// this line is logged.
CvSDKCallBack::CvSDKCallBack() { engine::Log::Info("Init CvSDKCallBack"); }

// The slots refer to this instance, and a destroyed one drops its deliveries, so the object has to
// outlive the scene it was made in.
void CvSDKCallBack::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

void CvSDKCallBack::Update() {
    if (Flag_FloatBallHide) {
        // Lowered before the call, so that a callback arriving while the call runs raises it again
        // for the next frame instead of being lost.
        Flag_FloatBallHide = false;
        Service<ISdkCallbackLinks>::Get().FloatingHelperHidden();
    }
    if (Flag_PatchedFirstViewFinish) {
        Flag_PatchedFirstViewFinish = false;
        Native_EventLog(202, "", "");
    }
}

void CvSDKCallBack::CSGetLoginData(const char* loginID, const char* tokenText) {
    const std::string id = Text(loginID);
    LOG::logD("CSGetLoginData ID: " + id);
    // The token text is the SDK's JSON: an object whose "token" is the token.
    const nlohmann::json data = nlohmann::json::parse(Text(tokenText), nullptr, false);
    // With exceptions switched off, a failed parse yields a discarded value; an empty or null text
    // ends here too, as does a bare number or string. An array passes, but leaves the token empty.
    if (data.is_discarded() || !(data.is_object() || data.is_array())) {
        LOG::logE("CSGetLoginData: the login token is no JSON object; the login is dropped");
        return;
    }
    std::string token;
    if (data.is_object()) {
        // A string token is taken without its quotes; another type is passed as its JSON text, so
        // 42 becomes "42". A missing key leaves the token empty.
        if (auto it = data.find("token"); it != data.end())
            token = it->is_string() ? it->get<std::string>() : it->dump();
    }
    // The user data must reach the scripts before the login request that relies on it.
    NativeBridge::UserInfoCvSDK(id, token);
    NativeBridge::UILogin("CVLogin");
}

void CvSDKCallBack::CSIAPPurchaseSuccess(const char* receipt, const char* payload) {
    const std::string receiptText = Text(receipt);
    const std::string payloadText = Text(payload);
    LOG::logD("CSIAPPurchaseSuccess Receipt: " + Redacted(receiptText));
    LOG::logD("CSIAPPurchaseSuccess Payload: " + payloadText);
    Service<IWaitIndicator>::Get().ShowWaitLoading(false);
    // The receipt goes to the server, whose verdict the purchase waits for now.
    if (ItemmallData* mall = Mall()) mall->PurchaseWithPlatform(false);
    // The copies above serve the log; the script call gets the texts as the SDK passed them.
    NativeBridge::CallLuaScript("UIQueryIAP", {eIAPQT_OrderCheckReceipt, 0, receipt, payload, 0, 0});
}

void CvSDKCallBack::CSIAPPurchaseFail(const char* message) {
    LOG::logD("CSIAPPurchaseFail: " + Text(message));
    Service<IWaitIndicator>::Get().ShowWaitLoading(false);
    // A failed or cancelled platform purchase settles the item-mall purchase.
    if (ItemmallData* mall = Mall()) mall->EndPurchase();
    Service<ISdkCallbackLinks>::Get().CloseAllWindows();
}

void CvSDKCallBack::CSIAPConsumeSuccess(const char* payload) {
    LOG::logD("CSIAPConsumeSuccess: " + Text(payload));
    Service<IWaitIndicator>::Get().ShowWaitLoading(false);
    // There is no receipt at this stage, so the payload fills both text places, including the one
    // that holds the receipt in the receipt check.
    NativeBridge::CallLuaScript("UIQueryIAP", {eIAPQT_OrderConsume, 0, payload, payload, 0, 0});
}

void CvSDKCallBack::CSIAPConsumeFail(const char* message) {
    LOG::logD("CSIAPConsumeFail: " + Text(message));
    // Only the spinner ends here: unlike a failed purchase, this leaves the item-mall purchase and
    // the open windows as they are.
    Service<IWaitIndicator>::Get().ShowWaitLoading(false);
}

void CvSDKCallBack::CSGetFBInviteData(const char* idList) { Debug("CSGetFBInviteData: " + Text(idList)); }

void CvSDKCallBack::CSFirstViewFinish(const char* group, std::int32_t closeCommand) {
    const std::string name = Text(group);
    LOG::logD("CSFirstViewFinish: " + name + " cmd:" + std::to_string(closeCommand));
    // Other group names are just logged, and closeCommand has no effect on the choice.
    if (name == "patched") Flag_PatchedFirstViewFinish = true;
}

void CvSDKCallBack::CSFloatBallHideCB() {
    // Several callbacks before the next Update merge into one, since the flag holds no count.
    Flag_FloatBallHide = true;
    Debug("CSFloatBallHideCB");
}

void CvSDKCallBack::CSAgreeViewOK() { Debug("CSAgreeViewOK"); }

void CvSDKCallBack::CSAgeViewQuota(const char* quota, const char* orderKey) {
    Debug("CSAgeViewQuota");
    Debug("Quota: " + Text(quota));
    Debug("OrderKey: " + Text(orderKey));
}

void CvSDKCallBack::CSNetworkState(std::int32_t type, std::int32_t signal) {
    Debug("CSNetworkState Type: " + std::to_string(type) + " Signal:" + std::to_string(signal));
}

void CvSDKCallBack::CSOtherEvents(const char* eventID, const char* eventData) {
    (void)eventData;
    // The match is exact and case-sensitive; a null id reads as empty and matches nothing.
    if (Text(eventID) == "CvSDK_LOGOUT") Service<ISdkCallbackLinks>::Get().AccountLoggedOut();
}

void CvSDKCallBack::CSGVoiceEvents(const char* eventID, std::int32_t success, const char* eventData) {
    engine::Log::Info(std::string("CvSDKCallBack") + "CSGVoiceEvents");
    engine::Log::Info(std::string("CvSDKCallBack") + "EventID: " + Text(eventID) + "Result: " + std::to_string(success));
    Debug("EventData: " + Text(eventData));
}

void CvSDKCallBack::CSNativeCrash(const char* dumpPath) {
    Debug("CSNativeCrash");
    Debug("DumpPath: " + Text(dumpPath));
}
