/*
 * Moves the game between the home scene and a stage through routines that bus messages start. Both
 * directions share one flow state, a ready flag and a loading phase, and the handlers test the
 * phase before they start or refuse a load. Within a routine, requests are queued, the loader is
 * waited for, and only then is the result used, so the order of the awaits matters. A stage load
 * passes through an empty scene, lets the battle mode preload in three steps, and then builds the
 * battle root on which the field stage starts.
 */
#include "world/scene/SceneController.h"

#include "assets/IAsyncRequestLoad.h"
#include "assets/ResourceLoader.h"
#include "assets/SceneGenerator.h"
#include "assets/SetupText.h"
#include "battle/engine/EStageState.h"
#include "world/scene/ISceneMode.h"
#include "world/field/IFieldStage.h"
#include "core/EventNote.h"
#include "core/RefreshBroadcast.h"
#include "core/Resettable.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/ITutorialGuide.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "engine/Application.h"
#include "engine/GC.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/Resources.h"
#include "engine/text/Format.h"
#include "platform/sdk/CvSDKCall.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/actors/ModelPool.h"
#include "world/scene/ISceneScreens.h"
#include "world/scene/SceneLoader.h"
#include "world/scene/SceneShowHeros.h"

namespace {
// Lives outside the component, so the static getters can answer even while no SceneController
// exists. Until a load begins it reads as ready and Finish.
struct SceneFlowState {
    bool isLoadReady = true;
    SceneController::SceneLoadingState loading = SceneController::Finish;
};
SceneFlowState& Flow() { return Resettable<SceneFlowState>::Get(); }

ISceneScreens& Screens() { return Service<ISceneScreens>::Get(); }

// Ends at once when there is no adapter, so the routines can wait here without a null check of
// their own.
engine::Routine WaitLoading() {
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) co_await loader->WaitLoading();
}

const char* StateName(SceneController::SceneLoadingState state) {
    switch (state) {
        case SceneController::Finish: return "Finish";
        case SceneController::LoadingBattle: return "LoadingBattle";
        case SceneController::LoadingHome: return "LoadingHome";
    }
    return "?";
}
}  // namespace

bool SceneController::IsLoadReady() { return Flow().isLoadReady; }
SceneController::SceneLoadingState SceneController::sceneLoadingState() { return Flow().loading; }

void SceneController::RegisterScenes() {
    engine::SceneManager::RegisterBuilder("Main", [](engine::Scene) {
        engine::SceneObject::Create(kObjectName)->AddComponent<SceneController>();
    });
    // The transfer scene is built empty on purpose: loading it in Single mode leaves nothing of
    // the previous scene that would hold assets.
    engine::SceneManager::RegisterBuilder("TransferScene", [](engine::Scene) {});
}

void SceneController::LoadMainScene() {
    if (!SetupText::review()) CvSDKCall::API_FirstViewLogined();
    engine::SceneManager::LoadScene("Main");
}

// The phase goes back to Finish so that one left by an earlier controller cannot block the first
// load. The object must survive scene loads, because LoadBattleStage runs on this component and
// replaces the scene halfway through.
void SceneController::Awake() {
    Flow().loading = Finish;
    engine::Object::DontDestroyOnLoad(gameObject());
    Subscribe(true);
}

void SceneController::Start() { StartRoutine(HomeStart()); }

void SceneController::OnDestroy() {
    Subscribe(false);
    engine::Log::Info("SceneControler:: OnDestroy end");
}

// One list serves both adding and removing, so a handler put here is also taken off in OnDestroy.
// One registered elsewhere would stay on the bus and point at a destroyed controller.
void SceneController::Subscribe(bool add) {
    using C = SceneController;
    auto one = [&](const EventKey& key, auto handler) {
        if (add) EventNote::Add(key, handler);
        else EventNote::Remove(key, handler);
    };
    one(ENTER_MAIN_SCENE, EventNote::Message<engine::Ref<engine::SceneObject>>(this, &C::OnReciveEnterMainUIScene));
    one(LOAD_SCENE, EventNote::Message<std::shared_ptr<ISceneMode>>(this, &C::OnStartLoadScene));
    one(BACK_TO_HOME, EventNote::Message<>(this, &C::OnStartBackToHome));
    one(CHANGE_HOME, EventNote::Message<int>(this, &C::OnChangeHome));
    one(ACTIVE_CURRENT_CAMERA, EventNote::Message<bool>(this, &C::ActiveCurrentCamera));
}

// ---------------------------------------------------------------- home

engine::Routine SceneController::RequestHomeScene() {
    // The flag is only cleared here. HomeStart and OnLoadHome raise it again at their end, once
    // the heroes and the change effect are loaded too.
    Flow().isLoadReady = false;
    ILoadAdapter* loader = ResourceLoader::Adapter();
    if (loader == nullptr) {
        engine::Log::Error("SceneController: no resource loader for the home scene");
        co_return;
    }
    // A batch of its own, so the wait covers this scene alone.
    std::shared_ptr<IAsyncRequestLoad> batch = loader->AsyncRequestLoad(true);
    batch->AddScene(MAIN_SCENENAME, false);
    while (!batch->IsReady()) co_await engine::NextFrame();
    // Set only after the batch is ready, since InitMainScene goes through the root objects of this
    // scene next.
    GameScene = SceneGenerator::SetActiveScene(MAIN_SCENENAME, false);
}

// The first entry into home. Unlike OnLoadHome it also creates the screens, and it does so after
// the clean-up and before the heroes are set up. The phase stays Finish throughout; only the ready
// flag tells that a load is running.
engine::Routine SceneController::HomeStart() {
    engine::Application::SetTargetFrameRate(30);
    engine::Log::Info("SceneControler:: Start");
    Screens().ShowLoading(true);
    Screens().ResetCullingSetting();
    co_await RequestHomeScene();
    co_await WaitLoading();
    ResourceLoader::ReleaseUnUsed();
    engine::GC::Collect();
    co_await engine::Resources::UnloadUnusedAssets();
    co_await Screens().InitScreens();
    co_await WaitLoading();
    co_await InitMainScene(GameScene);
    co_await LoadOtherResource();
    // Raised before the three checks are sent, so a handler that asks IsLoadReady gets true and
    // finds the loading page already told to close.
    Flow().isLoadReady = true;
    Screens().ShowLoading(false);
    EventNote::Invoke(EventKeys::CHECK_CONTINUE_BATTLE);
    EventNote::Invoke(EventKeys::CHECK_NOVICE_UNLOCK);
    EventNote::Invoke(EventKeys::CHECK_LOGIN_REWARD);
    engine::Log::Info("SceneController:: Start End");
}

engine::Routine SceneController::LoadOtherResource() {
    // This is the effect OnChangeHome plays, fetched ahead so the first view change has it. The
    // batch is not kept; the wait below covers whatever the loader still has queued.
    if (ILoadAdapter* loader = ResourceLoader::Adapter()) loader->AsyncRequestLoad(true)->AddEffect(kHomeChangeEffect);
    co_await engine::EndOfFrame();
    co_await WaitLoading();
}

engine::Routine SceneController::InitMainScene(engine::Scene scene) {
    Screens().ResetCullingSetting();
    // Cleared first, so a scene without a "HeroPos" root leaves it null and the camera handlers do
    // nothing, rather than reaching for the heroes of the previous home scene.
    SceneShowHeros = nullptr;
    engine::Ref<engine::SceneObject> heroPos;
    // Only root objects are looked at, and the first one with the name wins; a "HeroPos" deeper in
    // the tree is not found.
    for (const engine::Ref<engine::SceneObject>& root : scene.GetRootObjects())
        if (root && root->name() == "HeroPos") {
            heroPos = root;
            break;
        }
    if (!heroPos) co_return;
    SceneShowHeros = heroPos->AddComponent<TzUI::SceneShowHeros>();
    SceneShowHeros->InitCamera();
    // Waited for, so the callers do not go on to raise the ready flag while the heroes are still
    // being set up.
    co_await StartRoutine(SceneShowHeros->Init());
}

engine::Routine SceneController::OnLoadHome() {
    if (CharacterManager* manager = CharacterManager::instance())
        if (PointManager* points = manager->PointMgr()) points->SetCanOpen(false);
    // Set before the first wait, so a second BACK_TO_HOME during the load is refused instead of
    // starting another home routine.
    Flow().loading = LoadingHome;
    Screens().ShowLoading(true);
    Screens().DestroyAllWindows();
    Service<ITutorialGuide>::Get().ClearTeachingMap();
    co_await WaitLoading();
    co_await RequestHomeScene();
    co_await WaitLoading();
    co_await InitMainScene(GameScene);
    co_await WaitLoading();
    ResourceLoader::ReleaseUnUsed();
    co_await engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();
    co_await LoadOtherResource();
    Flow().isLoadReady = true;
    Screens().ShowLoading(false);
    RefreshBroadcast::Raise(TzUI::ERefresh::eER_BackMainScene);
    // Comes last: while the screens refresh, the phase is still LoadingHome, and a BACK_TO_HOME
    // sent from a refresh handler is refused.
    Flow().loading = Finish;
}

void SceneController::OnReciveEnterMainUIScene(engine::Ref<engine::SceneObject>) {
    engine::SceneManager::LoadScene("MainUI");
}

// A return home wins over a stage load. If a preload step fails, the phase is LoadingBattle: the
// stage routine is stopped so it cannot go on building the stage, and OnLoadHome then sets
// LoadingHome. In Finish nothing is stopped and the return simply starts. Only a return already
// under way reaches the error below.
void SceneController::OnStartBackToHome() {
    if (Flow().loading == LoadingBattle) StopAllRoutines();
    if (Flow().loading != LoadingHome) {
        StartRoutine(OnLoadHome());
        return;
    }
    engine::Log::Error(std::string("Error LoadingBattle State:") + StateName(Flow().loading));
}

// ---------------------------------------------------------------- home view

void SceneController::OnChangeHome(int index) {
    // The view change effect on the screens' effect layer; the camera
    // follows 0.3 s later.
    if (engine::Transform* layer = Screens().EffectLayer())
        if (EffectManager* effects = EffectManager::instance())
            effects->AddEffectOnDummy(kHomeChangeEffect, layer, 0.4f, false, false, true);
    // Stored now and read back by the delayed call, which carries no argument. With changes to 1
    // and then 2 inside the delay, the stored index is 2 by the time the camera moves.
    if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance()) settings->SetMainSceneCameraIndex(index);
    // The delayed call finds its method by name, so the name has to be registered before Invoke;
    // the test keeps that to once per component.
    if (!HasMethod("ChangeSceneCamera")) RegisterMethod("ChangeSceneCamera", &SceneController::ChangeSceneCamera);
    Invoke("ChangeSceneCamera", 0.3f);
}

void SceneController::ChangeSceneCamera() {
    // The main menu may have closed during the delay. The hit area and the camera then stay as
    // they are, while the chosen index remains stored in the settings.
    if (!Screens().MainMenuOpen()) return;
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    const int index = settings != nullptr ? settings->MainSceneCameraIndex() : 0;
    Screens().RefreshHitArea(index);
    if (SceneShowHeros) SceneShowHeros->ChangeCamera(index);
}

void SceneController::ActiveCurrentCamera(bool active) {
    if (SceneShowHeros) SceneShowHeros->ActiveCurrentCamera(active);
}

// ---------------------------------------------------------------- stages

void SceneController::OnStartLoadScene(std::shared_ptr<ISceneMode> strategy) {
    if (!strategy) return;
    // A stage that is loading keeps its load: the new one is refused before
    // anything of the player's screens is touched.
    if (Flow().loading == LoadingBattle) {
        engine::Log::Error("SceneController: a stage is loading; the stage load asked now is refused");
        return;
    }
    // A character on auto play enters with auto path and auto battle switched on. A dialog speed
    // of 0 is raised to 1; any other speed the player chose is kept.
    if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData(); ch && ch->IsAutoPlay())
        if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance()) {
            settings->SetAutoPathFind(true);
            settings->SetAutoBattle(true);
            if (settings->DialogSpeedState() == 0) settings->SetDialogSpeedState(1);
        }
    // The home scene is about to be replaced, so its heroes stop loading models before the windows
    // go and the stage routine starts.
    if (SceneShowHeros) SceneShowHeros->StopLoadModel();
    Screens().DestroyAllWindows();
    // Must come before the move below, which empties `strategy`. The record also has to be in
    // place before the routine runs, because the scene loader reads it back from CharacterManager
    // when it lists cutscenes.
    CharacterManager::SetSceneTransferData(strategy->TransData());
    StartRoutine(LoadBattleStage(std::move(strategy)));
}

engine::Routine SceneController::LoadBattleStage(std::shared_ptr<ISceneMode> strategy) {
    Flow().loading = LoadingBattle;
    co_await WaitLoading();
    // Single mode drops the previous scene while this controller stays. The release comes after
    // it, when the old scene's objects no longer use their resources.
    co_await engine::SceneManager::LoadSceneAsync("TransferScene", engine::LoadSceneMode::Single);
    ResourceLoader::ReleaseUnUsed();
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("SceneLoader");
    // Created only after the transfer scene is in, otherwise the Single load would take it away
    // with the old scene. Its Awake subscribes to the bus, ready for actor names sent during the
    // preload.
    engine::Ref<SceneLoader> loader = object->AddComponent<SceneLoader>();
    if (!EffectManager::IsValid()) object->AddComponent<EffectManager>();
    co_await PreLoadScene(strategy, loader);
    co_await engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();
    ProcessEnvironment(strategy, loader, true);
    // A stage refused at its start has already begun the home return.
    if (Flow().loading == LoadingBattle) Flow().loading = Finish;
}

// Runs the mode's steps in a fixed order, scene, actors, others, and drains the loader after each,
// so a later step can use what an earlier one loaded. The loader object can be destroyed while the
// routine is suspended, hence the test after each wait. The download page opened here is closed by
// ProcessEnvironment.
engine::Routine SceneController::PreLoadScene(std::shared_ptr<ISceneMode> strategy,
                                              engine::Ref<SceneLoader> loader) {
    if (!strategy || !loader) co_return;
    Screens().ShowDownload(true, true);
    co_await strategy->PreLoadScene(*loader);
    co_await WaitLoading();
    if (!loader) co_return;
    strategy->PreLoadActor(*loader);
    co_await WaitLoading();
    if (!loader) co_return;
    co_await strategy->PreLoadOthers(*loader);
    co_await WaitLoading();
}

// Needs the preload to have finished: the root prefab fetched here was queued by the scene
// loader's preload step.
void SceneController::ProcessEnvironment(std::shared_ptr<ISceneMode> strategy,
                                         engine::Ref<SceneLoader> loader, bool onlineMode) {
    ILoadAdapter* resources = ResourceLoader::Adapter();
    engine::Ref<engine::SceneObject> root =
        resources != nullptr ? resources->FetchPrefab(SceneLoader::RESOURCE_BATTLE_SCENE_ROOT_NAME) : nullptr;
    if (root) {
        IFieldStage& stage = Service<IFieldStage>::Get();
        ModelPool::CreateModelPool();
        // The start state is sent only for a stage that accepted its mode; a refusal goes back
        // home instead, which changes the loading phase LoadBattleStage tests afterwards.
        if (stage.InitStage(*root, strategy, onlineMode)) {
            EventNote::Invoke(EventKeys::CHANGE_STATE, eSS_Start);
            stage.SeteSceneLoader(loader.get());
        } else {
            stage.BackToHome();
        }
    } else {
        engine::Log::Error("SceneLoader fetch BattleSceneRoot failed!!");
    }
    // Reached from all the branches above, so the download page does not outlast a refused stage
    // or a missing prefab.
    Screens().ShowDownload(false, true);
}
