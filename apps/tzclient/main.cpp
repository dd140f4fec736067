// tzclient: the headless client. Builds the first scene with the start-up
// object "MainObj" and steps frames in real time until a frame limit or a
// termination signal.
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
#include "net/bridge/InternetChecker.h"
#include "net/bridge/ReconnectWorld.h"
#include "shell/ClientWiring.h"
#include "shell/mainentry.h"

namespace {

constexpr const char* kFirstScene = "Start";
constexpr float kFrameRate = 30.0f;

extern "C" void OnTerminate(int) { engine::App::RequestQuit(); }

void BuildFirstScene(engine::Scene) {
    // Every provider that exists meets the interfaces of the parts below it.
    ClientWiring::WireProviders();
    // The start-up object, kept for the whole run. The main entry on it pumps
    // the network core every frame.
    engine::Ref<engine::SceneObject> mainObj = engine::SceneObject::Create("MainObj");
    engine::Object::DontDestroyOnLoad(mainObj.get());
    mainObj->AddComponent<mainentry>();
    // The connection control: the reconnect and return to login, and the
    // reachability probe (the start-up sequence adds them last).
    mainObj->AddComponent<ReconnectWorld>();
    mainObj->AddComponent<InternetChecker>();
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
    std::signal(SIGINT, OnTerminate);
    std::signal(SIGTERM, OnTerminate);

    engine::SceneManager::RegisterBuilder(kFirstScene, BuildFirstScene);
    engine::SceneManager::LoadScene(kFirstScene);
    engine::Log::Info("tzclient: started, data folder " + options.dataDir);

    engine::App::Run(kFrameRate, options.frames);

    const std::string summary = tzclient::RunSummary();
    engine::App::Shutdown();
    const bool saved = tzclient::SaveAtExit();
    engine::Log::Info(summary);
    return saved ? 0 : 1;
}
