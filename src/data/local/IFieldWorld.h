#pragma once
// What the player-local services and the server event receivers ask of the
// field world and the scene flow, reached through Service<IFieldWorld>.
// Unwired: no mission manager, no scene is loading, no field avatar.
#include <memory>
#include <string_view>

class MissionManager;

class IFieldWorld {
public:
    static constexpr std::string_view kProvider = "MissionManager, SceneController and PlayerActor (src/world)";
    virtual ~IFieldWorld() = default;

    // A new field mission manager.
    virtual std::shared_ptr<MissionManager> NewMissionManager() { return nullptr; }
    // Whether a scene is loading (SceneController.sceneLoadingState is not 0).
    virtual bool SceneLoading() { return false; }
    // Applies a move speed factor to the field avatar, when one is
    // registered (PlayerActor.GMChangeSpeed).
    virtual void GMChangeSpeed(float rate) { (void)rate; }
};
