#pragma once
// engine::Scene: a value that names one loaded scene (like a handle). Copies
// compare equal when they name the same scene; a scene that was unloaded, or
// a default Scene, is not valid.
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class SceneObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    // Empty for an invalid scene. The kept scene is named "DontDestroyOnLoad".
    std::string name() const;
    int rootCount() const;
    // Root objects in sibling order.
    std::vector<Ref<SceneObject>> GetRootObjects() const;

    bool operator==(const Scene& other) const { return handle_ == other.handle_; }
    bool operator!=(const Scene& other) const { return handle_ != other.handle_; }

private:
    int handle_ = 0;
};

}  // namespace engine
