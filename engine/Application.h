#pragma once
// engine::Application: facts about the running program. The headless client
// stands in for the Android player, so that is the platform it reports unless
// a test says otherwise (reset with the world).
namespace engine {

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
    // The frame rate the program asks for (-1: the platform's default); a
    // request only: App::Run keeps the rate it was given.
    static int targetFrameRate();
    static void SetTargetFrameRate(int rate);
};

}  // namespace engine
