// The scene flow over the packed sample: the home start, a stage load
// through "TransferScene" with its map and battle scenes and world, the
// start of the stage, the error return home, and the guards between loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/engine/EStageState.h"
#include "battle/engine/IBattleSceneStrategy.h"
#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/NormalBattleSceneStragtegy.h"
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
#include "engine/rendering/Camera.h"
#include "support/PackedLoader.h"
#include "support/RequestRecorder.h"
#include "world/scene/BornPoints.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneLoader.h"
#include "world/scene/WorldManager.h"

namespace {

// The stage as the scene flow sees it: records what it is given.
struct StageRecorder : TzTurnBattle::ITurnBattleStage {
    bool accept = true;
    std::vector<std::string> roots;
    SceneLoader* loader = nullptr;
    int backHome = 0;
    bool InitStage(engine::SceneObject& root, std::shared_ptr<IBattleSceneStrategy>, bool online) override {
        roots.push_back(root.name() + (online ? " online" : " offline"));
        return accept;
    }
    void SeteSceneLoader(SceneLoader* l) override { loader = l; }
    void BackToHome() override {
        ++backHome;
        EventNote::Invoke(EventKeys::BACK_TO_HOME);
    }
};

// A battle mode on a scene row that runs the field-map preload.
class MapStrategy : public IBattleSceneStrategy {
public:
    MapStrategy(const SceneQueryRow* row, std::shared_ptr<SceneTransferData> record) : IBattleSceneStrategy(row) {
        m_TransData = std::move(record);
    }
    EBattleSceneStrategyType GetStrategyType() const override { return eBSST_Normal; }
    engine::Routine PreLoadScene(SceneLoader& loader) override { co_await loader.MapScenePreload(*this); }
    void PreLoadActor(SceneLoader& loader) override {
        (void)loader;
        ++actorPreloads;
    }
    int actorPreloads = 0;
};

class SceneFlow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCapture(true);
        engine::Camera::RegisterComponents();
        m_Loader = std::make_unique<tztest::LoaderRun>();
        m_Loader->LoadTables();
        tztest::StartRequestRecorder();
        Service<TzTurnBattle::ITurnBattleStage>::Wire(m_Stage);
        EventNote::Add(EventKeys::CHANGE_STATE, m_OnState);
        EventNote::Add(EventKeys::CHECK_LOGIN_REWARD, m_OnLoginCheck);
        RefreshBroadcast::Listen(m_OnRefresh);
        CharacterManager::instance();
        SceneController::RegisterScenes();
    }
    void TearDown() override {
        EventNote::Remove(EventKeys::CHANGE_STATE, m_OnState);
        EventNote::Remove(EventKeys::CHECK_LOGIN_REWARD, m_OnLoginCheck);
        RefreshBroadcast::StopListening(m_OnRefresh);
    }
    static const SceneQueryRow* Row(int id) { return QueryDB::Scene()->GetDataByID(id); }
    static std::shared_ptr<SceneTransferData> Record(int node) {
        return std::make_shared<SceneTransferData>(node, ESceneType::eST_Normal, 1, 0, 0, 0, 0, 0, false,
                                                   eBBTT_HomeTeam, nullptr);
    }
    // "Main" loaded and its home start run to the end.
    void StartHome() {
        engine::SceneManager::LoadScene("Main");
        ASSERT_TRUE(tztest::LoaderRun::StepUntil([this] { return m_LoginChecks > 0; }));
    }
    static bool Idle() { return SceneController::sceneLoadingState() == SceneController::Finish; }
    static SceneController* Controller() {
        engine::Ref<engine::SceneObject> o = engine::SceneObject::FindByName(SceneController::kObjectName);
        return o ? o->GetComponent<SceneController>().get() : nullptr;
    }

    std::unique_ptr<tztest::LoaderRun> m_Loader;
    std::shared_ptr<StageRecorder> m_Stage = std::make_shared<StageRecorder>();
    std::vector<EStageState> m_States;
    int m_LoginChecks = 0;
    std::vector<TzUI::ERefresh> m_Refreshes;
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
    EXPECT_EQ(controller->GameScene.name(), "s099_1");
    EXPECT_TRUE(SceneController::IsLoadReady());
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "SceneController:: Start End"));
    // The controller is kept; "Main" itself was replaced by the home scene.
    EXPECT_TRUE(controller->gameObject()->IsKept());
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Main").IsValid());
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error));
}

