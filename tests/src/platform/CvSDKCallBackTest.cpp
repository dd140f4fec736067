// The SDK's callbacks reach the game's handlers: the login goes to the
// scripts, purchases go to the server's checks, the flags wait for the next
// frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Service.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "native/sdk/SdkDevice.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "platform/sdk/CvSDKCall.h"
#include "platform/sdk/CvSDKCallBack.h"
#include "platform/sdk/ISdkCallbackLinks.h"
#include "src/net/BridgeTestSupport.h"
#include "support/ServiceStandIns.h"

using native::SdkDevice;
using tztest::LuaGlobal;

namespace {

// Plays SDK callbacks through SdkDevice and checks where they come out: in the Lua functions, in
// the window links counted here, or in the list of SDK calls. Login and purchase callbacks played
// directly arrive within the call, while answers to a CvSDKCall request and the two flags need one
// more Frame. The counters and the Lua text "calls" keep growing during a test, so a step that
// wants only its own result clears the text first.
struct LinksStandIn : ISdkCallbackLinks {
    int windowsClosed = 0;
    int helperHidden = 0;
    int loggedOut = 0;
    void CloseAllWindows() override { ++windowsClosed; }
    void FloatingHelperHidden() override { ++helperHidden; }
    void AccountLoggedOut() override { ++loggedOut; }
};

// The callback component on a kept object, and scripts that record what the
// handlers send them ("calls", one line per call).
class SdkCallbacks : public ::testing::Test {
protected:
    // The links, the wait indicator and the scripts are all in place before the component is
    // added, so it finds them whenever it first needs them.
    void SetUp() override {
        auto l = std::make_shared<LinksStandIn>();
        // A plain pointer that is read long after l has gone out of scope, so it relies on the
        // service keeping the object alive.
        links = l.get();
        Service<ISdkCallbackLinks>::Wire(l);
        auto& wait = tztest::WireStandIn<tztest::WaitIndicatorStandIn>();
        // The lambda writes into this fixture, so it must not be called once the test object is
        // gone.
        wait.showWaitLoading = [this](bool show) { waitShown.push_back(show); };
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        // rec counts its arguments with select('#'), so a nil in the middle is recorded as "nil"
        // and does not cut the list short. The extra parentheses keep only the first value that
        // select returns.
        loader->OnScriptsLoaded(tztest::Scripts({{"rec.lua", R"(
            calls = ''
            local function rec(name, ...)
              local parts = {name}
              for i = 1, select('#', ...) do parts[#parts + 1] = tostring((select(i, ...))) end
              calls = calls .. table.concat(parts, ',') .. ';'
            end
            function UserInfoCvSDK(...) rec('UserInfoCvSDK', ...) end
            function UILogin(...) rec('UILogin', ...) end
            function UIQueryIAP(...) rec('UIQueryIAP', ...) end
            function InitialNetwork() end)"}}));
        engine::Ref<engine::SceneObject> obj = engine::SceneObject::Create("MainObj");
        callback = obj->AddComponent<CvSDKCallBack>();
    }
    void TearDown() override { NativeBridge::LuaClose(); }
    static void Frame() { engine::App::Step(1.0f / 30.0f); }

    LinksStandIn* links = nullptr;
    std::vector<bool> waitShown;
    engine::Ref<CvSDKCallBack> callback;
};

}  // namespace

TEST_F(SdkCallbacks, TheSeventeenCallbacksAreRegisteredInOrder) {
    std::vector<std::string> entries;
    for (const auto& c : SdkDevice::Calls()) entries.push_back(c.entry);
    // The lists are compared as sequences, so a callback that is added, dropped or moved makes the
    // test fail until this list follows.
    const std::vector<std::string> expected = {
        "Native_SetIAPPurchaseSuccessCB", "Native_SetIAPPurchaseFailCB", "Native_SetIAPConsumeSuccessCB",
        "Native_SetIAPConsumeFailCB",     "Native_SetLoginDataCB",       "Native_SetFBInviteDataCB",
        "Native_SetGetFBLoginedCB",       "Native_SetGetFBLogoutCB",     "Native_SetNotifyPauseCB",
        "Native_SetNotifyResumeCB",       "Native_SetFirstViewFinishCB", "Native_SetFloatBallHideCB",
        "Native_SetAgreeViewOKCB",        "Native_SetAgeViewQuotaCB",    "Native_SetNetworkStateCB",
        "Native_SetOtherEventsCB",        "Native_SetGVoiceEventsCB"};
    EXPECT_EQ(entries, expected);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "CvSDKCallBackBase: SetNativeCallBack Start"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "Init CvSDKCallBack"));
    // These two slots stay null on this platform setup: neither has an entry among the seventeen
    // above.
    EXPECT_EQ(SdkDevice::Callbacks().purchaseSuccessIOS, nullptr);
    EXPECT_EQ(SdkDevice::Callbacks().nativeCrash, nullptr);
}

TEST_F(SdkCallbacks, AnSdkLoginReachesTheAccountHandOverThenTheLogin) {
    tztest::TaggedLog log;
    // The login screen asks; the SDK answers with its account in the next frame.
    CvSDKCall::API_Login();
    EXPECT_EQ(LuaGlobal("calls"), "");
    Frame();
    // Both calls stand in one text, which also fixes their order: the account goes to the scripts
    // before the login is started.
    EXPECT_EQ(LuaGlobal("calls"),
              std::string("UserInfoCvSDK,sdk-player,sdk-token-0001,") + SdkDevice::kDefaultDeviceID +
                  ",Android;UILogin,CVLogin;");
    EXPECT_TRUE(log.Has("CSGetLoginData ID: sdk-player"));
    EXPECT_FALSE(log.Has("sdk-token-0001")) << "the token never reaches the log";
}

TEST_F(SdkCallbacks, TheTokenTextDecidesWhatTheScriptsReceive) {
    struct Case {
        const char* token;
        const char* calls;  // null: nothing reaches the scripts
    };
    // Text that parses as JSON goes on, with an empty token when the key is missing or the value
    // is an array. Plain text, empty text and a null pointer stop before the scripts, so not even
    // UILogin is called.
    const Case cases[] = {
        {R"({"token":"abc","other":1})", "UserInfoCvSDK,id,abc,dev,Android;UILogin,CVLogin;"},
        {R"({"other":1})", "UserInfoCvSDK,id,,dev,Android;UILogin,CVLogin;"},
        {R"(["abc"])", "UserInfoCvSDK,id,,dev,Android;UILogin,CVLogin;"},
        {"abc", nullptr},
        {"", nullptr},
        {nullptr, nullptr},
    };
    // A short fixed device id, because it is the third value in each expected line.
    SdkDevice::SetDeviceID("dev");
    for (const Case& c : cases) {
        ASSERT_EQ(tztest::RunLua("calls = ''"), "");
        ASSERT_TRUE(SdkDevice::PlayLoginData("id", c.token));
        // A null pointer must not be turned into a string, so null is mapped to empty text both
        // for the expected calls and for the message.
        EXPECT_EQ(LuaGlobal("calls"), c.calls ? c.calls : "") << (c.token ? c.token : "(null)");
    }
}

TEST_F(SdkCallbacks, PurchasesGoToTheServerChecksAndTheReceiptIsNotLogged) {
    tztest::TaggedLog log;
    ASSERT_TRUE(SdkDevice::PlayPurchaseSuccess("RECEIPT-SECRET", "9001"));
    ASSERT_TRUE(SdkDevice::PlayConsumeSuccess("9001"));
    // Kind 2 carries the receipt and then the payload; kind 3 has no receipt and carries the
    // payload in both places.
    EXPECT_EQ(LuaGlobal("calls"), "UIQueryIAP,2,0,RECEIPT-SECRET,9001,0,0;UIQueryIAP,3,0,9001,9001,0,0;");
    EXPECT_EQ(waitShown, (std::vector<bool>{false, false}));
    EXPECT_TRUE(log.Has("CSIAPPurchaseSuccess Payload: 9001"));
    EXPECT_TRUE(log.Has("CSIAPConsumeSuccess: 9001"));
    EXPECT_FALSE(log.Has("RECEIPT-SECRET"));

    ASSERT_TRUE(SdkDevice::PlayPurchaseFail("cancelled"));
    EXPECT_EQ(links->windowsClosed, 1);
    ASSERT_TRUE(SdkDevice::PlayConsumeFail("gone"));
    EXPECT_EQ(links->windowsClosed, 1) << "a consume failure only closes the spinner";
    // Two successes and two failures: each of the four callbacks changed the wait indicator once.
    EXPECT_EQ(waitShown.size(), 4u);
    EXPECT_TRUE(log.Has("CSIAPPurchaseFail: cancelled"));
}

TEST_F(SdkCallbacks, TheStandInStorePaysFinishesAndDeliversAgain) {
    ASSERT_TRUE(CvSDKCall::API_IAP_OrderStart("gem_pack_1", 42));
    Frame();
    // The payload 42 comes back three times: inside the order id, as developerPayload, and as the
    // separate argument after the receipt.
    const std::string receipt = R"({"productId":"gem_pack_1","orderId":"standin-42","developerPayload":"42"})";
    EXPECT_EQ(LuaGlobal("calls"), "UIQueryIAP,2,0," + receipt + ",42,0,0;");
    // Paid but not finished: a retry delivers it again.
    ASSERT_EQ(tztest::RunLua("calls = ''"), "");
    CvSDKCall::API_IAP_OrderRetry();
    Frame();
    EXPECT_EQ(LuaGlobal("calls"), "UIQueryIAP,2,0," + receipt + ",42,0,0;");
    ASSERT_EQ(tztest::RunLua("calls = ''"), "");
    // Finishing takes the order off the paid list and reports it as kind 3. The retry right after
    // it then finds nothing to deliver, so no second kind 2 line appears.
    CvSDKCall::API_IAP_OrderFinish("gem_pack_1", 42);
    CvSDKCall::API_IAP_OrderRetry();
    Frame();
    EXPECT_EQ(LuaGlobal("calls"), "UIQueryIAP,3,0,42,42,0,0;");
    EXPECT_TRUE(SdkDevice::PaidOrders().empty());

    SdkDevice::SetStoreAnswer(native::StoreAnswer::Fail);
    CvSDKCall::API_IAP_OrderStart("gem_pack_1", 43);
    Frame();
    EXPECT_EQ(links->windowsClosed, 1);
}

TEST_F(SdkCallbacks, FlagsAreHandledInTheNextFrameOnce) {
    // Two hides before one frame set the same flag, so the link is called once and not twice.
    ASSERT_TRUE(SdkDevice::PlayFloatBallHide());
    ASSERT_TRUE(SdkDevice::PlayFloatBallHide());
    ASSERT_TRUE(SdkDevice::PlayFirstViewFinish("Patched", 1));
    EXPECT_EQ(links->helperHidden, 0);
    Frame();
    EXPECT_EQ(links->helperHidden, 1);
    EXPECT_TRUE(SdkDevice::CallsOf("Native_EventLog").empty()) << "only \"patched\" exactly counts";

    ASSERT_TRUE(SdkDevice::PlayFirstViewFinish("patched", 0));
    // The first frame sends the event and clears the flag; the second shows that nothing is sent
    // again.
    Frame();
    Frame();
    const auto events = SdkDevice::CallsOf("Native_EventLog");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].args, (std::vector<std::optional<std::string>>{"202", "", ""}));
    EXPECT_EQ(links->helperHidden, 1);
}

TEST_F(SdkCallbacks, OnlyTheSdkLogoutEventReachesTheLogout) {
    ASSERT_TRUE(SdkDevice::PlayOtherEvents("CvSDK_LOGIN", ""));
    // The event name is compared with its case, so the lower-case form is passed over like any
    // other event.
    ASSERT_TRUE(SdkDevice::PlayOtherEvents("cvsdk_logout", ""));
    EXPECT_EQ(links->loggedOut, 0);
    ASSERT_TRUE(SdkDevice::PlayOtherEvents("CvSDK_LOGOUT", "data"));
    EXPECT_EQ(links->loggedOut, 1);
}

TEST_F(SdkCallbacks, ADestroyedReceiverDropsTheDeliveries) {
    engine::Object::DestroyImmediate(callback->gameObject());
    // The device still has its callback and returns true, but with the component destroyed nothing
    // is passed on to the scripts.
    ASSERT_TRUE(SdkDevice::PlayPurchaseSuccess("r", "1"));
    EXPECT_EQ(LuaGlobal("calls"), "");
}
