#pragma once
// The switch between the home scene and the stages, on the scene object
// "SceneController" of the scene "Main", kept across scene loads until the
// return to login destroys it. Driven by the bus: "LOAD_SCENE" (a battle
// mode) loads a stage through "TransferScene", "BACK_TO_HOME" the home
// scene "s099_1", "CHANGE_HOME" and "ACTIVE_CURRENT_CAMERA" the home view.
// It orders what is unloaded, loaded and waited for and when the loading
// pages show; what a stage loads is the battle mode's choice (its preload
// steps, through the scene loader).
#include <memory>
#include <string_view>

#include "core/EventKeys.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

class ISceneMode;
class SceneLoader;

namespace TzUI {
class SceneShowHeros;
}

class SceneController : public engine::Component {
public:
    static constexpr EventKey ENTER_BATTLE_SCENE = "ENTER_BATTLE_SCENE";
    static constexpr EventKey ENTER_MAIN_SCENE = EventKeys::ENTER_MAIN_SCENE;
    static constexpr EventKey LOAD_SCENE = EventKeys::LOAD_SCENE;
    static constexpr EventKey BACK_TO_HOME = EventKeys::BACK_TO_HOME;
    static constexpr EventKey CHANGE_HOME = EventKeys::CHANGE_HOME;
    static constexpr EventKey ACTIVE_CURRENT_CAMERA = EventKeys::ACTIVE_CURRENT_CAMERA;
    static constexpr const char* MAIN_SCENENAME = "s099_1";
    static constexpr const char* kObjectName = "SceneController";
    static constexpr const char* kHomeChangeEffect = "s90471";

    enum SceneLoadingState { Finish = 0, LoadingBattle = 1, LoadingHome = 2 };

    // False while the home scene loads.
    static bool IsLoadReady();
    static SceneLoadingState sceneLoadingState();

    // The scenes this part builds by name: "Main" (the object
    // "SceneController" with this component) and "TransferScene" (empty).
    static void RegisterScenes();
    // Tells the SDK that the first view after login is shown (not in review
    // mode), then loads "Main".
    static void LoadMainScene();
    // The preload and the start steps of a stage (also the opening battle's).
    static engine::Routine PreLoadScene(std::shared_ptr<ISceneMode> strategy, engine::Ref<SceneLoader> loader);
    static void ProcessEnvironment(std::shared_ptr<ISceneMode> strategy, engine::Ref<SceneLoader> loader,
                                   bool onlineMode);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Scene GameScene;
    engine::Ref<TzUI::SceneShowHeros> SceneShowHeros;

    // ---- bus handlers ----
    void OnReciveEnterMainUIScene(engine::Ref<engine::SceneObject> ignored);
    void OnStartLoadScene(std::shared_ptr<ISceneMode> strategy);
    void OnStartBackToHome();
    void OnChangeHome(int index);
    void ActiveCurrentCamera(bool active);
    void ChangeSceneCamera();

private:
    engine::Routine HomeStart();
    engine::Routine OnLoadHome();
    engine::Routine InitMainScene(engine::Scene scene);
    engine::Routine LoadBattleStage(std::shared_ptr<ISceneMode> strategy);
    engine::Routine LoadOtherResource();
    engine::Routine RequestHomeScene();
    void Subscribe(bool add);
};
