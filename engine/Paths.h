#pragma once
// Where the client keeps its files.
//
// The persistent data folder holds what the client writes and keeps across
// runs (preferences, caches); the client sets it from --data-dir, tests set a
// temporary folder. The streaming folder is the read-only content shipped
// with the client. Both are back to their defaults after App::ResetWorld.
#include <string>

namespace engine {

class Paths {
public:
    static constexpr const char* kDefaultPersistentDataPath = "./tzdata";
    static constexpr const char* kDefaultStreamingAssetsPath = "./streaming";

    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);
};

}  // namespace engine
