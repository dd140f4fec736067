// The loads after the start-up, timed in the client's own paced main loop
// (engine::App::Run at 30 frames a second) as scripts/run.sh plays the main
// road: a first session against the sample server (fresh device and
// account) from the character's creation to the hub, and the stage entry;
// then a second session on
// the same data (the server keeps the character) from the world server's
// confirmation to the hub. The stage entry runs from the world button's tap
// (a new player's enters the first stage at once) to the field's screen. Each load's wall time is weighed against its
// limit: twice the process's CPU time over the same frames plus one frame
// (a load whose frames run at once while a step is ready waits for nothing
// else than its transfers and the server's answers).
//
//   BM_LoadsPaced   counters per load: <load>_ms (wall), <load>_cpu_ms,
//                   <load>_frames and <load>_x_limit (wall / (2 CPU + 1 frame));
//                   loads: create_hub, world_hub, stage_entry
// The road's own waits (the seconds between its lines) lie outside the loads.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "SampleSession.h"
#include "assets/SetupText.h"
#include "data/tables/VarDefine.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/assets/Resources.h"
#include "engine/ui/InputReplay.h"
#include "native/sdk/SdkDevice.h"
#include "net/bridge/NativeBridge.h"
#include "shell/ClientEventLog.h"
#include "shell/ClientWiring.h"
#include "support/SampleServerProcess.h"
#include "ui/framework/MainUI.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrameRate = 30.0f;
constexpr double kFrameMs = 1000.0 / kFrameRate;
constexpr int kMaxFrames = 9000;

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One load: from the frame after `begins` first holds to the frame where
// `ends` first holds.
struct Load {
    std::function<bool()> begins;
    std::function<bool()> ends;
    double wallStart = 0, cpuStart = 0;
    int frameStart = 0;
    bool running = false, done = false;
    double wall = 0, cpu = 0;
    int frames = 0;
    void Watch() {
        if (done) return;
        if (!running && begins()) {
            running = true;
            wallStart = WallMs(), cpuStart = CpuMs(), frameStart = engine::Time::frameCount();
        } else if (running && ends()) {
            done = true;
            wall = WallMs() - wallStart, cpu = CpuMs() - cpuStart;
            frames = engine::Time::frameCount() - frameStart;
        }
    }
};

// The index of the main road's step whose path holds `part`.
int StepOf(const std::string& part) {
    std::ifstream in(tzbench::kSampleMainRoad);
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<engine::InputReplay::Step> steps = engine::InputReplay::Parse(text.str());
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].path.find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
}

bool Played(int step) { return step >= 0 && engine::InputReplay::Played() > step; }
bool HubOpen() { return TzUI::MainUI::IsExistUI(TzUI::UIName::EUI::ui_menu); }

// A session of the main road in a fresh world on `data`, paced, until every
// load is timed (or the frame limit).
void Session(const fs::path& data, const std::string& http, std::vector<Load*> loads) {
    NativeBridge::LuaClose();
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    if (!tzbench::StartSampleSession(data, http)) return;
    ClientEventLog::Install([](const std::string&) {});
    engine::App::SetInputHook("bench.loads", [loads] {
        bool all = true;
        for (Load* load : loads) {
            load->Watch();
            all = all && load->done;
        }
        if (all) engine::App::RequestQuit();
    });
    engine::SceneManager::LoadScene("Start");
    engine::App::Run(kFrameRate, kMaxFrames);
    NativeBridge::LuaClose();
    engine::App::ResetWorld();
}

void Report(benchmark::State& state, const std::string& name, const Load& load) {
    state.counters[name + "_ms"] = load.wall;
    state.counters[name + "_cpu_ms"] = load.cpu;
    state.counters[name + "_frames"] = load.frames;
    state.counters[name + "_x_limit"] = load.done ? load.wall / (2 * load.cpu + kFrameMs) : 0.0;
}

void BM_LoadsPaced(benchmark::State& state) {
    static const bool registered = [] {
        ClientWiring::RegisterComponents();
        return true;
    }();
    (void)registered;
    const int create = StepOf("step02/bottom/btn_create");
    // A new player's world button enters the first stage at once.
    const int start = StepOf("enter_map/btn_map");
    const int confirm = StepOf("area_proscons/btn_positive");
    std::string pattern = (fs::temp_directory_path() / "tz-bench-loads-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    const fs::path root = pattern;
    Load createHub{[create] { return Played(create); }, HubOpen};
    Load stageEntry{[start] { return Played(start); },
                    [] { return TzUI::MainUI::IsExistUI(TzUI::UIName::EUI::ui_map_scene); }};
    Load worldHub{[confirm] { return Played(confirm); }, HubOpen};
    for (auto _ : state) {
        SampleServerProcess server;
        SampleServerProcess::Options options;
        options.args = {"--patch-dir", TZ_BINARY_DIR "/content/sample/patch", "--character-file",
                        (root / "characters.json").string()};
        std::string error;
        if (!server.Start(options, &error)) {
            state.SkipWithError(("the sample server did not start: " + error).c_str());
            break;
        }
        const std::string http = "http://127.0.0.1:" + std::to_string(server.HttpPort()) + "/";
        std::error_code ec;
        fs::remove_all(root / "data", ec);
        fs::create_directories(root / "data");
        createHub = Load{createHub.begins, createHub.ends};
        stageEntry = Load{stageEntry.begins, stageEntry.ends};
        worldHub = Load{worldHub.begins, worldHub.ends};
        Session(root / "data", http, {&createHub, &stageEntry});
        Session(root / "data", http, {&worldHub});
        server.Stop();
        fs::remove(root / "characters.json", ec);
        fs::remove(root / "characters.json.journal", ec);
        if (!createHub.done || !stageEntry.done || !worldHub.done) {
            state.SkipWithError("a load was not timed to its end");
            break;
        }
    }
    Report(state, "create_hub", createHub);
    Report(state, "stage_entry", stageEntry);
    Report(state, "world_hub", worldHub);
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_LoadsPaced)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
