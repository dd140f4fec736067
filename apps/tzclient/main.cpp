// tzclient: the headless client. Loads the first scene "Start" (a scene of
// the built-in resources: the login background "UI_Login" and the start-up
// object "MainObj" with StartGame, which runs the start-up) and steps frames
// in real time until a frame limit or a termination signal.
#include <csignal>
#include <cstdio>
#include <string>

#include "apps/tzclient/ClientOptions.h"
#include "apps/tzclient/ClientRun.h"
#include "data/tables/VarDefine.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "assets/SetupText.h"
#include "engine/assets/Resources.h"
#include "engine/ui/InputReplay.h"
#include "native/sdk/SdkDevice.h"
#include "shell/ClientEventLog.h"
#include "shell/ClientWiring.h"

namespace {

constexpr const char* kFirstScene = "Start";
constexpr float kFrameRate = 30.0f;

extern "C" void OnTerminate(int) { engine::App::RequestQuit(); }

}  // namespace

int main(int argc, char** argv) {
    tzclient::ClientOptions options;
    std::string error;
    if (!tzclient::ParseClientOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "tzclient: %s\n%s", error.c_str(), tzclient::ClientUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(tzclient::ClientUsage(), stdout);
        return 0;
    }

    if (!tzclient::PrepareDataDir(options.dataDir, error)) {
        std::fprintf(stderr, "tzclient: %s\n", error.c_str());
        return 1;
    }
    engine::Paths::SetPersistentDataPath(options.dataDir);
    if (!options.bundleUrl.empty()) VarDefine::SetASSETBOUNDLE_DOWNLOADING_PATH(options.bundleUrl);
    if (!options.redirectUrl.empty()) SetupText::SetREDIRECT_DEF_ADDRESS(options.redirectUrl);
    if (!options.resourcesDir.empty()) engine::Resources::SetRoot(options.resourcesDir);
    native::SdkDevice::PowerOn();
    if (!options.deepLink.empty()) native::SdkDevice::SetLaunchLink(options.deepLink);
    std::signal(SIGINT, OnTerminate);
    std::signal(SIGTERM, OnTerminate);

    // The scenes shipped with the client are built-in resources.
    engine::SceneManager::SetContentFolder(engine::Resources::root() + "/Scenes");
    ClientWiring::RegisterComponents();
    if (!engine::SceneManager::CanLoad(kFirstScene)) {
        std::fprintf(stderr, "tzclient: there is no first scene \"%s\" in %s/Scenes\n", kFirstScene,
                     engine::Resources::root().c_str());
        return 1;
    }
    if (!options.inputFile.empty() && !engine::InputReplay::Start(options.inputFile, error)) {
        std::fprintf(stderr, "tzclient: %s\n", error.c_str());
        return 1;
    }
    // One line for each scene, screen and server event (the engine's own
    // output is turned off by the start-up).
    ClientEventLog::Install([](const std::string& line) {
        std::printf("tzclient: %s\n", line.c_str());
        std::fflush(stdout);
    });
    tzclient::WatchStageBattles();
    engine::SceneManager::LoadScene(kFirstScene);
    std::printf("tzclient: started, data folder %s\n", options.dataDir.c_str());
    std::fflush(stdout);

    engine::App::Run(kFrameRate, options.frames);

    const std::string summary = tzclient::RunSummary();
    engine::App::Shutdown();
    std::string saveError;
    const bool saved = tzclient::SaveAtExit(saveError);
    // The start-up turns the engine's log output off: the summary, and a
    // failed save, are printed.
    std::printf("%s\n", summary.c_str());
    std::fflush(stdout);
    if (!saved) std::fprintf(stderr, "%s\n", saveError.c_str());
    // Transfers still in flight (a patch cut short by the frame limit) end
    // here, before the process's own state goes.
    engine::App::ResetWorld();
    return saved ? 0 : 1;
}
