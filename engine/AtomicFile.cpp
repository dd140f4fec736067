/*
 * Replaces files through a temporary file and a rename, clears away temporaries that interrupted
 * writes left, and reads regular files up to a size limit. Write builds the temporary's name from
 * the same suffix and random length that IsTemporaryName checks, so RemoveLeftovers recognises
 * what Write leaves; the two must change together.
 */
#include "engine/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace engine {
namespace {

void SetError(std::string* error, const std::string& path, const std::string& why) {
    if (error) *error = "cannot write " + path + ": " + why;
}

// "a/b.txt" gives "a", "b.txt" gives "." and "/b.txt" gives "/", where cutting at the slash would
// leave an empty name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A temporary file is "<path>" + kTemporarySuffix + kTemporaryRandom
// letters or digits (the ones mkostemp fills in).
constexpr std::string_view kTemporarySuffix = ".tmp-";
constexpr int kTemporaryRandom = 6;

// For base "a.cfg", the name "a.cfg.tmp-Ab3xY9" matches: 5 + 5 + 6 = 16 characters. The exact
// length is checked first, which keeps the substr positions below within the name.
bool IsTemporaryName(std::string_view name, std::string_view base) {
    if (name.size() != base.size() + kTemporarySuffix.size() + kTemporaryRandom) return false;
    if (name.substr(0, base.size()) != base || name.substr(base.size(), kTemporarySuffix.size()) != kTemporarySuffix)
        return false;
    for (const char c : name.substr(base.size() + kTemporarySuffix.size()))
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

}  // namespace

int AtomicFile::RemoveLeftovers(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::size_t slash = path.rfind('/');
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // A path that ends in a slash names no file, so there is nothing to match.
    if (base.empty()) return 0;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return 0;
    // Names are gathered first and removed after closedir, so this loop does not change the folder
    // while reading it.
    std::vector<std::string> found;
    while (const dirent* e = ::readdir(dir))
        if (IsTemporaryName(e->d_name, base)) found.emplace_back(e->d_name);
    ::closedir(dir);
    int removed = 0;
    for (const std::string& name : found) {
        const std::string full = folder + "/" + name;
        struct stat st {};
        if (::lstat(full.c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) continue;
        if (::unlink(full.c_str()) == 0) ++removed;
    }
    return removed;
}

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string* error) {
    if (path.empty()) {
        SetError(error, path, "no file name");
        return false;
    }
    // mkostemp opens with O_CREAT | O_EXCL: a name that exists, a link
    // included, is never opened, and another random name is tried.
    std::vector<char> name(path.begin(), path.end());
    for (char c : std::string_view(kTemporarySuffix)) name.push_back(c);
    for (int i = 0; i < kTemporaryRandom; ++i) name.push_back('X');
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        SetError(error, path, std::strerror(errno));
        return false;
    }
    const std::string tmp(name.data());
    int err = WriteAll(fd, bytes);
    // Flushed before the rename: otherwise a crash could leave the target's name on a file whose
    // bytes never reached the disk.
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    // The descriptor is closed whether or not the write worked, and an earlier error is kept over
    // one from close.
    if (::close(fd) != 0 && err == 0) err = errno;
    // The temporary lies in the target's own folder, so the rename stays within one file system
    // and replaces the target in one step.
    if (err == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(tmp.c_str());
        SetError(error, path, std::strerror(err));
        return false;
    }
    // Make the rename itself durable.
    const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

int AtomicFile::WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A write may take fewer bytes than asked: if 4 of 10 go, the next call starts at offset 4
        // with 6 left.
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

bool AtomicFile::ReadRegular(const std::string& path, std::size_t maxBytes, std::string& out, std::string* error,
                             bool* missing) {
    return ReadRegularAt(AT_FDCWD, path, maxBytes, out, error, missing);
}

bool AtomicFile::ReadRegularAt(int folder, const std::string& path, std::size_t maxBytes, std::string& out,
                               std::string* error, bool* missing) {
    if (missing) *missing = false;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // O_NONBLOCK: opening a FIFO planted under the name must not hang.
    const int fd = ::openat(folder, path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // Nothing under the name, or a path through something that is no folder.
        if ((err == ENOENT || err == ENOTDIR) && missing) *missing = true;
        if (err == ELOOP) return fail("it is a link");
        return fail(std::strerror(err));
    }
    struct stat st {};
    // Checked on the open descriptor, not the path, so the file examined is the one that is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("it is not a regular file");
    }
    // The limit is tested before `out` is sized, so it bounds the allocation too; a file of
    // exactly maxBytes passes.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return fail("it is larger than " + std::to_string(maxBytes) + " bytes");
    }
    out.assign(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 means the file ended early, as when it shrank after fstat; the length test
        // below then reports failure, with `out` already overwritten.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done != out.size()) return fail("it could not be read whole");
    return true;
}

}  // namespace engine
