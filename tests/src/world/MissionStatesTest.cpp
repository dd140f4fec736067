// The mission manager's judged states: the accept and completion conditions
// of the mission entries, a mission's status, a scene's missions, and the
// current mission's targets and completion.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/record/BattleGroupData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/MissionDB.h"
#include "data/tables/MissionQueryTable.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "support/TestTables.h"
#include "support/ServiceStandIns.h"
#include "support/TempDir.h"
#include "world/MissionManager.h"
#include "world/SceneStatusData.h"
#include "world/field/PlayerActor.h"
#include "world/scene/MissionJudger.h"
#include "world/scene/TriggerPoints.h"
#include "world/scene/WorldData.h"
#include "world/scene/WorldManager.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include <nlohmann/json.hpp>

namespace {

// Each inner list becomes one condition entry. Its first number is the kind, and the rest are that
// kind's arguments.
std::vector<ComplexData> Entries(std::vector<std::vector<int>> lists) {
    std::vector<ComplexData> out;
    for (auto& numbers : lists) {
        ComplexData entry;
        entry.parameters = std::move(numbers);
        out.push_back(std::move(entry));
    }
    return out;
}

// The sample missions lean on each other: 4001 is open to the character, 4002 asks for too high a
// level, and 4003 waits for 4001.
class MissionStates : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCapture(true);
        tztest::TestTables tables(std::filesystem::path(m_Dir.Path()) / "tables");
        MonsterTeamQueryRow team;
        team.m_ID = 30011;
        // One win counts two of creature 10001 and one of 10002; the zeros are empty places.
        team.m_NormalFightMonster = {10001, 10001, 10002, 0, 0};
        tables.Row<MonsterTeamQueryTable>(std::move(team));
        // Its targets are one win over group 30011 and four of creature 10001. A win gives two of
        // them, so the mission takes two wins.
        Mission(tables, 4001, 1010, {{1, 5}}, {{6, 30011}, {1, 10001, 4}});
        Mission(tables, 4002, 1010, {{1, 30}}, {});
        Mission(tables, 4003, 1011, {{3, 4001}}, {{5, 12}});
        tables.Load();
        // The tables are loaded first, then DB joins the object QueryDB lives on. The
        // DB::instance() calls below rely on it.
        QueryDB::instance()->gameObject()->AddComponent<DB>();
        // The character manager gets its mission manager through this factory, so it has to be set
        // before MissionManager() is asked for below.
        tztest::WireStandIn<tztest::FieldWorldStandIn>().newMissionManager = [] {
            return std::make_shared<MissionManager>();
        };
        auto ch = std::make_shared<CharData>();
        // Level 12, day 3, guild level 4 and scene buff 501 are the values the judged entries are
        // built around.
        ch->SetLV(12);
        ch->SetCharacterStyle("g|2|b2002s01|f|bf001s01|h|bh001s01");
        ch->SetServerDayOfWeek(3);
        DB::instance()->CharDB()->SetCharData(ch);
        DB::instance()->GuildDB()->GuildData()->SetID(77);
        DB::instance()->GuildDB()->GuildData()->SetLv(4);
        // Scene buffs are not held by the fixture, so any left by an earlier test are cleared
        // first.
        CharacterManager::ClearSceneBuffs();
        CharacterManager::AddSceneBuff(501);
        missions = CharacterManager::instance()->MissionManager();
        ASSERT_TRUE(missions);
    }
    static void Mission(tztest::TestTables& tables, int id, int scene, std::vector<std::vector<int>> accept,
                        std::vector<std::vector<int>> finish) {
        MissionQueryRow row;
        row.m_ID = id;
        row.m_sceneNo = scene;
        row.m_acceptCondition = Entries(std::move(accept));
        row.m_finishCondition = Entries(std::move(finish));
        tables.Row<MissionQueryTable>(std::move(row));
    }
    // Reports the win straight to the mission manager. Only the group number is given; the
    // creatures it counts come from the group's row in the monster team table.
    static void Beat(int group, int times = 1) {
        for (int i = 0; i < times; ++i) {
            TzTurnBattle::BattleGroupData beaten;
            beaten.m_battleGroup = group;
            beaten.m_battleGroupType = eMTT_Biology;
            CharacterManager::instance()->MissionManager()->BattleSave(beaten);
        }
    }
    // Goes over the event bus instead of calling the manager, so it also shows that the manager
    // listens there.
    static void EventRan(int eventNo) {
        auto status = std::make_shared<SceneStatusData>();
        status->m_EventID = eventNo;
        EventNote::Invoke(EventKeys::SAVE_SCENE_STATUS, status);
    }

    tztest::TempDir m_Dir;
    std::shared_ptr<MissionManager> missions;
};

}  // namespace

TEST_F(MissionStates, EachConditionJudgesItsEntry) {
    // Missions 7 and 8 have no table rows. The condition on a completed mission looks only at the
    // stored status, and mission 9 has none.
    missions->UpdateMissionData(7, eMS_Complete);
    missions->UpdateMissionData(8, eMS_Open);
    Beat(30011, 2);  // 4 of creature 10001, 2 of 10002
    EventRan(12);
    missions->EnterArea(30);
    MissionJudger judger;
    // The same first number means different things in the two lists: {1, 12} asks for level 12 as
    // an accept entry, while {1, 10001, 4} asks for four creatures as a completion entry. Most
    // kinds come as a pair, one entry that just holds and one that just fails.
    struct Case {
        bool accept;
        std::vector<int> entry;
        bool holds;
    } cases[] = {
        {true, {1, 12}, true},        {true, {1, 13}, false},      // level
        {true, {2, 4}, true},         {true, {2, 5}, false},       // guild level
        {true, {3, 7}, true},         {true, {3, 8}, false},       // mission complete
        {true, {3, 9}, false},                                     // not stored
        {true, {4, 0}, true},         {true, {4, 1}, false},       // gender
        {true, {5, 501}, true},       {true, {5, 502}, false},     // scene buff
        {true, {6, 1, 3, 5}, true},   {true, {6, 0, 6}, false},    // day of the week
        {true, {9, 1}, false},                                     // unknown kind
        {false, {1, 10001, 4}, true}, {false, {1, 10001, 5}, false},
        {false, {1, 10002}, true},                                 // amount 1
        {false, {2, 10028}, false},                                // NPC talks are not recorded
        {false, {3, 30}, true},       {false, {3, 31}, false},     // trigger volumes entered
        {false, {4, 501}, true},      {false, {4, 502}, false},
        {false, {5, 12}, true},       {false, {5, 12, 2}, false},  // event runs
        {false, {6, 30011, 2}, true}, {false, {6, 30011, 3}, false}, {false, {6, 30012}, false},
        {false, {8, 1}, false},                                    // unknown kind
    };
    // Levels are minimums, so level 12 meets 12 but not 13. The weekday entry is a list where one
    // match is enough: day 3 is in {1, 3, 5} but not in {0, 6}.
    for (const Case& c : cases) {
        const bool holds = c.accept ? judger.CheckAcceptCondition(c.entry) : judger.CheckComplete(c.entry);
        // Reading entry[1] needs two numbers, which every case above has. Shorter entries are
        // judged separately below.
        EXPECT_EQ(holds, c.holds) << (c.accept ? "accept " : "complete ") << c.entry[0] << " " << c.entry[1];
    }
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning,
                                         "Complete Condition [CompleteSendMessage] 10028 is not recorded here"));
    // Short entries are logged with their length and do not hold.
    engine::Log::ClearCaptured();
    // An entry with its kind alone has length 1 where 2 is needed. It must fail before the missing
    // argument is read.
    EXPECT_FALSE(judger.CheckAcceptCondition({1}));
    EXPECT_FALSE(judger.CheckComplete({6}));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Accept Condition [AcceptLevel] has less conditions1 < 2"));
    EXPECT_TRUE(
        engine::Log::HasCaptured(engine::LogType::Error, "Complete Condition [CompleteBattleWin] has less conditions1 < 2"));
    // The target amounts: named by the entry, else 1.
    EXPECT_EQ(judger.GetTargetMaxAmount({1, 10001, 4}), 4);
    EXPECT_EQ(judger.GetTargetMaxAmount({3, 30}), 1);
    EXPECT_EQ(judger.GetTargetMaxAmount({6, 30011}), 1);
}

TEST_F(MissionStates, AMissionsStatusIsStoredElseJudgedByItsAcceptConditions) {
    // Not stored: open when it may be accepted, else invalid.
    EXPECT_EQ(missions->CheckSceneShow(4001), eMS_Open);     // level 5 needed, 12 held
    EXPECT_EQ(missions->CheckSceneShow(4002), eMS_Invalid);  // level 30 needed
    EXPECT_EQ(missions->CheckSceneShow(4003), eMS_Invalid);  // 4001 not complete
    EXPECT_EQ(missions->CheckSceneShow(9999), eMS_Invalid);  // no row
    // One stored change moves two answers. 4001 now replies from its stored status, while 4003,
    // still not stored, is judged afresh and finds its accept entry {3, 4001} met.
    missions->UpdateMissionData(4001, eMS_Complete);
    EXPECT_EQ(missions->CheckSceneShow(4001), eMS_Complete);
    EXPECT_EQ(missions->CheckSceneShow(4003), eMS_Open);

    // A scene's missions: complete when one of them is; shown unless one is invalid.
    EXPECT_TRUE(missions->CheckStageComplete(1010));
    // 4003 is open by now, but open is not complete.
    EXPECT_FALSE(missions->CheckStageComplete(1011));
    EXPECT_FALSE(missions->CheckStageComplete(2000));  // no missions
    EXPECT_FALSE(missions->CheckStageMission(1010));   // 4002 is invalid
    EXPECT_TRUE(missions->CheckStageMission(1011));
    // A scene without missions has nothing invalid in it, so it is shown, though it never counts
    // as complete.
    EXPECT_TRUE(missions->CheckStageMission(2000));
    // A stored status wins over the judgement: level 30 is still out of reach, yet 4002 is no
    // longer invalid and stops hiding the scene.
    missions->UpdateMissionData(4002, eMS_NotAccept);
    EXPECT_TRUE(missions->CheckStageMission(1010));
}

TEST_F(MissionStates, TheCurrentMissionCompletesWhenAllItsTargetsHold) {
    // Having no current mission counts as complete, unlike a current mission without a row, which
    // is checked further down.
    EXPECT_TRUE(missions->IsMissionComplete());  // no mission
    missions->SetCurrentMissionInfo(4001);
    EXPECT_FALSE(missions->IsMissionComplete());
    // In the order of the finish entries: {6, 30011} names no amount and gives 1, {1, 10001, 4}
    // gives 4.
    EXPECT_EQ(missions->GetMaxMissionTargetAmount(), (std::vector<int>{1, 4}));
    EXPECT_EQ(missions->GetMissionTargetTextIndex().size(), 2u);
    // Counts the targets that hold, not the creatures or wins within them.
    EXPECT_EQ(missions->GetTargetCompleteAmount(), 0);

    // Each change of the completed count goes to the map overlay, which is
    // not there.
    Beat(30011);  // the group beaten: 2 of the 4 creatures
    EXPECT_EQ(missions->GetTargetCompleteAmount(), 1);
    EXPECT_FALSE(missions->IsMissionComplete());
    // The overlay's error line stands in for the update itself: one line for each change of the
    // count.
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "Couldn't find map scene UI!!"), 1);
    Beat(30011);
    // Two wins at two creatures each reach the four needed, so the second target holds as well.
    EXPECT_EQ(missions->GetTargetCompleteAmount(), 2);
    EXPECT_TRUE(missions->IsMissionComplete());
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "Couldn't find map scene UI!!"), 2);

    // A mission that is not in the table never completes; clearing forgets
    // the mission and the stage's records.
    missions->SetCurrentMissionInfo(9999);
    EXPECT_FALSE(missions->IsMissionComplete());
    missions->ClearCurrentMissionInfo();
    missions->SetCurrentMissionInfo(4001);
    // Without the clearing this would be 2, since the wins recorded earlier would still satisfy
    // both targets.
    EXPECT_EQ(missions->GetTargetCompleteAmount(), 0);
}

TEST_F(MissionStates, TheAvatarEnteringASwitchedOnVolumeCountsAsEnteringItsArea) {
    auto data = std::make_shared<WorldData>();
    std::string error;
    // Volume 30 leaves out m_switch and is on by default; volume 31 sets it to 0 and is off.
    ASSERT_TRUE(WorldData::FromJson(nlohmann::json::parse(R"({"m_triggerPointData": [
        {"m_objNo": 30}, {"m_objNo": 31, "m_switch": 0}]})"),
                                    *data, error))
        << error;
    engine::Ref<WorldManager> world =
        engine::SceneObject::Create(WorldManager::kObjectName)->AddComponent<WorldManager>();
    world->m_worldData = data;
    world->GenerateWorldItems();
    engine::Ref<engine::SceneObject> avatar = engine::SceneObject::Create("S_MainChar");
    avatar->AddComponent<PlayerActor>();
    engine::Ref<engine::SphereCollider> body = avatar->AddComponent<engine::SphereCollider>();
    engine::Ref<engine::SceneObject> other = engine::SceneObject::Create("Stone");
    engine::Ref<engine::SphereCollider> stone = other->AddComponent<engine::SphereCollider>();
    // The callback is called directly, so no physics step or real overlap is needed. The two
    // refused entries come first, while area 30 is still unrecorded.
    world->GetTriggerPointByNo(30)->OnTriggerEnter(*stone);  // not the avatar
    world->GetTriggerPointByNo(31)->OnTriggerEnter(*body);   // switched off
    EXPECT_FALSE(missions->HasEnteredArea(30));
    EXPECT_FALSE(missions->HasEnteredArea(31));
    // The same volume that ignored the stone now takes the avatar's collider.
    world->GetTriggerPointByNo(30)->OnTriggerEnter(*body);
    EXPECT_TRUE(missions->HasEnteredArea(30));
    // A new judger holds no state of its own; it finds the entered area in the mission manager's
    // records.
    EXPECT_TRUE(MissionJudger().CheckComplete({3, 30}));
}
