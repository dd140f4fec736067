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

namespace {

using nlohmann::json;

std::shared_ptr<WorldData> Parse(const json& j) {
    auto data = std::make_shared<WorldData>();
    std::string error;
    EXPECT_TRUE(WorldData::FromJson(j, *data, error)) << error;
    return data;
}

engine::Ref<WorldManager> MakeWorld(std::shared_ptr<WorldData> data) {
    engine::Ref<WorldManager> world = engine::SceneObject::Create(WorldManager::kObjectName)->AddComponent<WorldManager>();
    world->m_worldData = std::move(data);
    world->GenerateWorldItems();
    return world;
}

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
    EXPECT_FALSE(data->m_spawnBioData);  // left out: absent, not empty
    EXPECT_EQ((*data->m_wallData)[1]->m_scale(), engine::Vector3(1, 1, 1));  // stored without: (1, 1, 1)
    EXPECT_EQ((*data->m_wallData)[2]->m_scale(), engine::Vector3(0, 0, 0));  // stored as none
    EXPECT_EQ((*data->m_worldEventData)[0]->m_WEAList[0].m_WEAState, eWEA_Transport);

    WorldData copy = *data;
    (*copy.m_bornPointData)[0]->m_objNo = 99;
    EXPECT_EQ((*data->m_bornPointData)[0]->m_objNo, 5);
}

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
        WorldData data;
        std::string error;
        EXPECT_FALSE(WorldData::FromJson(json::parse(c.json), data, error)) << c.json;
        EXPECT_EQ(error, c.where);
    }
    // Through the asset registry: bytes that are no JSON load as nothing.
    WorldData::RegisterAssetType();
    std::string error;
    const std::string bytes = "{not json";
    EXPECT_FALSE(engine::DataAssetTypes::Decode("WorldData", std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                                               "1010", error));
    EXPECT_EQ(error, "world data 1010 is no JSON");
}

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
    EXPECT_FALSE(world->GetBornPointByNo(0));
    EXPECT_FALSE(world->GetBornPointByNo(-1));
    EXPECT_EQ(world->GetBornPointByNo(3)->transform()->position(), engine::Vector3(5, 1, 6));
    // Trigger volumes and world events keep their stored numbers.
    ASSERT_NE(world->GetWorldEventManager(), nullptr);
    EXPECT_TRUE(world->GetWorldEventManager()->GetEvent(12));

    // Generating again makes nothing twice.
    world->GenerateWorldItems();
    EXPECT_EQ(world->BornPointCount(), 3);

    // A wall carves the navigation mesh, placed and scaled from its record.
    engine::Ref<engine::SceneObject> wall = engine::SceneObject::FindByName("1(Wall)");
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->transform()->localScale(), engine::Vector3(2, 1, 1));
    ASSERT_TRUE(wall->GetComponent<engine::NavMeshObstacle>());
    EXPECT_TRUE(wall->GetComponent<engine::NavMeshObstacle>()->carving);
}

TEST(WorldItems, BornPositionLiesWithinTheRange) {
    engine::Ref<WorldManager> world = MakeWorld(Parse(Sample()));
    EXPECT_EQ(world->GetBornPointByNo(1)->GetBornPosition(), engine::Vector3(1, 0, 2));  // range 0: on the point
    engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        const engine::Vector3 p = world->GetBornPointByNo(2)->GetBornPosition();
        const float dx = p.x - 3.0f, dz = p.z - 4.0f;
        EXPECT_LE(dx * dx + dz * dz, 4.0f + 1e-4f);
        EXPECT_FLOAT_EQ(p.y, 0.0f);
    }
}

TEST(WorldItems, RemovingAnItemKeepsTheOthersNumbers) {
    engine::Ref<WorldManager> world = MakeWorld(Parse(Sample()));
    engine::Object::DestroyImmediate(engine::SceneObject::FindByName("2(Wall)").get());
    engine::App::Step(0.0f);
    ASSERT_TRUE(world->m_worldData->m_wallData);
    EXPECT_EQ(world->m_worldData->m_wallData->size(), 2u);
    EXPECT_TRUE(engine::SceneObject::FindByName("1(Wall)"));
    EXPECT_TRUE(engine::SceneObject::FindByName("3(Wall)"));

    engine::Object::DestroyImmediate(world->GetBornPointByNo(1)->gameObject());
    EXPECT_FALSE(world->GetBornPointByNo(1));
    EXPECT_TRUE(world->GetBornPointByNo(2));
    EXPECT_TRUE(world->GetBornPointByNo(3));
    EXPECT_EQ(world->m_worldData->m_bornPointData->size(), 2u);
}

TEST(WorldItems, RoadsignsByIndexThenTriggerVolumes) {
    engine::Ref<WorldManager> world = MakeWorld(Parse(Sample()));
    engine::Ref<engine::Component> first = world->GetRoadsign(2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "1(Roadsign)");  // the first of the two with index 2
    ASSERT_TRUE(world->GetRoadsign(4));
    EXPECT_TRUE(world->GetRoadsign(4)->gameObject()->GetComponent<TriggerPoints>());
    EXPECT_FALSE(world->GetRoadsign(7));
}

TEST(WorldItems, ARecordWhoseNumberHasAnItemIsSkipped) {
    engine::Ref<WorldManager> world =
        MakeWorld(Parse(json::parse(R"({"m_wallData": [{"m_objNo": 4}, {"m_objNo": 4}, {"m_objNo": 6}]})")));
    EXPECT_TRUE(engine::SceneObject::FindByName("1(Wall)"));
    EXPECT_TRUE(engine::SceneObject::FindByName("2(Wall)"));
    EXPECT_FALSE(engine::SceneObject::FindByName("3(Wall)"));
}

TEST(WorldItems, EmptyOrAbsentListsGenerateNothing) {
    engine::Ref<WorldManager> world = MakeWorld(Parse(json::parse(R"({"m_bornPointData": []})")));
    EXPECT_EQ(world->BornPointCount(), 0);
    EXPECT_TRUE(world->GetWorldEventManager()->m_controllerList.empty());
}

TEST(WorldEvents, TriggerRunsTheEventAfterItsDelayWithCheckedNumbers) {
    engine::Log::SetCapture(true);
    auto record = std::make_shared<SceneTransferData>();
    record->m_RandomVars.emplace();
    record->m_RandomVars->insert_or_assign(2, 40);
    CharacterManager::SetSceneTransferData(record);
    engine::Ref<WorldManager> world = MakeWorld(Parse(Sample()));
    engine::App::Step(0.0f);

    std::vector<int> goes;
    auto onGo = EventNote::Message<int>::FromCallable([&](int n) { goes.push_back(n); });
    EventNote::Add(EventKeys::GOTO_BORN_POINT, onGo);

    engine::Random::InitState(3);
    EventNote::Invoke(EventKeys::EVENT_TRIGGER, std::make_shared<EventRequirement>(12, 1.0f));
    EXPECT_TRUE(goes.empty());  // not before its delay
    engine::App::Step(0.5f);
    EXPECT_TRUE(goes.empty());
    engine::App::Step(0.6f);
    ASSERT_EQ(goes.size(), 1u);
    EXPECT_GE(goes[0], 1);
    EXPECT_LE(goes[0], 3);  // born point 1 plus 0 .. 2
    EXPECT_EQ(world->GetWorldEventManager()->GetVar(2), 40);

    // Switched off: nothing; to a born point the map lacks: refused, logged.
    EventNote::Invoke(EventKeys::EVENT_TRIGGER, std::make_shared<EventRequirement>(13));
    EventNote::Invoke(EventKeys::EVENT_TRIGGER, std::make_shared<EventRequirement>(14));
    EXPECT_EQ(goes.size(), 1u);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "transport to born point 4"));

    // An event the map does not have calls the request's callback.
    bool noEvent = false;
    auto unknown = std::make_shared<EventRequirement>(99);
    unknown->m_noEventCallback = [&] { noEvent = true; };
    EventNote::Invoke(EventKeys::EVENT_TRIGGER, unknown);
    EXPECT_TRUE(noEvent);
    EventNote::Remove(EventKeys::GOTO_BORN_POINT, onGo);
}

TEST(WorldEvents, ARandomVariableTheNodeLacksIsRefused) {
    engine::Log::SetCapture(true);
    CharacterManager::SetSceneTransferData(std::make_shared<SceneTransferData>());
    engine::Ref<WorldManager> world = MakeWorld(Parse(Sample()));
    EventNote::Invoke(EventKeys::EVENT_TRIGGER, std::make_shared<EventRequirement>(12));
    EXPECT_EQ(world->GetWorldEventManager()->GetVar(2), 0);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "the node has no random variable 2"));
}

TEST(WorldEvents, ListDialogsAndCutscenesOfAllEvents) {
    engine::Ref<WorldManager> world = MakeWorld(Parse(Sample()));
    EXPECT_EQ(world->GetWorldEventManager()->GetAllDialogNo(), std::vector<int>({701}));
    EXPECT_EQ(world->GetWorldEventManager()->GetAllCutsceneName(), std::vector<std::string>({"cs_meet"}));
}

namespace {
struct StageAt : TzTurnBattle::ITurnBattleStage {
    int scene = 0;
    int SceneID() override { return scene; }
};
}  // namespace

TEST(MissionRewards, CommandsCheckTheirEntriesAndTheEventCommandTriggers) {
    engine::Log::SetCapture(true);
    auto stage = std::make_shared<StageAt>();
    stage->scene = 1010;
    Service<TzTurnBattle::ITurnBattleStage>::Wire(stage);
    std::vector<std::shared_ptr<EventRequirement>> raised;
    auto onTrigger = EventNote::Message<std::shared_ptr<EventRequirement>>::FromCallable(
        [&](std::shared_ptr<EventRequirement> r) { raised.push_back(r); });
    EventNote::Add(EventKeys::EVENT_TRIGGER, onTrigger);

    MissionJudger judger;
    EXPECT_TRUE(judger.ExecuteRewardCommand({4, 12, 2, 1010}));
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->m_eventNo, 12);
    EXPECT_FLOAT_EQ(raised[0]->m_delaySecond, 2.0f);
    EXPECT_FALSE(judger.ExecuteRewardCommand({4, 12, 2, 1011}));  // another stage
    EXPECT_EQ(raised.size(), 1u);

    engine::Log::ClearCaptured();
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
        EXPECT_FALSE(judger.ExecuteRewardCommand(s.entry));
        EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, s.message)) << s.message;
    }
    EventNote::Remove(EventKeys::EVENT_TRIGGER, onTrigger);
}
