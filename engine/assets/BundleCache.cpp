#include "engine/assets/BundleCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path EntryPath(std::string_view url, const Hash128& hash) {
    std::string file = BundleCache::FileNameOf(url);
    if (file.empty() || !hash.isValid()) return {};
    return fs::path(BundleCache::CachePath()) / file / hash.ToString();
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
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
    std::error_code ec;
    if (p.empty() || !fs::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) bytes.clear();
    if (Hash128::Compute(bytes) != hash) {
        Log::Warning("BundleCache: the cached " + p.filename().string() + " of " + FileNameOf(url) +
                     " does not match its hash; it is deleted");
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
    fs::path tmp = p;
    tmp += ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    if (ok) {
        fs::rename(tmp, p, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(tmp, ec);
        Log::Error("BundleCache: cannot write " + p.string());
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
