// The sample character's login sync played by the sample server through the
// sample protocol scripts: the data model after it, the refresh codes in
// their order, and the node the character stands in.
#include "ReceiverFixture.h"

#include "stage/modes/IBattleSceneStrategy.h"
#include "stage/modes/NormalBattleSceneStragtegy.h"
#include "core/EventKeys.h"
#include "core/PowerHintData.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/AchievementDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/DailyActivityDB.h"
#include "data/player/EquipData.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/MailData.h"
#include "data/player/MessageDB.h"
#include "data/player/MissionDB.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/ENoviceType.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/NetworkStatus.h"
#include "net/bridge/SendData.h"
#include "net/receive/SyncNotificationManager.h"
#include "support/SampleServerProcess.h"
#include "world/MissionManager.h"

using namespace receivetest;

namespace {

class LoginSync : public ReceiverFixture {
protected:
    void StartScripts() override {
        std::string error;
        ASSERT_TRUE(server.Start(&error)) << error;
        NetworkStatus::d_UpdateNetworkData().Append(NetworkStatus::delegate_Function_UpdateNetworkData::FromCallable(
            [this](NetworkStatus::ENetFlow code, lua_State*) {
                // The events of the character's data: not the connection's own (the server list,
                // the world connected, the migration end, the probe).
                using F = NetworkStatus::ENetFlow;
                if (code != F::eGetWorldServerList && code != F::eOnWorldConnected &&
                    code != F::eWorldServerMirgationEnd && code != F::eInternetCheckerStart)
                    ++events;
            }));
        tztest::StartSampleScripts(server.LoginPort());
    }
    void TearDown() override {
        tztest::StopSampleScripts();
        server.Stop();
    }
    static std::size_t Held(EItemContainerType type) { return DB::instance()->ItemDB()->Item(type)->size(); }
    static std::size_t Box(EMailType box) {
        auto* list = DB::instance()->MessageDB()->MailDataDic().get(box);
        return list != nullptr ? list->size() : 0;
    }

    SampleServerProcess server;
    tztest::NetPump pump;
    int events = 0;
};

}  // namespace

TEST_F(LoginSync, TheSampleCharactersSyncFillsTheDataModel) {
    BusRecorder<std::shared_ptr<ISceneMode>> loads(EventKeys::LOAD_SCENE);
    BusRecorder<PowerHintData> power(EventKeys::POWER_SET);
    NativeBridge::UserInfoCvSDK("sample", "token-sample");
    NativeBridge::UILogin("CVLogin");
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_MigrationEnd(); }));
    // 542 server events, the world's clock, the 26 features open (stage 1010
    // cleared), the sixteen star stones, the open activities and the four
    // puzzle pieces and boards among them (and twelve hero records handed
    // over by script function).
    EXPECT_EQ(events, 542);

    // The character sheet and currencies.
    auto me = Me();
    EXPECT_EQ(me->ID(), 1001);
    EXPECT_EQ(me->Name(), "Sampler");
    EXPECT_EQ(me->LV(), 12);
    EXPECT_EQ(me->CharacterStyle(), "g|2|g2002s01|f|gf003s02|h|gh001s04");
    EXPECT_EQ(me->MainKey(), 30);
    EXPECT_EQ(me->Gold(), 12000);
    EXPECT_EQ(me->Currency[3], 150);
    EXPECT_EQ(me->GetNodeState(1010)->AchieveStars(), 3);
    EXPECT_EQ(me->GetNodeState(1011)->AchieveStars(), 2);
    auto missions = CharacterManager::instance()->MissionManager();
    EXPECT_EQ(missions->GetMissionState(4002), eMS_Complete);
    EXPECT_EQ(missions->GetMissionState(4003), eMS_Open);

    // 300 items in six containers.
    EXPECT_EQ(Held(EItemContainerType::eICT_Equip), 150u);
    EXPECT_EQ(Held(EItemContainerType::eICT_Item), 80u);
    EXPECT_EQ(Held(EItemContainerType::eICT_Gem), 40u);
    EXPECT_EQ(Held(EItemContainerType::eICT_Trophy), 16u);
    EXPECT_EQ(Held(EItemContainerType::eICT_Costume), 8u);
    EXPECT_EQ(Held(EItemContainerType::eICT_Spirit), 6u);
    ItemDB& items = *DB::instance()->ItemDB();
    EXPECT_EQ(items.GetItem(EItemContainerType::eICT_Equip, 1)->ItemID(), 20001);
    EXPECT_EQ(items.GetItem(EItemContainerType::eICT_Item, 3)->Amount(), 6);
    EXPECT_EQ(items.GetItem(EItemContainerType::eICT_Gem, 2)->Buff()[0], 402);
    // The sixteen star stones in their own container, twenty of each.
    EXPECT_EQ(Held(EItemContainerType::eICT_StarStone), 16u);
    EXPECT_EQ(items.GetItem(EItemContainerType::eICT_StarStone, 5)->ItemID(), 17537);
    EXPECT_EQ(items.GetItem(EItemContainerType::eICT_StarStone, 5)->Amount(), 20);

    // Every hero of the sample, wearing its gear.
    HeroDB& heroes = *CharacterManager::GetHeroDB();
    ASSERT_EQ(heroes.GetHeroNumber(), 12);
    auto first = heroes.GetHeroDataByID(1001);
    EXPECT_EQ(first->m_EquipList[0]->LocID, 1);
    EXPECT_EQ(first->m_EquipList[0]->ID, 20001);
    EXPECT_EQ(first->Astrolabes, (std::vector<int>{101, 102}));
    EXPECT_EQ(heroes.GetHeroDataByID(1012)->Lv(), 21);
    EXPECT_EQ(heroes.GetHeroDataByID(1012)->Star(), 2);

    // Talents (their power change shown once) and the refine grid.
    EXPECT_EQ(me->Ability().size(), 3u);
    ASSERT_EQ(power.values.size(), 1u);
    EXPECT_EQ(power.values[0].m_FinalValue, heroes.GetAllHeroPower());
    EXPECT_EQ(me->m_RefineBuff[2][2], 603);

    // Friends, invitations, mail and private lines from friend mail.
    FriendDB& friends = *CharacterManager::GetFriendDB();
    EXPECT_EQ(friends.FriendCount(), 30);
    EXPECT_EQ(friends.ApplyFriendCount(), 5);
    EXPECT_EQ(friends.GetDataByID(2005)->Style, "b|2|b2001s01|f|bf002s02|h|bh002s02");
    EXPECT_EQ(Box(eMT_SystemMail), 50u);
    EXPECT_EQ(Box(eMT_GuildMail), 17u);
    EXPECT_EQ(Box(eMT_ActivityMail), 17u);
    EXPECT_EQ(Box(eMT_FriendMail), 0u);
    EXPECT_EQ(GlobalPlayerSetting::instance()->GetPersonalChat().size(), 10u);
    EXPECT_TRUE(DB::instance()->MessageDB()->GetMailDataByTypeAndID(eMT_SystemMail, 1)->m_ItemData);

    // Notifications, achievements, daily activity, the sign-in.
    EXPECT_EQ(SyncNotificationManager::m_NotificationDatas().get(eNT_NewMail)->size(), 3u);
    // The world's ten achievements and the four star achievements.
    EXPECT_EQ(CharacterManager::GetAchievementDB()->m_AchievementList.size(), 14u);
    EXPECT_EQ(CharacterManager::GetDailyActivityDB()->GetDailyActivityPoint(5), 50);
    EXPECT_TRUE(CharacterManager::GetDailyActivityDB()->CheckDailyReward(1));
    EXPECT_EQ(me->ThisWeekLoginTimes(), 3);

    // The refresh codes, in order: sheet, the clock, the hub for each of the
    // 26 features open, currencies, talents with their power change, the buff
    // grid, achievements, the item mall's welfare gifts, the heroes' comments
    // and ratings, the four puzzle boards, the hearts, then the world's
    // welcome (eER_MigrationEnd).
    std::vector<int> expected{6, 2};
    expected.insert(expected.end(), 26, 3);
    for (int code : {6, 26, 86, 61, 24, 81, 55, 55, 83, 83, 83, 83, 53, 10}) expected.push_back(code);
    EXPECT_EQ(refreshes, expected);
    EXPECT_EQ(me->HeartPoint(), 5);
    EXPECT_EQ(me->TodayHeart(), 0);

    // The capital the character stands in.
    ASSERT_EQ(loads.values.size(), 1u);
    auto capital = std::dynamic_pointer_cast<NormalBattleSceneStragtegy>(loads.values[0]);
    ASSERT_TRUE(capital);
    EXPECT_EQ(capital->TransData()->m_NodeID, 100);
    EXPECT_EQ(capital->TransData()->m_SceneType, ESceneType::eST_MainCity);
    EXPECT_EQ(capital->Scene()->m_ID, 100);
    EXPECT_TRUE(capital->TransData()->m_Detail->empty());
    // Nothing of it was refused.
    for (const auto& line : engine::Log::Captured())
        if (line.type == engine::LogType::Error) ADD_FAILURE() << line.text;
}

TEST_F(LoginSync, SellingFromTheBagChangesTheItemTheGoldAndRaisesTheItemChange) {
    NativeBridge::UserInfoCvSDK("sample", "token-sample");
    NativeBridge::UILogin("CVLogin");
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_MigrationEnd(); }));
    ItemDB& items = *DB::instance()->ItemDB();
    ASSERT_EQ(items.GetItem(EItemContainerType::eICT_Item, 3)->Amount(), 6);
    refreshes.clear();

    // Two of the six in slot 3: four are left, 20 gold more.
    SendData::luaHandleItemSell(EItemContainerType::eICT_Item, 3, 2, 0);
    ASSERT_TRUE(pump.Until([&] { return !refreshes.empty() && refreshes.back() == 17; }));
    EXPECT_EQ(items.GetItem(EItemContainerType::eICT_Item, 3)->Amount(), 4);
    EXPECT_EQ(Me()->Gold(), 12020);
    EXPECT_EQ(refreshes, (std::vector<int>{6, 17})) << "the currencies, then the item change";

    // The other four: the slot is empty.
    refreshes.clear();
    SendData::luaHandleItemSell(EItemContainerType::eICT_Item, 3, 4, 0);
    ASSERT_TRUE(pump.Until([&] { return !refreshes.empty() && refreshes.back() == 17; }));
    EXPECT_FALSE(items.HasItem(EItemContainerType::eICT_Item, 3));
    EXPECT_EQ(Held(EItemContainerType::eICT_Item), 79u);
    EXPECT_EQ(Me()->Gold(), 12060);
}

TEST_F(LoginSync, ATutorialReportedSeenIsMarkedByTheServersAnswer) {
    NativeBridge::UserInfoCvSDK("sample", "token-sample");
    NativeBridge::UILogin("CVLogin");
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_SelectServer(); }));
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
    ASSERT_TRUE(pump.Until([] { return ReceiveData::ms_MigrationEnd(); }));
    EXPECT_FALSE(CharacterManager::IsNovicelooked(ENoviceType::eNT_FirstRoll));
    SendData::luaNoviceLooked(ENoviceType::eNT_FirstRoll);
    ASSERT_TRUE(pump.Until([] { return CharacterManager::IsNovicelooked(ENoviceType::eNT_FirstRoll); }));
    EXPECT_FALSE(CharacterManager::IsNovicelooked(ENoviceType::eNT_MissionHero));
}
