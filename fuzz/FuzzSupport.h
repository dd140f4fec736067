#pragma once
// What every fuzz target shares: a quiet log (the parsers log each refusal,
// which would drown the fuzzer's own lines) and a fresh world per input.
#include <stdlib.h>

#include <string>

#include "engine/App.h"
#include "engine/Log.h"

namespace tzfuzz {

inline void FreshWorld() {
    engine::App::ResetWorld();
    engine::Log::SetEnabled(false);
}

// A folder of this run under /tmp, for a target whose code keeps files
// (preferences, caches): not the default data folder.
inline std::string RunFolder(const std::string& target) {
    std::string pattern = "/tmp/" + target + ".XXXXXX";
    const char* made = mkdtemp(pattern.data());
    return made != nullptr ? std::string(made) : std::string("/tmp");
}

}  // namespace tzfuzz
