/*
 * Keeps the values the program reports about itself in one function-local object, which the
 * getters and setters reach through Facts(). The setters only store: no platform call follows, and
 * opening an address just appends it to a list. The first use of Facts() registers a reset with
 * App, so App::ResetWorld puts every value back to its default.
 */
#include "engine/Application.h"

#include "engine/App.h"

namespace engine {

namespace {
struct AppFacts {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string deviceModel;
    int qualityLevel = 1;
    int sleepTimeout = Application::kSystemSetting;
    ThreadPriority loadingPriority = ThreadPriority::BelowNormal;
    std::vector<std::string> opened;
    int targetFrameRate = -1;
    bool debugBuild = false;
};
// RegisterReset only stores the lambda, so the lambda's own call to Facts() comes later, at a
// reset, when `registered` is already set. Running it here would re-enter an initialisation still
// in progress.
AppFacts& Facts() {
    static AppFacts facts;
    static const bool registered = [] {
        App::RegisterReset([] { Facts() = AppFacts{}; });
        return true;
    }();
    (void)registered;
    return facts;
}
}  // namespace

int Application::targetFrameRate() { return Facts().targetFrameRate; }
void Application::SetTargetFrameRate(int rate) { Facts().targetFrameRate = rate; }

RuntimePlatform Application::platform() { return Facts().platform; }
void Application::SetPlatform(RuntimePlatform platform) { Facts().platform = platform; }
bool Application::isEditor() {
    return Facts().platform == RuntimePlatform::OSXEditor || Facts().platform == RuntimePlatform::WindowsEditor;
}
bool Application::isDebugBuild() { return Facts().debugBuild; }
void Application::SetDebugBuild(bool debug) { Facts().debugBuild = debug; }
// The reference is to the stored string itself: a later set or reset changes the text seen through
// it.
const std::string& Application::deviceModel() { return Facts().deviceModel; }
void Application::SetDeviceModel(std::string model) { Facts().deviceModel = std::move(model); }
int Application::qualityLevel() { return Facts().qualityLevel; }
void Application::SetQualityLevel(int level, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;
    Facts().qualityLevel = level;
}
int Application::sleepTimeout() { return Facts().sleepTimeout; }
void Application::SetSleepTimeout(int seconds) { Facts().sleepTimeout = seconds; }
ThreadPriority Application::backgroundLoadingPriority() { return Facts().loadingPriority; }
void Application::SetBackgroundLoadingPriority(ThreadPriority priority) { Facts().loadingPriority = priority; }
void Application::OpenURL(const std::string& url) { Facts().opened.push_back(url); }
const std::vector<std::string>& Application::OpenedURLs() { return Facts().opened; }

}  // namespace engine
