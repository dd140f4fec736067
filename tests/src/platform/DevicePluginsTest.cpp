// The device plug-ins: the permission answer, the crash handler's reports
// and the battery text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "native/sdk/SdkDevice.h"
#include "platform/sdk/CvBatteryLevelPlugin.h"
#include "platform/sdk/CvCrashHandlePlugin.h"
#include "platform/sdk/CvPermissionPlugin.h"
#include "platform/sdk/CvSDKCall.h"

using native::SdkDevice;
using Args = std::vector<std::optional<std::string>>;

namespace {
// Puts the permission, crash and battery components on scene objects, lets a frame start them and
// then drives them with messages, log lines and device settings. SdkDevice records what they send
// to the Android classes. Adding a component only wakes it; its start runs in the next Frame, so
// device settings that the start reads must be made before that.
void Frame() { engine::App::Step(1.0f / 30.0f); }
// The device records a call to an Android class as the class name followed by the method, so this
// one entry collects all crash reports.
constexpr const char* kCrash = "com.corvane.plugin.CrashHandler.exceptionCrash";
}  // namespace

TEST(DevicePlugins, ThePermissionIsOkFromTheFirstMessageOnWhateverItSays) {
    // With no answer set, the device sends no message of its own, and the one sent by hand below
    // is the first to arrive.
    SdkDevice::SetPermissionAnswer(std::nullopt);
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::Create(CvPermissionPlugin::kObjectName);
    obj->AddComponent<CvPermissionPlugin>();
    Frame();
    EXPECT_FALSE(CvPermissionPlugin::IsOK());
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "CvPermissionPlugin: Start"));
    obj->SendMessage("RecvMsg", "denied");
    EXPECT_TRUE(CvPermissionPlugin::IsOK());
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "CvPermissionPlugin: RecvMsg: denied"));
}

TEST(DevicePlugins, TheDeviceAnswersThePermissionRequestOnceItsObjectExists) {
    SdkDevice::PowerOn();
    // The request is already open, but no object has the expected name yet. The answer is kept and
    // delivered in a later frame, once the object exists.
    Frame();
    EXPECT_FALSE(CvPermissionPlugin::IsOK());
    engine::SceneObject::Create(CvPermissionPlugin::kObjectName)->AddComponent<CvPermissionPlugin>();
    Frame();
    EXPECT_TRUE(CvPermissionPlugin::IsOK());
}

TEST(DevicePlugins, TheCrashHandlerForwardsAssertsAndExceptionsOnlyOnceStarted) {
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::Create("MainObj");
    obj->AddComponent<CvCrashHandlePlugin>();
    engine::Log::Exception("too early");  // woken, not started: no handler yet
    // A direct call is dropped as well: before the start there is no handler to pass it to.
    CvCrashHandlePlugin::ExceptionCrash("ExceptionLog", "", "direct");
    EXPECT_TRUE(SdkDevice::CallsOf(kCrash).empty());
    Frame();
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "CvCrashHandlePlugin Android Init"));
    // The start sends the graphics details to the handler once, before any report.
    EXPECT_EQ(SdkDevice::CallsOf("com.corvane.plugin.CrashHandler.setGLInfo").size(), 1u);

    engine::Log::Exception("boom");
    engine::Log::Write(engine::LogType::Assert, "assert failed");
    // Six lines follow the start, but only two become reports: this condition is left out by its
    // text, and the error, the warning and the info line by their type.
    engine::Log::Exception(CvCrashHandlePlugin::kIgnoredCondition);
    engine::Log::Error("an error");
    engine::Log::Warning("a warning");
    engine::Log::Info("a line");
    const auto reports = SdkDevice::CallsOf(kCrash);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].args, (Args{"ExceptionLog", "", "boom"}));
    EXPECT_EQ(reports[1].args, (Args{"ExceptionLog", "", "assert failed"}));
    // The four are "too early", "boom", "assert failed" and the ignored condition, so the
    // component listens to the log from its waking on and decides only later what to forward.
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Log, "CvCrashHandlePlugin LogCallback"), 4)
        << "every assert and exception is seen, also before the start";

    // This way in names its own kind and passes a stack text, where the reports from the log above
    // have an empty one.
    CvCrashHandlePlugin::HandleUnhandledException("at main", "bad alloc");
    EXPECT_EQ(SdkDevice::CallsOf(kCrash).back().args, (Args{"UnhandledException", "at main", "bad alloc"}));

    // The game start and the redirect reach the handler too.
    CvSDKCall::API_GameStart("acc", "1001", "2", "Borealis", "");
    CvCrashHandlePlugin::LOG_Redirect("QM_558", "180417", "180417", "127.0.0.1", "7101", "http://x/");
    // One API_GameStart call reaches the crash handler as well, with the same five arguments in
    // the same order.
    EXPECT_EQ(SdkDevice::CallsOf("com.corvane.plugin.CrashHandler.log_GameStart")[0].args,
              (Args{"acc", "1001", "2", "Borealis", ""}));
    EXPECT_EQ(SdkDevice::CallsOf("com.corvane.plugin.CrashHandler.setRedirectInfo")[0].args,
              (Args{"QM_558", "180417", "180417", "127.0.0.1", "7101", "http://x/"}));
}

TEST(DevicePlugins, WithoutTheAndroidClassTheCrashHandlerDoesNothing) {
    // Set before the component starts, because the start looks for the class.
    SdkDevice::SetAndroidClassPresent(CvCrashHandlePlugin::kCrashHandlerClass, false);
    engine::SceneObject::Create("MainObj")->AddComponent<CvCrashHandlePlugin>();
    Frame();
    engine::Log::Exception("boom");
    EXPECT_TRUE(SdkDevice::CallsOf(kCrash).empty());
    // Now the other way round: the class is present but the platform is not Android, so the
    // platform alone must keep the handler away.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    SdkDevice::SetAndroidClassPresent(CvCrashHandlePlugin::kCrashHandlerClass, true);
    engine::SceneObject::Create("Other")->AddComponent<CvCrashHandlePlugin>();
    Frame();
    engine::Log::Exception("boom");
    EXPECT_TRUE(SdkDevice::CallsOf(kCrash).empty()) << "not on Android";
}

TEST(DevicePlugins, TheBatteryShowsItsPercentage) {
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::Create("battery");
    engine::Ref<engine::Text> text = obj->AddComponent<engine::Text>();
    engine::Ref<CvBatteryLevelPlugin> battery = obj->AddComponent<CvBatteryLevelPlugin>();
    // The component writes into this text object, so it is linked before the first frame.
    battery->BatteryText = text;
    Frame();
    SdkDevice::SetBattery(0.5f, true);
    // The level is a fraction of one and is shown as a percentage: 0.5 gives 50%.
    battery->UpdateBatteryLevel();
    EXPECT_EQ(text->text(), "50%");
    // The level can also come in as text; it is shown with a percent sign added, without asking
    // the device, which still stands at 0.5.
    battery->SetBatteryLevel("80");
    EXPECT_EQ(text->text(), "80%");
    EXPECT_TRUE(battery->IsBatteryCharging());
    // Destroyed at once, so the log line can be checked without another frame.
    engine::Object::DestroyImmediate(obj.get());
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "CvBatteryLevelPlugin OnDestroy"));

    // Without the class there is no handle: nothing changes, not charging.
    SdkDevice::SetAndroidClassPresent(CvBatteryLevelPlugin::kBatteryClass, false);
    engine::Ref<engine::SceneObject> other = engine::SceneObject::Create("battery2");
    engine::Ref<engine::Text> otherText = other->AddComponent<engine::Text>();
    engine::Ref<CvBatteryLevelPlugin> none = other->AddComponent<CvBatteryLevelPlugin>();
    none->BatteryText = otherText;
    Frame();
    none->UpdateBatteryLevel();
    EXPECT_EQ(otherText->text(), "");
    EXPECT_FALSE(none->IsBatteryCharging());
}
