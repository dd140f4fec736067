// tzclient: the headless client. Loads the first scene "Start" (a scene of
// the built-in resources: the login background "UI_Login" and the start-up
// object "MainObj" with StartGame, which runs the start-up) and steps frames
// in real time (or, unpaced, as fast as they run) until a frame limit, a
// termination signal or, with an input file and no frame limit, the input's
// last line played.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include "apps/tzclient/ClientOptions.h"
#include "apps/tzclient/ClientRun.h"
#include "data/tables/VarDefine.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "assets/SetupText.h"
#include "engine/assets/Resources.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/InputReplay.h"
#include "native/sdk/SdkDevice.h"
#include "shell/ClientEventLog.h"
#include "shell/ClientWiring.h"

namespace {

constexpr const char* kFirstScene = "Start";
constexpr float kFrameRate = 30.0f;
// The time after the input's last line before a run that ends with its
// input quits: the answer to the last step arrives and its screen settles.
constexpr float kSettleSeconds = 1.0f;

extern "C" void OnTerminate(int) { engine::App::RequestQuit(); }

// Frames as fast as they run, each stepped by the real time since the one
// before (a wait of seconds, the network's answers and the loads keep their
// real time): between two frames the network gets up to a millisecond to
// deliver what is on its way.
void RunUnpaced(int maxFrames) {
    engine::Clock::UseSystemClock(true);
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    int stepped = 0;
    while (!engine::App::IsQuitting()) {
        if (engine::App::IsQuitRequested() || (maxFrames >= 0 && stepped >= maxFrames)) {
            engine::App::Quit();
            break;
        }
        engine::WebRequest::WaitForActivity(1);
        const auto now = clock::now();
        engine::App::Step(static_cast<float>(std::chrono::duration<double>(now - last).count()));
        last = now;
        ++stepped;
    }
}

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
    if (options.engineLog)
        engine::Log::AddListener([](engine::LogType type, std::string_view text) {
            std::printf("tzclient: engine %s: %.*s\n", engine::LogTypeName(type), static_cast<int>(text.size()), text.data());
            std::fflush(stdout);
        });
    tzclient::WatchStageBattles();
    // With an input and no frame limit the run ends once the input's last
    // line has played (and its answer has had its frames).
    const bool endWithInput = !options.inputFile.empty() && options.frames < 0;
    bool inputEnded = false;
    float playedSince = -1.0f;  // the hook is copied for each frame: its state lives here
    if (endWithInput)
        engine::App::SetInputHook("tzclient.end-with-input", [&inputEnded, &since = playedSince] {
            if (!engine::InputReplay::Done()) return;
            if (since < 0.0f) since = engine::Time::unscaledTime();
            if (engine::Time::unscaledTime() - since < kSettleSeconds) return;
            inputEnded = true;
            engine::App::RequestQuit();
        });
    engine::SceneManager::LoadScene(kFirstScene);
    std::printf("tzclient: started, data folder %s\n", options.dataDir.c_str());
    std::fflush(stdout);

    if (options.unpaced) RunUnpaced(options.frames);
    else engine::App::Run(kFrameRate, options.frames);

    const std::string summary = tzclient::RunSummary(inputEnded);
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
