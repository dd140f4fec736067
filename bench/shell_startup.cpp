// The client's start-up on the sample game as a player waits for it: from
// the built-in resources and the first scene "Start" to the scene "Login"
// loaded, with frames paced as the client's main loop paces them
// (engine::App::Run at 30 frames a second; a frame after one with a step
// ready runs at once, engine/FramePacing.h), the patch served over loopback
// HTTP with its redirect and setup files, and the cache made ready before
// each timed start-up, never inside it.
//
//   BM_StartUpToLogin/0   a fresh bundle cache: every bundle is patched.
//                         x_limit against copying the bundles it saved into a
//                         fresh folder as the cache files them, with one sync,
//                         timed beside it.
//   BM_StartUpToLogin/1   the cache of an earlier start: the bundles are found
//                         in it. x_limit: the start-up's wall time against its
//                         own CPU time (the main thread's), in the same run.
// Counters: frames (stepped until "Login"), patch_MB (the patch folder's
// bytes), syncs (the bundle cache's syncs in one start-up), bundles (the
// files the limit copies). The patch server keeps its connections, as a
// patch server does.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/SetupText.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/Resources.h"
#include "engine/net/WebRequest.h"
#include "native/sdk/SdkDevice.h"
#include "net/bridge/NativeBridge.h"
#include "shell/ClientWiring.h"
#include "support/PatchServer.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

const std::string kResources = TZ_SOURCE_DIR "/content/sample/resources";
constexpr float kFrameRate = 30.0f;
constexpr int kMaxFrames = 3000;
constexpr int kRounds = 5;

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A temporary folder with the patch (a copy of the packed sample with its
// redirect and setup files), served over loopback HTTP, and the data folder;
// removed at exit.
struct Folders {
    fs::path root;
    fs::path patch;
    fs::path data;
    fs::path copy;
    std::uintmax_t patchBytes = 0;
    PatchServer server;

    Folders() {
        std::string pattern = (fs::temp_directory_path() / "tz-bench-startup-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        root = pattern;
        patch = root / "patch";
        data = root / "data";
        copy = root / "copy";
        fs::copy(TZ_BINARY_DIR "/content/sample/patch", patch, fs::copy_options::recursive);
        for (const auto& e : fs::recursive_directory_iterator(patch / "Android"))
            if (e.is_regular_file()) patchBytes += e.file_size();
        if (!server.Start(patch.string(), true)) std::abort();
        WriteText(patch / "patch/zn_hk.txt", "QM_558=" + server.BaseUrl() + "\n");
        // No login server answers on port 9: the start-up ends at "Login" all the same.
        WriteText(patch / "Android/setup.txt", "review=0\nandroid_version=6\nlogin=127.0.0.1\nport=9\n");
    }
    ~Folders() {
        server.Stop();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Folders& TheFolders() {
    static Folders folders;
    return folders;
}

struct Run {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    int frames = 0;
    int syncs = 0;
    bool reached = false;
};

// One start-up in a fresh world on the client's paced main loop, until
// "Login" is loaded.
Run StartUpToLogin() {
    Folders& f = TheFolders();
    NativeBridge::LuaClose();
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    fs::create_directories(f.data);
    engine::Paths::SetPersistentDataPath(f.data.string());
    // A device that has played the opening battle: the start-up goes straight to "Login".
    engine::Prefs::SetInt("FirstFightTech", 1);
    SetupText::SetREDIRECT_DEF_ADDRESS(f.server.BaseUrl() + "patch/zn_hk.txt");
    engine::Resources::SetRoot(kResources);
    engine::SceneManager::SetContentFolder(kResources + "/Scenes");
    native::SdkDevice::PowerOn();
    Run run;
    const int syncsBefore = engine::BundleCache::SyncCount();
    const auto wallStart = clock_type::now();
    const double cpuStart = ThreadCpuSeconds();
    engine::App::SetInputHook("bench.login", [&run, wallStart, cpuStart] {
        if (run.reached || engine::SceneManager::GetActiveScene().name() != "Login") return;
        run.reached = true;
        run.wallSeconds = std::chrono::duration<double>(clock_type::now() - wallStart).count();
        run.cpuSeconds = ThreadCpuSeconds() - cpuStart;
        run.frames = engine::Time::frameCount();
        engine::App::RequestQuit();
    });
    engine::SceneManager::LoadScene("Start");
    engine::App::Run(kFrameRate, kMaxFrames);
    engine::App::RemoveInputHook("bench.login");
    run.syncs = engine::BundleCache::SyncCount() - syncsBefore;
    engine::Prefs::Save();
    return run;
}

// The limit of a fresh start-up: the bundles the start-up just saved in the
// cache copied into a fresh folder as the cache files them (a sub-folder
// each, named as the bundle, holding the file named by its hash), with one
// sync. `bundles` is the number of files copied.
double CopyBundlesSeconds(int& bundles) {
    Folders& f = TheFolders();
    std::error_code ec;
    fs::remove_all(f.copy, ec);
    const fs::path cache = f.data / "bundlecache";
    bundles = 0;
    const auto start = clock_type::now();
    fs::create_directories(f.copy);
    for (const auto& e : fs::recursive_directory_iterator(cache)) {
        if (!e.is_regular_file()) continue;
        const fs::path folder = f.copy / e.path().parent_path().filename();
        fs::create_directories(folder);
        fs::copy_file(e.path(), folder / e.path().filename(), fs::copy_options::overwrite_existing);
        ++bundles;
    }
    const int fd = ::open(f.copy.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
    return std::chrono::duration<double>(clock_type::now() - start).count();
}

void BM_StartUpToLogin(benchmark::State& state) {
    static const bool registered = [] {
        ClientWiring::RegisterComponents();
        return true;
    }();
    (void)registered;
    const bool warm = state.range(0) == 1;
    Folders& f = TheFolders();
    auto prepare = [&] {
        std::error_code ec;
        if (!warm) fs::remove_all(f.data, ec);
    };
    if (warm) {
        prepare();
        StartUpToLogin();  // fills the cache of the warm runs
    }
    Run last;
    int bundles = 0;
    double bestPath = 1e300, bestLimit = 1e300;
    for (auto _ : state) {
        for (int r = 0; r < kRounds; ++r) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
            last = StartUpToLogin();
            state.PauseTiming();
            if (!last.reached) {
                state.SkipWithError("the start-up did not reach \"Login\"");
                return;
            }
            bestPath = std::min(bestPath, last.wallSeconds);
            bestLimit = std::min(bestLimit, warm ? last.cpuSeconds : CopyBundlesSeconds(bundles));
            state.ResumeTiming();
        }
    }
    state.counters["path_ns"] = bestPath * 1e9;
    state.counters["limit_ns"] = bestLimit * 1e9;
    state.counters["x_limit"] = bestLimit > 0 ? bestPath / bestLimit : 0.0;
    state.counters["frames"] = last.frames;
    state.counters["syncs"] = last.syncs;
    if (!warm) state.counters["bundles"] = bundles;
    state.counters["patch_MB"] = static_cast<double>(f.patchBytes) / (1024.0 * 1024.0);
    NativeBridge::LuaClose();
    engine::App::ResetWorld();
}
BENCHMARK(BM_StartUpToLogin)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
