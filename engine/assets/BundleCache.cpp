#include "engine/assets/BundleCache.h"

#include <filesystem>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {

namespace fs = std::filesystem;

constexpr std::size_t kMaxEntryBytes = 64u * 1024 * 1024;

namespace {

fs::path EntryPath(std::string_view url, const Hash128& hash) {
    std::string file = BundleCache::FileNameOf(url);
    if (file.empty() || !hash.isValid()) return {};
    return fs::path(BundleCache::CachePath()) / file / hash.ToString();
}

}  // namespace

std::string BundleCache::CachePath() { return Paths::PersistentDataPath() + "/bundlecache"; }

std::string BundleCache::FileNameOf(std::string_view url) {
    size_t end = url.find_first_of("?#");
    if (end != std::string_view::npos) url = url.substr(0, end);
    size_t slash = url.rfind('/');
    std::string_view file = slash == std::string_view::npos ? url : url.substr(slash + 1);
    if (file.empty() || file == "." || file == ".." || file.size() > 200) return {};
    for (char c : file) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-' || c == '$';
        if (!ok) return {};
    }
    return std::string(file);
}

bool BundleCache::IsVersionCached(std::string_view url, const Hash128& hash) {
    fs::path p = EntryPath(url, hash);
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

std::optional<std::vector<uint8_t>> BundleCache::Read(std::string_view url, const Hash128& hash) {
    fs::path p = EntryPath(url, hash);
    if (p.empty()) return std::nullopt;
    std::string text;
    bool missing = false;
    if (!AtomicFile::ReadRegular(p.string(), kMaxEntryBytes, text, nullptr, &missing)) {
        if (!missing) Log::Warning("BundleCache: the cached " + p.string() + " cannot be read; it is not used");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(text.begin(), text.end());
    if (Hash128::Compute(bytes) != hash) {
        Log::Warning("BundleCache: the cached " + p.filename().string() + " of " + FileNameOf(url) +
                     " does not match its hash; it is deleted");
        std::error_code ec;
        fs::remove(p, ec);
        return std::nullopt;
    }
    return bytes;
}

bool BundleCache::Store(std::string_view url, const Hash128& hash, std::span<const uint8_t> bytes) {
    fs::path p = EntryPath(url, hash);
    if (p.empty()) return false;
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::string error;
    if (!AtomicFile::Write(p.string(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                           &error)) {
        Log::Error("BundleCache: " + error);
        return false;
    }
    return true;
}

bool BundleCache::ClearCache() {
    std::error_code ec;
    fs::remove_all(CachePath(), ec);
    return !ec;
}

}  // namespace engine
