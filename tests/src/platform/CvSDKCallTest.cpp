// The SDK call bridge forwards each operation to its SDK entry unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "native/sdk/SdkDevice.h"
#include "platform/sdk/CvSDKCall.h"

using native::SdkDevice;

TEST(CvSDKCall, LocalPushGoesToTheSdkWithItsArgumentsInOrder) {
    CvSDKCall::API_LocalPushAdd(12, "Title", "Content", "20240305", "09", "05", true);
    CvSDKCall::API_LocalPushAdd(13, "", "", "", "", "", false);

    const auto calls = SdkDevice::CallsOf("Native_LocalPushAdd");
    ASSERT_EQ(calls.size(), 2u);
    const std::vector<std::optional<std::string>> first = {"12", "Title", "Content", "20240305", "09", "05", "1"};
    EXPECT_EQ(calls[0].args, first);
    const std::vector<std::optional<std::string>> second = {"13", "", "", "", "", "", "0"};
    EXPECT_EQ(calls[1].args, second) << "empty texts arrive as empty strings, false as 0";
    EXPECT_EQ(SdkDevice::LocalPushes().size(), 2u);
}

TEST(CvSDKCall, ClearsAndTheSwitchReachTheSdk) {
    CvSDKCall::API_LocalPushAddByTimeStamp(4, "t", "c", "1700000000", false);
    CvSDKCall::API_LocalPushAdd(5, "t", "c", "20240101", "00", "00", false);
    CvSDKCall::API_LocalPushClear(4);
    EXPECT_EQ(SdkDevice::LocalPushes().count(4), 0u);
    CvSDKCall::API_LocalPushClearAll();
    EXPECT_TRUE(SdkDevice::LocalPushes().empty());

    EXPECT_TRUE(CvSDKCall::API_IsPushEnable());
    CvSDKCall::API_DisablePush();
    EXPECT_FALSE(CvSDKCall::API_IsPushEnable());
    CvSDKCall::API_EnablePush();
    EXPECT_TRUE(CvSDKCall::API_IsPushEnable());

    std::vector<std::string> entries;
    for (const auto& c : SdkDevice::Calls()) entries.push_back(c.entry);
    const std::vector<std::string> expected = {
        "Native_LocalPushAddByTimeStamp", "Native_LocalPushAdd", "Native_LocalPushClear",
        "Native_LocalPushClearAll",       "Native_IsPushEnable", "Native_DisablePush",
        "Native_IsPushEnable",            "Native_EnablePush",   "Native_IsPushEnable"};
    EXPECT_EQ(entries, expected) << "one entry per operation, nothing else";
}

TEST(CvSDKCall, FloatingButtonShowAndQuery) {
    EXPECT_FALSE(CvSDKCall::API_IsFloatingBallShow());
    CvSDKCall::API_ShowFloatingBall(1, 2);
    EXPECT_TRUE(CvSDKCall::API_IsFloatingBallShow());
    const auto shows = SdkDevice::CallsOf("Native_ShowFloatingBall");
    ASSERT_EQ(shows.size(), 1u);
    const std::vector<std::optional<std::string>> args = {"1", "2"};
    EXPECT_EQ(shows[0].args, args);
    CvSDKCall::API_ShowFloatingBall(0, 2);
    EXPECT_FALSE(CvSDKCall::API_IsFloatingBallShow());
}

TEST(CvSDKCall, GameStartAndTheNumberedAndPurchaseEventsReachTheSdk) {
    CvSDKCall::API_EventLog(24, "", "");
    CvSDKCall::API_GameStart("acc", "1001", "2", "Borealis", "");
    CvSDKCall::API_EventLog_purchase_complete(4.99f, "gem_pack_1", "eCT_Cash");
    CvSDKCall::API_EventLog_purchase_complete(300.0f, "gem_pack_2", "eCT_Gold");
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
    CvSDKCall::API_AutoLogin();
    CvSDKCall::API_IAP_OrderRetry();
    std::vector<std::string> entries;
    for (const auto& c : SdkDevice::Calls()) entries.push_back(c.entry);
    EXPECT_EQ(entries, (std::vector<std::string>{"Native_AutoLogin", "Native_IAP_OrderRetry"}));
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Log, "call API_IAP_OrderRetry"), 1);
}
