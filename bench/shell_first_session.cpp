// A first session of the sample game as scripts/run.sh plays it: a fresh
// device and an account without a character start from the scene "Start"
// against the sample server (its login and world servers, the packed sample
// on its HTTP bundle server), patch the bundle cache, play the opening
// battle, log in, choose a world server, name, dress and create a character
// along content/sample/input/main-road.txt and reach the main scene with the
// hub open. Frames of 1/30 s are stepped as fast as they run; between two
// frames the network gets up to a millisecond to deliver what is on its way.
//
//   BM_FirstSessionToHub   wall time (Time) and the process's CPU time (CPU)
// Counters: frames (stepped until the hub opened), server_events (the
// server events of the session), load_failures (asset loads that failed).
// The server is started afresh for every session (outside the timing), so
// every session is a first one.
//
//   BM_IdleHubAfterFirstSession   one 1/30 s frame of the hub the client built
//                                 at the end of such a session (its screens,
//                                 canvases, the home show's animated models,
//                                 its audio), the input replay stopped and
//                                 five seconds let pass; x_limit against one
//                                 plain virtual Update call on every component
//                                 of that world. Counters: components,
//                                 animators, audio_sources, canvases.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "SampleSession.h"
#include "assets/IAssetNotice.h"
#include "assets/SetupText.h"
#include "data/tables/VarDefine.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputReplay.h"
#include "native/sdk/SdkDevice.h"
#include "net/bridge/NativeBridge.h"
#include "shell/ClientEventLog.h"
#include "shell/ClientWiring.h"
#include "Limit.h"
#include "support/SampleServerProcess.h"
#include "ui/framework/MainUI.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kMaxFrames = 6000;

struct Session {
    int frames = 0;
    int serverEvents = 0;
    int loadFailures = 0;
    bool hub = false;
};

// One first session in a fresh world and a fresh data folder, against a
// server at `http` (its bundle server) that has never seen the account.
Session FirstSession(const fs::path& data, const std::string& http) {
    NativeBridge::LuaClose();
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::create_directories(data);
    if (!tzbench::StartSampleSession(data, http)) return {};
    Session session;
    ClientEventLog::Install([](const std::string&) {});
    engine::SceneManager::LoadScene("Start");
    while (session.frames < kMaxFrames && !TzUI::MainUI::IsExistUI(TzUI::UIName::EUI::ui_menu)) {
        engine::WebRequest::WaitForActivity(1);
        engine::App::Step(kFrame);
        ++session.frames;
    }
    session.hub = TzUI::MainUI::IsExistUI(TzUI::UIName::EUI::ui_menu);
    session.serverEvents = ClientEventLog::ServerEvents();
    session.loadFailures = IAssetNotice::Failures();
    return session;
}

// The client's component types entered once, and a fresh folder for a run's
// device and server files.
fs::path PrepareRun(const char* prefix) {
    static const bool registered = [] {
        ClientWiring::RegisterComponents();
        return true;
    }();
    (void)registered;
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

void BM_FirstSessionToHub(benchmark::State& state) {
    const fs::path root = PrepareRun("tz-bench-session");
    Session last;
    for (auto _ : state) {
        state.PauseTiming();
        SampleServerProcess server;
        SampleServerProcess::Options options;
        options.args = {"--patch-dir", TZ_BINARY_DIR "/content/sample/patch"};
        std::string error;
        if (!server.Start(options, &error)) {
            state.SkipWithError(("the sample server did not start: " + error).c_str());
            break;
        }
        const std::string http = "http://127.0.0.1:" + std::to_string(server.HttpPort()) + "/";
        state.ResumeTiming();
        last = FirstSession(root / "data", http);
        state.PauseTiming();
        NativeBridge::LuaClose();
        engine::App::ResetWorld();
        server.Stop();
        state.ResumeTiming();
        if (!last.hub) {
            state.SkipWithError("the first session did not reach the hub");
            break;
        }
    }
    state.counters["frames"] = last.frames;
    state.counters["server_events"] = last.serverEvents;
    state.counters["load_failures"] = last.loadFailures;
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_FirstSessionToHub)->Iterations(3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The limit's loop, in a function of its own that starts a 64-byte line, as
// the frame's stage loops do.
[[gnu::noinline, gnu::aligned(64)]] void UpdateEach(const std::vector<engine::Component*>& components) {
    for (engine::Component* c : components) {
        benchmark::DoNotOptimize(c);
        c->Update();
    }
}

template <class T>
double CountOf() {
    return static_cast<double>(engine::Object::FindObjectsOfType<T>().size());
}

void BM_IdleHubAfterFirstSession(benchmark::State& state) {
    const fs::path root = PrepareRun("tz-bench-hub");
    SampleServerProcess server;
    SampleServerProcess::Options options;
    options.args = {"--patch-dir", TZ_BINARY_DIR "/content/sample/patch"};
    std::string error;
    if (!server.Start(options, &error)) {
        state.SkipWithError(("the sample server did not start: " + error).c_str());
        return;
    }
    const Session session = FirstSession(root / "data", "http://127.0.0.1:" + std::to_string(server.HttpPort()) + "/");
    if (session.hub) {
        engine::InputReplay::Stop();  // nothing tapped from here on
        for (int k = 0; k < 150; ++k) {
            engine::WebRequest::WaitForActivity(1);
            engine::App::Step(kFrame);
        }
        const auto frame = [] { engine::App::Step(kFrame); };
        for (auto _ : state) frame();
        std::vector<engine::Component*> components;
        for (const engine::Ref<engine::Component>& c : engine::Object::FindObjectsOfType<engine::Component>())
            components.push_back(c.get());
        state.counters["components"] = static_cast<double>(components.size());
        state.counters["animators"] = CountOf<engine::Animator>();
        state.counters["audio_sources"] = CountOf<engine::AudioSource>();
        state.counters["canvases"] = CountOf<engine::Canvas>();
        tzbench::ReportLimit(state, frame, [&components] { UpdateEach(components); }, 21);
    } else {
        state.SkipWithError("the first session did not reach the hub");
    }
    NativeBridge::LuaClose();
    engine::App::ResetWorld();
    server.Stop();
    engine::Log::SetEnabled(true);
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_IdleHubAfterFirstSession)->Unit(benchmark::kMicrosecond);

}  // namespace
