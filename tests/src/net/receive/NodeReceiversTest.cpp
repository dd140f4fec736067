// Entering and leaving a node, node states, the continue and auto-play
// flags, battle items, missions, puzzles and the ticker.
#include "ReceiverFixture.h"

#include "battle/engine/BattleTypes.h"
#include "battle/engine/EStageState.h"
#include "stage/modes/IBattleSceneStrategy.h"
#include "stage/modes/NormalBattleSceneStragtegy.h"
#include "core/EventKeys.h"
#include "data/local/CharacterManager.h"
#include "data/player/ActiviesData.h"
#include "data/player/BioDataComputer.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemData.h"
#include "data/player/PuzzleData.h"
#include "data/player/RunScrollData.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "world/EventRequirement.h"
#include "world/MissionManager.h"

using namespace receivetest;

namespace {

// A node entry of "NodeMgr"."kNodeInfoList" for node 1010.
const char* kEntry = R"(NodeMgr = { kNodeInfoList = {
  UpdateType = 0, NodeID = 1010, NodeType = 1, BornPoint = 2, MissionID = 4001, AchieveStars = 3, Times = 4,
  EnterTimes = 5, FriendID = 2001, CharTeamID = 1, Gold = 30, Var1 = 8, BonusIndex = 2,
  Detail = {
    { MonsterTeam = {
        { GeneraterID = 1, MonsterTeamID = 30011, MonsterTeamType = 0, IsBornElite = 1, DropItems = {
            { DropGold = 20, ItemID = 24005, ItemNumber = 2 }, { DropGold = 0, ItemID = 24005, ItemNumber = 3 },
            { DropGold = 7, ItemID = 0, ItemNumber = 9 } } },
        { GeneraterID = 1, MonsterTeamID = 30012, MonsterTeamType = 1, IsBornElite = 0, DropItems = {} } } },
    { MonsterTeam = { { GeneraterID = 2, MonsterTeamID = 30021, MonsterTeamType = 0, IsBornElite = 0 } } } },
  ExploreEvent = { { ID = 11 }, { ID = 12 } }, ExtraBuffs = { { BuffID = 301 } },
  RandomVars = { { RandomNo = 1, RandomValue = 10 }, { RandomNo = 2, RandomValue = 20 },
                 { RandomNo = 1, RandomValue = 99 } } } })";

// The tests here share one pattern. Lua text fills the global table a receiver reads, Event sends
// an event number with its argument text, and the results are read back from the character's
// records, the stage and screen fakes and the bus recorders. Lua gives back an empty string when
// the text ran, which is why its calls are checked against "".
class NodeReceivers : public ReceiverFixture {
protected:
    std::shared_ptr<MissionManager> Missions() { return CharacterManager::instance()->MissionManager(); }
    // Sends an exit of node 1010 with 150 gold, one drop and one first-time drop. The text in more
    // is joined on right after the FirstDropItems table, so it must begin with a comma. The ASSERT
    // inside needs a void function, and if it fails it leaves only this helper: the calling test
    // goes on.
    static void Exit(const std::string& more = "") {
        ASSERT_EQ(Lua("NodeMgr = { kNodeInfoList = { UpdateType = 1, NodeID = 1010, AchieveStars = 7, Times = 5, "
                      "EnterTimes = 5, Gold = 150, DropItems = { { ItemID = 24001, ItemNumber = 1 } }, "
                      "FirstDropItems = { { ItemID = 27001, ItemNumber = 1 } }" + more + " } }"),
                  "");
        Event(12);
    }
};

}  // namespace

TEST_F(NodeReceivers, ANodeEntryBuildsTheRecordAndRaisesLoadScene) {
    BusRecorder<std::shared_ptr<ISceneMode>> loads(EventKeys::LOAD_SCENE);
    // Seeds drop gold so that the 0 expected after the entry proves a reset and not just an
    // untouched default.
    CharacterManager::AddDropGold(99);
    ASSERT_EQ(Lua(kEntry), "");
    Event(12);
    EXPECT_EQ(Me()->GetNodeState(1010)->AchieveStars(), 3);
    EXPECT_EQ(Me()->GetNodeState(1010)->EnterTimes, 5);
    EXPECT_EQ(CharacterManager::GetActiviesData()->ActiviesBuffIndex(), 2);
    EXPECT_EQ(CharacterManager::GetNowTeamIndex(), 1);
    EXPECT_EQ(Missions()->CurrentMissionID(), 4001);
    EXPECT_EQ(CharacterManager::GetDropGold(), 0);
    // The manager holds no transfer record after the entry. The record is reached through the
    // scene mode that LOAD_SCENE carries, as the checks below do.
    EXPECT_FALSE(CharacterManager::SceneTransferData());

    ASSERT_EQ(loads.values.size(), 1u);
    // NodeType 1 must yield this strategy class; the cast gives null for a different mode, so it
    // is asserted before use.
    auto node = std::dynamic_pointer_cast<NormalBattleSceneStragtegy>(loads.values[0]);
    ASSERT_TRUE(node);
    const SceneTransferData& record = *node->TransData();
    EXPECT_EQ(record.m_NodeID, 1010);
    EXPECT_EQ(record.m_SceneType, ESceneType::eST_Normal);
    EXPECT_EQ(record.m_BornPointNo, 2);
    EXPECT_EQ(record.m_FriendID, 2001);
    EXPECT_EQ(record.m_Gold, 30);
    EXPECT_EQ(record.m_Var1, 8);
    EXPECT_EQ(record.PlayerTeamType(), eBBTT_HomeTeam);
    EXPECT_EQ(record.ScnenData()->m_ID, 1010);
    EXPECT_EQ(node->Scene(), record.ScnenData());
    ASSERT_TRUE(record.m_ExtraBuffs);
    EXPECT_EQ(node->ExtraBuffs().get(), &*record.m_ExtraBuffs);  // the same list
    EXPECT_EQ(*record.m_ExtraBuffs, (std::vector<int>{301}));
    EXPECT_EQ(record.m_ExploreEvent, (std::vector<int>{11, 12}));
    SceneTransferData::DetailList first;
    // Details are grouped by GeneraterID. Asking for 1 gives teams 30011 and 30012 in the order
    // sent, while team 30021 of generator 2 stays out.
    ASSERT_TRUE(record.GetSceneTransferDataDetails(1, first));
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].m_MonsterTeamID, 30011);
    EXPECT_EQ(first[0].m_IsBornElite, 1);
    // Gold keeps one entry per drop row, the zero included, so its positions still match the rows
    // sent.
    EXPECT_EQ(first[0].m_DropGold, (std::vector<int>{20, 0, 7}));
    ASSERT_TRUE(first[0].m_DropItem);
    EXPECT_EQ(first[0].m_DropItem->size(), 1u);
    // Rows with the same item are summed: 24005 comes with 2 and then 3, which makes 5. The third
    // row has ItemID 0, so it adds its gold of 7 but no item, and the map holds one key.
    EXPECT_EQ(*first[0].m_DropItem->get(24005), 5);
    EXPECT_EQ(first[1].m_MonsterTeamType, eMTT_BioHero);
    EXPECT_EQ(record.GetDetail(2, 30021).m_MonsterTeamID, 30021);
    // A random variable given twice keeps its first value, and the entry goes on.
    ASSERT_TRUE(record.m_RandomVars);
    EXPECT_EQ(record.m_RandomVars->size(), 2u);
    EXPECT_EQ(*record.m_RandomVars->get(1), 10);
    EXPECT_EQ(Errors("random variable 1 of node 1010 comes twice"), 1);
}

// An entry must reach LOAD_SCENE even when the node has no row in the scene table. The failure is
// only logged, and the empty lists arrive as empty containers.
TEST_F(NodeReceivers, AnEntryWithoutDetailsAndOfAnUnknownNodeStillLoads) {
    BusRecorder<std::shared_ptr<ISceneMode>> loads(EventKeys::LOAD_SCENE);
    ASSERT_EQ(Lua("NodeMgr = { kNodeInfoList = { UpdateType = 0, NodeID = 4242, NodeType = 1, Detail = {}, "
                  "ExploreEvent = {}, ExtraBuffs = {}, RandomVars = {} } }"),
              "");
    Event(12);
    ASSERT_EQ(loads.values.size(), 1u);
    // The detail list exists and is empty. It is dereferenced here without a null check, so an
    // entry with no teams must still create it.
    EXPECT_TRUE(loads.values[0]->TransData()->m_Detail->empty());
    EXPECT_EQ(Errors("場景表找不到:4242"), 1);
    EXPECT_EQ(Errors("SceneRow Null"), 1);
    // Only UpdateType changes and the rest of the table stays loaded, so the kind alone explains
    // why no second scene is raised.
    ASSERT_EQ(Lua("NodeMgr.kNodeInfoList.UpdateType = 5"), "");
    Event(12);  // neither an entry nor an exit
    EXPECT_EQ(loads.values.size(), 1u);
}

TEST_F(NodeReceivers, AnExitStoresTheDropsAndEndsTheStageByHowItWasLeft) {
    BusRecorder<EStageState> states(EventKeys::CHANGE_STATE);
    BusRecorder<float> ends(EventKeys::STAGE_END);
    // Puts one record in the map so that the empty map after the exit shows that leaving a node
    // clears it.
    DB::instance()->CharDB()->AddMapBioHeroData(std::make_shared<BioHeroPlayerData>());
    Exit();
    EXPECT_TRUE(DB::instance()->CharDB()->GetMapBioHeroData().empty());
    EXPECT_EQ(CharacterManager::GetDropGold(), 150);
    ASSERT_EQ(CharacterManager::GetDropItemList()->size(), 1u);
    EXPECT_EQ((*CharacterManager::GetDropItemList())[0]->ItemID(), 24001);
    EXPECT_EQ((*CharacterManager::GetFirstDropItemList())[0]->ItemID(), 27001);
    EXPECT_EQ(Me()->GetNodeState(1010)->AchieveStars(), 7);
    // Not left by choice: the reward.
    EXPECT_EQ(states.values, (std::vector<EStageState>{eSS_ShowReward}));
    // Left by choice from an ordinary stage: the stage ends.
    struct Case {
        int scene;
        std::size_t rewards, endings;
    };
    // The columns are running totals, because the recorders are not cleared between passes. The
    // exit above already gave one reward. Scene 1010 adds an ending (1, 1), 60001 adds a reward
    // although the player chose to leave (2, 1), and 0 adds an ending (2, 2). Reordering the rows
    // means working the totals out again.
    const Case cases[] = {{1010, 1, 1}, {60001, 2, 1}, {0, 2, 2}};
    for (const Case& c : cases) {
        // Must be set on each pass, since the exit receiver clears the flag, as the last check of
        // the loop confirms. Without it the later passes would count as stages not left by choice.
        CharacterManager::instance()->SetExitNode(true);
        // Exit names node 1010 every time, so it is the scene of the running stage, not the node
        // in the message, that picks between reward and ending.
        stage->sceneID = c.scene;
        Exit();
        EXPECT_EQ(states.values.size(), c.rewards) << c.scene;
        EXPECT_EQ(ends.values.size(), c.endings) << c.scene;
        EXPECT_FALSE(CharacterManager::instance()->ExitNode());
    }
    EXPECT_EQ(ends.values, (std::vector<float>{0.0f, 0.0f}));
}

TEST_F(NodeReceivers, NodeStatesContinueAndAutoPlay) {
    // The stars are cut to 16 bits: 65539 - 65536 = 3.
    Event(9, "1011, 65539, 2, 3");
    EXPECT_EQ(Me()->GetNodeState(1011)->AchieveStars(), 3);  // 16-bit values
    Event(10, "1, 1");
    EXPECT_TRUE(Me()->ContiuneBattle());
    Event(10, "1, 0");
    EXPECT_FALSE(Me()->ContiuneBattle());
    // The menu has to be among the screens before the next event, whose leading 0 selects the
    // other branch: it sets the re-key flag and also tells the hub, instead of touching the
    // continue flag.
    screens->screens.insert(EUI::ui_menu);
    Event(10, "0");
    EXPECT_TRUE(CharacterManager::instance()->GetReKey());
    EXPECT_EQ(hub->reKeys, 1);

    Event(11, "1");
    EXPECT_TRUE(Me()->IsAutoPlay());
    // Value 2 switches auto-play off without a word, whereas 0 below brings up the message box.
    // The empty box list is checked in between to keep the two apart.
    Event(11, "2");
    EXPECT_FALSE(Me()->IsAutoPlay());
    EXPECT_TRUE(screens->boxes.empty());
    Event(11, "0");
    ASSERT_EQ(screens->boxes.size(), 1u);
    EXPECT_EQ(screens->boxes[0].type, 14);
    EXPECT_EQ(screens->boxes[0].text, Util::GetTextIndex(ETextIndex::eTI_3058_AutoPlayStop));
}

TEST_F(NodeReceivers, BattleItemsByKindAndResult) {
    BusRecorder<TzTurnBattle::EBattleResult> results(EventKeys::BATTLE_RESULT);
    BusRecorder<std::shared_ptr<EventRequirement>> triggers(EventKeys::EVENT_TRIGGER);
    BusRecorder<bool> restarts(EventKeys::RESTART_TO_BATTLE);
    NoValueRecorder resets(EventKeys::EVENT_RESET_TIME);
    // Defines the Lua function the receiver calls to leave the node, with a counter in place of
    // the real screen work. The count is read back as text further down.
    ASSERT_EQ(Lua("exits = 0 function UIExitNode() exits = exits + 1 end"), "");
    Event(28, "0, 0");
    Event(28, "0, 1");
    // Kind 0 is sent with result 0 and then 1, and only the success reports a win.
    EXPECT_EQ(results.values, (std::vector<TzTurnBattle::EBattleResult>{TzTurnBattle::eBR_BattleWin}));
    Event(28, "1, 0");
    Event(28, "1, 1");
    // Of the two kind 1 events only the one with result 1 raises a trigger, uses a trap item and
    // earns the item star. A failure must not count towards the mission.
    EXPECT_EQ(triggers.values.size(), 1u);
    EXPECT_EQ(stage->trapItems, 1);
    EXPECT_EQ(Missions()->GetSceneStar(ESceneInfoTargetType::eSITT_UseItem), 1);
    EXPECT_EQ(refreshes, (std::vector<int>{43, 43}));

    // Restart and reset: a failure leaves the node; the end window closes in every case.
    screens->windows.insert(EUI::window_end);
    Event(28, "4, 1");
    Event(28, "5, 1");  // not in battle mode: no restart
    stage->inBattle = true;
    Event(28, "5, 1");
    // Each of the three successes resets the time, but a restart is raised for two of them: kind 4
    // sends true, and kind 5 sends false once the stage is in battle mode. The kind 5 event sent
    // before inBattle was set is the one that raised none.
    EXPECT_EQ(resets.count, 3);
    EXPECT_EQ(restarts.values, (std::vector<bool>{true, false}));
    Event(28, "4, 0");
    EXPECT_EQ(tztest::LuaGlobal("exits"), "1");
    // Four restart and reset events leave a single close on record, so the receiver must not close
    // the window again for each of them.
    EXPECT_EQ(screens->closed, (std::vector<EUI>{EUI::window_end}));
}

TEST_F(NodeReceivers, RecoverAndRevivalHealOwnedHeroesOfTheRunningStage) {
    auto hero = std::make_shared<HeroData>(1001, 0, 1001, 30, 3, 0u);
    CharacterManager::AddHero(hero);
    // Taken from the same function the game uses, so the expected values follow the hero tables
    // instead of being fixed numbers.
    const int maxHp = BioDataComputer::GetBioMaxHP(hero.get(), nullptr, 0);
    Event(28, "2, 1");  // no stage: logged, nothing changes
    EXPECT_EQ(Errors("battle item 2 arrived while no stage runs"), 1);
    EXPECT_TRUE(refreshes.empty());
    stage->running = true;
    // Pairs of hero id and current HP. Hero 1001 starts hurt, not dead, so a recover has something
    // to fill.
    stage->team = {{1001, 5}, {1002, 0}};  // 1002 is not owned
    Event(28, "2, 1");
    EXPECT_EQ(stage->team[0].second, maxHp);
    EXPECT_EQ(stage->team[1].second, 0);
    Event(28, "2, 0");  // a failed recover does nothing
    // One refresh and one star after two recover events: a failed recover skips both, unlike the
    // failed revival below, which still refreshes.
    EXPECT_EQ(refreshes, (std::vector<int>{44}));
    EXPECT_EQ(Missions()->GetSceneStar(ESceneInfoTargetType::eSITT_UseItem), 1);

    stage->team = {{1001, 0}};
    Event(28, "3, 0");  // a failed revival refreshes but earns no star
    EXPECT_EQ(stage->team[0].second, 0);
    EXPECT_EQ(Missions()->GetSceneStar(ESceneInfoTargetType::eSITT_UseItem), 1);
    Event(28, "3, 1");
    // Revival gives 30 percent of the maximum, cut to a whole number: a maximum of 1234 gives
    // 370.2 and so 370. The test repeats the float steps because another order of arithmetic could
    // round differently.
    EXPECT_EQ(stage->team[0].second, static_cast<int>(static_cast<float>(maxHp) * 30.0f / 100.0f));
    EXPECT_EQ(Missions()->GetSceneStar(ESceneInfoTargetType::eSITT_UseItem), 2);
    EXPECT_EQ(refreshes, (std::vector<int>{44, 45, 45}));
}

TEST_F(NodeReceivers, MissionsTransportsPuzzlesAndTheTicker) {
    Event(14, "4001, 1");
    Event(14, "4002, 2");
    EXPECT_EQ(Missions()->GetMissionState(4001), 1);
    EXPECT_EQ(Missions()->GetMissionState(4002), 2);
    Event(64, "3");
    EXPECT_EQ(Missions()->GetNextTransportID(), 3);

    // Builds the flat argument list of a board: its number 1, then sixteen mission ids from 4001
    // to 4016, then the times value 2. All sixteen slots must be present, or the last value would
    // be read as a mission.
    std::string board = "1";
    for (int k = 0; k < 16; ++k) board += ", " + std::to_string(4001 + k);
    Event(77, board + ", 2");
    auto* boards = Me()->GetPuzzleByType(PuzzleType::ePT_Hero);
    ASSERT_NE(boards, nullptr);
    auto held = *boards->get(1);
    EXPECT_EQ(held->m_MissionIDs[15], 4016);
    EXPECT_EQ(held->m_Times, 2);
    Event(78, "3");
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"ShowPuzzleReward 3"}));

    // Both lines use ID 1, so the ticker ends with a single entry that has the later text. This is
    // the opposite of the random variables of a node, where the first value stays.
    ASSERT_EQ(Lua("Messages = { Infos = { { ID = 1, Type = 2, Content = \"Festival!\", BeginTime = 10, EndTime = 20 }, "
                  "{ ID = 1, Type = 2, Content = \"Festival again\" } }, GuildRankName = { { Name = \"Oaks\" } } }"),
              "");
    Event(76, "4");
    // Messages is already loaded at this point, so the empty ticker shows that kind 4 does not
    // file these lines; kind 5 does.
    EXPECT_TRUE(Me()->GetRunScrolls().empty());
    Event(76, "5");
    ASSERT_EQ(Me()->GetRunScrolls().size(), 1u);
    EXPECT_EQ((*Me()->GetRunScrolls().get(1))->m_Content, "Festival again");
    EXPECT_EQ(Me()->GuildWarTopRank(), (std::vector<std::string>{"Oaks"}));
    EXPECT_EQ(refreshes, (std::vector<int>{83, 90}));
}
