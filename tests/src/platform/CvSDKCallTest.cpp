// The SDK call bridge forwards each operation to its SDK entry unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "src/net/BridgeTestSupport.h"
#include "native/sdk/SdkDevice.h"
#include "platform/sdk/CvSDKCall.h"
#include "platform/sdk/EBuySuccessLogType.h"

using native::SdkDevice;

// Calls the static functions of CvSDKCall and compares what SdkDevice recorded: the entry name and
// the arguments as texts, in the order of the calls. Numbers arrive as decimal text and flags as 1
// or 0, and the spending and purchase ids are the one place where a text is changed on the way.
// The record grows with every call, so the tests count on an empty one at their start; only the
// table test clears it itself, before each row.
TEST(CvSDKCall, LocalPushGoesToTheSdkWithItsArgumentsInOrder) {
    CvSDKCall::API_LocalPushAdd(12, "Title", "Content", "20240305", "09", "05", true);
    // The opposite of the first call: with every text empty and the flag off, all seven arguments
    // must still arrive, none left out.
    CvSDKCall::API_LocalPushAdd(13, "", "", "", "", "", false);

    const auto calls = SdkDevice::CallsOf("Native_LocalPushAdd");
    ASSERT_EQ(calls.size(), 2u);
    const std::vector<std::optional<std::string>> first = {"12", "Title", "Content", "20240305", "09", "05", "1"};
    EXPECT_EQ(calls[0].args, first);
    const std::vector<std::optional<std::string>> second = {"13", "", "", "", "", "", "0"};
    EXPECT_EQ(calls[1].args, second) << "empty texts arrive as empty strings, false as 0";
    // The pushes are kept by id, and 12 and 13 differ, so both are pending.
    EXPECT_EQ(SdkDevice::LocalPushes().size(), 2u);
}

TEST(CvSDKCall, ClearsAndTheSwitchReachTheSdk) {
    // Two pushes are pending from here, 4 by time stamp and 5 by date. Both kinds land in the same
    // store, which is why one clear by id works for a push added by time stamp.
    CvSDKCall::API_LocalPushAddByTimeStamp(4, "t", "c", "1700000000", false);
    CvSDKCall::API_LocalPushAdd(5, "t", "c", "20240101", "00", "00", false);
    CvSDKCall::API_LocalPushClear(4);
    EXPECT_EQ(SdkDevice::LocalPushes().count(4), 0u);
    CvSDKCall::API_LocalPushClearAll();
    EXPECT_TRUE(SdkDevice::LocalPushes().empty());

    // The switch is on before anything has touched it, so the test can turn it off first and then
    // on again.
    EXPECT_TRUE(CvSDKCall::API_IsPushEnable());
    CvSDKCall::API_DisablePush();
    EXPECT_FALSE(CvSDKCall::API_IsPushEnable());
    CvSDKCall::API_EnablePush();
    EXPECT_TRUE(CvSDKCall::API_IsPushEnable());

    std::vector<std::string> entries;
    for (const auto& c : SdkDevice::Calls()) entries.push_back(c.entry);
    // Queries count as entries too, so Native_IsPushEnable stands here three times, once for each
    // EXPECT above. Reading LocalPushes() goes to the device directly and leaves no entry.
    const std::vector<std::string> expected = {
        "Native_LocalPushAddByTimeStamp", "Native_LocalPushAdd", "Native_LocalPushClear",
        "Native_LocalPushClearAll",       "Native_IsPushEnable", "Native_DisablePush",
        "Native_IsPushEnable",            "Native_EnablePush",   "Native_IsPushEnable"};
    EXPECT_EQ(entries, expected) << "one entry per operation, nothing else";
}

TEST(CvSDKCall, FloatingButtonShowAndQuery) {
    // Nothing has been shown yet, so the query starts at false.
    EXPECT_FALSE(CvSDKCall::API_IsFloatingBallShow());
    CvSDKCall::API_ShowFloatingBall(1, 2);
    EXPECT_TRUE(CvSDKCall::API_IsFloatingBallShow());
    // Read before the second show below, so exactly one entry is expected here.
    const auto shows = SdkDevice::CallsOf("Native_ShowFloatingBall");
    ASSERT_EQ(shows.size(), 1u);
    const std::vector<std::optional<std::string>> args = {"1", "2"};
    EXPECT_EQ(shows[0].args, args);
    // The first argument decides: 1 shows the button and 0 hides it again, while the second stays
    // at 2 in both calls.
    CvSDKCall::API_ShowFloatingBall(0, 2);
    EXPECT_FALSE(CvSDKCall::API_IsFloatingBallShow());
}

TEST(CvSDKCall, GameStartAndTheNumberedAndPurchaseEventsReachTheSdk) {
    CvSDKCall::API_EventLog(24, "", "");
    CvSDKCall::API_GameStart("acc", "1001", "2", "Borealis", "");
    // The amounts are floats and must arrive as short text: 4.99f as "4.99" without the digits of
    // its inexact binary value, and 300.0f as "300" without a decimal point.
    CvSDKCall::API_EventLog_purchase_complete(4.99f, "gem_pack_1", "eCT_Cash");
    CvSDKCall::API_EventLog_purchase_complete(300.0f, "gem_pack_2", "eCT_Gold");
    // Entry and arguments are kept as pairs in one list, so the order between different entries is
    // checked as well, which CallsOf for a single entry could not show.
    std::vector<std::pair<std::string, std::vector<std::optional<std::string>>>> got;
    for (const auto& c : SdkDevice::Calls()) got.emplace_back(c.entry, c.args);
    using Args = std::vector<std::optional<std::string>>;
    const std::vector<std::pair<std::string, Args>> expected = {
        {"Native_EventLog", Args{"24", "", ""}},
        {"Native_GameStart", Args{"acc", "1001", "2", "Borealis", ""}},
        {"Native_EventLog_purchase_complete", Args{"4.99", "gem_pack_1", "eCT_Cash"}},
        {"Native_EventLog_purchase_complete", Args{"300", "gem_pack_2", "eCT_Gold"}},
    };
    EXPECT_EQ(got, expected);
}

TEST(CvSDKCall, TheAutomaticLoginAndThePurchaseRetryReachTheSdk) {
    tztest::TaggedLog log;
    CvSDKCall::API_AutoLogin();
    CvSDKCall::API_IAP_OrderRetry();
    std::vector<std::string> entries;
    for (const auto& c : SdkDevice::Calls()) entries.push_back(c.entry);
    EXPECT_EQ(entries, (std::vector<std::string>{"Native_AutoLogin", "Native_IAP_OrderRetry"}));
    // The retry writes its own log line, and exactly one for one call.
    EXPECT_EQ(log.Count("call API_IAP_OrderRetry"), 1);
}

namespace {

using Args = std::vector<std::optional<std::string>>;

// One operation, the entry it must reach and what must arrive there.
struct Forward {
    // Used only in the failure messages, to tell which row went wrong.
    const char* operation;
    // Runs the operation with fixed arguments. Where the operation returns something worth
    // checking, the EXPECT sits inside the lambda.
    std::function<void()> call;
    const char* entry;
    // Each argument is optional so that a missing text can be told from an empty one. An empty
    // list means that the entry takes no arguments.
    Args args;
};

}  // namespace

TEST(CvSDKCall, EveryOperationReachesItsEntryWithItsArgumentsInOrder) {
    using C = CvSDKCall;
    // The entry is written out in each row because it cannot be derived from the operation:
    // API_FBInvite goes to Native_fbInvite and API_WebPay_OrderStart to Native_Web_OrderStart. A
    // new operation that only forwards needs a new row here, since nothing else notices that one
    // is missing.
    const std::vector<Forward> cases = {
        {"API_GetDeviceID", [] { (void)C::API_GetDeviceID(); }, "Native_GetDeviceID", {}},
        {"API_Login", [] { C::API_Login(); }, "Native_Login", {}},
        {"API_Logout", [] { C::API_Logout(); }, "Native_Logout", {}},
        {"API_FBInvite", [] { C::API_FBInvite("t", "m"); }, "Native_fbInvite", {"t", "m"}},
        {"API_fbIsLogined", [] { EXPECT_FALSE(C::API_fbIsLogined()); }, "Native_fbIsLogined", {}},
        {"API_fbLogout", [] { C::API_fbLogout(); }, "Native_fbLogout", {}},
        {"API_FirstView", [] { C::API_FirstView(); }, "Native_FirstView", {}},
        {"API_FirstViewPatched", [] { C::API_FirstViewPatched(); }, "Native_FirstViewPatched", {}},
        {"API_FirstViewLogined", [] { C::API_FirstViewLogined(); }, "Native_FirstViewLogined", {}},
        {"API_PayRuleView", [] { C::API_PayRuleView(); }, "Native_PayRuleView", {}},
        {"API_ShowAgreeView", [] { C::API_ShowAgreeView(); }, "Native_ShowAgreeView", {}},
        {"API_ShowAgeView", [] { C::API_ShowAgeView("gp", "p1", "3"); }, "Native_ShowAgeView", {"gp", "p1", "3"}},
        {"API_OpenWebView", [] { C::API_OpenWebView("https://x"); }, "Native_OpenWebView", {"https://x"}},
        {"API_OpenStoreComment", [] { C::API_OpenStoreComment(true); }, "Native_OpenStoreComment", {"1"}},
        {"API_IAP_OrderFinish", [] { C::API_IAP_OrderFinish("gem", 77); }, "Native_IAP_OrderFinish", {"gem", "77"}},
        {"API_FridayStore_OrderStart", [] { EXPECT_FALSE(C::API_FridayStore_OrderStart("n", 1.5f, "id", "pl")); },
         "Native_FridayStore_OrderStart", {"n", "1.5", "id", "pl"}},
        {"API_FridayStore_OrderFinish", [] { C::API_FridayStore_OrderFinish("id", "pl"); },
         "Native_FridayStore_OrderFinish", {"id", "pl"}},
        {"API_FridayStore_OrderRetry", [] { C::API_FridayStore_OrderRetry(); }, "Native_FridayStore_OrderRetry", {}},
        {"API_WebPay_OrderStart", [] { (void)C::API_WebPay_OrderStart("n", "id", "pl"); }, "Native_Web_OrderStart",
         {"n", "id", "pl"}},
        {"API_WebPay_OrderFinish", [] { C::API_WebPay_OrderFinish("i", "pl"); }, "Native_Web_OrderFinish", {"i", "pl"}},
        {"API_WebPay_OrderRetry", [] { C::API_WebPay_OrderRetry(); }, "Native_Web_OrderRetry", {}},
        {"API_WebPay_OrderVerify", [] { C::API_WebPay_OrderVerify(); }, "Native_Web_OrderVerify", {}},
        {"API_ShowLoadingProgress", [] { C::API_ShowLoadingProgress("m"); }, "Native_ShowLoadingProgress", {"m"}},
        {"API_HideLoadingProgress", [] { C::API_HideLoadingProgress(); }, "Native_HideLoadingProgress", {}},
        {"API_SetLoadingProgressMsg", [] { C::API_SetLoadingProgressMsg("m2"); }, "Native_SetLoadingProgressMsg", {"m2"}},
        {"API_GetNetworkType", [] { EXPECT_EQ(C::API_GetNetworkType(), 1); }, "Native_GetNetworkType", {}},
        {"API_SetNetworkStateListener", [] { C::API_SetNetworkStateListener(false); },
         "Native_SetNetworkStateListener", {"0"}},
        {"API_GVoice_Init", [] { C::API_GVoice_Init("o"); }, "Native_GVoice_Init", {"o"}},
        {"API_GVoice_SetMode", [] { C::API_GVoice_SetMode(2); }, "Native_GVoice_SetMode", {"2"}},
        {"API_GVoice_StartRecord", [] { C::API_GVoice_StartRecord(); }, "Native_GVoice_StartRecord", {}},
        {"API_GVoice_CancelRecord", [] { C::API_GVoice_CancelRecord(); }, "Native_GVoice_CancelRecord", {}},
        {"API_GVoice_FinishRecord", [] { C::API_GVoice_FinishRecord(); }, "Native_GVoice_FinishRecord", {}},
        {"API_GVoice_StopPlay", [] { C::API_GVoice_StopPlay(); }, "Native_GVoice_StopPlay", {}},
        {"API_GVoice_OpenMic", [] { C::API_GVoice_OpenMic(); }, "Native_GVoice_OpenMic", {}},
        {"API_GVoice_CloseMic", [] { C::API_GVoice_CloseMic(); }, "Native_GVoice_CloseMic", {}},
        {"API_GVoice_OpenSpeaker", [] { C::API_GVoice_OpenSpeaker(); }, "Native_GVoice_OpenSpeaker", {}},
        {"API_GVoice_CloseSpeaker", [] { C::API_GVoice_CloseSpeaker(); }, "Native_GVoice_CloseSpeaker", {}},
        {"API_GVoice_StartPlay", [] { C::API_GVoice_StartPlay("r"); }, "Native_GVoice_StartPlay", {"r"}},
        {"API_GVoice_SpeechToText", [] { C::API_GVoice_SpeechToText(3); }, "Native_GVoice_SpeechToText", {"3"}},
        {"API_GVoice_JoinTeamRoom", [] { C::API_GVoice_JoinTeamRoom("t"); }, "Native_GVoice_JoinTeamRoom", {"t"}},
        {"API_GVoice_JoinNationalRoom", [] { C::API_GVoice_JoinNationalRoom("n", 1); },
         "Native_GVoice_JoinNationalRoom", {"n", "1"}},
        {"API_GVoice_QuitRoom", [] { C::API_GVoice_QuitRoom("q"); }, "Native_GVoice_QuitRoom", {"q"}},
        {"API_EventLogS", [] { C::API_EventLogS("af_achievement_unlocked", "joingroup", "1:2:3"); },
         "Native_EventLogS", {"af_achievement_unlocked", "joingroup", "1:2:3"}},
        {"API_EventLog_TapToStart", [] { C::API_EventLog_TapToStart(); }, "Native_EventLog_TapToStart", {}},
        {"API_EventLog_ShowAnnounce", [] { C::API_EventLog_ShowAnnounce(); }, "Native_EventLog_ShowAnnounce", {}},
        {"API_EventLog_ShowServerList", [] { C::API_EventLog_ShowServerList(); }, "Native_EventLog_ShowServerList", {}},
        {"API_EventLog_SelectServer", [] { C::API_EventLog_SelectServer(); }, "Native_EventLog_SelectServer", {}},
        {"API_EventLog_ClickEnterWorld", [] { C::API_EventLog_ClickEnterWorld("2"); },
         "Native_EventLog_ClickEnterWorld", {"2"}},
        {"API_EventLog_GetCharacterList", [] { C::API_EventLog_GetCharacterList(); },
         "Native_EventLog_GetCharacterList", {}},
        {"API_EventLog_ClickCreateCharacter", [] { C::API_EventLog_ClickCreateCharacter(); },
         "Native_EventLog_ClickCreateCharacter", {}},
        {"API_EventLog_CreateCharacterSucceed", [] { C::API_EventLog_CreateCharacterSucceed("1", "230"); },
         "Native_EventLog_CreateCharacterSucceed", {"1", "230"}},
        {"API_EventLog_EnterMainScene", [] { C::API_EventLog_EnterMainScene(); }, "Native_EventLog_EnterMainScene", {}},
        {"API_EventLog_cvTutorial_begin", [] { C::API_EventLog_cvTutorial_begin("1-0"); },
         "Native_EventLog_cvTutorial_begin", {"1-0"}},
        {"API_EventLog_cvTutorial_complete", [] { C::API_EventLog_cvTutorial_complete("1-0"); },
         "Native_EventLog_cvTutorial_complete", {"1-0"}},
        {"API_EventLog_levelup", [] { C::API_EventLog_levelup(12); }, "Native_EventLog_levelup", {"12"}},
        {"API_EventLog_purchase_showlist", [] { C::API_EventLog_purchase_showlist("ui_shop"); },
         "Native_EventLog_purchase_showlist", {"ui_shop"}},
        {"API_EventLog_patch_start", [] { C::API_EventLog_patch_start("AssetBundleFullPatch"); },
         "Native_EventLog_patch_start", {"AssetBundleFullPatch"}},
        {"API_EventLog_patch_error", [] { C::API_EventLog_patch_error("AssetBundlePatch", "u", "e"); },
         "Native_EventLog_patch_error", {"AssetBundlePatch", "u", "e"}},
        {"API_EventLog_patch_end", [] { C::API_EventLog_patch_end("AssetBundleFullPatch", "0", ""); },
         "Native_EventLog_patch_end", {"AssetBundleFullPatch", "0", ""}},
    };
    for (const Forward& c : cases) {
        // Cleared before each row, so that index 0 below is the call of this row and not of an
        // earlier one.
        SdkDevice::ClearCalls();
        c.call();
        // Exactly one entry: none would make the index below invalid, and two would mean that the
        // operation did more than forward. As an ASSERT it ends the whole test, so the rows after
        // a failing one are not run.
        ASSERT_EQ(SdkDevice::Calls().size(), 1u) << c.operation;
        EXPECT_EQ(SdkDevice::Calls()[0].entry, c.entry) << c.operation;
        EXPECT_EQ(SdkDevice::Calls()[0].args, c.args) << c.operation;
    }
}

TEST(CvSDKCall, TheSpendingAndPurchaseIdsLoseTheirKindPrefix) {
    // The id is the second argument and loses its prefix: eBSL_Gacha arrives as Gacha, while the
    // amount 30 and the last text are left alone.
    CvSDKCall::API_EventLog_SpentCredits(30, "eBSL_Gacha", "12");
    // Only eBSL_ is taken off, so an id that starts with eCI_ passes as it is.
    CvSDKCall::API_EventLog_SpentCredits(5, "eCI_FreeGem", "eBSL_EnterNode");
    // An id without the prefix is not changed by the checkout event; 12 stays 12.
    CvSDKCall::API_EventLog_purchase_checkout(4.5f, "12", "HKD");
    // The prefix is taken out wherever it stands and not just at the front: eBSL_Itemmall7eBSL_
    // arrives as Itemmall7.
    CvSDKCall::API_EventLog_purchase_complete(30.0f, "eBSL_Itemmall7eBSL_", "eCT_Cash");
    std::vector<std::pair<std::string, Args>> got;
    for (const auto& c : SdkDevice::Calls()) got.emplace_back(c.entry, c.args);
    const std::vector<std::pair<std::string, Args>> expected = {
        {"Native_EventLog_SpentCredits", {"30", "Gacha", "12"}},
        {"Native_EventLog_SpentCredits", {"5", "eCI_FreeGem", "eBSL_EnterNode"}},  // the third stays as given
        {"Native_EventLog_purchase_checkout", {"4.5", "12", "HKD"}},
        {"Native_EventLog_purchase_complete", {"30", "Itemmall7", "eCT_Cash"}},
    };
    EXPECT_EQ(got, expected);
}

// The spending kinds and their names, value by value, the count last.
TEST(CvSDKCall, TheSpendingKindsHaveTheirNamesInValueOrder) {
    // The position in this list is the expected value: eBSL_ChangeName is 0 and eBSL_Itemmall is
    // 21. A new kind belongs just before eBSL_Max; put in the middle, it would shift the value of
    // every kind after it.
    const std::vector<std::string> names = {
        "eBSL_ChangeName",        "eBSL_ChangeStyle",       "eBSL_EnterNode",         "eBSL_BattleItem",
        "eBSL_FamilyCreate",      "eBSL_FamilyResearch",    "eBSL_FamilyClearCDTime", "eBSL_FamilyExchangeDonate",
        "eBSL_FamilyDonateTime",  "eBSL_FamilyRaidUnlock",  "eBSL_FamilyWarFight",    "eBSL_HeroAssigned",
        "eBSL_RefineBuff",        "eBSL_UnlockBuff",        "eBSL_SceneAP",           "eBSL_RefineGemItem",
        "eBSL_ExpertPoint",       "eBSL_PuzzleChange",      "eBSL_OpenBattleTreasure", "eBSL_ClothCloset",
        "eBSL_Gacha",             "eBSL_Itemmall",          "eBSL_Max"};
    const auto values = engine::EnumValues<EBuySuccessLogType>();
    // Checked first, because the loop uses one index for both lists and would read past the
    // shorter one.
    ASSERT_EQ(values.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The values must run from 0 without gaps, so that eBSL_Max equals the number of real
        // kinds.
        EXPECT_EQ(static_cast<int>(values[i]), static_cast<int>(i));
        EXPECT_EQ(engine::EnumName(values[i]), names[i]);
    }
    EXPECT_EQ(static_cast<int>(eBSL_Max), 22);
    // The name is what a spending event carries; the bridge drops its prefix.
    CvSDKCall::API_EventLog_SpentCredits(8, engine::EnumName(eBSL_OpenBattleTreasure), "1");
    ASSERT_EQ(SdkDevice::CallsOf("Native_EventLog_SpentCredits").size(), 1u);
    // Argument 0 is the amount 8, so the id stands at index 1, here already without its prefix.
    EXPECT_EQ(SdkDevice::CallsOf("Native_EventLog_SpentCredits")[0].args[1], "OpenBattleTreasure");
}

TEST(CvSDKCall, TheDeviceIdIsCopiedOrMissing) {
    // The result is an optional text: with the default device id set, it holds a value equal to
    // that id.
    EXPECT_EQ(CvSDKCall::API_GetDeviceID(), std::optional<std::string>(SdkDevice::kDefaultDeviceID));
    // No id at all must come back as nullopt, not as an empty text.
    SdkDevice::SetDeviceID(std::nullopt);
    EXPECT_EQ(CvSDKCall::API_GetDeviceID(), std::nullopt);
    // An id that is present but empty stays a value, so a caller can tell this case from the one
    // before.
    SdkDevice::SetDeviceID("");
    EXPECT_EQ(CvSDKCall::API_GetDeviceID(), std::optional<std::string>(""));
}

TEST(CvSDKCall, StoreOrdersLogTheirCallWithTheWholePayload) {
    tztest::TaggedLog log;
    // Cut to 32 bits, this payload would become 705032704, so the full number in the log and in
    // the arguments shows that it stays 64 bits wide all the way.
    const std::int64_t payload = 5000000000LL;  // beyond 32 bits
    EXPECT_TRUE(CvSDKCall::API_IAP_OrderStart("gem_pack_1", payload));
    CvSDKCall::API_IAP_OrderFinish("gem_pack_1", payload);
    // The log line joins the product and the payload with a slash, in the same form for start and
    // finish.
    EXPECT_TRUE(log.Has("call API_IAP_OrderStart: gem_pack_1/5000000000"));
    EXPECT_TRUE(log.Has("call API_IAP_OrderFinish: gem_pack_1/5000000000"));
    const auto starts = SdkDevice::CallsOf("Native_IAP_OrderStart");
    ASSERT_EQ(starts.size(), 1u);
    // The SDK gets the same two values as separate arguments, the payload as plain decimal text.
    EXPECT_EQ(starts[0].args, (Args{"gem_pack_1", "5000000000"}));
}

TEST(CvSDKCall, TheCrashTestSendsNothing) {
    // The call returns normally here and leaves the record empty, so it has no row in the table of
    // forwarded operations.
    CvSDKCall::API_CrashTest();
    EXPECT_TRUE(SdkDevice::Calls().empty());
}
