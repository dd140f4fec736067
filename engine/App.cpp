#include "engine/App.h"

#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void App::RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void App::ResetWorld() {
    auto& r = Resets();
    for (auto it = r.rbegin(); it != r.rend(); ++it) (*it)();
    Log::Reset();
}

}  // namespace engine
