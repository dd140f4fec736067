#pragma once
// What the return to login asks of the scene flow, reached through
// Service<ISceneFlow>. Unwired: there is no scene controller to destroy.
#include <string_view>

class ISceneFlow {
public:
    static constexpr std::string_view kProvider = "SceneController, the scene flow (src/world)";
    virtual ~ISceneFlow() = default;

    // Destroys the scene controller (the scene object "SceneController").
    virtual void DestroySceneController() {}
};
