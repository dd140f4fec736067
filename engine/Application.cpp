#include "engine/Application.h"

#include "engine/App.h"

namespace engine {

namespace {
RuntimePlatform& Current() {
    static RuntimePlatform platform = RuntimePlatform::Android;
    static const bool registered = [] {
        App::RegisterReset([] { Current() = RuntimePlatform::Android; });
        return true;
    }();
    (void)registered;
    return platform;
}
int& FrameRate() {
    static int rate = -1;
    static const bool registered = [] {
        App::RegisterReset([] { FrameRate() = -1; });
        return true;
    }();
    (void)registered;
    return rate;
}
}  // namespace

int Application::targetFrameRate() { return FrameRate(); }
void Application::SetTargetFrameRate(int rate) { FrameRate() = rate; }

RuntimePlatform Application::platform() { return Current(); }
void Application::SetPlatform(RuntimePlatform platform) { Current() = platform; }
bool Application::isEditor() {
    return Current() == RuntimePlatform::OSXEditor || Current() == RuntimePlatform::WindowsEditor;
}

}  // namespace engine
