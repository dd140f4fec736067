// The client's start-up on the sample game: from the built-in resources and
// the first scene "Start" to the scene "Login" loaded, frames of 1/30 s
// stepped as fast as they run. The patch is a copy of the packed sample read
// through file:// with its redirect and setup files; every transfer finishes
// within its frame, so the frames a start-up takes are always the same.
//
//   BM_StartUpToLogin/0   a fresh bundle cache: every bundle is patched
//   BM_StartUpToLogin/1   the cache of an earlier start: the bundles are found
//                         in it
// Counters: frames (stepped until "Login"), patch_MB (the patch folder's
// bytes); x_limit against reading every file of the patch folder from disk,
// timed beside it (the start-up's cost as a multiple of just reading the
// bytes it is made of). CPU time is the process's, the transfer threads
// included.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Limit.h"
#include "assets/SetupText.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/assets/Resources.h"
#include "engine/net/WebRequest.h"
#include "native/sdk/SdkDevice.h"
#include "net/bridge/NativeBridge.h"
#include "shell/ClientWiring.h"

namespace {

namespace fs = std::filesystem;

const std::string kResources = TZ_SOURCE_DIR "/content/sample/resources";
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kMaxFrames = 6000;

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A temporary folder with the patch (a copy of the packed sample with its
// redirect and setup files) and the data folder; removed at exit.
struct Folders {
    fs::path root;
    fs::path patch;
    fs::path data;
    std::uintmax_t patchBytes = 0;

    Folders() {
        std::string pattern = (fs::temp_directory_path() / "tz-bench-startup-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        root = pattern;
        patch = root / "patch";
        data = root / "data";
        fs::copy(TZ_BINARY_DIR "/content/sample/patch", patch, fs::copy_options::recursive);
        const std::string base = "file://" + patch.string() + "/";
        WriteText(patch / "patch/zn_hk.txt", "QM_558=" + base + "\n");
        // No login server answers on port 9: the start-up ends at "Login" all the same.
        WriteText(patch / "Android/setup.txt", "review=0\nandroid_version=6\nlogin=127.0.0.1\nport=9\n");
        for (const auto& e : fs::recursive_directory_iterator(patch))
            if (e.is_regular_file()) patchBytes += e.file_size();
    }
    ~Folders() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Folders& TheFolders() {
    static Folders folders;
    return folders;
}

// One start-up in a fresh world; the frames it took to reach "Login" (or
// kMaxFrames when it did not).
int StartUpToLogin(bool keepCache) {
    Folders& f = TheFolders();
    NativeBridge::LuaClose();
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
    if (!keepCache) {
        std::error_code ec;
        fs::remove_all(f.data, ec);
    }
    fs::create_directories(f.data);
    engine::Paths::SetPersistentDataPath(f.data.string());
    // A device that has played the opening battle: the start-up goes straight to "Login".
    engine::Prefs::SetInt("FirstFightTech", 1);
    SetupText::SetREDIRECT_DEF_ADDRESS("file://" + f.patch.string() + "/patch/zn_hk.txt");
    engine::Resources::SetRoot(kResources);
    engine::SceneManager::SetContentFolder(kResources + "/Scenes");
    engine::WebRequest::SetCompleteWithinFrame(true);
    native::SdkDevice::PowerOn();
    engine::SceneManager::LoadScene("Start");
    int frames = 0;
    while (frames < kMaxFrames && engine::SceneManager::GetActiveScene().name() != "Login") {
        engine::App::Step(kFrame);
        ++frames;
    }
    engine::Prefs::Save();
    return frames;
}

// The limit: every file of the patch folder read into memory.
std::uintmax_t ReadPatchBytes() {
    std::uintmax_t total = 0;
    std::vector<char> bytes;
    for (const auto& e : fs::recursive_directory_iterator(TheFolders().patch)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        bytes.resize(static_cast<size_t>(e.file_size()));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        total += static_cast<std::uintmax_t>(in.gcount());
        benchmark::DoNotOptimize(bytes.data());
    }
    return total;
}

void BM_StartUpToLogin(benchmark::State& state) {
    static const bool registered = [] {
        ClientWiring::RegisterComponents();
        return true;
    }();
    (void)registered;
    const bool keepCache = state.range(0) == 1;
    int frames = StartUpToLogin(false);  // also fills the cache of the cached runs
    for (auto _ : state) frames = StartUpToLogin(keepCache);
    if (frames >= kMaxFrames) state.SkipWithError("the start-up did not reach \"Login\"");
    tzbench::ReportLimit(state, [&] { StartUpToLogin(keepCache); }, [] { benchmark::DoNotOptimize(ReadPatchBytes()); },
                         5);
    state.counters["frames"] = frames;
    state.counters["patch_MB"] = static_cast<double>(TheFolders().patchBytes) / (1024.0 * 1024.0);
    NativeBridge::LuaClose();
    engine::App::ResetWorld();
}
BENCHMARK(BM_StartUpToLogin)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
