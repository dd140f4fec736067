// The field world on the sample map's walkable ground: the avatar walking by
// a scripted drag and by auto path, creatures that notice it and meet it
// (a battle, an NPC's event, a chest's win), the field camera's follow, and
// the screen-edge arrow.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "battle/engine/BattleTypes.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/tables/AIQueryTable.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "src/data/player/PlayerFixture.h"
#include "support/TestTables.h"
#include "world/EventRequirement.h"
#include "world/field/IStageAvatar.h"
#include "world/field/BioActor.h"
#include "world/field/FieldComponents.h"
#include "world/field/Indicator.h"
#include "world/field/PlayerActor.h"
#include "presentation/staging/cameras/SceneCamera.h"
#include "core/Service.h"
#include "world/field/IFieldStage.h"
#include "world/field/IFieldScreens.h"
#include "data/player/SceneTransferData.h"
#include "support/RequestRecorder.h"
#include "world/scene/TriggerPoints.h"
#include "world/scene/WorldData.h"
#include "world/scene/WorldItemData.h"
#include "world/scene/WorldManager.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using TzTurnBattle::BattleGroupData;

constexpr float kFrame = 1.0f / 30.0f;

// The path starts with a slash and is joined to the source directory. A file that can't be opened
// gives an empty string and no error here; for the world data the JSON parser then throws on the
// empty text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(std::string(TZ_SOURCE_DIR) + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An explore stage, for the avatar's explore walk.
class ExploreStage : public IFieldStage {
public:
    // Both answers are yes, which gives the avatar its explore walk and locks the stick while it
    // goes by auto path.
    bool IsAdventure() override { return true; }
    bool IsLockAutoMove() override { return true; }
};

// SetUp builds the whole field once per test: tables, ground, world items, camera, stick and
// avatar, in that order. A test then adds creatures with Creature and steps the frames. The avatar
// starts within 1 unit of the origin, and the tests take their distances from its real position.
class FieldWorld : public tztest::PlayerFixture {
protected:
    // Asked in SetUp and not in a constructor, where a derived class's answer wouldn't be used
    // yet.
    virtual bool Explore() const { return false; }

    void SetUp() override {
        tztest::PlayerFixture::SetUp();
        // Both speeds are 3.5, so the distances expected are the same in normal and explore
        // stages. The rows are entered before Load.
        m_Tables.Parameter(1, "3.5");    // the walking speed
        m_Tables.Parameter(424, "3.5");  // in explore stages
        m_Tables.Load();
        // Wired before the avatar exists, so it finds the stage from its first frame on.
        if (Explore()) Service<IFieldStage>::Wire(std::make_shared<ExploreStage>());
        RegisterFieldComponents();
        // The sample map's ground, as its scene template gives it.
        std::optional<nlohmann::json> scene =
            engine::ObjectTemplate::Parse(ReadFile("/content/sample/bundles/scene/map_forest01.json"), "map_forest01");
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on a
        // half-built world.
        ASSERT_TRUE(scene.has_value());
        engine::ObjectTemplate::Instantiate((*scene)[0]);
        // ... and the forest stage's world: born points, roadsigns, walls, the trigger volume.
        auto data = std::make_shared<WorldData>();
        std::string error;
        ASSERT_TRUE(WorldData::FromJson(nlohmann::json::parse(ReadFile("/content/sample/bundles/world/1010.json")), *data, error))
            << error;
        m_World = SceneObject::Create(WorldManager::kObjectName)->AddComponent<WorldManager>();
        m_World->m_worldData = data;
        m_World->GenerateWorldItems();
        engine::App::Step(kFrame);  // the walls carve from their first frame
        // Two samples prove the ground before any walk is judged: open floor at x = 10, and a hole
        // cut by the wall at x = -2. Without them a missing polygon or wall would show up later as
        // an odd walking distance.
        ASSERT_TRUE(engine::NavMesh::IsWalkable(Vector3(10, 0, 4)));
        ASSERT_FALSE(engine::NavMesh::IsWalkable(Vector3(-2, 0, 4)));  // the wall at x = -2

        Ref<SceneObject> cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        m_Camera = cam->AddComponent<engine::Camera>();
        // Pitched down by 50 degrees but not turned sideways, so right on the screen is +x in the
        // world. The drag test relies on this for its first half.
        cam->transform()->SetRotation(engine::Quaternion::Euler(50, 0, 0));

        Ref<SceneObject> base = SceneObject::Create("Joystick");
        base->AddComponent<engine::RectTransform>();
        Ref<SceneObject> knob = SceneObject::Create("Stick", base->transform());
        // The knob is 100 wide. Half of that, 50, is the farthest a drag can push it.
        knob->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(100, 100));

        Ref<SceneObject> avatar = SceneObject::Create("avatar");
        m_Avatar = avatar->AddComponent<PlayerActor>();
        m_Avatar->Init(1);
        m_Avatar->LoadActorTemplateMethod();
        // The key is added first and the avatar then bound under it. The cast hands over its
        // IRepositoryAble part, through which the repository later finds its other interfaces.
        DataRepository::Add(EDataRespositoryKey::eDRK_MainPlayerInBattleScene);
        DataRepository::BindData(EDataRespositoryKey::eDRK_MainPlayerInBattleScene,
                                 static_cast<IRepositoryAble*>(m_Avatar.get()));
        // The avatar has had its first frame before a test begins.
        engine::App::Step(kFrame);
    }

    // Follows the same order as activation needs: the object stays inactive until kind, data and
    // Init are in place. Only the kind, place, detect range, battle group and generate id vary.
    // The creature meets at 1.5 units, so one placed 1 unit from the avatar meets it without a
    // walk, while one at 3 units has to chase first.
    Ref<BioActor> Creature(EBioType kind, const Vector3& at, float detect, int battleGroup, int generateID) {
        auto spawn = std::make_shared<SpawnBiologyData>();
        spawn->m_biologyMode = 0;
        spawn->m_moveRange = 6.0f;
        spawn->m_chaseRange = 10.0f;
        spawn->m_detectRange = detect;
        spawn->m_battleDistance = 1.5f;
        spawn->m_moveSpeed = 4.0f;
        spawn->m_chaseSpeed = 10.0f;
        spawn->m_moveProb = 0.0f;
        spawn->m_NPCEventNo = 9;
        auto group = std::make_shared<BattleGroupData>();
        group->m_generateID = generateID;
        group->m_battleGroup = battleGroup;
        Ref<SceneObject> object = SceneObject::Create("2001");
        object->transform()->SetPosition(at);
        object->SetActive(false);
        Ref<BioActor> bio = object->AddComponent<BioActor>();
        bio->SetKind(kind);
        const AIQueryRow ai;  // every value from the spawn record
        // The 3 is the index of the spawn record. It turns up again in CharacterManager once this
        // creature has started a battle.
        EXPECT_TRUE(bio->SetData(&ai, spawn, 3, group));
        bio->Init();
        object->SetActive(true);
        return bio;
    }

    // Uses the directory of the base fixture, which is constructed before this member.
    tztest::TestTables m_Tables{m_Dir.File("db")};
    Ref<WorldManager> m_World;
    Ref<engine::Camera> m_Camera;
    Ref<PlayerActor> m_Avatar;
};

TEST_F(FieldWorld, TheBuffActionStateWithoutItsBuffRowStandsAgain) {
    EXPECT_EQ(m_Avatar->BuffActionBuffID(), 0);
    // No buff is set, so the id is 0 and there is no row to act on. The state falls back to
    // standing within ChangeState itself, as no frame runs before the check.
    m_Avatar->FSM()->ChangeState(BuffActionPlayerAIStates::Instance());
    EXPECT_TRUE(m_Avatar->FSM()->IsInState(StandPlayerAIStates::Instance()));
}

TEST_F(FieldWorld, TheAvatarWalksByADragRelativeToTheCameraAtItsSpeed) {
    const Vector3 start = m_Avatar->transform()->position();
    EXPECT_EQ(m_Avatar->gameObject()->tag(), "Player");
    // Pressing only sets the point from which the drag is measured, so the avatar still stands
    // after this frame.
    engine::InputSource::PointerDown(engine::Vector2(100, 100));
    engine::App::Step(kFrame);
    EXPECT_TRUE(m_Avatar->FSM()->IsInState(StandPlayerAIStates::Instance()));  // no offset yet
    engine::InputSource::PointerMove(engine::Vector2(300, 100));  // 200 right: held at half the knob, 50
    engine::App::Step(kFrame);
    EXPECT_TRUE(m_Avatar->Move());
    std::vector<Vector3> signals;
    // Added after the frame that took up the drag, so the count covers exactly the 30 frames
    // below, one signal for each.
    EventNote::Add(EventKeys::EVENT_SIGNAL_SCENECAMERA,
                   EventNote::Message<Vector3>::FromCallable([&signals](Vector3 v) { signals.push_back(v); }));
    engine::App::StepFrames(30, kFrame);
    const Vector3 moved = m_Avatar->transform()->position() - start;
    // 30 frames x 1/30 s x 3.5 = 3.5 units, though the start was noted two frames before. Those
    // frames add no way: a single extra step of 0.117 would already break the tolerance of 0.01.
    EXPECT_NEAR(moved.x, 3.5f, 0.01f);  // one second at 3.5 a second, screen right = world right
    EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
    EXPECT_EQ(signals.size(), 30u);
    // The camera turned to look east: stick right walks south.
    m_Camera->transform()->SetRotation(engine::Quaternion::Euler(50, 90, 0));
    const Vector3 before = m_Avatar->transform()->position();
    engine::App::StepFrames(30, kFrame);
    // With the camera turned by 90 degrees, its right side points to -z. The same held drag now
    // leads there at the same speed, so the direction is worked out anew from the camera while
    // walking.
    EXPECT_NEAR((m_Avatar->transform()->position() - before).z, -3.5f, 0.01f);
    engine::InputSource::PointerUp(engine::Vector2(300, 100));
    engine::App::StepFrames(2, kFrame);
    EXPECT_TRUE(m_Avatar->FSM()->IsInState(StandPlayerAIStates::Instance()));
}

TEST_F(FieldWorld, AutoPathWalksTheMeshToItsTargetAndStandsWithinOneUnit) {
    Ref<SceneObject> target = SceneObject::Create("roadsign");
    target->transform()->SetPosition(Vector3(12, 0, 4));
    m_Avatar->EnableAutoMove(target->transform());
    EXPECT_TRUE(m_Avatar->IsAutoMove());
    int frames = 0;
    // The limit of 300 frames is ten seconds, about three times what the way needs, so a walk that
    // doesn't end fails the checks below instead of hanging.
    while (m_Avatar->IsAutoMove() && frames < 300) {
        engine::App::Step(kFrame);
        ++frames;
    }
    EXPECT_TRUE(m_Avatar->FSM()->IsInState(StandPlayerAIStates::Instance()));
    EXPECT_LE(Vector3::Distance(m_Avatar->transform()->position(), Vector3(12, 0, 4)), 1.0f);
    // The way is about 12.6 units and ends 1 unit early, which takes about 100 frames. The lower
    // bound shows that the avatar walked and wasn't simply set down at the target.
    EXPECT_GT(frames, 80);  // about 11.6 units at 3.5 a second
    EXPECT_EQ(m_Avatar->PathTarget(), nullptr);
}

TEST_F(FieldWorld, AWanderingMonsterNoticesTheAvatarChasesAndMeetsIt) {
    std::vector<int> battles;
    EventNote::Add(EventKeys::TRANSFER_TO_BATTLE, EventNote::Message<int>::FromCallable([&battles](int id) { battles.push_back(id); }));
    const Vector3 avatarAt = m_Avatar->transform()->position();
    // 3 units away with a detect range of 4, so the avatar is noticed from where the monster
    // stands; the battle distance of 1.5 is still out of reach, which leaves a chase to be seen.
    Ref<BioActor> monster = Creature(EBioType::eBT_Monster, avatarAt + Vector3(3, 0, 0), 4.0f, 5, 77);
    engine::App::StepFrames(15, kFrame);  // half a second
    EXPECT_EQ(monster->Target(), m_Avatar->gameObject());
    EXPECT_TRUE(monster->FSM()->IsInState(ChaseBioAIStates::Instance()));
    EXPECT_TRUE(monster->HatredChase());
    int frames = 0;
    // Ends with the first battle message, or after three seconds without one.
    while (battles.empty() && frames < 90) {
        engine::App::Step(kFrame);
        ++frames;
    }
    // The message carries the generate id, 77, and not the battle group, 5.
    EXPECT_EQ(battles, std::vector<int>{77});
    EXPECT_TRUE(m_Avatar->IsInBattle());
    EXPECT_TRUE(monster->Behaviour().IsInBattle);
    // The meeting stops both sides: the avatar and the monster are marked as in battle and the
    // chase gives way to idling.
    EXPECT_TRUE(monster->FSM()->IsInState(IdleBioAIStates::Instance()));
    EXPECT_EQ(CharacterManager::instance()->m_battleSpanwBioIndex, 3);
    EXPECT_LE(Vector3::Distance(monster->transform()->position(), avatarAt), 1.5f);
    // The avatar in battle holds still and nothing else meets it.
    engine::App::StepFrames(30, kFrame);
    // Another second side by side, within the battle distance, must not raise a second battle.
    EXPECT_EQ(battles.size(), 1u);
}

TEST_F(FieldWorld, AnNpcRaisesItsWorldEventAndAChestAWin) {
    std::vector<int> events;
    std::vector<int> results;
    EventNote::Add(EventKeys::EVENT_TRIGGER, EventNote::Message<std::shared_ptr<EventRequirement>>::FromCallable(
                                                 [&events](std::shared_ptr<EventRequirement> r) { events.push_back(r->m_eventNo); }));
    EventNote::Add(EventKeys::BATTLE_RESULT,
                   EventNote::Message<TzTurnBattle::EBattleResult>::FromCallable(
                       [&results](TzTurnBattle::EBattleResult r) { results.push_back(static_cast<int>(r)); }));
    const Vector3 at = m_Avatar->transform()->position();
    // 1 unit away, so it is both noticed and met within a few frames.
    Ref<BioActor> npc = Creature(EBioType::eBT_NPC, at + Vector3(1, 0, 0), 3.0f, 9, 10);
    engine::App::StepFrames(3, kFrame);
    EXPECT_EQ(events, std::vector<int>{9});
    EXPECT_TRUE(m_Avatar->IsInNPCEvent());
    EXPECT_TRUE(results.empty());
    // Walking out of its seek range plus 0.5 ends the event's hold.
    m_Avatar->transform()->SetPosition(at + Vector3(5, 0, 0));
    engine::App::StepFrames(2, kFrame);
    EXPECT_FALSE(m_Avatar->IsInNPCEvent());
    EXPECT_EQ(npc->Target(), nullptr);

    // Placed 1 unit from the avatar's new position, so the chest is met where the avatar stands.
    Ref<BioActor> chest = Creature(EBioType::eBT_Treasure, at + Vector3(5, 0, 1), 3.0f, 9, 11);
    // A chest doesn't walk. It has an obstacle in place of the agent that moves the other kinds.
    EXPECT_TRUE(chest->Obstacle() != nullptr);
    EXPECT_EQ(chest->Agent(), nullptr);
    engine::App::StepFrames(3, kFrame);
    // Opening a chest reports a won battle although none was fought.
    EXPECT_EQ(results, std::vector<int>{static_cast<int>(TzTurnBattle::eBR_BattleWin)});
    EXPECT_TRUE(m_Avatar->IsOpenTreasue());
    ASSERT_EQ(m_Avatar->TreasureArrows().size(), 1u);  // the chest announced itself
}

// The stage overlay's windows: the gem chest's window held open until the
// test answers, the reward windows shown.
struct ChestWindows : IFieldScreens {
    int opened = 0;
    int openGenerateID = 0;
    std::function<void(int, int)> ok;
    std::function<void()> close;
    std::vector<int> rewardGold;
    // The kept callback doubles as the sign that the window is open. Nothing here clears it, so
    // the window counts as open from the first request to the end of the test, even after an
    // answer.
    bool IsTreasureWindowOpen() override { return static_cast<bool>(ok); }
    // The callbacks are only stored. The test plays the user by calling them later, and so decides
    // when and how the window is answered.
    void OpenTreasureWindow(int generateID, std::function<void(int, int)> onOk, std::function<void()> onClose) override {
        ++opened;
        openGenerateID = generateID;
        ok = std::move(onOk);
        close = std::move(onClose);
    }
    // Keeps just the gold of each reward, one entry for each window shown, so the list gives both
    // the number of windows and their content.
    void ShowTreasureReward(const SceneTransferDataDetail& drops) override { rewardGold.push_back(drops.GetDropGold()); }
};

TEST_F(FieldWorld, AGemChestAsksItsWindowAndOpensOrShutsByTheAnswer) {
    auto windows = std::make_shared<ChestWindows>();
    Service<IFieldScreens>::Wire(windows);
    // Started before the chest is met, so that the list holds every request that the meeting and
    // the answer send.
    tztest::StartRequestRecorder();
    const Vector3 at = m_Avatar->transform()->position();
    Ref<BioActor> chest = Creature(EBioType::eBT_GemTreasure, at + Vector3(1, 0, 0), 3.0f, 9, 12);
    engine::App::StepFrames(3, kFrame);
    EXPECT_EQ(windows->opened, 1);
    EXPECT_EQ(windows->openGenerateID, 12);
    EXPECT_TRUE(m_Avatar->IsOpenTreasue());
    // A second meeting while the window is open asks nothing more.
    chest->CheckGemTreasure(12);
    EXPECT_EQ(windows->opened, 1);
    // OK sends the open request; the gems spent go to the analytics.
    windows->ok(12, 30);
    EXPECT_EQ(tztest::SentRequests(), std::vector<std::string>{"UIOpenTreasure(12)"});
    // Closing shuts the chest again and lets the avatar go.
    windows->close();
    EXPECT_FALSE(m_Avatar->IsOpenTreasue());
}

TEST_F(FieldWorld, AnOpenedChestShowsItsDropsUnlessTheAvatarWalksByAutoPath) {
    auto windows = std::make_shared<ChestWindows>();
    Service<IFieldScreens>::Wire(windows);
    // The node lists the chest's group (generate id 11) with 20 gold.
    auto record = std::make_shared<SceneTransferData>(1010, ESceneType::eST_Normal, 1, 0, 0, 0, 0, 0, false,
                                                      eBBTT_HomeTeam, nullptr);
    SceneTransferDataDetail drops(30011, eMTT_Biology, 0);
    drops.m_DropGold = std::vector<int>{20};
    // Filed under 11, the generate id that the chest below is given. The drops are looked up by
    // that number, so the two must agree.
    record->AddDataDetial(11, drops);
    CharacterManager::SetSceneTransferData(record);
    // About 11 units from the avatar and thus far outside the detect range of 3, so no meeting
    // interferes and the routine alone shows the reward.
    Ref<BioActor> chest = Creature(EBioType::eBT_Treasure, Vector3(8, 0, 8), 3.0f, 9, 11);
    chest->GroupData()->m_first = true;
    // The routine runs over several frames, so the window is looked for only after a second has
    // passed.
    chest->StartRoutine(chest->ShowTreasure());
    engine::App::StepFrames(30, kFrame);
    EXPECT_EQ(windows->rewardGold, std::vector<int>{20});
}

TEST_F(FieldWorld, OnlyTheAvatarItselfIsNoticedAndNotWhileItIsHeld) {
    Ref<SceneObject> stray = SceneObject::Create("stray");
    // The stray has the avatar's tag and a collider but no PlayerActor. It stands 1 unit from the
    // monster and the avatar 3, both within the detect range of 4, so a search that went by tag or
    // by nearness would pick the stray.
    stray->SetTag("Player");
    stray->AddComponent<engine::SphereCollider>();
    const Vector3 at = m_Avatar->transform()->position();
    stray->transform()->SetPosition(at + Vector3(0, 0, 2));
    m_Avatar->SetIsInNPCEvent(true);
    Ref<BioActor> monster = Creature(EBioType::eBT_Monster, at + Vector3(0, 0, 3), 4.0f, 5, 77);
    engine::App::StepFrames(20, kFrame);
    EXPECT_EQ(monster->Target(), nullptr);
    // Nothing but this flag changes between the two halves, so the hold alone kept the avatar from
    // being noticed.
    m_Avatar->SetIsInNPCEvent(false);
    engine::App::StepFrames(20, kFrame);
    EXPECT_EQ(monster->Target(), m_Avatar->gameObject());
}

TEST_F(FieldWorld, TheFieldCameraSitsAboveAndBehindTheAvatarAtFiftyDegrees) {
    Ref<SceneCamera> follow = SceneObject::Create("SceneCam")->AddComponent<SceneCamera>();
    follow->m_camera = m_Camera;
    follow->m_target = Ref<SceneObject>(m_Avatar->gameObject());
    // Camera and target are set first, because Init places the camera at once, as the check before
    // the first frame shows.
    follow->Init();
    const Vector3 at = m_Avatar->transform()->position();
    // Init uses the placement 10 up and 5 back. The first frame then moves on to the following
    // placement, 8 up and 6 back.
    EXPECT_TRUE(Vector3::Approximately(m_Camera->transform()->position(), at + Vector3(0, 10, -5), 1e-4f));
    engine::App::Step(kFrame);
    EXPECT_TRUE(Vector3::Approximately(m_Camera->transform()->position(), at + Vector3(0, 8, -6), 1e-4f));
    EXPECT_NEAR(m_Camera->transform()->eulerAngles().x, 50.0f, 0.01f);
    EXPECT_FLOAT_EQ(m_Camera->fieldOfView, 60.0f);
    // A path change without paths eases toward the registration placement, then back.
    EventNote::Invoke(SceneCamera::CHANGE_PATH, -1);
    engine::App::StepFrames(5, kFrame);
    EXPECT_GT(m_Camera->transform()->position().y - at.y, 8.0f);
    engine::App::StepFrames(600, kFrame);
    EXPECT_TRUE(Vector3::Approximately(m_Camera->transform()->position(), at + Vector3(0, 8, -6), 1e-3f));
}

TEST_F(FieldWorld, TheStageFindsTheAvatarAndTheMonstersThroughTheirInterfaces) {
    // Asks for the interface and not for PlayerActor, as the stage does. The calls made through it
    // are then checked on the actor itself.
    auto* avatar = DataRepository::GetFirstData<TzTurnBattle::IStageAvatar>(EDataRespositoryKey::eDRK_MainPlayerInBattleScene);
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->AvatarObject(), m_Avatar->gameObject());
    EXPECT_EQ(avatar->CurrentRoadSign(), 1);
    avatar->EnableCollisionShield();
    EXPECT_TRUE(m_Avatar->CollisionShieldOn());
    avatar->SetIsInBattle(true);
    EXPECT_TRUE(m_Avatar->IsInBattle());
    Ref<BioActor> chest = Creature(EBioType::eBT_Treasure, Vector3(8, 0, 8), 3.0f, 9, 11);
    // Creating the creature isn't enough to be listed; it is bound when its model is loaded. The
    // list holds this one chest and not the avatar, which is kept under another key.
    chest->LoadActorTemplateMethod();  // the model attached: bound under eDRK_BioActorInMapScene
    auto monsters = DataRepository::GetDatList<TzTurnBattle::IStageFieldMonster>(EDataRespositoryKey::eDRK_BioActorInMapScene);
    ASSERT_EQ(monsters.size(), 1u);
    EXPECT_EQ(monsters[0]->BiologyType(), 7);
    EXPECT_EQ(monsters[0]->MonsterTransform(), chest->transform());
}

TEST_F(FieldWorld, TheGameMasterRateReplacesTheFactorAndIsCapped) {
    // Switched on before the speeds change, so that the warning about the cap is recorded.
    engine::Log::SetCapture(true);
    m_Avatar->ChangeSpeed(0.5f);
    EXPECT_FLOAT_EQ(m_Avatar->SpeedVariant(), 1.5f);
    // After ChangeSpeed the factor is 1.5. The same rate of 1.5 now leaves it there, where adding
    // it would give 3 and multiplying 2.25. The agent follows at once: 3.5 x 1.5 = 5.25.
    m_Avatar->GMChangeSpeed(1.5f);
    EXPECT_FLOAT_EQ(m_Avatar->SpeedVariant(), 1.5f);
    EXPECT_FLOAT_EQ(m_Avatar->Agent()->speed, 3.5f * 1.5f);
    m_Avatar->GMChangeSpeed(200.0f);  // a rate of 20000 from the server
    // 200 is cut to 5, and a warning says so instead of the rate being refused.
    EXPECT_FLOAT_EQ(m_Avatar->SpeedVariant(), 5.0f);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "capped"));
}

TEST_F(FieldWorld, BornPointsPlaceTheAvatarAndVolumesTakeItsRoadsignNumber) {
    EXPECT_LE(Vector3::Distance(m_Avatar->transform()->position(), Vector3(0, 0, 0)), 1.0f);
    // Born point 3 lies at (24, 0, 10) and also gives the facing, 90 degrees. The avatar is there
    // as soon as the event returns, without a frame.
    EventNote::Invoke(EventKeys::GOTO_BORN_POINT, 3);
    EXPECT_LE(Vector3::Distance(m_Avatar->transform()->position(), Vector3(24, 0, 10)), 1.0f);
    EXPECT_NEAR(m_Avatar->transform()->eulerAngles().y, 90.0f, 0.01f);
    EventNote::Invoke(EventKeys::GOTO_BORN_POINT, 8);  // the map has none: stays
    EXPECT_LE(Vector3::Distance(m_Avatar->transform()->position(), Vector3(24, 0, 10)), 1.0f);
    // Standing in the volume (radius 2, roadsign 3): the number becomes 4, the volume goes off.
    engine::App::StepFrames(2, kFrame);
    EXPECT_EQ(m_Avatar->CurrentRoadSign(), 4);
    // Switched off by the pass, so it doesn't act again while the avatar stays inside.
    EXPECT_FALSE(m_World->GetTriggerPointByNo(1)->IsOn());
}

// Runs the same SetUp and changes only the answer to Explore, so the stage is wired before the
// avatar is made.
class ExploreFieldWorld : public FieldWorld {
protected:
    bool Explore() const override { return true; }
};

TEST_F(ExploreFieldWorld, AutoPathWalksTheRoadsignsInTurnAndTheStickIsLocked) {
    EXPECT_TRUE(m_Avatar->IsAdventure());
    struct Case {
        bool volumeOn;
        bool ends;
        int roadsign;
    };
    // The volume off: the walk ends at roadsign 3, the volume's number. The
    // volume on: passing it makes the number 4, for which no roadsign exists:
    // the avatar waits at the volume and the number stays 4.
    for (const Case& c : {Case{false, true, 3}, Case{true, false, 4}}) {
        // Both cases start alike: avatar at born point 1, volume set as the case wants, roadsign
        // number back to 1. Without this the second case would begin at the far end with the
        // number left by the first.
        EventNote::Invoke(EventKeys::GOTO_BORN_POINT, 1);
        m_World->GetTriggerPointByNo(1)->SetSwitch(c.volumeOn);
        m_Avatar->SetCurrentRoadSign(1);
        engine::Ref<engine::Component> first = m_World->GetRoadsign(1);
        ASSERT_TRUE(first);
        m_Avatar->EnableAutoMove(first->transform());
        // A drag is held through the whole walk. If the stick weren't locked, it would pull the
        // avatar off its path and the final place wouldn't fit.
        engine::InputSource::PointerDown(engine::Vector2(100, 100));  // the stick is locked
        engine::InputSource::PointerMove(engine::Vector2(300, 100));
        int frames = 0;
        // Twenty seconds at most. In the second case the auto path stays on while the avatar
        // waits, so this limit is what ends the loop.
        while (m_Avatar->IsAutoMove() && frames < 600) {
            engine::App::Step(kFrame);
            ++frames;
        }
        engine::InputSource::PointerUp(engine::Vector2(300, 100));
        EXPECT_EQ(m_Avatar->IsAutoMove(), !c.ends) << c.volumeOn;
        EXPECT_EQ(m_Avatar->CurrentRoadSign(), c.roadsign) << c.volumeOn;
        EXPECT_LE(Vector3::Distance(m_Avatar->transform()->position(), Vector3(24, 0, 10)), 1.0f) << c.volumeOn;
        // The second case leaves the auto path running. It is stopped here and the avatar made to
        // stand, whichever way the walk ended.
        m_Avatar->DisableAutoMove();
        m_Avatar->SwitchToStand();
    }
}

TEST(SceneCameraProgress, SmallJumpsAreTakenAndLargeOnesSmoothedBeyondTwentySteps) {
    // Run before the camera is made, so that the smoothing below, which is called directly, finds
    // a frame time of 0.1 s.
    engine::App::Step(0.1f);  // a frame time of 0.1 s
    Ref<SceneCamera> follow = SceneObject::Create("SceneCam")->AddComponent<SceneCamera>();
    follow->m_prevPath = 0;
    follow->m_prevProgress = 0.5f;
    // A jump of 0.02 from 0.5 is small enough to be taken whole.
    follow->m_currentProgress = 0.52f;
    follow->ProgressSmooth();
    EXPECT_FLOAT_EQ(follow->m_currentProgress, 0.52f);
    follow->m_progressCounter = 21;  // more than 20 steps since the last movement signal
    float progress = 0.5f;
    // Each round starts from where the last one ended and asks for 0.6 again, as a camera would
    // whose target stays put.
    for (int i = 0; i < 3; ++i) {
        follow->m_prevProgress = progress;
        follow->m_currentProgress = 0.6f;
        follow->ProgressSmooth();
        EXPECT_GT(follow->m_currentProgress, progress) << i;  // still moving toward 0.6
        EXPECT_LT(follow->m_currentProgress, 0.6f) << i;
        progress = follow->m_currentProgress;
    }
    // A gap of 0.1 x 0.5 x 0.1 s gives 0.005 a step, 0.015 for three. The tolerance leaves room
    // for steps that shrink with the gap: closing 5 % of the rest each time would give about
    // 0.0143.
    EXPECT_NEAR(progress - 0.5f, 0.1f * 0.5f * 0.1f * 3.0f, 1e-3f);
}

// The eased switch to the default placement (no path) moves the camera's
// position on the sphere between its place and the goal (their directions
// turn, their lengths blend), not along the straight line between them.
TEST(SceneCameraEase, ThePathSwitchTakesTheSphericalWayToItsGoal) {
    engine::App::Step(0.1f);  // a frame time of 0.1 s
    Ref<SceneCamera> follow = SceneObject::Create("SceneCam")->AddComponent<SceneCamera>();
    follow->m_camera = SceneObject::Create("Cam")->AddComponent<engine::Camera>();
    follow->m_target = SceneObject::Create("Target");  // at the origin: the goal is (0, 10, -5)
    // The two places are at right angles as seen from the origin, and 10 and about 11.2 units away
    // from it, so the arc and the straight line lie far apart.
    const Vector3 from(10, 0, 0), goal(0, 10, -5);
    follow->m_camera->transform()->SetPosition(from);
    follow->m_changeSpeed = 100.0f;
    follow->m_changePathTimer = 1.0f;  // factor e^(1 x 100 x 3.5 x 0.1 / 100) - 1
    follow->EasePathChange();
    // About 0.42, so the camera is taken a good third of the way, where the two ways differ
    // clearly.
    const float factor = std::exp(0.35f) - 1.0f;
    EXPECT_TRUE(Vector3::Approximately(follow->m_currentPosition, engine::Vector3::Slerp(from, goal, factor), 1e-4f));
    // The straight line would pass about 3 units from the place on the arc, so a blend along it
    // can't meet this check.
    EXPECT_GT(Vector3::Distance(follow->m_currentPosition, Vector3::Lerp(from, goal, factor)), 1.0f);
    // The timer counts calls: it goes up by 1 and not by the frame time of 0.1.
    EXPECT_FLOAT_EQ(follow->m_changePathTimer, 2.0f);
    EXPECT_FALSE(follow->m_lookTarget);
}

TEST(IndicatorEdges, ScreenEdgePointsOnAFullHdScreenIncludingExactEdgeAngles) {
    // Puts the centre at (960, 540). The expected edges lie 20 pixels inside the screen: 20 and
    // 1900 across, 20 and 1060 up.
    engine::Screen::SetResolution(1920, 1080, true);
    struct Case {
        float angle;
        Indicator::EEdge edge;
        float x, y;
    };
    // Angles run anticlockwise from the right with y upwards. At 10 degrees the arrow is raised by
    // 960 x tan 10 = 169, to a height of about 709. The other four angles point straight at an
    // edge, where a sine or cosine is 0.
    const Case cases[] = {
        {10.0f, Indicator::EEdge::eE_Right, 1900.0f, 540.0f + 960.0f * std::tan(10.0f * 3.14159265f / 180.0f)},
        {0.0f, Indicator::EEdge::eE_Right, 1900.0f, 540.0f},  // straight right sits on the right edge
        {90.0f, Indicator::EEdge::eE_Top, 960.0f, 1060.0f},
        {180.0f, Indicator::EEdge::eE_Left, 20.0f, 540.0f},
        {270.0f, Indicator::EEdge::eE_Down, 960.0f, 20.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Indicator::EdgeDetermine(c.angle), c.edge) << c.angle;
        const Vector3 p = Indicator::PositionOnScreenEdge(c.angle);
        EXPECT_NEAR(p.x, c.x, 0.5f) << c.angle;
        EXPECT_NEAR(p.y, c.y, 0.5f) << c.angle;
    }
    // The three samples fit a tenth of the number held between 0.5 and 1: 0.3 is raised to 0.5,
    // 0.8 passes and 2 is cut to 1.
    EXPECT_FLOAT_EQ(Indicator::IndicatorScale(3), 0.5f);
    EXPECT_FLOAT_EQ(Indicator::IndicatorScale(8), 0.8f);
    EXPECT_FLOAT_EQ(Indicator::IndicatorScale(20), 1.0f);
}

}  // namespace
