// The scene flow over the packed sample: the home start, a stage load
// through "TransferScene" with its map and battle scenes and world, the
// start of the stage, the error return home, and the guards between loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/ResourceLoader.h"
#include "battle/engine/EStageState.h"
#include "stage/modes/IBattleSceneStrategy.h"
#include "world/field/BioActor.h"
#include "world/field/IFieldStage.h"
#include "stage/modes/NormalBattleSceneStragtegy.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/RefreshBroadcast.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "support/PackedLoader.h"
#include "support/RequestRecorder.h"
#include "support/StageWorld.h"
#include "world/scene/BornPoints.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneLoader.h"
#include "world/scene/SceneShowHeros.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "world/scene/WorldManager.h"
#include "assets/SetupText.h"
#include "native/sdk/SdkDevice.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/actors/ResourceUtil.h"
#include "world/scene/ISceneScreens.h"
#include "world/IDialogPreload.h"

namespace {

// The stage as the scene flow sees it: records what it is given.
struct StageRecorder : IFieldStage {
    // What InitStage answers. Left at true each load is accepted; a test sets it to false to make
    // the stage turn down a scene that has loaded well.
    bool accept = true;
    // One entry for each InitStage call, so its size tells how often a stage was started and its
    // text on which object and with which online flag.
    std::vector<std::string> roots;
    // Not owned. Null until the flow hands its loader over, and to be read only while the loaded
    // stage is still there.
    SceneLoader* loader = nullptr;
    int backHome = 0;
    // Records before it answers, so a refused start leaves its entry in roots too.
    bool InitStage(engine::SceneObject& root, std::shared_ptr<ISceneMode>, bool online) override {
        roots.push_back(root.name() + (online ? " online" : " offline"));
        return accept;
    }
    void SeteSceneLoader(SceneLoader* l) override { loader = l; }
    // The count goes up before the key is raised. The home load therefore begins inside this call,
    // and a test that waits for the count can go straight on to wait for Idle.
    void BackToHome() override {
        ++backHome;
        EventNote::Invoke(EventKeys::BACK_TO_HOME);
    }
};

// A battle mode on a scene row that runs the field-map preload.
class MapStrategy : public IBattleSceneStrategy {
public:
    // The row may be null, which is how a test reaches the loader's error path. The record goes to
    // the base's m_TransData, and the flow makes that same object the current one when the load is
    // asked.
    MapStrategy(const SceneQueryRow* row, std::shared_ptr<SceneTransferData> record) : IBattleSceneStrategy(row) {
        m_TransData = std::move(record);
    }
    EBattleSceneStrategyType GetStrategyType() const override { return eBSST_Normal; }
    // The coroutine keeps only references to the loader and to this strategy, so both have to live
    // until the routine has run to its end.
    engine::Routine PreLoadScene(SceneLoader& loader) override { co_await loader.MapScenePreload(*this); }
    // Loads nothing and just counts; a stage load is expected to come here once.
    void PreLoadActor(SceneLoader& loader) override {
        (void)loader;
        ++actorPreloads;
    }
    void SwitchScene(TzTurnBattle::BattleStageSubject&, bool) override {}
    void BattleResult(TzTurnBattle::BattleStageSubject&, TzTurnBattle::EBattleResult) override {}
    int actorPreloads = 0;
};

// Gives each test its own stage world, wires the recorder in as the stage and listens on the bus.
// A test usually calls StartHome, raises LOAD_SCENE or BACK_TO_HOME and then steps the engine
// until Idle. As gtest builds a new fixture for each test, the recorded lists start empty.
class SceneFlow : public ::testing::Test {
protected:
    void SetUp() override {
        m_World = std::make_unique<tztest::StageWorld>();
        Service<IFieldStage>::Wire(m_Stage);
        EventNote::Add(EventKeys::CHANGE_STATE, m_OnState);
        EventNote::Add(EventKeys::CHECK_LOGIN_REWARD, m_OnLoginCheck);
        RefreshBroadcast::Listen(m_OnRefresh);
        // Comes last, so that the recorder and the handlers above are in place for whatever the
        // start raises.
        tztest::StageWorld::Start();
    }
    // The handlers hold this, so one left on the bus would write into a destroyed fixture when a
    // later test raises its key. Removing needs the same message objects that were added, and so
    // they are members.
    void TearDown() override {
        EventNote::Remove(EventKeys::CHANGE_STATE, m_OnState);
        EventNote::Remove(EventKeys::CHECK_LOGIN_REWARD, m_OnLoginCheck);
        RefreshBroadcast::StopListening(m_OnRefresh);
    }
    // The pointer is passed on unchecked, so the id has to be in the sample: a null row would send
    // the load down the error path.
    static const SceneQueryRow* Row(int id) { return QueryDB::Scene()->GetDataByID(id); }
    // Only the node varies between tests, and m_NodeID gives it back. Where a test also has a
    // scene row, both use one number, as Row(1010) with Record(1010).
    static std::shared_ptr<SceneTransferData> Record(int node) {
        return std::make_shared<SceneTransferData>(node, ESceneType::eST_Normal, 1, 0, 0, 0, 0, 0, false,
                                                   eBBTT_HomeTeam, nullptr);
    }
    // "Main" loaded and its home start run to the end.
    void StartHome() { ASSERT_TRUE(tztest::StageWorld::StartHome()); }
    // Finish is the state after a home load and after a stage load alike. Waiting for it works
    // because both requests change the state inside their Invoke; otherwise the wait would end at
    // once on the Finish of the load before.
    static bool Idle() { return SceneController::sceneLoadingState() == SceneController::Finish; }
    // Looks the object up at each call, and gives null while it does not exist or lacks the
    // component.
    static SceneController* Controller() {
        engine::Ref<engine::SceneObject> o = engine::SceneObject::FindByName(SceneController::kObjectName);
        return o ? o->GetComponent<SceneController>().get() : nullptr;
    }

    // Declared first and so destroyed last, after the recorder and the message objects below.
    std::unique_ptr<tztest::StageWorld> m_World;
    std::shared_ptr<StageRecorder> m_Stage = std::make_shared<StageRecorder>();
    // The states in the order they were raised; still empty means that no stage got as far as
    // starting.
    std::vector<EStageState> m_States;
    int m_LoginChecks = 0;
    std::vector<TzUI::ERefresh> m_Refreshes;
    // The callables write to the lists above, which are declared, and so built, before them.
    EventNote::Message<EStageState> m_OnState =
        EventNote::Message<EStageState>::FromCallable([this](EStageState s) { m_States.push_back(s); });
    EventNote::Message<> m_OnLoginCheck = EventNote::Message<>::FromCallable([this] { ++m_LoginChecks; });
    RefreshBroadcast::Listener m_OnRefresh =
        RefreshBroadcast::Listener::FromCallable([this](TzUI::ERefresh code) { m_Refreshes.push_back(code); });
};

}  // namespace

TEST_F(SceneFlow, HomeStartLoadsTheHomeSceneFromItsBundle) {
    StartHome();
    SceneController* controller = Controller();
    ASSERT_NE(controller, nullptr);
    // "s099_1" is the sample's home scene. Later tests take its presence as the sign that the
    // player is home again.
    EXPECT_EQ(controller->GameScene.name(), "s099_1");
    EXPECT_TRUE(SceneController::IsLoadReady());
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "SceneController:: Start End"));
    // The controller is kept; "Main" itself was replaced by the home scene.
    EXPECT_TRUE(controller->gameObject()->IsKept());
    // A controller unloaded together with "Main" could not run the next load, so it has to outlive
    // the scene it came with.
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Main").IsValid());
    // Covers the whole start: a single error logged on the way fails the test, even if the right
    // scene is there at the end.
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error));
}

// The dialogs the stage's preload queues, in the order asked.
struct DialogPreloads : IDialogPreload {
    std::vector<int> groups;
    void PreLoad(int dialogNo) override { groups.push_back(dialogNo); }
};

// Follows one stage from the request to the return home. The checks on state and record right
// after the Invoke hold before a frame is stepped; those on scenes, world and stage need the
// finished load.
TEST_F(SceneFlow, AStageLoadsThroughTheTransferSceneAndStarts) {
    StartHome();
    auto dialogs = std::make_shared<DialogPreloads>();
    // Wired before the load is asked, because the dialogs are queued while the map loads.
    Service<IDialogPreload>::Wire(dialogs);
    std::shared_ptr<SceneTransferData> record = Record(1010);
    auto strategy = std::make_shared<MapStrategy>(Row(1010), record);
    // The explicit base pointer fixes the type the message carries; MapStrategy is known to this
    // test alone.
    EventNote::Invoke(EventKeys::LOAD_SCENE, std::shared_ptr<ISceneMode>(strategy));
    // Already set with no frame stepped, so the wait below cannot end on the Finish left by the
    // home start.
    EXPECT_EQ(SceneController::sceneLoadingState(), SceneController::LoadingBattle);
    EXPECT_EQ(CharacterManager::SceneTransferData(), record);
    ASSERT_TRUE(tztest::LoaderRun::StepUntil(&SceneFlow::Idle));

    // The transfer scene alone, then the map and battle scenes added to it.
    const std::vector<std::string>& history = engine::SceneManager::LoadHistory();
    // The home start has put its own entries before these. Stepping back three is valid because a
    // finished stage load adds three by itself.
    const std::vector<std::string> tail(history.end() - 3, history.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"TransferScene", "map_forest01", "battle_forest01"}));
    // Loading the transfer scene alone is what removed the home scene; the map and battle scenes
    // came on top of it, so it is still loaded.
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("TransferScene").IsValid());
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("s099_1").IsValid());

    // The world of map 1010, its born points numbered by position.
    ASSERT_TRUE(WorldManager::IsValid());
    WorldManager* world = WorldManager::Instance();
    // Born points count from 1 by their place in the list, so the numbers here are 1, 2 and 3, and
    // 2 asks for the middle one.
    EXPECT_EQ(world->BornPointCount(), 3);
    ASSERT_TRUE(world->GetBornPointByNo(2));
    EXPECT_EQ(world->GetBornPointByNo(2)->gameObject()->name(), "2(BornPoint)");
    EXPECT_TRUE(world->GetRoadsign(1));

    // The stage started on "BattleSceneRoot" with the loader handed over.
    EXPECT_EQ(strategy->actorPreloads, 1);
    EXPECT_EQ(m_Stage->roots, (std::vector<std::string>{"BattleSceneRoot(Clone) online"}));
    engine::Ref<engine::SceneObject> loaderObject = engine::SceneObject::FindByName("SceneLoader");
    ASSERT_TRUE(loaderObject);
    // The stage gets the component on this object and not a copy, so its raw pointer is good only
    // as long as the object is.
    EXPECT_EQ(m_Stage->loader, loaderObject->GetComponent<SceneLoader>().get());
    EXPECT_EQ(m_States, (std::vector<EStageState>{eSS_Start}));
    // The stage's effect manager rides on the loader's object; the player's
    // own character was requested with the map.
    EXPECT_TRUE(loaderObject->GetComponent<EffectManager>());
    EXPECT_TRUE(ResourceUtil::IsLoadMainChar());
    // The marks the field's creatures show came with the map.
    EXPECT_TRUE(ResourceLoader::Adapter()->FetchEffect(BioActor::kNoticeEffect));
    EXPECT_TRUE(ResourceLoader::Adapter()->FetchEffect(BioActor::kHeroTeamEffect));
    // The dialog the stage opens with (scene 1010's enter dialog, group 2)
    // has its pictures and speakers queued with the map, as the mission's.
    ASSERT_FALSE(dialogs->groups.empty());
    EXPECT_EQ(dialogs->groups.front(), 2);

    // The cutscene list ends with the battle end scenes.
    const std::vector<std::string> cutscenes = m_Stage->loader->GetCutscenePreloadList(1010);
    // Makes the step back by three below valid. With "cs_opening" in front and the three battle
    // ends behind, the list has at least four entries.
    ASSERT_GE(cutscenes.size(), 3u);
    EXPECT_EQ(cutscenes.front(), "cs_opening");  // the map's play-scene event
    EXPECT_EQ(std::vector<std::string>(cutscenes.end() - 3, cutscenes.end()),
              (std::vector<std::string>{"battlewin", "battlefail", "battleeven"}));

    // A stage end sends the player home: the transfer scene goes, the home scene is back.
    EventNote::Invoke(EventKeys::BACK_TO_HOME);
    ASSERT_TRUE(tztest::LoaderRun::StepUntil(&SceneFlow::Idle));
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("s099_1").IsValid());
    // The world goes with its map, so the raw pointer taken above must not be used from here on.
    EXPECT_FALSE(WorldManager::IsValid());
    EXPECT_EQ(m_Refreshes.back(), TzUI::ERefresh::eER_BackMainScene);
}

// The record is good and only the row is missing. The load is therefore accepted and fails later,
// while it runs, and the flow has to clean up: tell the server, empty the record and load the home
// scene.
TEST_F(SceneFlow, AMissingSceneRowEndsInTheErrorReturnHome) {
    StartHome();
    auto strategy = std::make_shared<MapStrategy>(nullptr, Record(1010));
    int homes = 0;
    // Counts how often the return is asked for, beside the flow's own handling. It writes to a
    // local by reference, so it has to leave the bus before the test ends.
    auto onHome = EventNote::Message<>::FromCallable([&] { ++homes; });
    EventNote::Add(EventKeys::BACK_TO_HOME, onHome);
    EventNote::Invoke(EventKeys::LOAD_SCENE, std::shared_ptr<ISceneMode>(strategy));
    // Seeing LoadingHome first proves that the return was entered. Idle alone would also come true
    // after a stage load that went through.
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return SceneController::sceneLoadingState() == SceneController::LoadingHome; }));
    ASSERT_TRUE(tztest::LoaderRun::StepUntil(&SceneFlow::Idle));
    EventNote::Remove(EventKeys::BACK_TO_HOME, onHome);

    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "SceneData is null while loading scenes!!"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "Something goes wrong while loading scene! Return home!"));
    EXPECT_EQ(tztest::SentRequests(), (std::vector<std::string>{"UIExitNode()"}));
    EXPECT_EQ(homes, 1);
    ASSERT_TRUE(CharacterManager::SceneTransferData());
    // Asking for the load had made Record(1010) the current one; a 0 here shows that the failed
    // node was not left standing.
    EXPECT_EQ(CharacterManager::SceneTransferData()->m_NodeID, 0);  // an empty record
    EXPECT_TRUE(m_Stage->roots.empty());  // no stage started
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("s099_1").IsValid());
}

// The first request sets LoadingBattle at once, so the second meets a running load although no
// frame lies between them. It must be turned down before it changes anything.
TEST_F(SceneFlow, ASecondStageLoadDuringALoadIsRefusedVisibly) {
    StartHome();
    auto first = std::make_shared<MapStrategy>(Row(1010), Record(1010));
    auto second = std::make_shared<MapStrategy>(Row(1020), Record(1020));
    EventNote::Invoke(EventKeys::LOAD_SCENE, std::shared_ptr<ISceneMode>(first));
    EventNote::Invoke(EventKeys::LOAD_SCENE, std::shared_ptr<ISceneMode>(second));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "a stage is loading; the stage load asked now is refused"));
    // Read before a frame is stepped: the refused request must not even have swapped the record.
    EXPECT_EQ(CharacterManager::SceneTransferData()->m_NodeID, 1010);
    ASSERT_TRUE(tztest::LoaderRun::StepUntil(&SceneFlow::Idle));
    EXPECT_EQ(m_Stage->roots.size(), 1u);
    // One map belongs to row 1010 and the other to row 1020, so this pair tells which request was
    // carried out.
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("map_forest01").IsValid());
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("map_grave01").IsValid());
}

// The first call puts the state to LoadingHome at once and the second logs the state it met. The
// wait at the end shows that the refused call did not stop the load already running.
TEST_F(SceneFlow, BackHomeTwiceIsRefusedWhileTheHomeLoads) {
    StartHome();
    EventNote::Invoke(EventKeys::BACK_TO_HOME);
    EventNote::Invoke(EventKeys::BACK_TO_HOME);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Error LoadingBattle State:LoadingHome"));
    ASSERT_TRUE(tztest::LoaderRun::StepUntil(&SceneFlow::Idle));
}

TEST_F(SceneFlow, ARefusedStageGoesHome) {
    StartHome();
    // Has to be set before the load is asked, since InitStage reads it when the scenes are in.
    m_Stage->accept = false;
    auto strategy = std::make_shared<MapStrategy>(Row(1030), Record(1030));
    EventNote::Invoke(EventKeys::LOAD_SCENE, std::shared_ptr<ISceneMode>(strategy));
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([this] { return m_Stage->backHome > 0; }));
    ASSERT_TRUE(tztest::LoaderRun::StepUntil(&SceneFlow::Idle));
    // InitStage was called, but a refused stage must not raise its start state.
    EXPECT_TRUE(m_States.empty());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("s099_1").IsValid());
}

namespace {
// Gives the name of the first child at each show position, or "-" where the position is missing or
// empty. Position n lands at index n - 1, so HeroPos05 is shown[4]. There are seven entries
// whatever the scene holds, so two calls can be compared whole.
std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (int n = 1; n <= 7; ++n) {
        // Pads to two digits: n = 3 looks for "HeroPos/HeroPos03".
        engine::Ref<engine::SceneObject> pos = engine::SceneObject::FindByName(engine::Format("HeroPos/HeroPos{0:00}", n));
        std::string what = "-";
        if (pos && pos->transform()->childCount() > 0) what = pos->transform()->GetChild(0)->gameObject()->name();
        shown.push_back(what);
    }
    return shown;
}
}  // namespace

TEST_F(SceneFlow, TheHomeShowPlacesTheCharacterThriceAndTheTeamsHeroes) {
    // Character and team have to be set before the home start, which reads them when it places the
    // models.
    tztest::StageWorld::DressCharacter();
    tztest::StageWorld::SelectTeam({1001, 1002});
    StartHome();
    SceneController* controller = Controller();
    ASSERT_TRUE(controller->SceneShowHeros);
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 7u);
    // The character takes positions 1, 2 and 5, the heroes 3 and 4. These 3 + 2 models are the
    // sizes expected of the two lists below.
    EXPECT_NE(shown[0], "-");  // the character
    EXPECT_NE(shown[1], "-");
    EXPECT_NE(shown[4], "-");
    EXPECT_NE(shown[2], "-");  // the two heroes
    EXPECT_NE(shown[3], "-");
    EXPECT_EQ(shown[5], "-");  // no third and fourth hero
    EXPECT_EQ(shown[6], "-");
    EXPECT_EQ(TzUI::SceneShowHeros::CharModels().size(), 3u);
    EXPECT_EQ(TzUI::SceneShowHeros::HeroModels().size(), 2u);
    EXPECT_EQ(TzUI::SceneShowHeros::Cameras().size(), 3u);
    // Each character stands a second into its pose, without waiting for frames.
    for (const auto& [position, model] : TzUI::SceneShowHeros::CharModels()) {
        // The true also finds an animator on an inactive object, so a model that is hidden now is
        // checked as well.
        engine::Ref<engine::Animator> animator = model->GetComponentInChildren<engine::Animator>(true);
        ASSERT_TRUE(animator) << position;
        const engine::AnimatorStateInfo pose = animator->GetCurrentAnimatorStateInfo(0);
        // normalizedTime counts in clip lengths, so the product is seconds: half of a 2 s clip
        // gives 1 s.
        EXPECT_GE(pose.normalizedTime * pose.length, 1.0f) << position;
    }

    // A stored camera index the home scene does not have: an error, nothing changed.
    GlobalPlayerSetting::instance()->SetMainSceneCameraIndex(3);
    EventNote::Invoke(EventKeys::ACTIVE_CURRENT_CAMERA, false);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Try to get an invalid index3 of MainScene Cameras!!"));
    EXPECT_TRUE(TzUI::SceneShowHeros::Cameras()[0]->activeSelf());

    // A costume change rebuilds the three character models in place; the heroes stay.
    std::vector<engine::Ref<engine::SceneObject>> before;
    // A Ref turns false when its object is destroyed, which is how the loop further down proves
    // that the old models are gone.
    for (const auto& [position, model] : TzUI::SceneShowHeros::CharModels()) before.push_back(model);
    bool rebuilt = false;
    // The flag is passed as an argument and not captured. The lambda is a temporary that ends with
    // this statement, and its captures would end with it, while a parameter lives in the
    // coroutine's own frame. That frame refers to the local flag, so the test must not return
    // before the routine is done.
    controller->StartRoutine([](bool& done) -> engine::Routine {
        co_await TzUI::SceneShowHeros::UpdateCharModel();
        done = true;
    }(rebuilt));
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([&] { return rebuilt; }));
    // A frame without time, which lets destruction that is put off to the frame's end happen.
    // Shown() reads the first child, so an old model still hanging there would be taken for the
    // new one.
    engine::App::Step(0.0f);
    EXPECT_EQ(Shown(), shown);
    ASSERT_EQ(TzUI::SceneShowHeros::CharModels().size(), 3u);
    for (const engine::Ref<engine::SceneObject>& old : before) EXPECT_FALSE(old);
    for (const auto& [position, model] : TzUI::SceneShowHeros::CharModels()) EXPECT_TRUE(model);
    EXPECT_EQ(TzUI::SceneShowHeros::HeroModels().size(), 2u);
    for (const engine::Ref<engine::SceneObject>& hero : TzUI::SceneShowHeros::HeroModels()) EXPECT_TRUE(hero);
}

// Neither a dressed character nor a team is set up, and the show has to get through that and leave
// its seven positions empty.
TEST_F(SceneFlow, AnEmptyTeamShowsNothing) {
    StartHome();
    EXPECT_EQ(Shown(), std::vector<std::string>(7, "-"));
}

// Calls the load directly, without StartHome. CallsOf gives all calls so far, so a count still at
// 1 after the second load means that review mode added none.
TEST_F(SceneFlow, TheMainSceneTellsTheSdkOfTheFirstViewUnlessInReview) {
    SceneController::LoadMainScene();
    EXPECT_EQ(native::SdkDevice::CallsOf("Native_FirstViewLogined").size(), 1u);
    // The scene comes in with a frame, so the controller is looked for only after this step.
    engine::App::Step(0.0f);
    EXPECT_NE(Controller(), nullptr);
    SetupText::review() = 1;
    SceneController::LoadMainScene();
    EXPECT_EQ(native::SdkDevice::CallsOf("Native_FirstViewLogined").size(), 1u);
}

namespace {
// The screens with an effect layer and the hub open.
struct HubScreens : ISceneScreens {
    // A real object, so that the effect has a transform to hang on.
    engine::Ref<engine::SceneObject> layer = engine::SceneObject::Create("effect_layer");
    std::vector<int> hitAreas;
    engine::Transform* EffectLayer() override { return layer->transform(); }
    bool MainMenuOpen() override { return true; }
    void RefreshHitArea(int index) override { hitAreas.push_back(index); }
};
}  // namespace

// The change comes in two halves. The effect and the stored camera index are there when the Invoke
// returns; the hit areas follow after a delay, and are therefore checked once before it and once
// after.
TEST_F(SceneFlow, AHomeViewChangePlaysItsEffectOnTheEffectLayerThenMovesTheCamera) {
    StartHome();
    auto screens = std::make_shared<HubScreens>();
    engine::Object::DontDestroyOnLoad(screens->layer.get());
    Service<ISceneScreens>::Wire(screens);
    EventNote::Invoke(EventKeys::CHANGE_HOME, 1);
    ASSERT_EQ(EffectManager::instance()->effects().size(), 1u);
    EXPECT_EQ(EffectManager::instance()->effects()[0]->Name(), "s90471");
    EXPECT_EQ(GlobalPlayerSetting::instance()->MainSceneCameraIndex(), 1);
    EXPECT_TRUE(screens->hitAreas.empty());
    // Twelve steps are just enough, as eleven would give only 0.37 s.
    for (int i = 0; i < 12; ++i) engine::App::Step(1.0f / 30.0f);  // 0.4 s
    EXPECT_EQ(screens->hitAreas, std::vector<int>({1}));
    EXPECT_EQ(TzUI::SceneShowHeros::Cameras().size(), 3u);
    EXPECT_TRUE(EffectManager::instance()->effects().empty());  // its 0.4 s are over
}
