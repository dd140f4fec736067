// The stage flow over the packed sample: a stage loaded through the scene
// flow with "LOAD_SCENE", the stage adapter's states driven by the bus, the
// battle modes' results and what they send.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stage/modes/ExpeditionSceneStragtegy.h"
#include "stage/modes/IBattleSceneStrategy.h"
#include "stage/modes/NormalBattleSceneStragtegy.h"
#include "stage/modes/PVPBattleSceneStragtegy.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/BattleGroupData.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "stage/BattleStageAdapt.h"
#include "stage/BattleStageSubject.h"
#include "stage/FakeBattleLoader.h"
#include "stage/modes/FakeBattleSceneStragtegy.h"
#include "battle/engine/IBattleTutorial.h"
#include "core/DataRepository.h"
#include "data/tables/ENoviceType.h"
#include "engine/Prefs.h"
#include "native/sdk/SdkDevice.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/GuildData.h"
#include "data/player/GuildSkillData.h"
#include "data/player/ItemData.h"
#include "data/player/SceneTransferData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/SpellQueryTable.h"
#include "battle/engine/state/BattleRewardData.h"
#include "engine/App.h"
#include "engine/ObjectTemplate.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "presentation/staging/StagingComponents.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "engine/ui/UIComponents.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "support/PackedLoader.h"
#include "support/RequestRecorder.h"
#include "support/ServiceStandIns.h"
#include "support/StageLinkStandIn.h"
#include "support/StageWorld.h"
#include "world/EventRequirement.h"
#include "world/MissionManager.h"
#include "world/scene/SceneController.h"
#include "world/scene/ISceneScreens.h"
#include "world/scene/SceneCommonTool.h"
#include "data/local/IBattleStage.h"
#include "core/ISubject.h"
#include "data/local/IScreenManager.h"
#include "world/field/IStageAvatar.h"
#include "engine/navigation/NavMesh.h"
#include "engine/ui/InputSource.h"
#include "world/field/BioActor.h"
#include "world/field/FieldComponents.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/EffectManager.h"
#include "world/field/Indicator.h"
#include "world/scene/WorldItemData.h"
#include "world/field/PlayerActor.h"
#include "presentation/staging/cameras/SceneCamera.h"
#include "world/scene/BornPoints.h"
#include "world/scene/TriggerPoints.h"
#include "world/scene/WorldManager.h"

using namespace TzTurnBattle;

namespace {

constexpr int kEventBattle = 20002;  // a battle-only node (an event stage)
constexpr int kFieldMap = 1010;      // the forest map: born points, roadsigns, three spawners
constexpr int kExplore = 13001;      // an explore trail: one born point, three roadsigns, a spawner
constexpr int kMistTeam = 30903;     // one creature with a fixed buff
constexpr int kArena = 50001;
constexpr int kAbyss = 9001;

// The screens around a stage: a screen manager that exists, and the top
// screen's hide, show and reset counted.
struct OpenScreens : IScreenManager {
    bool Exists() override { return true; }
};
struct TopScreens : ISceneScreens {
    int shown = 0;
    int reset = 0;
    std::vector<bool> raidEnds;  // family battle or not
    std::vector<EMapType> mapRewards;
    bool hubOpen = false;
    bool raidNotice = false;  // a friend raid notice is pending on the hub
    engine::Ref<engine::SceneObject> overlay;
    struct Overlay : IDataObserver {
        std::vector<ISubject*> told;
        void Notify(ISubject* data) override { told.push_back(data); }
        void OnDestroy() override {}
        void ReleaseResource() override {}
    } observer;
    void ShowTopUI() override { ++shown; }
    void ReSetNowUI() override { ++reset; }
    void ShowRaidEnd(bool familyBattle) override { raidEnds.push_back(familyBattle); }
    void ShowMapReward(EMapType mapType) override { mapRewards.push_back(mapType); }
    bool MainMenuOpen() override { return hubOpen; }
    bool TriggerFriendBattle() override { return std::exchange(raidNotice, false); }
    engine::SceneObject* MapSceneObject() override { return overlay.get(); }
    IDataObserver* MapSceneObserver() override { return overlay ? &observer : nullptr; }
};

// A resource template of the sample.
nlohmann::json SampleJson(const std::string& name) {
    std::ifstream in(std::string(TZ_SOURCE_DIR) + "/content/sample/resources/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// A stage of one scene id and its row's type, as the reward step reads it.
struct SceneOf : IBattleStage {
    int id = 0;
    bool active = true;
    bool IsActive() override { return active; }
    int StageSceneID() override { return id; }
    ESceneType StageSceneType() override {
        const SceneQueryRow* row = QueryDB::Scene()->GetDataByID(id);
        return row != nullptr ? row->m_sceneType : ESceneType::eST_None;
    }
};

class StageFlow : public ::testing::Test {
protected:
    void SetUp() override {
        m_World = std::make_unique<tztest::StageWorld>();
        tztest::StageWorld::WireStage();
        EventNote::Add(EventKeys::CHANGE_STATE, m_OnState);
        EventNote::Add(EventKeys::BACK_TO_HOME, m_OnHome);
        tztest::StageWorld::Start();
        RegisterFieldComponents();
        engine::RegisterUIComponents();  // the field scene's stick and arrow
        SelectTeam({1001, 1002});
        ASSERT_TRUE(tztest::StageWorld::StartHome());
    }
    void TearDown() override {
        EventNote::Remove(EventKeys::CHANGE_STATE, m_OnState);
        EventNote::Remove(EventKeys::BACK_TO_HOME, m_OnHome);
    }

    static bool Idle() { return SceneController::sceneLoadingState() == SceneController::Finish; }
    static const SceneQueryRow* Row(int id) { return QueryDB::Scene()->GetDataByID(id); }
    static void SelectTeam(const std::vector<int>& heroes) {
        tztest::StageWorld::DressCharacter();
        tztest::StageWorld::SelectTeam(heroes);
    }
    // A node of one monster group (generator 0 unless given) with a wave per team.
    static std::shared_ptr<SceneTransferData> Node(int node, const std::vector<int>& waves, int generator = 0) {
        const SceneQueryRow* row = Row(node);
        auto record = std::make_shared<SceneTransferData>(node, row->m_sceneType, 1, 0, 0, 0, 0, 0, false,
                                                          eBBTT_HomeTeam, nullptr);
        for (int team : waves) record->AddDataDetial(generator, SceneTransferDataDetail(team, eMTT_Biology, 0));
        return record;
    }
    // The stage loaded through the scene flow and stepped until `state`.
    static void Load(std::shared_ptr<IBattleSceneStrategy> strategy, EStageState state) {
        EventNote::Invoke(EventKeys::LOAD_SCENE, std::shared_ptr<ISceneMode>(std::move(strategy)));
        ASSERT_TRUE(tztest::LoaderRun::StepUntil(&StageFlow::Idle));
        ASSERT_TRUE(tztest::LoaderRun::StepUntil([state] { return BattleStageAdapt::StageState() == state; }, 60));
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::App::Step(1.0f / 30.0f);
    }
    // A drag to the right on the move stick, held for half a second.
    static void DragRight() {
        engine::InputSource::PointerDown(engine::Vector2(100, 100));
        Frames(1);
        engine::InputSource::PointerMove(engine::Vector2(300, 100));
        Frames(15);
        engine::InputSource::PointerUp(engine::Vector2(300, 100));
    }
    // The creature of a spawner that holds exactly one; none otherwise.
    static engine::Ref<BioActor> OnlyCreatureOf(const engine::Ref<SpawnBiologies>& spawner) {
        if (!spawner || spawner->BioCount() != 1) {
            ADD_FAILURE() << "the spawner does not hold exactly one creature";
            return {};
        }
        return spawner->transform()->GetChild(0)->gameObject()->GetComponent<BioActor>();
    }
    static bool Logged(const std::string& line) { return engine::Log::HasCaptured(engine::LogType::Log, line); }
    static std::vector<std::string> SentLike(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& r : tztest::SentRequests())
            if (r.rfind(prefix, 0) == 0) out.push_back(r);
        return out;
    }

    std::unique_ptr<tztest::StageWorld> m_World;
    std::vector<EStageState> m_States;
    int m_Homes = 0;
    EventNote::Message<EStageState> m_OnState =
        EventNote::Message<EStageState>::FromCallable([this](EStageState s) { m_States.push_back(s); });
    EventNote::Message<> m_OnHome = EventNote::Message<>::FromCallable([this] { ++m_Homes; });
};

}  // namespace

TEST_F(StageFlow, ANodeOnABattleOnlySceneStartsItsFirstBattleOnTheFrameAfterTheStart) {
    auto strategy = std::make_shared<NormalBattleSceneStragtegy>(Node(kEventBattle, {30011, 30012}));
    EventNote::Invoke(EventKeys::LOAD_SCENE, std::shared_ptr<ISceneMode>(strategy));
    ASSERT_TRUE(tztest::LoaderRun::StepUntil(&StageFlow::Idle));
    // Set up on the stage root: prepared, then started by the scene flow.
    ASSERT_TRUE(BattleStageAdapt::IsValid());
    EXPECT_EQ(BattleStageAdapt::instance()->gameObject()->name(), "BattleSceneRoot(Clone)");
    EXPECT_EQ(m_States, std::vector<EStageState>{eSS_Start});
    EXPECT_EQ(BattleStageAdapt::StageState(), eSS_Start);
    EXPECT_TRUE(BattleStageAdapt::TurnManager() != nullptr);
    EXPECT_FALSE(BattleStageSubject::IsBattle());
    // The next frame enters the battle of generator 0 at once (no field).
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return BattleStageAdapt::StageState() == eSS_InBattle; }, 2));
    EXPECT_TRUE(Logged("Change to State: eSS_Start"));
    EXPECT_TRUE(Logged("Change to State: eSS_InBattle"));
    EXPECT_FALSE(Logged("Change to State: eSS_InScene"));
    EXPECT_TRUE(BattleStageSubject::BattleMode());
    EXPECT_TRUE(BattleStageSubject::IsBattle());
    SBattlePrePareData* battle = BattleStageAdapt::StageSubject()->CurrentBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->CurrentRound(), 1);
    EXPECT_EQ(battle->TotalRound(), 2);
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "SceneData with SceneNo"));
}

TEST_F(StageFlow, TheSecondWaveStartsThroughTheRestartAndTheWinReportsTheStage) {
    auto strategy = std::make_shared<NormalBattleSceneStragtegy>(Node(kEventBattle, {30011, 30012}));
    Load(strategy, eSS_InBattle);
    SBattlePrePareData* battle = BattleStageAdapt::StageSubject()->CurrentBattle();
    ASSERT_NE(battle, nullptr);
    // The exit move has saved the wave and moved on; the restart starts wave 2.
    battle->ToNextRoundData();
    EventNote::Invoke(EventKeys::RESTART_TO_BATTLE, false);
    EXPECT_EQ(battle->CurrentRound(), 2);
    EXPECT_EQ(BattleStageAdapt::StageState(), eSS_InBattle);
    EXPECT_TRUE(BattleStageSubject::IsBattle());

    // The beaten groups are kept; the win goes back to the field state, and
    // with no mission to run the stage is complete: the score is saved, the
    // completion is sent once and the stage waits for the server.
    auto group = std::make_shared<BattleGroupData>();
    group->m_generateID = 0;
    group->m_battleGroup = 30011;
    EventNote::Invoke(EventKeys::SAVE_BATTLE_DATA, group);
    battle->RecordDamge(120);
    m_States.clear();
    tztest::StartRequestRecorder();
    EventNote::Invoke(EventKeys::BATTLE_RESULT, eBR_BattleWin);
    EXPECT_EQ(m_States, (std::vector<EStageState>{eSS_InScene, eSS_WaitServer}));
    EXPECT_EQ(BattleStageAdapt::StageState(), eSS_WaitServer);
    EXPECT_FALSE(BattleStageSubject::BattleMode());
    const std::shared_ptr<MissionManager>& missions = CharacterManager::instance()->MissionManager();
    ASSERT_TRUE(missions);
    EXPECT_TRUE(missions->HasMissionComplete());
    EXPECT_EQ(missions->MissionKillMonsterTeam().get(eMTT_Biology)->get(30011) != nullptr, true);
    // A battle map reports mission 0 with its kills and the damage total.
    EXPECT_EQ(tztest::SentRequests(),
              std::vector<std::string>{
                  "UIExitNodeStatus(0, 1, 1, 0, 0, 0, 120) MissionKill={30011=1} KillMonsterTeams={0=30011} SceneStar={}"});
    // A second result does not send the completion again.
    EventNote::Invoke(EventKeys::BATTLE_RESULT, eBR_BattleWin);
    EXPECT_EQ(tztest::SentRequests().size(), 1u);
}

TEST_F(StageFlow, AShowHoldsStateChangesAndTheBattleResumesAfterIt) {
    Load(std::make_shared<NormalBattleSceneStragtegy>(Node(kEventBattle, {30011})), eSS_InBattle);
    BattleStageAdapt* adapter = BattleStageAdapt::instance();
    // The state it is in changes nothing and logs nothing.
    engine::Log::ClearCaptured();
    EventNote::Invoke(EventKeys::CHANGE_STATE, eSS_InBattle);
    EXPECT_FALSE(Logged("Change to State:"));
    // During a show a request waits; in battle mode it is dropped and the
    // battle resumes once the show has run out.
    std::vector<bool> tempCloses;
    tztest::WireStandIn<tztest::WaitIndicatorStandIn>().tempCloseWaitLoading = [&tempCloses](bool close) {
        tempCloses.push_back(close);
    };
    adapter->ChangeSceneShowTimer = 0.2f;
    EventNote::Invoke(EventKeys::CHANGE_STATE, eSS_Pause);
    EXPECT_EQ(BattleStageAdapt::StageState(), eSS_InShow);
    EXPECT_FALSE(Logged("Change to State:"));
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return BattleStageAdapt::StageState() != eSS_InShow; }, 30));
    EXPECT_EQ(BattleStageAdapt::StageState(), eSS_InBattle);
    EXPECT_LE(adapter->ChangeSceneShowTimer, 0.0f);
    EXPECT_FALSE(Logged("Change to State: eSS_Pause"));
    // The wait spinner is held closed while the show runs, then let go.
    ASSERT_GE(tempCloses.size(), 2u);
    EXPECT_TRUE(tempCloses.front());
    EXPECT_FALSE(tempCloses.back());
}

TEST_F(StageFlow, AnArenaResultEndsTheStageAndGoesHomeWithoutARequest) {
    BioHeroPlayerData own;
    BioHeroPlayerData enemy;
    own.m_BioHeroData.push_back(std::make_shared<HeroData>(1, 0, 1001, 1, 1, 0u));
    enemy.m_BioHeroData.push_back(std::make_shared<HeroData>(2, 0, 1002, 1, 1, 0u));
    auto strategy = std::make_shared<PVPBattleSceneStragtegy>("", std::make_shared<BioHeroPlayerData>(own),
                                                              std::make_shared<BioHeroPlayerData>(enemy), Row(kArena));
    Service<IScreenManager>::Wire(std::make_shared<OpenScreens>());
    auto screens = std::make_shared<TopScreens>();
    Service<ISceneScreens>::Wire(screens);
    EventNote::Invoke(EventKeys::LOAD_SCENE, std::shared_ptr<ISceneMode>(strategy));
    ASSERT_TRUE(tztest::LoaderRun::StepUntil(&StageFlow::Idle));
    ASSERT_TRUE(BattleStageAdapt::IsValid());
    tztest::StartRequestRecorder();
    // Whatever the replay does, its result ends the stage at once.
    EventNote::Invoke(EventKeys::BATTLE_RESULT, eBR_BattleWin);
    EXPECT_EQ(BattleStageAdapt::StageState(), eSS_End);
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([this] { return m_Homes > 0; }, 5));
    ASSERT_TRUE(tztest::LoaderRun::StepUntil(&StageFlow::Idle));
    EXPECT_TRUE(tztest::SentRequests().empty());
    EXPECT_FALSE(BattleStageAdapt::IsValid());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("s099_1").IsValid());
    EXPECT_FALSE(BattleStageSubject::BattleMode());
    EXPECT_FALSE(BattleStageSubject::IsBattle());
    // The arena screen comes back as it was left: shown, not reset.
    EXPECT_EQ(screens->shown, 1);
    EXPECT_EQ(screens->reset, 0);
}

TEST_F(StageFlow, TheEndOfABattleStageShowsTheTopScreenAgainReset) {
    Service<IScreenManager>::Wire(std::make_shared<OpenScreens>());
    auto screens = std::make_shared<TopScreens>();
    Service<ISceneScreens>::Wire(screens);
    Load(std::make_shared<NormalBattleSceneStragtegy>(Node(kEventBattle, {30011})), eSS_InBattle);
    EXPECT_EQ(screens->shown, 0);
    BattleStageAdapt::instance()->BackToHome();
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([this] { return m_Homes > 0; }, 5));
    ASSERT_TRUE(tztest::LoaderRun::StepUntil(&StageFlow::Idle));
    EXPECT_FALSE(BattleStageAdapt::IsValid());
    EXPECT_EQ(screens->reset, 1);
    EXPECT_EQ(screens->shown, 1);
}

TEST_F(StageFlow, AnExpeditionWinKeepsBothSidesHitPointsAndReportsThem) {
    ExpeditionDB* expedition = DB::instance()->ExpeditionDB();
    expedition->AttackRivalUID = 0;
    BioHeroPlayerData enemy;
    enemy.m_BioHeroData.push_back(std::make_shared<HeroData>(2, 0, 1003, 1, 1, 0u));
    std::vector<std::shared_ptr<IBioData>> team{DB::instance()->HeroDB()->GetHeroDataByID(1001),
                                                DB::instance()->HeroDB()->GetHeroDataByID(1002)};
    auto strategy = std::make_shared<ExpeditionSceneStragtegy>(team, std::make_shared<BioHeroPlayerData>(enemy),
                                                               Row(kAbyss));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Expedition Get Rival is null:0"));
    Load(strategy, eSS_InBattle);
    tztest::StartRequestRecorder();
    EventNote::Invoke(EventKeys::BATTLE_RESULT, eBR_BattleWin);
    ASSERT_EQ(expedition->MyTeam.size(), 2u);
    EXPECT_EQ(expedition->MyTeam[0].m_HeroID, 1001);
    EXPECT_EQ(expedition->MyTeam[1].m_HeroID, 1002);
    ASSERT_EQ(expedition->EnemyTeam.size(), 1u);
    EXPECT_EQ(expedition->EnemyTeam[0].m_HeroID, 1003);
    EXPECT_GT(expedition->MyTeam[0].m_NowHp, 0);
    EXPECT_EQ(SentLike("UIFightExpeditionEnd").size(), 1u);
}

TEST_F(StageFlow, AnExpeditionLeaveSendsTheExitRequestOnce) {
    std::vector<std::shared_ptr<IBioData>> team{DB::instance()->HeroDB()->GetHeroDataByID(1001)};
    BioHeroPlayerData enemy;
    enemy.m_BioHeroData.push_back(std::make_shared<HeroData>(2, 0, 1003, 1, 1, 0u));
    auto strategy = std::make_shared<ExpeditionSceneStragtegy>(team, std::make_shared<BioHeroPlayerData>(enemy),
                                                               Row(kAbyss));
    Load(strategy, eSS_InBattle);
    tztest::StartRequestRecorder();
    EventNote::Invoke(EventKeys::BATTLE_RESULT, eBR_Leave);
    EXPECT_EQ(SentLike("UIExitNode(").size(), 1u);
    EXPECT_TRUE(SentLike("UIFightExpeditionEnd").empty());
}

TEST_F(StageFlow, TheOpeningBattleRunsOnTheClientAndEndsAtTheLoginScene) {
    DataRepository::Add(eDRT_NoviceTechBattle);
    engine::SceneManager::RegisterBuilder("Login", [](engine::Scene) {});
    engine::Ref<engine::SceneObject> scene = engine::SceneObject::Create("FakeBattle");
    engine::Ref<FakeBattleLoader> loader = scene->AddComponent<FakeBattleLoader>();
    loader->m_NodeID = kEventBattle;
    loader->m_UsingFakeBattle = true;
    loader->m_TwoTeamFakeMode = true;
    // The away side is the player's: it plays as the home side.
    loader->m_PlayerTeam = eBBTT_AwayTeam;
    loader->m_FakeTurnBattleData.m_AwayTeam.m_TeamData = {FakeTeamMemberData{0, 0, 1001, 5, 2},
                                                          FakeTeamMemberData{1, 0, 1002, 5, 2}};
    loader->m_FakeTurnBattleData.m_HomeTeam.m_TeamData = {FakeTeamMemberData{0, 0, 10001, 1, 1}};
    // The stage is set up and started, but no battle begins by itself.
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return BattleStageAdapt::StageState() == eSS_Start; }));
    ASSERT_TRUE(tztest::LoaderRun::Settle());
    for (int i = 0; i < 5; ++i) tztest::LoaderRun::StepUntil([] { return false; }, 1);
    EXPECT_EQ(BattleStageAdapt::StageState(), eSS_Start);
    EXPECT_EQ(BattleStageAdapt::StageSubject()->MapType(), eEMT_FakeBattle);
    EXPECT_EQ(CharacterManager::SceneTransferData()->m_NodeID, kEventBattle);
    EXPECT_EQ(CharacterManager::SceneTransferData()->PlayerTeamType(), eBBTT_HomeTeam);
    SBattleStagePrePareData* stage = BattleStageAdapt::StageSubject()->BattleStagePrePareData();
    ASSERT_EQ(stage->StageBattleList().size(), 2u);
    const SBattlePrePareTeamData* home = stage->GetCurrentBattlePlayerTeam();
    ASSERT_EQ(home->BioDataList().size(), 2u);
    EXPECT_EQ(home->BioDataList()[0].ID(), 1001);

    // The content's transfer picks the second battle.
    EventNote::Invoke(EventKeys::TRANSFER_TO_BATTLE, FakeBattleSceneStragtegy::FAKEBATTLE_GEN_ID);
    EXPECT_EQ(BattleStageAdapt::StageState(), eSS_InBattle);
    EXPECT_EQ(stage->CurrentBattle()->ID(), FakeBattleSceneStragtegy::FAKEBATTLE_GEN_ID);
    EXPECT_TRUE(tztest::SentRequests().empty());

    // Any result ends it, a lost one too.
    native::SdkDevice::ClearCalls();
    EventNote::Invoke(EventKeys::BATTLE_RESULT, eBR_BattleFail);
    const std::vector<native::SdkCall> events = native::SdkDevice::CallsOf("Native_EventLog");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].args, (std::vector<std::optional<std::string>>{"907", "", "1:2:3"}));
    EXPECT_EQ(engine::Prefs::GetInt("FirstFightTech"), 1);
    EXPECT_FALSE(DataRepository::ContainsKey(eDRT_NoviceTechBattle));
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([&loader] { return !loader; }));
    // Mended: the opening battle's marks go with its loader.
    EXPECT_FALSE(DataRepository::ContainsKey(eDRT_FakeBattleMode));
    EXPECT_FALSE(DataRepository::ContainsKey(eDRT_BattleUseBuffInject));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Login");
    EXPECT_EQ(DB::instance()->HeroDB()->GetHeroDataByID(1001), nullptr);
    EXPECT_FALSE(scene);
}

TEST_F(StageFlow, AFieldMapStageEndsWithTheAvatarStandingAtItsBornPointAndWalkable) {
    // The map overlay is open: it observes the stage.
    auto screens = std::make_shared<TopScreens>();
    screens->overlay = engine::SceneObject::Create("ui_map_scene");
    engine::Object::DontDestroyOnLoad(screens->overlay.get());
    Service<ISceneScreens>::Wire(screens);
    // The node files its monster group under spawner 1 of the forest map.
    Load(std::make_shared<NormalBattleSceneStragtegy>(Node(kFieldMap, {30011, 30012}, 1)), eSS_InScene);
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "while init"));

    // The avatar: the player's character, bound for the stage, at born point 1.
    IStageAvatar* stageAvatar = BattleStageAdapt::Avatar();
    ASSERT_NE(stageAvatar, nullptr);
    auto* avatar = dynamic_cast<PlayerActor*>(stageAvatar);
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->gameObject()->name(), "S_MainChar");
    EXPECT_EQ(avatar->gameObject()->tag(), "Player");
    // The character's model hangs below it, bound to the avatar.
    ASSERT_TRUE(avatar->GetActorModelData());
    EXPECT_EQ(avatar->GetActorModelData()->transform()->parent(), avatar->transform());
    EXPECT_EQ(avatar->GetActorModelData()->m_Actor.get(), avatar);
    ASSERT_TRUE(WorldManager::Instance()->GetBornPointByNo(1));
    const engine::Vector3 born = WorldManager::Instance()->GetBornPointByNo(1)->transform()->position();
    const engine::Vector3 start = avatar->transform()->position();
    EXPECT_LE(engine::Vector3::Distance(start, born), 1.0f + 1e-4f);
    EXPECT_TRUE(engine::NavMesh::IsWalkable(start));
    // Scene 1010 walks by hand only: the avatar stands, followed by the field camera.
    ASSERT_NE(avatar->FSM(), nullptr);
    EXPECT_TRUE(avatar->FSM()->IsInState(StandPlayerAIStates::Instance()));
    engine::Ref<engine::SceneObject> follow = engine::SceneObject::FindByName("SceneCam");
    ASSERT_TRUE(follow);
    ASSERT_TRUE(follow->GetComponent<SceneCamera>());
    EXPECT_EQ(follow->GetComponent<SceneCamera>()->m_target.get(), avatar->gameObject());

    // A drag to the right walks it right on the ground.
    DragRight();
    const engine::Vector3 walked = avatar->transform()->position();
    EXPECT_GT(walked.x, start.x + 0.5f);
    EXPECT_TRUE(engine::NavMesh::IsWalkable(walked));

    // Spawner 1's creature stands for the node's group: the team's first
    // monster on the spawner's first point; the others have nothing filed.
    engine::Ref<SpawnBiologies> spawner = WorldManager::Instance()->GetSpawnByNo(1);
    engine::Ref<BioActor> bio = OnlyCreatureOf(spawner);
    ASSERT_TRUE(bio);
    EXPECT_EQ(bio->gameObject()->name(), "10001");
    EXPECT_TRUE(bio->gameObject()->activeInHierarchy());
    EXPECT_TRUE(bio->IsBattleMonster());
    ASSERT_TRUE(bio->GroupData());
    EXPECT_EQ(bio->GroupData()->m_generateID, 1);
    EXPECT_EQ(bio->GroupData()->m_battleGroup, 30011);
    EXPECT_TRUE(bio->GroupData()->m_first);
    EXPECT_EQ(WorldManager::Instance()->GetSpawnByNo(2)->BioCount(), 0);
    EXPECT_EQ(WorldManager::Instance()->GetSpawnByNo(3)->BioCount(), 0);
    EXPECT_EQ(DataRepository::GetDatList<IStageFieldMonster>(eDRK_BioActorInMapScene).size(), 1u);

    // The overlay was told at set-up and at every auto path request; the
    // stage hides and shows it.
    BattleStageSubject* stage = BattleStageAdapt::StageSubject();
    ASSERT_GE(screens->observer.told.size(), 2u);
    EXPECT_EQ(screens->observer.told.front(), stage);
    const std::size_t told = screens->observer.told.size();
    EventNote::Invoke(EventKeys::DO_AUTO_PATH_MOVE);
    EXPECT_EQ(screens->observer.told.size(), told + 1);
    stage->SetSceneUIActive(false);
    EXPECT_FALSE(screens->overlay->activeSelf());
    stage->SetSceneUIActive(true);
    EXPECT_TRUE(screens->overlay->activeSelf());

    // A settled encounter removes the creature through its spawner, which
    // asks for the avatar's auto path again (the overlay is told).
    spawner->DestroyBioByNo(0);
    EXPECT_EQ(screens->observer.told.size(), told + 2);
    Frames(1);
    EXPECT_EQ(spawner->BioCount(), 0);
    EXPECT_TRUE(DataRepository::GetDatList<IStageFieldMonster>(eDRK_BioActorInMapScene).empty());

    // Waiting for the server stops the spawners.
    SpawnManager* spawns = WorldManager::Instance()->GetSpawnManager();
    ASSERT_NE(spawns, nullptr);
    EXPECT_TRUE(spawns->gameObject()->activeSelf());
    EventNote::Invoke(EventKeys::CHANGE_STATE, eSS_WaitServer);
    EXPECT_FALSE(spawns->gameObject()->activeSelf());
}

TEST_F(StageFlow, TheRewardStepOfARaidShowsTheRaidEndScreen) {
    auto screens = std::make_shared<TopScreens>();
    Service<ISceneScreens>::Wire(screens);
    auto stage = std::make_shared<SceneOf>();
    Service<IBattleStage>::Wire(stage);
    for (int id : {60001, 21, kEventBattle}) {  // guild raid, friend battle, an event stage
        stage->id = id;
        SceneCommonTool::ShowRewardUI();
    }
    EXPECT_EQ(screens->raidEnds, (std::vector<bool>{true, false}));
}

// The reward step of an ordinary stage: the UI music "bgm_011", the audio
// moved to its UI state in 0.3 s without a restart, then the map reward
// screen of the stage's map type; 3 s later when a treasure drop is pending.
TEST_F(StageFlow, TheRewardStepPlaysTheRewardMusicAndWaitsForAPendingTreasure) {
    RegisterStagingComponents();
    std::string error;
    std::shared_ptr<engine::AudioMixer> mixer =
        engine::AudioMixer::FromJson(SampleJson("AudioMgrMixer.json"), error);
    ASSERT_TRUE(mixer) << error;
    engine::AudioMixer::Register(mixer);
    engine::Ref<engine::SceneObject> audio = engine::ObjectTemplate::Instantiate(
        SampleJson("AudioMgr.json"), nullptr, false);
    ASSERT_TRUE(AudioMgr::isValid());
    auto screens = std::make_shared<TopScreens>();
    Service<ISceneScreens>::Wire(screens);
    Service<IScreenManager>::Wire(std::make_shared<OpenScreens>());

    Load(std::make_shared<NormalBattleSceneStragtegy>(Node(kEventBattle, {30011})), eSS_InBattle);
    CharacterManager::instance()->m_pkTreasureDrop = std::make_shared<ItemData>(1, 18026, 0, 0);
    const std::size_t transitions = mixer->Transitions().size();
    EventNote::Invoke(EventKeys::CHANGE_STATE, eSS_ShowReward);
    Frames(2);
    EXPECT_EQ(BattleStageAdapt::StageState(), eSS_End);
    Frames(80);  // 2.7 s
    EXPECT_TRUE(screens->mapRewards.empty());
    EXPECT_EQ(mixer->Transitions().size(), transitions);
    Frames(12);
    ASSERT_EQ(screens->mapRewards, (std::vector<EMapType>{eEMT_Battle}));
    ASSERT_GT(mixer->Transitions().size(), transitions);
    EXPECT_EQ(mixer->Transitions().back().snapshot, "UI");
    EXPECT_FLOAT_EQ(mixer->Transitions().back().seconds, 0.3f);
    EXPECT_EQ(AudioMgr::getInstance()->Status(), EAudioMgrStatusName::UI);
    tztest::LoaderRun::Settle();
    bool played = false;
    for (const engine::AudioEvent& e : engine::Audio::EventsOfClip("bgm_011"))
        played = played || (e.kind == engine::AudioEvent::Kind::Play && e.object == "UI");
    EXPECT_TRUE(played);

    // Without the treasure it opens at once; the hub's pending friend raid
    // notice takes its place.
    CharacterManager::instance()->m_pkTreasureDrop = nullptr;
    BattleStageAdapt::instance()->ShowRewardUI();
    EXPECT_EQ(screens->mapRewards.size(), 2u);
    screens->hubOpen = screens->raidNotice = true;
    BattleStageAdapt::instance()->ShowRewardUI();
    EXPECT_EQ(screens->mapRewards.size(), 2u);
    EXPECT_FALSE(screens->raidNotice);
}

TEST_F(StageFlow, TheRewardStepWithoutAStageOrItsSceneRowShowsNothing) {
    auto screens = std::make_shared<TopScreens>();
    Service<ISceneScreens>::Wire(screens);
    auto stage = std::make_shared<SceneOf>();
    Service<IBattleStage>::Wire(stage);
    stage->id = 424242;  // no such scene
    SceneCommonTool::ShowRewardUI();
    stage->id = kEventBattle;
    stage->active = false;
    SceneCommonTool::ShowRewardUI();
    EXPECT_TRUE(screens->mapRewards.empty());
    EXPECT_TRUE(screens->raidEnds.empty());
    stage->active = true;
    SceneCommonTool::ShowRewardUI();
    EXPECT_EQ(screens->mapRewards, (std::vector<EMapType>{eEMT_Battle}));
}

// An explore stage whose node lists no explore events: the carrier is
// preloaded with the map and the avatar is the carrier, with the character
// seated on its dummy "L17".
TEST_F(StageFlow, AnExploreStageSeatsTheCharacterOnItsWalkingCarrier) {
    Service<ISceneScreens>::Wire(std::make_shared<TopScreens>());
    Load(std::make_shared<NormalBattleSceneStragtegy>(Node(kExplore, {})), eSS_InScene);
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "Fetch carrier failed"));
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "while init"));

    auto* avatar = dynamic_cast<PlayerActor*>(BattleStageAdapt::Avatar());
    ASSERT_NE(avatar, nullptr);
    EXPECT_NE(avatar->gameObject()->name(), "S_MainChar");
    ASSERT_TRUE(avatar->GetActorModelData());
    EXPECT_EQ(avatar->GetActorModelData()->m_Actor.get(), avatar);
    // The character rides as its passenger, seated on the carrier's dummy.
    engine::Ref<engine::SceneObject> character = engine::SceneObject::FindByName("S_MainChar");
    ASSERT_TRUE(character);
    ASSERT_TRUE(avatar->PassengerActor());
    EXPECT_EQ(avatar->PassengerActor()->gameObject(), character.get());
    engine::Transform* seat = avatar->GetActorModelData()->GetDummyByName("L17");
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(character->transform()->parent(), seat);
    EXPECT_LT(engine::Vector3::Distance(character->transform()->localPosition(), engine::Vector3::zero()), 1e-4f);

    // Outside a tutorial an explore stage does not walk on its own: the
    // carrier stands until a drag walks it, the character riding along.
    EXPECT_FALSE(GlobalPlayerSetting::instance()->AutoPathFind());
    ASSERT_NE(avatar->FSM(), nullptr);
    EXPECT_TRUE(avatar->FSM()->IsInState(StandPlayerAIStates::Instance()));
    const engine::Vector3 start = avatar->transform()->position();
    DragRight();
    const engine::Vector3 walked = avatar->transform()->position();
    EXPECT_GT(walked.x, start.x + 0.5f);
    EXPECT_TRUE(engine::NavMesh::IsWalkable(walked));
    EXPECT_LT(engine::Vector3::Distance(character->transform()->position(), seat->position()), 1e-4f);
}

// A tutorial steers an explore stage's own walk: by hand in the Kasina
// mission's tutorial (which is then marked seen), on its own in any other.
TEST_F(StageFlow, AnExploreStageWalksOnItsOwnInATutorialButTheKasinaMissions) {
    struct Tutorial : TzTurnBattle::IBattleTutorial {
        bool IsValid() override { return true; }
        ENoviceType NowType() override { return now; }
        void NoviceLooked(ENoviceType type) override { looked.push_back(type); }
        ENoviceType now = ENoviceType::eNT_None;
        std::vector<ENoviceType> looked;
    };
    struct Case {
        ENoviceType now;
        bool walks;
    };
    Service<ISceneScreens>::Wire(std::make_shared<TopScreens>());
    Load(std::make_shared<NormalBattleSceneStragtegy>(Node(kExplore, {})), eSS_InScene);
    EXPECT_FALSE(GlobalPlayerSetting::instance()->AutoPathFind());  // no tutorial manager
    for (const Case c : {Case{ENoviceType::eNT_MissionKasina, false}, Case{ENoviceType::eNT_MissionHero, true},
                         Case{ENoviceType::eNT_None, true}, Case{ENoviceType::eNT_MissionKasina, false}}) {
        auto tutorial = std::make_shared<Tutorial>();
        tutorial->now = c.now;
        Service<TzTurnBattle::IBattleTutorial>::Wire(tutorial);
        EventNote::Invoke(BattleStageSubject::SWITCH_AUTO_PATH_MOVE);
        EXPECT_EQ(GlobalPlayerSetting::instance()->AutoPathFind(), c.walks) << static_cast<int>(c.now);
        EXPECT_EQ(tutorial->looked, c.walks ? std::vector<ENoviceType>{} : std::vector<ENoviceType>{ENoviceType::eNT_MissionKasina});
    }
    Service<TzTurnBattle::IBattleTutorial>::Unwire();
}

// The explore trail's spawner makes its creature on its first free point,
// with the creature's fixed buff effect (kept until it goes), the spawner's
// born effect and its looping born animation; the world events point the
// avatar's arrow at it and set it on the avatar; when it goes, its point is
// free again.
TEST_F(StageFlow, ASpawnersCreatureIsBornWithItsEffectsChasesOnOrderAndFreesItsPoint) {
    Service<ISceneScreens>::Wire(std::make_shared<TopScreens>());
    Load(std::make_shared<NormalBattleSceneStragtegy>(Node(kExplore, {kMistTeam}, 1)), eSS_InScene);
    engine::Ref<SpawnBiologies> spawner = WorldManager::Instance()->GetSpawnByNo(1);
    engine::Ref<BioActor> bio = OnlyCreatureOf(spawner);
    ASSERT_TRUE(bio);
    EXPECT_EQ(bio->gameObject()->name(), "10031");
    const std::vector<GenPointData>& points = spawner->m_spawnBioData->m_genPoints;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(points[0].m_accupy);
    EXPECT_FALSE(points[1].m_accupy);

    // Its fixed buff's effect "eff_buff01" and the born effect "eff_hit01".
    EffectManager* effects = EffectManager::instance();
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(bio->EffectInstanceIDs().size(), 1u);
    const int aura = bio->EffectInstanceIDs().front();
    ASSERT_TRUE(effects->GetEffectObject(aura));
    EXPECT_NE(effects->GetEffectObject(aura)->name().find("eff_buff01"), std::string::npos);
    const auto named = [effects](const std::string& name) {
        return std::any_of(effects->effects().begin(), effects->effects().end(),
                           [&name](const auto& e) { return e && e->Name().find(name) != std::string::npos; });
    };
    EXPECT_TRUE(named("eff_hit01"));

    // The born animation loops: the creature stays in its born state.
    EXPECT_EQ(bio->BornAnimState(), IActorAnimState::Society01);
    EXPECT_TRUE(bio->LoopBorn);
    Frames(3);
    ASSERT_NE(bio->FSM(), nullptr);
    EXPECT_TRUE(bio->FSM()->IsInState(BornBioAIStates::Instance()));
    EXPECT_TRUE(bio->BornAnimPlayed());
    Frames(30);
    EXPECT_TRUE(bio->FSM()->IsInState(BornBioAIStates::Instance()));

    // World event 2 points the avatar's arrow at it, world event 1 sets it
    // on the avatar, far outside its seek range (the trail's mission is
    // current, so the events do not end the stage).
    CharacterManager::instance()->MissionManager()->SetCurrentMissionInfo(Row(kExplore)->m_missionNo);
    auto* avatar = dynamic_cast<PlayerActor*>(BattleStageAdapt::Avatar());
    ASSERT_NE(avatar, nullptr);
    EventNote::Invoke(EventKeys::EVENT_TRIGGER, std::make_shared<EventRequirement>(2));
    ASSERT_NE(avatar->IndicatorVar(), nullptr);
    Frames(30);  // the arrow fades over to its new target
    EXPECT_EQ(avatar->IndicatorVar()->TargetTS(), bio->transform());
    EXPECT_EQ(bio->Target(), nullptr);
    EventNote::Invoke(EventKeys::EVENT_TRIGGER, std::make_shared<EventRequirement>(1));
    EXPECT_EQ(bio->Target(), avatar->gameObject());
    EXPECT_TRUE(bio->HatredChase());
    EXPECT_TRUE(bio->FSM()->IsInState(ChaseBioAIStates::Instance()));
    const float before = engine::Vector3::Distance(bio->transform()->position(), avatar->transform()->position());
    Frames(60);
    EXPECT_EQ(BattleStageAdapt::StageState(), eSS_InScene);
    EXPECT_TRUE(bio->FSM()->IsInState(ChaseBioAIStates::Instance()));
    EXPECT_LT(engine::Vector3::Distance(bio->transform()->position(), avatar->transform()->position()), before - 1.0f);

    // It goes: its effect is removed and its point is free.
    spawner->DestroyBioByNo(0);
    Frames(1);
    EXPECT_EQ(spawner->BioCount(), 0);
    EXPECT_FALSE(points[0].m_accupy);
    EXPECT_FALSE(effects->GetEffectObject(aura));
}

// The spells a guild lends in a scene: the decree's skill while the decree
// lasts, and the technologies of skill type 2, each only where the scene row
// allows it.
TEST_F(StageFlow, AGuildLendsItsDecreeAndItsTechnologySpellsWhereTheSceneAllowsThem) {
    GuildData guild;
    guild.SetID(7);
    guild.SetUseSkillGroup(1);  // Rally
    guild.SetUseSkillLevel(2);
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    ASSERT_TRUE(me);
    guild.SetUseSkillTime(me->CurrentServerTime() + 100);
    for (const auto& [group, level] : std::vector<std::pair<int, int>>{{2, 1}, {1, 3}, {3, 3}}) {
        auto technology = std::make_shared<GuildSkillData>();
        technology->SetGroupID(group);
        technology->SetLv(level);
        guild.AddTechnologyData(technology);
    }
    const auto ids = [](const std::vector<const SpellQueryRow*>& spells) {
        std::vector<int> out;
        for (const SpellQueryRow* spell : spells) out.push_back(spell->m_ID);
        return out;
    };
    const SceneQueryRow* raid = Row(60001);  // allows decrees and technology
    EXPECT_EQ(ids(IBattleSceneStrategy::GetFamilySkillList(&guild, raid)), (std::vector<int>{3212, 3221}));
    EXPECT_EQ(IBattleSceneStrategy::m_GuildSpellList().size(), 2u);
    EXPECT_TRUE(IBattleSceneStrategy::GetFamilySkillList(&guild, Row(kFieldMap)).empty());
    guild.SetUseSkillTime(me->CurrentServerTime());  // the decree has run out
    EXPECT_EQ(ids(IBattleSceneStrategy::GetFamilySkillList(&guild, raid)), (std::vector<int>{3221}));
    EXPECT_TRUE(IBattleSceneStrategy::GetFamilySkillList(nullptr, raid).empty());
    EXPECT_TRUE(IBattleSceneStrategy::GetFamilySkillList(&guild, nullptr).empty());
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "No Scene Data"));
}

// The battle HUD's reward counter counts the stage's drops so far besides
// what was stored.
TEST_F(StageFlow, TheRewardCounterAddsTheStagesDropsSoFar) {
    BattleRewardData reward;
    reward.SetMoney(30);
    reward.SetBouns(1);
    CharacterManager::ClearNodeDrop();
    EXPECT_EQ(reward.NowMoney(), 30);
    EXPECT_EQ(reward.NowBouns(), 1);
    CharacterManager::AddDropGold(120);
    CharacterManager::SetItemDropList(18026, 2);
    CharacterManager::SetItemDropList(2001, 1);
    EXPECT_EQ(reward.NowMoney(), 150);
    EXPECT_EQ(reward.NowBouns(), 3);
}
