// The platform SDK stand-in: what its entries keep of the device and the
// record of every call.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "native/sdk/CvSdk.h"
#include "native/sdk/SdkDevice.h"

using native::SdkDevice;

TEST(SdkDevice, RemindersAreKeptByIdAndReplaced) {
    Native_LocalPushAdd(7, "t1", "c1", "20240102", "09", "05", 0);
    Native_LocalPushAdd(8, "t2", "c2", "20240103", "10", "30", 1);
    Native_LocalPushAdd(7, "t3", "c3", "20240104", "11", "45", 1);

    ASSERT_EQ(SdkDevice::LocalPushes().size(), 2u);
    const native::LocalPush& seven = SdkDevice::LocalPushes().at(7);
    EXPECT_EQ(seven.title, "t3");
    EXPECT_EQ(seven.content, "c3");
    EXPECT_EQ(seven.date, "20240104");
    EXPECT_EQ(seven.hour, "11");
    EXPECT_EQ(seven.minute, "45");
    EXPECT_TRUE(seven.daily);
    EXPECT_FALSE(SdkDevice::LocalPushes().at(8).timeStamp.size());

    Native_LocalPushClear(8);
    Native_LocalPushClear(99);
    EXPECT_EQ(SdkDevice::LocalPushes().count(8), 0u);
    EXPECT_EQ(SdkDevice::LocalPushes().size(), 1u);

    Native_LocalPushAddByTimeStamp(9, "t", "c", "1700000000", 0);
    EXPECT_EQ(SdkDevice::LocalPushes().at(9).timeStamp, "1700000000");
    Native_LocalPushClearAll();
    EXPECT_TRUE(SdkDevice::LocalPushes().empty());
}

TEST(SdkDevice, EveryCallIsRecordedWithItsArgumentsInOrder) {
    Native_LocalPushAdd(3, "title", nullptr, "", "12", "30", 1);
    Native_ShowFloatingBall(1, 2);
    (void)Native_IsPushEnable();

    const auto& calls = SdkDevice::Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].entry, "Native_LocalPushAdd");
    ASSERT_EQ(calls[0].args.size(), 7u);
    EXPECT_EQ(calls[0].args[0], "3");
    EXPECT_EQ(calls[0].args[1], "title");
    EXPECT_FALSE(calls[0].args[2].has_value()) << "a null text is recorded as missing";
    EXPECT_EQ(calls[0].args[3], "") << "an empty text stays an empty text";
    EXPECT_EQ(calls[0].args[6], "1");
    EXPECT_EQ(calls[1].entry, "Native_ShowFloatingBall");
    EXPECT_EQ(calls[2].entry, "Native_IsPushEnable");
    EXPECT_EQ(SdkDevice::CallsOf("Native_ShowFloatingBall").size(), 1u);
}

TEST(SdkDevice, PushSwitchAndFloatingButtonFollowTheCalls) {
    EXPECT_EQ(Native_IsPushEnable(), 1) << "a fresh device allows notifications";
    Native_DisablePush();
    EXPECT_EQ(Native_IsPushEnable(), 0);
    Native_EnablePush();
    EXPECT_EQ(Native_IsPushEnable(), 1);
    SdkDevice::SetPushEnabled(false);
    EXPECT_EQ(Native_IsPushEnable(), 0);

    EXPECT_EQ(Native_IsFloatingBallShow(), 0);
    EXPECT_EQ(SdkDevice::FloatingBallPosition(), -1);
    Native_ShowFloatingBall(1, 2);
    EXPECT_EQ(Native_IsFloatingBallShow(), 1);
    EXPECT_EQ(SdkDevice::FloatingBallPosition(), 2);
    Native_ShowFloatingBall(0, 2);
    EXPECT_EQ(Native_IsFloatingBallShow(), 0);
}

TEST(SdkDevice, AWorldResetGivesAFreshDevice) {
    Native_DisablePush();
    Native_LocalPushAdd(1, "t", "c", "20240101", "00", "00", 0);
    Native_ShowFloatingBall(1, 2);
    engine::App::ResetWorld();
    EXPECT_TRUE(SdkDevice::Calls().empty());
    EXPECT_TRUE(SdkDevice::LocalPushes().empty());
    EXPECT_TRUE(SdkDevice::PushEnabled());
    EXPECT_FALSE(SdkDevice::FloatingBallShown());
}
