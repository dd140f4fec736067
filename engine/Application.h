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
};

}  // namespace engine
