/*
 * Makes the folder with mkdtemp, which picks a free name and creates it in one step.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace tztest {

TempDir::TempDir() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "tzclient-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (::mkdtemp(buf.data()) == nullptr) throw std::runtime_error("TempDir: cannot make a folder in " + base.string());
    path_ = buf.data();
}

TempDir::~TempDir() {
    std::error_code ec;
    // With ec a failed removal is ignored instead of throwing from the destructor.
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::File(std::string_view name) const { return (std::filesystem::path(path_) / name).string(); }

}  // namespace tztest
