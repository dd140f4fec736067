#pragma once
// Files written whole or not at all.
//
// Write puts the bytes in a new temporary file beside the target, created
// exclusively (O_CREAT | O_EXCL under a fresh random name: never through an
// existing file or a link planted under that name), readable by its owner
// only, flushes it to the disk, renames it over the target and flushes the
// folder. A crash leaves either the old file or the new one, and a failure
// leaves the target as it was with the temporary removed.
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // False with `error` ("cannot write <path>: <reason>") on any failure.
    static bool Write(const std::string& path, std::string_view bytes, std::string* error = nullptr);

    // Removes what interrupted writes of `path` left beside it: its
    // temporary files ("<path>.tmp-" and six letters or digits) that are
    // files or links (a link itself, not what it names). Gives how many
    // were removed. Call it only while nothing is writing `path`.
    static int RemoveLeftovers(const std::string& path);

    // Writes all of `bytes` to the open descriptor (a write cut short goes on,
    // an interrupted one is repeated): 0, or the errno of the failure.
    static int WriteAll(int fd, std::string_view bytes);

    // Reads a whole regular file without following a link at its last
    // component, and at most `maxBytes` of it. False with `error` when it is
    // missing (`*missing` set; also when a folder on its path is a file), a
    // link, not a regular file, larger than `maxBytes` or unreadable.
    static bool ReadRegular(const std::string& path, std::size_t maxBytes, std::string& out, std::string* error = nullptr,
                            bool* missing = nullptr);
    // The same for `name` inside the folder open as `folder` (a descriptor;
    // AT_FDCWD for the working folder).
    static bool ReadRegularAt(int folder, const std::string& name, std::size_t maxBytes, std::string& out,
                              std::string* error = nullptr, bool* missing = nullptr);
};

}  // namespace engine
