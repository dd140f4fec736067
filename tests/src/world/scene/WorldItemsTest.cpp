// The world of a field map from its world data: records read from the
// stored form, items generated and numbered, removals, lookups, world
// events run by "EVENT_TRIGGER", and the mission reward commands.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "battle/engine/ITurnBattleStage.h"
#include "data/local/CharacterManager.h"
#include "data/player/SceneTransferData.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "world/EventRequirement.h"
#include "world/scene/BornPoints.h"
#include "world/scene/MissionJudger.h"
#include "world/scene/TriggerPoints.h"
#include "world/scene/WorldData.h"
#include "world/scene/WorldEventItem.h"
#include "world/scene/WorldEventManager.h"
#include "world/scene/WorldManager.h"
#include "assets/IAsyncRequestLoad.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "data/player/AchievementDB.h"
#include "data/player/AchievementInfo.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/BioDB.h"
#include "data/player/DB.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/staging/CutsceneNameData.h"
#include "support/PackedLoader.h"
#include "support/ServiceStandIns.h"
#include "world/MissionManager.h"
#include "data/tables/QueryDB.h"

namespace {

using nlohmann::json;

// Reports the reader's own message but goes on and returns what was read, as gtest's ASSERT cannot
// be used in a function that returns a value.
std::shared_ptr<WorldData> Parse(const json& j) {
    auto data = std::make_shared<WorldData>();
    std::string error;
    EXPECT_TRUE(WorldData::FromJson(j, *data, error)) << error;
    return data;
}

// The data has to be set after the component is added and before the items are generated, since
// generation reads it. Nothing is stepped here; a test that needs a frame runs one itself.
engine::Ref<WorldManager> MakeWorld(std::shared_ptr<WorldData> data) {
    engine::Ref<WorldManager> world = engine::SceneObject::Create(WorldManager::kObjectName)->AddComponent<WorldManager>();
    world->m_worldData = std::move(data);
    world->GenerateWorldItems();
    return world;
}

// The born points are stored as 5, 7 and 9, which differ from their places 1 to 3, so a test can
// tell which number is in use. Wall 2 has no scale and wall 3 a null one, two roadsigns share
// index 2, event 13 is switched off, and event 14 leads to born point 4, which the map lacks.
json Sample() {
    return json::parse(R"({
      "m_bornPointData": [
        {"m_objNo": 5, "_objPos": [1, 0, 2], "m_borndir": 90, "m_bornPointRange": 0},
        {"m_objNo": 7, "_objPos": [3, 0, 4], "m_bornPointRange": 2},
        {"m_objNo": 9, "_objPos": [5, 1, 6]}],
      "m_wallData": [
        {"m_objNo": 1, "_objPos": [0, 0, 0], "_rotation": [0, 0, 0, 1], "_scale": [2, 1, 1]},
        {"m_objNo": 2, "_objPos": [1, 0, 0]},
        {"m_objNo": 3, "_objPos": [2, 0, 0], "_scale": null}],
      "m_roadsignData": [{"m_objNo": 1, "m_roadsignIndex": 2, "_objPos": [9, 0, 9]}, {"m_objNo": 2, "m_roadsignIndex": 2},
                         {"m_objNo": 3, "m_roadsignIndex": 1}],
      "m_triggerPointData": [{"m_objNo": 30, "m_roadsignNo": 4}],
      "m_worldEventData": [
        {"m_objNo": 12, "m_WEAList": [
          {"m_WEAState": 1, "m_mapNo": 1, "m_bornPointNo": 1, "m_randomNumber": 3},
          {"m_WEAState": 18, "m_RandomVarNo": 2},
          {"m_WEAState": 8, "m_conversationID": 701},
          {"m_WEAState": 6, "m_cutsceneName": "cs_meet"}]},
        {"m_objNo": 13, "m_eventSwitch": 0, "m_WEAList": [{"m_WEAState": 1, "m_mapNo": 1, "m_bornPointNo": 1}]},
        {"m_objNo": 14, "m_WEAList": [{"m_WEAState": 1, "m_mapNo": 1, "m_bornPointNo": 4}]}]
    })");
}

template <class T>
std::vector<int> Numbers(IWorldItemManager& manager) {
    std::vector<int> numbers;
    for (const auto& object : manager.m_controllerList)
        if (object) numbers.push_back(object->GetComponent<T>()->GetObjNo());
    return numbers;
}

}  // namespace

TEST(WorldData, ReadsEveryKindAndCopiesDeep) {
    std::shared_ptr<WorldData> data = Parse(Sample());
    ASSERT_TRUE(data->m_bornPointData);
    EXPECT_EQ(data->m_bornPointData->size(), 3u);
    EXPECT_FLOAT_EQ((*data->m_bornPointData)[0]->m_borndir, 90.0f);
    // The list is a nullable value, so code has to test it before use; a missing list and an empty
    // one are told apart here.
    EXPECT_FALSE(data->m_spawnBioData);  // left out: absent, not empty
    EXPECT_EQ((*data->m_wallData)[1]->m_scale(), engine::Vector3(1, 1, 1));  // stored without: (1, 1, 1)
    // A null scale reads as zero, while a missing one keeps the default of one. Treating the two
    // alike would change the size of stored walls.
    EXPECT_EQ((*data->m_wallData)[2]->m_scale(), engine::Vector3(0, 0, 0));  // stored as none
    EXPECT_EQ((*data->m_worldEventData)[0]->m_WEAList[0].m_WEAState, eWEA_Transport);

    // The list holds its records by pointer. A copy that shared them would let the 99 written
    // below show up in the original, so copying has to clone each record.
    WorldData copy = *data;
    (*copy.m_bornPointData)[0]->m_objNo = 99;
    EXPECT_EQ((*data->m_bornPointData)[0]->m_objNo, 5);
}

// The message has to lead to the faulty value: the list, the index in it, then the field.
// 4294967296 is 2 to the power of 32 and would become 0 if it were cut to 32 bits, so it has to be
// refused and not narrowed.
TEST(WorldData, RefusesMalformedRecordsWithTheirPlace) {
    struct Case {
        const char* json;
        const char* where;
    } cases[] = {
        {R"([1, 2])", "WorldData should be a JSON object"},
        {R"({"m_wallData": {}})", "WorldData.m_wallData should be a list"},
        {R"({"m_bornPointData": [{"m_objNo": "one"}]})", "m_bornPointData[0].m_objNo should be a 32-bit integer"},
        {R"({"m_bornPointData": [{"m_objNo": 4294967296}]})", "m_bornPointData[0].m_objNo should be a 32-bit integer"},
        {R"({"m_wallData": [{"_objPos": [1, 2]}]})", "m_wallData[0]._objPos should be [x, y, z]"},
        {R"({"m_worldEventData": [{"m_WEAList": [{"m_delaySeconds": "x"}]}]})",
         "m_worldEventData[0].m_WEAList.m_delaySeconds should be a number"},
    };
    for (const Case& c : cases) {
        // Both are new for each case, so an error text left by the case before cannot pass for
        // this one's.
        WorldData data;
        std::string error;
        EXPECT_FALSE(WorldData::FromJson(json::parse(c.json), data, error)) << c.json;
        EXPECT_EQ(error, c.where);
    }
    // Through the asset registry: bytes that are no JSON load as nothing.
    WorldData::RegisterAssetType();
    std::string error;
    const std::string bytes = "{not json";
    // The registry decodes raw bytes, hence the view of the text as a span. "1010" is the asset's
    // name, which the error repeats. Broken text has to come back as a null result with a message,
    // not as an exception.
    EXPECT_FALSE(engine::DataAssetTypes::Decode("WorldData", std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                                               "1010", error));
    EXPECT_EQ(error, "world data 1010 is no JSON");
}

// Born points and walls take their place in the list as their number, while world events are still
// found by the stored one. Code that refers to a born point must therefore use 1, 2, 3 and not 5,
// 7, 9.
TEST(WorldItems, GenerationNumbersByPositionAndNamesTheObjects) {
    engine::Ref<WorldManager> world = MakeWorld(Parse(Sample()));
    engine::App::Step(0.0f);
    EXPECT_EQ(world->BornPointCount(), 3);
    for (int n = 1; n <= 3; ++n) {
        engine::Ref<BornPoints> point = world->GetBornPointByNo(n);
        ASSERT_TRUE(point) << n;
        EXPECT_EQ(point->gameObject()->name(), std::to_string(n) + "(BornPoint)");
    }
    EXPECT_FALSE(world->GetBornPointByNo(5));  // the stored number is gone
    // Zero and negative numbers have to give an empty reference like any other unknown number, and
    // not reach outside the list.
    EXPECT_FALSE(world->GetBornPointByNo(0));
    EXPECT_FALSE(world->GetBornPointByNo(-1));
    // Number 3 is the record stored as 9, so its position shows that the order of the list was
    // kept.
    EXPECT_EQ(world->GetBornPointByNo(3)->transform()->position(), engine::Vector3(5, 1, 6));
    // Trigger volumes and world events keep their stored numbers.
    ASSERT_NE(world->GetWorldEventManager(), nullptr);
    EXPECT_TRUE(world->GetWorldEventManager()->GetEvent(12));

    // Generating again makes nothing twice.
    world->GenerateWorldItems();
    // Still three and not six: generation may be asked for again on a world that already has its
    // items.
    EXPECT_EQ(world->BornPointCount(), 3);

    // A wall carves the navigation mesh, placed and scaled from its record.
    engine::Ref<engine::SceneObject> wall = engine::SceneObject::FindByName("1(Wall)");
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->transform()->localScale(), engine::Vector3(2, 1, 1));
    // The obstacle component is what keeps walkers off the wall, so it has to be there and set to
    // carve.
    ASSERT_TRUE(wall->GetComponent<engine::NavMeshObstacle>());
    EXPECT_TRUE(wall->GetComponent<engine::NavMeshObstacle>()->carving);
}

TEST(WorldItems, BornPositionLiesWithinTheRange) {
    engine::Ref<WorldManager> world = MakeWorld(Parse(Sample()));
    // No random offset comes in with a range of 0, so the comparison can be exact.
    EXPECT_EQ(world->GetBornPointByNo(1)->GetBornPosition(), engine::Vector3(1, 0, 2));  // range 0: on the point
    // The fixed seed gives the same fifty draws at each run, so a failure can be repeated.
    engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        const engine::Vector3 p = world->GetBornPointByNo(2)->GetBornPosition();
        const float dx = p.x - 3.0f, dz = p.z - 4.0f;
        // Compares squares to save the root: a range of 2 allows 2 * 2 = 4, and the small addition
        // takes up rounding at the rim. Height is left out of the distance, since the offset lies
        // in the ground plane.
        EXPECT_LE(dx * dx + dz * dz, 4.0f + 1e-4f);
        EXPECT_FLOAT_EQ(p.y, 0.0f);
    }
}

TEST(WorldItems, RemovingAnItemKeepsTheOthersNumbers) {
    engine::Ref<WorldManager> world = MakeWorld(Parse(Sample()));
    // Destroying the object also has to take its record out of the world data, which is why three
    // walls become two records.
    engine::Object::DestroyImmediate(engine::SceneObject::FindByName("2(Wall)").get());
    engine::App::Step(0.0f);
    ASSERT_TRUE(world->m_worldData->m_wallData);
    EXPECT_EQ(world->m_worldData->m_wallData->size(), 2u);
    EXPECT_TRUE(engine::SceneObject::FindByName("1(Wall)"));
    // The third wall's record has moved up to second place, yet the object keeps the name it was
    // given. Numbers are handed out at generation and stay, so references to other items remain
    // good.
    EXPECT_TRUE(engine::SceneObject::FindByName("3(Wall)"));

    engine::Object::DestroyImmediate(world->GetBornPointByNo(1)->gameObject());
    // The freed number is a gap: 1 finds nothing, while 2 and 3 still find their own points. A
    // lookup that simply indexed the shortened list would return the wrong one.
    EXPECT_FALSE(world->GetBornPointByNo(1));
    EXPECT_TRUE(world->GetBornPointByNo(2));
    EXPECT_TRUE(world->GetBornPointByNo(3));
    EXPECT_EQ(world->m_worldData->m_bornPointData->size(), 2u);
}

TEST(WorldItems, RoadsignsByIndexThenTriggerVolumes) {
    engine::Ref<WorldManager> world = MakeWorld(Parse(Sample()));
    // The 2 is a roadsign index and not an object number. Two roadsigns carry it, and the one
    // earlier in the list wins.
    engine::Ref<engine::Component> first = world->GetRoadsign(2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "1(Roadsign)");  // the first of the two with index 2
    // No roadsign has index 4, so the lookup goes on to the trigger volumes and finds the one
    // whose m_roadsignNo is 4.
    ASSERT_TRUE(world->GetRoadsign(4));
    EXPECT_TRUE(world->GetRoadsign(4)->gameObject()->GetComponent<TriggerPoints>());
    // Neither a roadsign nor a volume has 7, so both searches come back empty.
    EXPECT_FALSE(world->GetRoadsign(7));
}

// Three records make two walls: the repeated 4 gets no object, and the walls that are made are
// numbered without a gap.
TEST(WorldItems, ARecordWhoseNumberHasAnItemIsSkipped) {
    engine::Ref<WorldManager> world =
        MakeWorld(Parse(json::parse(R"({"m_wallData": [{"m_objNo": 4}, {"m_objNo": 4}, {"m_objNo": 6}]})")));
    EXPECT_TRUE(engine::SceneObject::FindByName("1(Wall)"));
    EXPECT_TRUE(engine::SceneObject::FindByName("2(Wall)"));
    EXPECT_FALSE(engine::SceneObject::FindByName("3(Wall)"));
}

// The born point list is empty and the event list is missing, and both come to the same: no items.
// The event manager is there all the same.
TEST(WorldItems, EmptyOrAbsentListsGenerateNothing) {
    engine::Ref<WorldManager> world = MakeWorld(Parse(json::parse(R"({"m_bornPointData": []})")));
    EXPECT_EQ(world->BornPointCount(), 0);
    EXPECT_TRUE(world->GetWorldEventManager()->m_controllerList.empty());
}

TEST(WorldEvents, TriggerRunsTheEventAfterItsDelayWithCheckedNumbers) {
    engine::Log::SetCapture(true);
    auto record = std::make_shared<SceneTransferData>();
    // The variables are optional in the record, so the container has to be made before a value can
    // go in.
    record->m_RandomVars.emplace();
    record->m_RandomVars->insert_or_assign(2, 40);
    // In place before the event runs, as the event's second action takes variable 2 from this
    // record.
    CharacterManager::SetSceneTransferData(record);
    engine::Ref<WorldManager> world = MakeWorld(Parse(Sample()));
    engine::App::Step(0.0f);

    std::vector<int> goes;
    auto onGo = EventNote::Message<int>::FromCallable([&](int n) { goes.push_back(n); });
    EventNote::Add(EventKeys::GOTO_BORN_POINT, onGo);

    // Fixes the draw of the born point, so the test behaves the same at each run.
    engine::Random::InitState(3);
    // The delay is one second. After the first step 0.5 s have passed and nothing may happen; the
    // second brings it to 1.1 s, and the event runs.
    EventNote::Invoke(EventKeys::EVENT_TRIGGER, std::make_shared<EventRequirement>(12, 1.0f));
    EXPECT_TRUE(goes.empty());  // not before its delay
    engine::App::Step(0.5f);
    EXPECT_TRUE(goes.empty());
    engine::App::Step(0.6f);
    ASSERT_EQ(goes.size(), 1u);
    // The draw starts at the stored born point and covers m_randomNumber values. The sample has
    // exactly three points, so each possible result exists.
    EXPECT_GE(goes[0], 1);
    EXPECT_LE(goes[0], 3);  // born point 1 plus 0 .. 2
    // Shows that the actions after the transport ran as well, and that the 40 came over from the
    // scene's record.
    EXPECT_EQ(world->GetWorldEventManager()->GetVar(2), 40);

    // Switched off: nothing; to a born point the map lacks: refused, logged.
    EventNote::Invoke(EventKeys::EVENT_TRIGGER, std::make_shared<EventRequirement>(13));
    // With no delay given the event runs inside the Invoke, so the refusal can be checked without
    // stepping a frame.
    EventNote::Invoke(EventKeys::EVENT_TRIGGER, std::make_shared<EventRequirement>(14));
    EXPECT_EQ(goes.size(), 1u);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "transport to born point 4"));

    // An event the map does not have calls the request's callback.
    bool noEvent = false;
    auto unknown = std::make_shared<EventRequirement>(99);
    unknown->m_noEventCallback = [&] { noEvent = true; };
    // The callback has been called by the time this returns, which lets the asker go on at once
    // instead of waiting for an event that will not come.
    EventNote::Invoke(EventKeys::EVENT_TRIGGER, unknown);
    EXPECT_TRUE(noEvent);
    EventNote::Remove(EventKeys::GOTO_BORN_POINT, onGo);
}

// The record here has no variables at all, while the event asks for number 2. The variable has to
// read as 0, with an error that names it, and not touch the missing container.
TEST(WorldEvents, ARandomVariableTheNodeLacksIsRefused) {
    engine::Log::SetCapture(true);
    CharacterManager::SetSceneTransferData(std::make_shared<SceneTransferData>());
    engine::Ref<WorldManager> world = MakeWorld(Parse(Sample()));
    EventNote::Invoke(EventKeys::EVENT_TRIGGER, std::make_shared<EventRequirement>(12));
    EXPECT_EQ(world->GetWorldEventManager()->GetVar(2), 0);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "the node has no random variable 2"));
}

// No event is triggered here. The lists come from the stored actions alone, so they can be used to
// preload before anything has run.
TEST(WorldEvents, ListDialogsAndCutscenesOfAllEvents) {
    engine::Ref<WorldManager> world = MakeWorld(Parse(Sample()));
    EXPECT_EQ(world->GetWorldEventManager()->GetAllDialogNo(), std::vector<int>({701}));
    EXPECT_EQ(world->GetWorldEventManager()->GetAllCutsceneName(), std::vector<std::string>({"cs_meet"}));
}

namespace {
// Answers just the scene id, which the reward command that raises an event compares with its last
// entry.
struct StageAt : TzTurnBattle::ITurnBattleStage {
    int scene = 0;
    int SceneID() override { return scene; }
};
}  // namespace

// An entry is a list of numbers whose first is the command's kind. Here {4, 12, 2, 1010} means
// kind 4, event 12, a delay of 2 s and scene 1010, the one the stage reports.
TEST(MissionRewards, CommandsCheckTheirEntriesAndTheEventCommandTriggers) {
    engine::Log::SetCapture(true);
    auto stage = std::make_shared<StageAt>();
    stage->scene = 1010;
    Service<TzTurnBattle::ITurnBattleStage>::Wire(stage);
    std::vector<std::shared_ptr<EventRequirement>> raised;
    // Stands where the event manager would listen, so the test sees the request itself; no world
    // is made here.
    auto onTrigger = EventNote::Message<std::shared_ptr<EventRequirement>>::FromCallable(
        [&](std::shared_ptr<EventRequirement> r) { raised.push_back(r); });
    EventNote::Add(EventKeys::EVENT_TRIGGER, onTrigger);

    MissionJudger judger;
    EXPECT_TRUE(judger.ExecuteRewardCommand({4, 12, 2, 1010}));
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->m_eventNo, 12);
    EXPECT_FLOAT_EQ(raised[0]->m_delaySecond, 2.0f);
    // The stage reports 1010 and the entry asks for 1011, so the command gives false and raises
    // nothing.
    EXPECT_FALSE(judger.ExecuteRewardCommand({4, 12, 2, 1011}));  // another stage
    EXPECT_EQ(raised.size(), 1u);

    // Empties the log, so that the check for silence covers the next command alone.
    engine::Log::ClearCaptured();
    // Three entries are what kind 2 needs, so the length check passes. The result is false all the
    // same, and a caller cannot tell from it that an entry was malformed; only the log does.
    EXPECT_FALSE(judger.ExecuteRewardCommand({2, 10001, 3}));  // complete: false, quietly
    EXPECT_TRUE(engine::Log::Captured().empty());
    EXPECT_TRUE(judger.ExecuteRewardCommand({5, 1, 2, 3}));

    struct Short {
        std::vector<int> entry;
        const char* message;
    } shorts[] = {
        {{5}, "Reward Command [RewardOpenMission] has less conditions1 < 4"},
        {{1}, "Reward Command [RewardFamilyExp] has less conditions1 < 2"},
        {{2, 1}, "Reward Command [RewardGiveItem] has less conditions2 < 3"},
        {{3, 1}, "Reward Command [RewardGiveBuff] has less conditions2 < 3"},
        {{4, 1, 2}, "Reward Command [RewardTriggerEvent] has less conditions3 < 4"},
        {{9, 1}, "MissionJudger: no reward command of kind 9"},
    };
    for (const Short& s : shorts) {
        // The length is checked before an entry is read. The number behind "conditions" is what
        // was found and the last one what is needed: {4, 1, 2} has 3 where 4 are asked for. A kind
        // that is not known gets its own message.
        EXPECT_FALSE(judger.ExecuteRewardCommand(s.entry));
        EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, s.message)) << s.message;
    }
    EventNote::Remove(EventKeys::EVENT_TRIGGER, onTrigger);
}

namespace {

// What the world events raise on the bus for the parts above them.
struct StageBus {
    // One list for all keys, so the order between different messages can be compared, not just
    // their number.
    std::vector<std::string> seen;
    // Each handler holds this, so the object must stay where it was built for as long as it is
    // subscribed. The constructor and destructor tie the subscription to its lifetime, also when a
    // test stops early.
    EventNote::Message<int> time = EventNote::Message<int>::FromCallable([this](int v) { Add("time", v); });
    EventNote::Message<int> score = EventNote::Message<int>::FromCallable([this](int v) { Add("score", v); });
    EventNote::Message<int> battle = EventNote::Message<int>::FromCallable([this](int v) { Add("battle", v); });
    EventNote::Message<int> result = EventNote::Message<int>::FromCallable([this](int v) { Add("result", v); });
    EventNote::Message<> explore = EventNote::Message<>::FromCallable([this] { seen.push_back("explore"); });
    EventNote::Message<std::shared_ptr<CutsceneNameData>> cutscene =
        EventNote::Message<std::shared_ptr<CutsceneNameData>>::FromCallable(
            [this](std::shared_ptr<CutsceneNameData> c) { seen.push_back("cutscene " + c->m_name); });
    StageBus() { Subscribe(true); }
    ~StageBus() { Subscribe(false); }
    void Add(const char* what, int value) { seen.push_back(std::string(what) + " " + std::to_string(value)); }
    // Adding and removing share one list of keys, so a key added here cannot be forgotten on the
    // way out.
    void Subscribe(bool add) {
        // Generic because the handlers differ in their argument types. The handler comes in by
        // value, so a copy of a message object has to stand for the same subscription when it is
        // removed.
        auto one = [add](std::string_view key, auto handler) {
            if (add) EventNote::Add(key, handler);
            else EventNote::Remove(key, handler);
        };
        one(EventKeys::EVENT_ADD_ACTIVE_TIME, time);
        one(EventKeys::EVENT_ADD_EXTRA_SCORE, score);
        one(EventKeys::TRANSFER_TO_BATTLE, battle);
        one(EventKeys::EVENT_RESULT, result);
        one(EventKeys::EVENT_TRIGGER_EXPLORE, explore);
        one(EventKeys::PLAY_CUTSCENE, cutscene);
    }
};

// Event 20 switches things off and sends messages, 21 puts up two effects and takes a buff away,
// and 22 removes the effects and then asks for born point 5, volume 31 and spawner 9. The map has
// two born points, two spawners and volume 30, so these last three must be refused.
json ActionWorld() {
    return json::parse(R"({
      "m_bornPointData": [{"m_objNo": 1, "_objPos": [0, 0, 0]}, {"m_objNo": 2, "_objPos": [4, 0, 8]}],
      "m_spawnBioData": [{"m_objNo": 1, "_objPos": [6, 0, 2]}, {"m_objNo": 2}],
      "m_triggerPointData": [{"m_objNo": 30, "_objPos": [3, 0, 3], "m_effectName": "eff_hit01"}],
      "m_worldEventData": [
        {"m_objNo": 20, "m_WEAList": [
          {"m_WEAState": 2, "m_genNo": 1, "m_genSwitch": 0, "m_monsterClear": 1},
          {"m_WEAState": 2, "m_genNo": 2, "m_genSwitch": 0, "m_monsterClear": 0},
          {"m_WEAState": 7, "m_triggerPointNo": 30, "m_triggerPointSwitch": 0},
          {"m_WEAState": 16, "m_BuffTarget": 0, "m_BuffID": 501},
          {"m_WEAState": 16, "m_BuffTarget": 1, "m_BuffID": 502},
          {"m_WEAState": 24, "m_AddTime": 15},
          {"m_WEAState": 25, "m_AddScore": 40},
          {"m_WEAState": 23},
          {"m_WEAState": 9},
          {"m_WEAState": 6, "m_cutsceneName": "cs_meet"},
          {"m_WEAState": 0}]},
        {"m_objNo": 21, "m_WEAList": [
          {"m_WEAState": 13, "m_effectID": 7, "m_effectName": "eff_buff01", "m_effectNo": 2},
          {"m_WEAState": 19, "m_triggerPointNo": 30, "m_TriggerEffectPointSwitch": 1},
          {"m_WEAState": 17, "m_BuffTarget": 0, "m_BuffID": 501}]},
        {"m_objNo": 22, "m_WEAList": [
          {"m_WEAState": 14, "m_effectID": 7},
          {"m_WEAState": 19, "m_triggerPointNo": 30, "m_TriggerEffectPointSwitch": 0},
          {"m_WEAState": 13, "m_effectID": 8, "m_effectName": "eff_buff01", "m_effectNo": 5},
          {"m_WEAState": 7, "m_triggerPointNo": 31},
          {"m_WEAState": 2, "m_genNo": 9}]}]
    })");
}

// A spawner counts the objects under its transform as its creatures, so bare objects are enough.
// The spawner has to exist, as the lookup is not checked.
void AddCreatures(WorldManager& world, int spawner, int count) {
    for (int i = 0; i < count; ++i)
        engine::SceneObject::Create("bio", world.GetSpawnByNo(spawner)->transform());
}

}  // namespace

TEST(WorldEvents, ActionsSwitchSpawnersAndVolumesGiveSceneBuffsAndTellTheStage) {
    engine::Log::SetCapture(true);
    DB::instance()->CharDB()->SetCharData(std::make_shared<CharData>());
    engine::Ref<WorldManager> world = MakeWorld(Parse(ActionWorld()));
    AddCreatures(*world, 1, 2);
    AddCreatures(*world, 2, 1);
    // Subscribed after the world has been made, so the list holds just what event 20 raises.
    StageBus bus;

    EventNote::Invoke(EventKeys::EVENT_TRIGGER, std::make_shared<EventRequirement>(20));
    // Gives the creatures of the switched-off spawner a frame to go before they are counted.
    engine::App::Step(0.0f);
    EXPECT_FALSE(world->GetSpawnByNo(1)->IsOn());
    EXPECT_EQ(world->GetSpawnByNo(1)->BioCount(), 0);  // switched off with its creatures
    EXPECT_FALSE(world->GetSpawnByNo(2)->IsOn());
    EXPECT_EQ(world->GetSpawnByNo(2)->BioCount(), 1);  // off, creatures kept
    EXPECT_FALSE(world->GetTriggerPointByNo(30)->IsOn());
    // Two buffs are given out, 501 with target 0 and 502 with target 1; only the first belongs in
    // this list.
    EXPECT_EQ(*CharacterManager::GetSceneBuffs(), std::vector<int>({501}));  // a creature's buff is not the player's
    // The order is that of the event's action list, and the switches and buffs before it send
    // nothing. The messages for battle and result carry the event's own number, 20, as their
    // actions store none.
    EXPECT_EQ(bus.seen, (std::vector<std::string>{"time 15", "score 40", "explore", "battle 20", "cutscene cs_meet",
                                                  "result 20"}));
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error));
}

TEST(WorldEvents, EffectsShowAtBornPointsAndVolumesAndGoByTheirKeys) {
    engine::Log::SetCapture(true);
    tztest::LoaderRun loader;
    std::shared_ptr<IAsyncRequestLoad> batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
    batch->Add("eff_buff01", LoadingType::Effect);
    batch->Add("eff_hit01", LoadingType::Effect);
    // Both effects have to be loaded before event 21 shows them.
    ASSERT_TRUE(tztest::LoaderRun::Settle());
    DB::instance()->CharDB()->SetCharData(std::make_shared<CharData>());
    // Put there first so that the last action of event 21 has something to take away.
    CharacterManager::AddSceneBuff(501);
    engine::Ref<WorldManager> world = MakeWorld(Parse(ActionWorld()));

    EventNote::Invoke(EventKeys::EVENT_TRIGGER, std::make_shared<EventRequirement>(21));
    // The object is named by the m_effectID from the data, 7, which is also the key event 22 uses
    // to remove it.
    engine::Ref<engine::SceneObject> shown = engine::SceneObject::FindByName("Effect:7");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->transform()->position(), engine::Vector3(4, 0, 8));  // at born point 2
    // The volume's effect has no key in the data. The volume keeps the id itself, with 0 for none,
    // and needs it to take the effect down again.
    ASSERT_NE(world->GetTriggerPointByNo(30)->EffectID(), 0);
    engine::Ref<engine::SceneObject> volumeEffect = EffectManager::instance()->GetEffectObject(world->GetTriggerPointByNo(30)->EffectID());
    ASSERT_TRUE(volumeEffect);
    EXPECT_EQ(volumeEffect->transform()->position(), engine::Vector3(3, 0, 3));
    EXPECT_TRUE(CharacterManager::GetSceneBuffs()->empty());

    // Removed by key; a born point, volume or spawner the map lacks is refused.
    EventNote::Invoke(EventKeys::EVENT_TRIGGER, std::make_shared<EventRequirement>(22));
    engine::App::Step(0.0f);
    EXPECT_EQ(world->GetTriggerPointByNo(30)->EffectID(), 0);
    // Nothing is left: 7 went by its key and the volume's effect by its switch, while 8 was not
    // shown because its born point is missing.
    EXPECT_EQ(EffectManager::instance()->effects().size(), 0u);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "effect at born point 5, which the map does not have"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "the map has no trigger volume 31"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "the map has no spawner 9"));
}

TEST(WorldEvents, ChecksReadSpawnersThePlayerTheStoresAndTheSceneBuffs) {
    engine::Log::SetCapture(true);
    // The factory has to be wired before the mission manager is first asked for, a few lines
    // below.
    tztest::WireStandIn<tztest::FieldWorldStandIn>().newMissionManager = [] { return std::make_shared<MissionManager>(); };
    auto ch = std::make_shared<CharData>();
    ch->SetLV(12);
    DB::instance()->CharDB()->SetCharData(ch);
    CharacterManager::instance()->MissionManager()->UpdateMissionData(7, eMS_Complete);
    DB::instance()->AchievementDB()->m_AchievementList.insert_or_assign(9, std::make_shared<AchievementInfo>(9, 3, 1, 0));
    // Added twice, which makes a stack of 2; the buff check that asks for a stack of 2 relies on
    // it.
    CharacterManager::AddSceneBuff(501);
    CharacterManager::AddSceneBuff(501);

    // Each check is one entry of an event's condition list, and holds says whether an event with
    // that single condition may run.
    struct Case {
        const char* check;
        bool holds;
    } cases[] = {
        {R"({"m_WEDState": 0})", true},
        {R"({"m_WEDState": 1, "m_genNo": 1, "m_genState": 1})", true},
        {R"({"m_WEDState": 1, "m_genNo": 1, "m_genState": 0})", false},
        {R"({"m_WEDState": 1, "m_genNo": 4, "m_genState": 1})", false},  // no such spawner
        {R"({"m_WEDState": 2, "m_genNo": 1, "m_condition": 2, "m_monsterAmount": 2})", true},
        {R"({"m_WEDState": 2, "m_genNo": 1, "m_condition": 4, "m_monsterAmount": 2})", false},
        {R"({"m_WEDState": 6, "m_PlayerLevelCondition": 1, "m_PlayerLevelCheck": 12})", true},
        {R"({"m_WEDState": 6, "m_PlayerLevelCondition": 0, "m_PlayerLevelCheck": 12})", false},
        {R"({"m_WEDState": 6, "m_PlayerLevelCondition": 4, "m_PlayerLevelCheck": 0})", false},  // 0: never
        {R"({"m_WEDState": 7, "m_CheckBuffID": 501, "m_BuffCheckCondition": 2, "m_BuffCheckStack": 2})", true},
        {R"({"m_WEDState": 7, "m_CheckBuffID": 502, "m_BuffCheckCondition": 2, "m_BuffCheckStack": 0})", true},
        {R"({"m_WEDState": 7, "m_CheckBuffID": 501, "m_BuffCheckCondition": 0, "m_BuffCheckStack": -1})", false},
        {R"({"m_WEDState": 8, "m_MissionIDCheck": 7, "m_MissionCheckCondition": 1})", true},
        {R"({"m_WEDState": 8, "m_MissionIDCheck": 8, "m_MissionCheckCondition": 1})", false},
        {R"({"m_WEDState": 8, "m_MissionIDCheck": 8, "m_MissionCheckCondition": -1})", true},  // not stored
        {R"({"m_WEDState": 9, "m_AchievementIDCheck": 9, "m_AchievementCheckCondition": 1})", true},
        {R"({"m_WEDState": 9, "m_AchievementIDCheck": 10, "m_AchievementCheckCondition": 0})", true},
        {R"({"m_WEDState": 9, "m_AchievementIDCheck": 0, "m_AchievementCheckCondition": 0})", false},  // 0: never
        {R"({"m_WEDState": 10, "m_condition": 1, "m_VarConditionNum": 1})", false},  // no stage: no prestige
    };
    json data = json::parse(R"({"m_spawnBioData": [{"m_objNo": 1}], "m_worldEventData": []})");
    // Each case becomes an event of its own, numbered from 1 in the order of the table, with one
    // condition and no actions. The second loop counts again in the same order, so number and case
    // stay together.
    int no = 1;
    for (const Case& c : cases)
        data["m_worldEventData"].push_back({{"m_objNo", no++}, {"m_WEDList", json::array({json::parse(c.check)})}});
    engine::Ref<WorldManager> world = MakeWorld(Parse(data));
    // Two creatures under spawner 1 are the amount the spawner checks in the table compare with.
    AddCreatures(*world, 1, 2);
    StageBus bus;
    no = 1;
    for (const Case& c : cases) {
        // Without this, a message left by an earlier case would make a refused event look as if it
        // had run.
        bus.seen.clear();
        EventNote::Invoke(EventKeys::EVENT_TRIGGER, std::make_shared<EventRequirement>(no));
        // The events have no actions, so any message on the bus is one that running the event
        // itself raises.
        EXPECT_EQ(!bus.seen.empty(), c.holds) << c.check;
        ++no;
    }
    // A kind of check that is not handled would also keep its event from running, and so pass for
    // the cases that expect false. This line rules that out.
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Warning, "is not handled here"));
}

TEST(WorldItems, SpawnersQueueTheModelsOfTheTeamsTheNodePlacesOnThem) {
    engine::Log::SetCapture(true);
    tztest::LoaderRun loader;
    loader.LoadTables();
    // The data root rides on the table holder's kept object, as at start-up.
    QueryDB::instance()->gameObject()->AddComponent<DB>();
    // The records the node's battle preparation makes of its creatures.
    DB::instance()->BioDB()->AddUniqueBio(10001);
    DB::instance()->BioDB()->AddUniqueBio(10002);
    auto record = std::make_shared<SceneTransferData>(1010, ESceneType::eST_Normal, 1, 0, 0, 0, 0, 0, false,
                                                      eBBTT_HomeTeam, nullptr);
    SceneTransferDataDetail field;
    field.m_MonsterTeamID = 30011;  // monsters 10001, 10001, 10002
    SceneTransferDataDetail hero;
    hero.m_MonsterTeamID = 30011;
    hero.m_MonsterTeamType = eMTT_BioHero;  // another player's team: loaded when its battle comes
    // The first argument is the spawner's number in the map. Spawner 2 is the record stored as 9,
    // since spawners too are numbered by their place.
    record->AddDataDetial(2, field);
    record->AddDataDetial(2, hero);
    record->AddDataDetial(7, field);  // a generator the map lacks
    CharacterManager::SetSceneTransferData(record);
    engine::Ref<WorldManager> world =
        MakeWorld(Parse(json::parse(R"({"m_spawnBioData": [{"m_objNo": 4}, {"m_objNo": 9}]})")));
    // Without this spawner the list of models would be empty for the wrong reason, so the test
    // stops here.
    ASSERT_TRUE(world->GetSpawnByNo(2));

    // The requests are read from the queue right after this call, with no frame in between and no
    // need to load the models.
    world->ResourceLoading();
    std::vector<std::string> models;
    for (const auto& item : ResourceLoader::DefaultAssetLoader()->RequestList())
        if (item->loadingType == LoadingType::Bio) models.push_back(item->name);
    // Three monsters give two models, because 10001 is in the team twice. The hero team on the
    // same spawner adds nothing, and the entry for spawner 7 is passed over without harm to the
    // rest.
    EXPECT_EQ(models, (std::vector<std::string>{"m20101", "m20201"}));  // once each
}
