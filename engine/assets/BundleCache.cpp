#include "engine/assets/BundleCache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/App.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMark = ".tmp-";

// A save written to its temporary file and not yet renamed into place.
struct Pending {
    std::string file;  // the bundle's file name (its folder's name)
    std::string temp;
    std::string entry;
};

struct CacheState {
    std::vector<Pending> pending;
    std::chrono::steady_clock::time_point oldest;  // of the first pending save
    int syncs = 0;
    unsigned serial = 0;
    std::function<void(const char*)> stepHook;
};

CacheState& State() {
    static CacheState state;
    static const bool once = [] {
        App::RegisterReset([] {
            // Saves of the world that ends are completed, then forgotten.
            BundleCache::Flush();
            State() = CacheState{};
        });
        return true;
    }();
    (void)once;
    return state;
}

void Step(const char* step) {
    if (State().stepHook) State().stepHook(step);
}

// An open folder descriptor, closed when it goes.
class Folder {
public:
    Folder() = default;
    explicit Folder(int fd) : m_Fd(fd) {}
    Folder(Folder&& o) noexcept : m_Fd(o.release()) {}
    Folder& operator=(Folder&& o) noexcept {
        if (this != &o) {
            if (m_Fd >= 0) ::close(m_Fd);
            m_Fd = o.release();
        }
        return *this;
    }
    ~Folder() {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    int fd() const { return m_Fd; }
    explicit operator bool() const { return m_Fd >= 0; }
    int release() {
        const int fd = m_Fd;
        m_Fd = -1;
        return fd;
    }

private:
    int m_Fd = -1;
};

// Opens `name` inside `parent` as a folder, never through a link; made first
// when asked (`made` tells whether it was made now). Empty with `why` set
// (and `missing` when there is nothing).
Folder OpenFolderAt(int parent, const std::string& name, bool create, std::string& why, bool* missing = nullptr,
                    bool* made = nullptr) {
    if (create) {
        if (::mkdirat(parent, name.c_str(), 0700) == 0) {
            if (made) *made = true;
        } else if (errno != EEXIST) {
            why = "cannot make the folder " + name + ": " + std::strerror(errno);
            return Folder();
        }
    }
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) return Folder(fd);
    const int err = errno;
    struct stat st {};
    if (::fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
        why = "the folder " + name + " is a link; it is not used";
    } else if (err == ENOENT) {
        if (missing) *missing = true;
        why = "there is no folder " + name;
    } else {
        why = "the folder " + name + " cannot be opened: " + std::strerror(err);
    }
    return Folder();
}

// The cache folder (made when asked), never through a link.
Folder OpenCache(bool create, std::string& why, bool* missing = nullptr) {
    const fs::path root(BundleCache::CachePath());
    const std::string parent = root.parent_path().string();
    const char* parentName = parent.empty() ? "." : parent.c_str();
    int fd = ::open(parentName, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create) {
        std::error_code ec;
        fs::create_directories(root.parent_path(), ec);
        fd = ::open(parentName, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) {
        if (missing) *missing = errno == ENOENT;
        why = "there is no data folder " + parent;
        return Folder();
    }
    Folder data(fd);
    return OpenFolderAt(data.fd(), root.filename().string(), create, why, missing);
}

// The bundle's folder of the entry of this address and hash.
struct EntryName {
    std::string file;
    std::string entry;
    bool ok() const { return !file.empty(); }
};

EntryName NameOf(std::string_view url, const Hash128& hash) {
    std::string file = BundleCache::FileNameOf(url);
    if (file.empty() || !hash.isValid()) return {};
    return {std::move(file), hash.ToString()};
}

bool IsPending(const EntryName& n) {
    for (const Pending& p : State().pending)
        if (p.file == n.file && p.entry == n.entry) return true;
    return false;
}

// Removes temporary files of saves that a killed process left in the folder
// (those of this process still pending are kept).
void RemoveLeftTemps(int folder, const std::string& file) {
    const int fd = ::dup(folder);
    if (fd < 0) return;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    std::vector<std::string> left;
    while (dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.find(kTempMark) == std::string::npos) continue;
        bool mine = false;
        for (const Pending& p : State().pending) mine = mine || (p.file == file && p.temp == name);
        if (!mine) left.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : left) ::unlinkat(folder, name.c_str(), 0);
}

// The entry read and checked. nullopt when it is missing, unusable or
// damaged; a damaged or oversized entry is deleted.
std::optional<std::vector<uint8_t>> ReadChecked(std::string_view url, const Hash128& hash) {
    const EntryName n = NameOf(url, hash);
    if (!n.ok()) return std::nullopt;
    if (IsPending(n)) BundleCache::Flush();
    std::string why;
    bool missing = false;
    Folder cache = OpenCache(false, why, &missing);
    if (!cache) {
        if (!missing) Log::Warning("BundleCache: " + why);
        return std::nullopt;
    }
    Folder folder = OpenFolderAt(cache.fd(), n.file, false, why, &missing);
    if (!folder) {
        if (!missing) Log::Warning("BundleCache: " + why);
        return std::nullopt;
    }
    std::string text;
    missing = false;
    if (!AtomicFile::ReadRegularAt(folder.fd(), n.entry, BundleCache::kMaxEntryBytes, text, &why, &missing)) {
        if (missing) return std::nullopt;
        Log::Warning("BundleCache: the cached " + n.entry + " of " + n.file + " cannot be used (" + why + ")");
        struct stat st {};
        if (::fstatat(folder.fd(), n.entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(folder.fd(), n.entry.c_str(), 0);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(text.begin(), text.end());
    text = std::string();
    if (Hash128::Compute(bytes) != hash) {
        Log::Warning("BundleCache: the cached " + n.entry + " of " + n.file + " does not match its hash; it is deleted");
        ::unlinkat(folder.fd(), n.entry.c_str(), 0);
        return std::nullopt;
    }
    return bytes;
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
    return ReadChecked(url, hash).has_value();
}

std::optional<std::vector<uint8_t>> BundleCache::Read(std::string_view url, const Hash128& hash) {
    return ReadChecked(url, hash);
}

bool BundleCache::Store(std::string_view url, const Hash128& hash, std::span<const uint8_t> bytes) {
    const EntryName n = NameOf(url, hash);
    if (!n.ok()) return false;
    CacheState& s = State();
    std::string why;
    Folder cache = OpenCache(true, why);
    bool made = false;
    Folder folder = cache ? OpenFolderAt(cache.fd(), n.file, true, why, nullptr, &made) : Folder();
    if (!folder) {
        Log::Error("BundleCache: " + n.file + " is not cached: " + why);
        return false;
    }
    // A folder made just now holds nothing a killed save left.
    if (!made) RemoveLeftTemps(folder.fd(), n.file);
    // A fresh name, created exclusively: never an existing file or a link.
    std::string temp;
    int fd = -1;
    for (int tries = 0; tries < 100 && fd < 0; ++tries) {
        temp = n.entry + std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(++s.serial);
        fd = ::openat(folder.fd(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Log::Error("BundleCache: " + n.file + " is not cached: " + std::strerror(errno));
        return false;
    }
    int err = AtomicFile::WriteAll(fd, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlinkat(folder.fd(), temp.c_str(), 0);
        Log::Error("BundleCache: " + n.file + " is not cached: " + std::strerror(err));
        return false;
    }
    Step("written");
    if (s.pending.empty()) s.oldest = std::chrono::steady_clock::now();
    s.pending.push_back({n.file, std::move(temp), n.entry});
    if (s.pending.size() >= static_cast<size_t>(kBatch)) Flush();
    return true;
}

void BundleCache::Flush() {
    CacheState& s = State();
    if (s.pending.empty()) return;
    std::vector<Pending> batch;
    batch.swap(s.pending);
    std::string why;
    Folder cache = OpenCache(false, why);
    if (!cache) {
        Log::Error("BundleCache: " + std::to_string(batch.size()) + " saves are lost: " + why);
        return;
    }
    // One sync makes every temporary file of the batch durable before any is
    // renamed, so a renamed entry is whole after a crash too.
    ::syncfs(cache.fd());
    ++s.syncs;
    Step("synced");
    for (Pending& p : batch) {
        // The folder is opened again as it was written: never through a link.
        Folder folder = OpenFolderAt(cache.fd(), p.file, false, why);
        if (!folder) {
            Log::Error("BundleCache: " + p.file + " is not cached: " + why);
        } else if (::renameat(folder.fd(), p.temp.c_str(), folder.fd(), p.entry.c_str()) != 0) {
            Log::Error("BundleCache: " + p.file + " is not cached: " + std::strerror(errno));
            ::unlinkat(folder.fd(), p.temp.c_str(), 0);
        }
        Step("renamed");
    }
}

void BundleCache::FlushIfDue() {
    CacheState& s = State();
    if (s.pending.empty()) return;
    if (std::chrono::steady_clock::now() - s.oldest >= std::chrono::seconds(1)) Flush();
}

int BundleCache::PendingCount() { return static_cast<int>(State().pending.size()); }

int BundleCache::SyncCount() { return State().syncs; }

bool BundleCache::ClearCache() {
    State().pending.clear();  // their temporary files go with the folder
    std::error_code ec;
    fs::remove_all(CachePath(), ec);
    return !ec;
}

void BundleCache::SetStepHook(std::function<void(const char* step)> hook) { State().stepHook = std::move(hook); }

}  // namespace engine
