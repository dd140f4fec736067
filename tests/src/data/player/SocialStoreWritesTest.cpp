// The stores written the way their server event receivers write them: whole
// catalogues replaced in turn, friend and request updates, the raid reports,
// a mail action result in its three steps, a guild member's rank change, the
// war data cleared once per war, and the expedition state rebuilt in steps.
#include <gtest/gtest.h>

#include <unordered_set>

#include "PlayerFixture.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/FriendDB.h"
#include "data/player/GuildDB.h"
#include "data/player/ItemmallData.h"
#include "data/player/MessageDB.h"

namespace {
using namespace tztest;

// Replays on the stores under DB::instance() the write sequences that follow a server message,
// then reads the stores back. The helpers and local lambdas play the receivers: they decide which
// store call a report leads to, such as a running or an ended raid, a known or a new friend.
// Records are shared pointers, so a test can hold one while the store drops or refiles it. Order
// matters: a clear comes before its refill, and a mail action or a rival must be set up before the
// step that uses it.
std::shared_ptr<StoreInfoData> Good(EStoreType store, uint32_t order) {
    auto good = std::make_shared<StoreInfoData>();
    good->m_nStore_Type = store;
    good->m_nGoods_OrderIndex = order;
    // Derived from the order alone: order 2 gives 1002, and goods of two stores with the same
    // order share a number.
    good->m_nConsumptionRecord = order + 1000;
    return good;
}

std::shared_ptr<FriendData> Card(int id, std::string name) {
    auto card = std::make_shared<FriendData>();
    card->ID = id;
    card->Name = std::move(name);
    return card;
}

// The friend receiver's update: a known friend is replaced, a new one is
// appended after its request is dropped.
void FriendUpdate(FriendDB& friends, std::shared_ptr<FriendData> card) {
    if (friends.IsFriend(card->ID)) {
        friends.UpdateFriendData(eFTT_Friend, std::move(card));
        return;
    }
    // The ID is still read here, so the card is moved into the store only afterwards.
    friends.RemoveFriendData(eFTT_Apply, card->ID);
    friends.AddFriendData(eFTT_Friend, std::move(card));
}

// The raid receiver's report.
void RaidReport(FriendDB& friends, int owner, int hp, int endTime, int rewardRank, int running, int now) {
    // All four conditions must hold for the running store; one failing sends the report to the
    // ended raids. With now at 1000, a raid ending at 900 is over even with hit points left, and
    // one ending exactly at 1000 is over too.
    const bool isRunning = rewardRank < 1 && hp > 0 && endTime > now && running > 0;
    // The flag also goes into the record, where the raid test reads it back as CanBattle.
    auto raid = std::make_shared<FriendBattle>(owner, "", 1, hp, endTime, rewardRank, false, isRunning, 0);
    if (isRunning)
        friends.UpdateFriendBattle(owner, raid);
    else
        friends.UpdateFriendBattleLog(owner, raid);
}

class StoreWrites : public PlayerFixture {
protected:
    DB& Root() { return *DB::instance(); }
};
}  // namespace

TEST_F(StoreWrites, ItemMallCataloguesArriveOneAfterAnother) {
    ItemmallData& mall = *Root().ItemmellDB();
    // A price row names its good by store type and order, so the two rows for order 2 of the item
    // store belong to one good. The goods are passed out of order on purpose of neither key: the
    // match does not rest on their position.
    ASSERT_TRUE(mall.ReplaceStoreData(100, {Good(eEST_Item, 2), Good(eEST_Item, 1), Good(eEST_Guild, 1)},
                                      {{eEST_Item, 1, 10}, {eEST_Item, 2, 20}, {eEST_Item, 2, 30}}));
    // The next store catalogue replaces the whole of the first.
    ASSERT_TRUE(mall.ReplaceStoreData(101, {Good(eEST_Currency, 4)}, {{eEST_Currency, 4, 50}}));
    // Starts as null so that a lookup for a type without goods can be told from one that filled it
    // in.
    ItemmallData::StoreGoodsList* goods = nullptr;
    mall.GetStoreItemsFromType(eSTT_Item, goods);
    EXPECT_EQ(goods, nullptr);
    mall.GetStoreItemsFromType(eSTT_Currency, goods);
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->front()->m_nAllPriceList, (std::vector<uint16_t>{50}));
    EXPECT_EQ(mall.m_nStoreNowTimeVersion, 101u);

    // Shelves: version stored, cleared, refilled; purchase records likewise.
    mall.m_nGachaNowTimeVersion = 7;
    mall.ClearShelvesData();
    for (uint32_t id : {31u, 32u}) {
        auto shelf = std::make_shared<SShelvesInfoData>();
        shelf->m_nGoods_id = id;
        mall.SetShelvesData(shelf);
    }
    mall.ServerCurrentTime = 5000;
    mall.ShelvesSoldoutDataClear();
    auto sold = std::make_shared<SShelvesSoldOutData>();
    // The sold-out record carries the id of the first shelf, and the lookup by that id must return
    // this very object.
    sold->m_nId = 31;
    mall.SetShelvesSoldData(sold);
    EXPECT_EQ(mall.GetAllShelvesInfo().size(), 2u);
    EXPECT_EQ(mall.GetShelvesItemSoldInfoFromID(31), sold);

    // A claim result: the reward list cleared and refilled for the window.
    mall.SetWelfareRewardList(std::make_shared<SWelfareCommand>());
    // The entry set just before gives the clear something to remove; without the clear the list
    // would hold two rewards below, not one.
    mall.ClearWelfareRewardList();
    auto reward = std::make_shared<SWelfareCommand>();
    reward->m_nWelfareCmdType = eWCT_GiveCoin;
    mall.SetWelfareRewardList(reward);
    ASSERT_EQ(mall.GetllRecvRewardList().size(), 1u);
    EXPECT_EQ(mall.GetllRecvRewardList().front(), reward);
}

TEST_F(StoreWrites, FriendsRequestsAndPassers) {
    FriendDB& friends = *Root().FriendDB();
    friends.AddFriendData(eFTT_Apply, Card(5, "asks"));
    friends.AddFriendData(eFTT_Apply, Card(6, "asks too"));
    // The first update finds no friend 5, so it drops the request and appends; the second finds
    // one and replaces it, which is why the count stays at 1.
    FriendUpdate(friends, Card(5, "now a friend"));
    FriendUpdate(friends, Card(5, "renamed"));
    EXPECT_EQ(friends.FriendCount(), 1);
    EXPECT_EQ(friends.GetDataByID(5)->Name, "renamed");
    EXPECT_FALSE(friends.HasInvitation(5));
    friends.RemoveFriendData(eFTT_Apply, 6);  // an invitation result that deletes the request
    EXPECT_EQ(friends.ApplyFriendCount(), 0);

    // The passers-by are replaced as a whole.
    friends.UpdatePasser(Card(20, "old"));
    // Passer 20 was filed only to show that the clear removes those the new list does not name.
    friends.ClearAllPasserData();
    for (int id : {21, 22}) friends.UpdatePasser(Card(id, "p"));
    EXPECT_EQ(friends.PasserList().size(), 2u);
    EXPECT_EQ(friends.GetPasserDataByID(20), nullptr);
}

TEST_F(StoreWrites, RaidReportsFromStartToReward) {
    FriendDB& friends = *Root().FriendDB();
    const int now = 1000;
    // A raid is found by its owner and end time. The next report has the same pair, 9 and 2000, so
    // it replaces this record and the hit points go from 500 to 300.
    RaidReport(friends, 9, 500, 2000, 0, 1, now);
    RaidReport(friends, 9, 300, 2000, 0, 1, now);  // the same raid, hit again
    const auto running = friends.GetFriendBattle(9, 2000);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->MonsterHp, 300);
    EXPECT_TRUE(running->CanBattle);
    RaidReport(friends, 9, 100, 900, 0, 1, now);  // already over: filed as ended
    ASSERT_NE(friends.GetFriendBattleLog(9, 900), nullptr);
    EXPECT_FALSE(friends.GetFriendBattleLog(9, 900)->CanBattle);

    // The end report moves the running raid to the ended ones.
    const auto ending = friends.GetFriendBattle(9, 2000);
    // The pointer taken above keeps the record alive once the running store lets go of it, so the
    // same object can be changed and filed as ended. Taking it after the removal would find
    // nothing.
    ASSERT_TRUE(friends.RemoveFriendBattleDic(9, 2000));
    ending->MonsterHp = 0;
    ending->RewardRank = 2;
    ending->CanBattle = false;
    friends.UpdateFriendBattleLog(9, ending);
    // The reward time is set through the ended raids, again by owner and end time, so the record
    // has to be filed there first.
    friends.SetFriendBattleLogRewardTime(9, 2000, 1500);
    EXPECT_EQ(friends.GetNowFriendBattle(9), nullptr);
    EXPECT_EQ(friends.GetFriendBattleLog(9, 2000)->RewardTime, 1500);

    // The reset reaches the ended raids as well, including the one filed under 900.
    friends.ClearFriendBattle();  // a reset
    EXPECT_EQ(friends.GetFriendBattleLog(9, 900), nullptr);
}

TEST_F(StoreWrites, MailActionResultInThreeSteps) {
    MessageDB& mail = *Root().MessageDB();
    for (int id : {1, 2, 3}) {
        auto m = std::make_shared<MailData>();
        m->m_MailID = id;
        // Both types start equal; the original one stays untouched by recycling and tells a later
        // restore where the mail belongs.
        m->m_OriMailType = m->m_NowMailType = eMT_SystemMail;
        mail.AddMailData(m->m_NowMailType, m);
    }
    // Takes its work from TempResultData alone, so the type, the result and the ids must all be in
    // place before it is called.
    auto finish = [&]() {
        MessageDB::ActionResultData& result = mail.TempResultData;
        for (int id : result.m_MailIDs) {
            // The type must name the box the mail is in now: a restore or a removal looks in the
            // recycle box, not in the original one. An id not found there is skipped.
            std::shared_ptr<MailData> m = mail.GetMailDataByTypeAndID(result.m_MailType, id);
            if (m == nullptr) continue;
            switch (result.m_ResultType) {
                case eMAR_Recycle:
                    // Two places change together: the record's own status and type, and the box
                    // the store files it under. Changing only the record would leave it listed in
                    // the old box.
                    m->m_MailStatus = eMS_Removing;
                    m->m_NowMailType = eMT_RecycleMail;
                    mail.ChangeMailType(id, eMT_RecycleMail);
                    break;
                case eMAR_Restore:
                    m->m_MailStatus = eMS_Read;
                    m->m_NowMailType = m->m_OriMailType;
                    mail.ChangeMailType(id, m->m_OriMailType);
                    break;
                // The loop walks the ids of the result, not the mail list, so removing a mail does
                // not disturb it.
                case eMAR_Removed: mail.RemoveMailData(id); break;
                default: break;
            }
        }
    };
    mail.TempResultData.ClearDatas();
    mail.TempResultData.m_MailType = eMT_SystemMail;
    mail.TempResultData.m_ResultType = eMAR_Recycle;
    mail.TempResultData.m_MailIDs.push_back(1);
    mail.TempResultData.m_MailIDs.push_back(3);
    finish();
    EXPECT_EQ(mail.GetMailNum(eMT_SystemMail), 1);
    EXPECT_EQ(mail.GetMailNum(eMT_RecycleMail), 2);

    // Without this clear the ids 1 and 3 of the recycling would still be there, and the restore
    // would bring back mail 1 as well, leaving the recycle box with 0 mails instead of 1.
    mail.TempResultData.ClearDatas();
    mail.TempResultData.m_MailType = eMT_RecycleMail;
    mail.TempResultData.m_ResultType = eMAR_Restore;
    mail.TempResultData.m_MailIDs.push_back(3);
    finish();
    EXPECT_EQ(mail.GetMailDataByTypeAndID(eMT_SystemMail, 3)->m_MailStatus, eMS_Read);
    EXPECT_EQ(mail.GetMailNum(eMT_RecycleMail), 1);

    mail.TempResultData.ClearDatas();
    mail.TempResultData.m_MailType = eMT_RecycleMail;
    mail.TempResultData.m_ResultType = eMAR_Removed;
    mail.TempResultData.m_MailIDs.push_back(1);
    finish();
    EXPECT_EQ(mail.GetMailNum(eMT_RecycleMail), 0);
}

TEST_F(StoreWrites, GuildRankChangesAndTheWarClearedOncePerWar) {
    GuildDB& guild = *Root().GuildDB();
    GuildData& own = *guild.GuildData();
    auto member = std::make_shared<GuildMemberData>();
    member->ID = 3;
    member->SetRank(EGM_R1);
    own.AddMember(member);
    // A rank change: the old record goes, a new one is filed under the new rank.
    own.DeleteMember(3);
    auto promoted = std::make_shared<GuildMemberData>();
    promoted->ID = 3;
    // The rank is set before AddMember because the member is filed by it.
    promoted->SetRank(EGM_R4);
    own.AddMember(promoted);
    EXPECT_EQ(own.GetMemberData(3), promoted);
    EXPECT_EQ(own.GetMemberData().size(), 1u);

    // Guild data updates during and after a war.
    int cleared = 0;
    auto guildUpdate = [&](int warState) {
        // Read before the new state is written, since the clearing depends on the change from one
        // state to the next.
        const int before = own.WarState();
        own.SetWarState(warState);
        // A fight arms the clearing again. Nothing in this lambda sets the flag back to true;
        // ClearGWarDatas has to do that, or the second End and None below would clear again.
        if (warState == eFWS_Fight) guild.SetClearGWarDataDirty(false);
        if (warState == eFWS_None && (before == eFWS_Fight || before == eFWS_End) && !guild.ClearGWarDataDirty()) {
            guild.ClearGWarDatas();
            ++cleared;
        }
    };
    const auto enemy = guild.GWarEnemyData();
    guildUpdate(eFWS_Fight);
    guildUpdate(eFWS_End);
    guildUpdate(eFWS_None);
    EXPECT_EQ(cleared, 1);
    // The clear must put another enemy record in place, not hand out the one from before the war.
    EXPECT_NE(guild.GWarEnemyData(), enemy);
    guildUpdate(eFWS_End);
    guildUpdate(eFWS_None);
    EXPECT_EQ(cleared, 1);  // not again before the next fight
    guildUpdate(eFWS_Fight);
    guildUpdate(eFWS_None);
    EXPECT_EQ(cleared, 2);
}

TEST_F(StoreWrites, ExpeditionStateRebuiltInSteps) {
    ExpeditionDB& expedition = *Root().ExpeditionDB();
    ExpeditionData& state = *expedition.ExpedIdionData;
    // Hit points and a rival from an earlier state, which Clear has to remove. A rival left over
    // would also take index 0 and shift the new ones.
    state.SetHeroNowHp(1, 10);
    state.AddExpeditionRivalSimpleHero(0, std::make_shared<ExpeditionRival>());

    // Owner and progress, then hit points, then rivals, then each rival's
    // heroes by its 1-based number.
    state.m_CharID = 42;
    state.m_NowLevel = 1;
    // Drops the hit points and the rivals but keeps the progress, so the level written just before
    // is still 1 at the end.
    state.Clear();
    state.SetHeroNowHp(3, 250);
    // Zero is a recorded value and differs from no record: hero 4 reads 0, while hero 1, cleared
    // above, reads -1.
    state.SetHeroNowHp(4, 0);
    for (int id : {70, 71}) {
        auto rival = std::make_shared<ExpeditionRival>();
        rival->m_CharID = id;
        state.AddExpeditionRivalSimpleHero(0, rival);
    }
    for (auto [number, hero] : {std::pair{1, 500}, std::pair{2, 600}, std::pair{2, 601}}) {
        auto simple = std::make_shared<ExpeditionRivalSimpleHero>();
        simple->m_HeroID = hero;
        // Number 2 becomes index 1, the rival 71, who gets heroes 600 and 601. The rivals must be
        // added before this loop, as the lookup result is used at once.
        state.GetRivalByIndex(number - 1)->AddSimpleHero(simple);
    }
    EXPECT_EQ(state.GetHeroHp(1), -1);
    EXPECT_EQ(state.GetHeroHp(4), 0);
    EXPECT_EQ(state.GetRivalByUID(71)->m_RivalHeroList.size(), 2u);
    EXPECT_EQ(state.m_NowLevel, 1);

    // A fight and its end.
    expedition.AttackSceneID = 5002;
    expedition.AttackRivalUID = 71;
    // Each entry is a hero id followed by its current hit points.
    expedition.MyTeam = {{3, 100}, {4, 0}};
    expedition.EnemyTeam = {{600, 0}, {601, 20}};
    EXPECT_EQ(expedition.MyTeam[0].m_NowHp, 100);
    EXPECT_EQ(expedition.EnemyTeam[1].m_HeroID, 601);
}
