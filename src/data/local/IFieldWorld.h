#pragma once
// What the player-local services ask of the field world and the scene flow,
// reached through Service<IFieldWorld>. Unwired: no mission manager, and no
// scene is loading.
#include <memory>
#include <string_view>

class MissionManager;

class IFieldWorld {
public:
    static constexpr std::string_view kProvider = "MissionManager and SceneController (src/world)";
    virtual ~IFieldWorld() = default;

    // A new field mission manager.
    virtual std::shared_ptr<MissionManager> NewMissionManager() { return nullptr; }
    // Whether a scene is loading (SceneController.sceneLoadingState is not 0).
    virtual bool SceneLoading() { return false; }
};
