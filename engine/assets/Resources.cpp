/*
 * Finds files below a settable root folder and hands their bytes to DecodeAsset as the kind the
 * caller asked for. Load tries one path with several endings, while LoadAll reads a single folder;
 * both put the path through SafePath before touching the disk. The root and the unload counter
 * share one state object, which a world reset puts back to its defaults.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/App.h"
#include "engine/assets/AssetDecode.h"

namespace engine {

namespace {
constexpr const char* kDefaultRoot = "./resources";

struct ResourcesState {
    std::string root = kDefaultRoot;
    int unloadUnused = 0;
};

ResourcesState& R() {
    static ResourcesState s;
    // The static flag makes its initialiser run once, so the reset is registered a single time
    // however often R() is called.
    static const bool registered = [] {
        App::RegisterReset([] { R() = ResourcesState(); });
        return true;
    }();
    (void)registered;
    return s;
}

std::string& Root() { return R().root; }

// Accepts relative paths with forward slashes whose parts are not empty, "." or "..". "hero/model"
// passes; "/hero", "hero//model" and "../hero" do not.
bool SafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The bound includes size() so that a trailing slash is caught: "hero/" leaves an empty last
    // part at position 5 and is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}
}  // namespace

const std::string& Resources::root() { return Root(); }
void Resources::SetRoot(std::string folder) { Root() = std::move(folder); }

Asset Resources::Load(std::string_view path, const AssetType& type) {
    if (!SafePath(path) || type.kind == AssetKind::Any || type.kind == AssetKind::Scene) return {};
    namespace fs = std::filesystem;
    // The order decides when several files fit: "a.json" wins over "a.txt". The empty ending comes
    // last and lets a caller write the full file name.
    static const char* kEndings[] = {".json", ".txt", ".bytes", ".asset", ""};
    for (const char* ending : kEndings) {
        fs::path file = fs::path(Root()) / (std::string(path) + ending);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        // The first file found settles the result; if it does not decode, the later endings are
        // not tried.
        return DecodeAsset(type.kind, type.dataType, std::string(path), bytes, nullptr, error);
    }
    return {};
}

std::vector<Asset> Resources::LoadAll(std::string_view folder, const AssetType& type) {
    std::vector<Asset> found;
    if (!SafePath(folder) || type.kind == AssetKind::Any || type.kind == AssetKind::Scene) return found;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = fs::path(Root()) / std::string(folder);
    if (!fs::is_directory(dir, ec)) return found;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory iteration has no defined order, so sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        // Only the last ending is cut: "1001.json" in the folder "hero" becomes "hero/1001", the
        // path Load would take.
        const std::string path = std::string(folder) + "/" + file.stem().string();
        if (Asset a = DecodeAsset(type.kind, type.dataType, path, bytes, nullptr, error)) found.push_back(a);
    }
    return found;
}

}  // namespace engine

namespace engine {

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    ++R().unloadUnused;
    return AsyncOperation::Done();
}

int Resources::UnloadUnusedAssetsCount() { return R().unloadUnused; }

}  // namespace engine
