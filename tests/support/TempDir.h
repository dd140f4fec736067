#pragma once
// A fresh, uniquely named folder under the system's temporary folder, removed
// with everything in it when the object goes away.
#include <string>
#include <string_view>

namespace tztest {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    // Path of a file (or sub-folder) inside the folder.
    std::string File(std::string_view name) const;

private:
    std::string path_;
};

}  // namespace tztest
