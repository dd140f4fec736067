// The creature of the last encounter after the won battle: a monster leaves
// its spawner, a chest shows its reward.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/engine/record/BattleGroupData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/tables/EBioType.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "world/field/BioActor.h"
#include "world/scene/TriggerPoints.h"
#include "world/scene/WorldData.h"
#include "world/scene/WorldManager.h"

namespace {

// The map has a single spawner, number 1. The tests add creatures to it and name one of them as
// the last encounter.
class MeetBiology : public ::testing::Test {
protected:
    void SetUp() override {
        auto data = std::make_shared<WorldData>();
        std::string error;
        ASSERT_TRUE(WorldData::FromJson(nlohmann::json::parse(R"({"m_spawnBioData": [{"m_objNo": 1}]})"), *data, error))
            << error;
        world = engine::SceneObject::Create(WorldManager::kObjectName)->AddComponent<WorldManager>();
        // The data has to be in place before GenerateWorldItems, which builds the spawner from it.
        world->m_worldData = data;
        world->GenerateWorldItems();
        spawn = world->GetSpawnByNo(1);
        ASSERT_TRUE(spawn);
        EventNote::Add(EventKeys::DO_AUTO_PATH_MOVE, m_OnWalk);
        EventNote::Add(EventKeys::SAVE_BATTLE_DATA, m_OnSave);
    }
    void TearDown() override {
        // The handlers capture the fixture, so one left on the bus would be called after the
        // fixture is gone.
        EventNote::Remove(EventKeys::DO_AUTO_PATH_MOVE, m_OnWalk);
        EventNote::Remove(EventKeys::SAVE_BATTLE_DATA, m_OnSave);
    }
    engine::Ref<BioActor> Add(int index, EBioType kind) {
        auto group = std::make_shared<TzTurnBattle::BattleGroupData>();
        group->m_generateID = 2;
        group->m_battleGroup = 30011;
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("bio" + std::to_string(index));
        // Kept inactive until kind, data and parent are set, so the creature's first active moment
        // already finds all of them.
        object->SetActive(false);
        engine::Ref<BioActor> bio = object->AddComponent<BioActor>();
        bio->SetKind(kind);
        EXPECT_TRUE(bio->SetData(nullptr, spawn->m_spawnBioData, index, group));
        object->transform()->SetParent(spawn->transform());
        object->SetActive(true);
        return bio;
    }
    // Leaves the record a battle would: the spawner's number and the creature's index there.
    // DestroyMeetBiology takes no arguments and works from these two.
    static void Met(int spawnNo, int index) {
        CharacterManager* ch = CharacterManager::instance();
        ch->m_battleSpawnNo = spawnNo;
        ch->m_battleSpanwBioIndex = index;
    }

    engine::Ref<WorldManager> world;
    engine::Ref<SpawnBiologies> spawn;
    int walks = 0;
    int saves = 0;
    // Held as a member because the same message object is needed to add the handler and to remove
    // it.
    EventNote::Message<> m_OnWalk = EventNote::Message<>::FromCallable([this] { ++walks; });
    EventNote::Message<std::shared_ptr<TzTurnBattle::BattleGroupData>> m_OnSave =
        EventNote::Message<std::shared_ptr<TzTurnBattle::BattleGroupData>>::FromCallable(
            [this](std::shared_ptr<TzTurnBattle::BattleGroupData>) { ++saves; });
};

}  // namespace

TEST_F(MeetBiology, TheMonsterJustMetLeavesItsSpawner) {
    engine::Ref<BioActor> first = Add(0, EBioType::eBT_Monster);
    engine::Ref<BioActor> second = Add(1, EBioType::eBT_Monster);
    engine::App::StepFrames(3, 1.0f / 30.0f);  // the creatures' own first steps
    // Drops whatever the first steps raised, so the count below is the removal's own.
    walks = 0;
    Met(1, 1);
    WorldManager::DestroyMeetBiology();
    // A frame that advances no time, run before the references are tested. A Ref turns false once
    // its object is gone.
    engine::App::Step(0.0f);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(walks, 1);
    // The record is cleared with the removal, so the same encounter is not handled twice.
    EXPECT_EQ(CharacterManager::instance()->m_battleSpawnNo, 0);
    // Nothing recorded, or a spawner or creature the map lacks: nothing goes.
    for (auto [no, index] : {std::pair{0, 0}, std::pair{7, 0}, std::pair{1, 5}}) {
        // In turn: no record at all, no spawner 7, and spawner 1 without a creature at index 5.
        Met(no, index);
        WorldManager::DestroyMeetBiology();
    }
    engine::App::Step(0.0f);
    EXPECT_TRUE(first);
    // Still the one walk from the real removal; the three empty calls raised none.
    EXPECT_EQ(walks, 1);
}

TEST_F(MeetBiology, AChestJustOpenedShowsItsRewardInsteadOfLeaving) {
    engine::Ref<BioActor> chest = Add(0, EBioType::eBT_Treasure);
    Met(1, 0);
    WorldManager::DestroyMeetBiology();
    engine::App::StepFrames(2, 1.0f / 30.0f);
    EXPECT_EQ(saves, 1);  // its group counted as beaten
    EXPECT_TRUE(chest);
    // Unlike after a monster, the record stays, as the chest itself does.
    EXPECT_EQ(CharacterManager::instance()->m_battleSpawnNo, 1);
}
