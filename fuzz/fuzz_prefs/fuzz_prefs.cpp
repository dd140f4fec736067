// The preference file: the input is written as prefs.json in a data folder
// of the target's own, read by a fresh world, changed and saved again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "fuzz/FuzzSupport.h"

namespace {
const std::string& DataFolder() {
    static const std::string folder = [] {
        const char* shm = "/dev/shm";
        std::string base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path().string();
        std::string pattern = base + "/tzfuzz-prefs-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        return pattern;
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tzfuzz::FreshWorld();
    const std::string& folder = DataFolder();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove(entry.path(), ec);
    {
        std::ofstream out(folder + "/prefs.json", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Paths::SetPersistentDataPath(folder);
    using engine::Prefs;
    Prefs::GetInt("Volume");
    Prefs::GetFloat("Volume");
    Prefs::GetString("Account");
    Prefs::HasKey("Account");
    Prefs::SetInt("Volume", 3);
    Prefs::Save();
    // The file written reads back.
    tzfuzz::FreshWorld();
    engine::Paths::SetPersistentDataPath(folder);
    if (Prefs::GetInt("Volume") != 3) std::abort();
    return 0;
}
