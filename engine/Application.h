#pragma once
// engine::Application: facts about the running program. The headless client
// stands in for the Android player, so that is the platform it reports unless
// a test says otherwise. Besides: the device's model text, the quality
// level, the screen's sleep time-out, the priority of background loading and
// the addresses opened with the platform's URL opener, kept for tests to
// read. Everything is reset with the world.
#include <string>
#include <vector>

namespace engine {

enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    OSXEditor,
    OSXPlayer,
    WindowsEditor,
    WindowsPlayer,
    WebGLPlayer,
    LinuxPlayer,
};

class Application {
public:
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();
    // Whether this is a development build (debug keys and tools on); false
    // unless the program says so.
    static bool isDebugBuild();
    static void SetDebugBuild(bool debug);
    // The frame rate the program asks for (-1: the platform's default); a
    // request only: App::Run keeps the rate it was given.
    static int targetFrameRate();
    static void SetTargetFrameRate(int rate);

    // The device model ("samsung SM-E700"); empty by default.
    static const std::string& deviceModel();
    static void SetDeviceModel(std::string model);
    // The quality level (default 1) and how many times it was set.
    static int qualityLevel();
    static void SetQualityLevel(int level, bool applyExpensiveChanges);
    // Seconds of no input before the screen dims; kNeverSleep for never.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);
    static ThreadPriority backgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority priority);
    // Opens an address with the platform's opener (recorded, nothing opens).
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs();
};

}  // namespace engine
