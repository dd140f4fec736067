/*
 * Keeps both folder paths in one state built on first use; the getters return references into it,
 * so a later set shows through a reference already held.
 */
#include "engine/Paths.h"

#include <utility>

#include "engine/App.h"

namespace engine {
namespace {

struct PathsState {
    std::string persistent = Paths::kDefaultPersistentDataPath;
    std::string streaming = Paths::kDefaultStreamingAssetsPath;
};

PathsState& State() {
    static PathsState state = [] {
        // Registered once, on first use; the reset assigns into the same object, so held
        // references stay valid.
        App::RegisterReset([] { State() = PathsState{}; });
        return PathsState{};
    }();
    return state;
}

}  // namespace

const std::string& Paths::PersistentDataPath() { return State().persistent; }
void Paths::SetPersistentDataPath(std::string path) { State().persistent = std::move(path); }
const std::string& Paths::StreamingAssetsPath() { return State().streaming; }
void Paths::SetStreamingAssetsPath(std::string path) { State().streaming = std::move(path); }

}  // namespace engine
