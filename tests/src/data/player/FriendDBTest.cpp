// The friend store: lists by tab with first-match operations, passers-by,
// the spells a friend partner lends, raid notices and the running and ended
// friend raids.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "support/TestTables.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendDB.h"
#include "data/player/HeroData.h"
#include "data/player/SimpleRankData.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroSpellLearnQueryTable.h"

namespace {
using namespace tztest;

// Drives the friend store through its lists, lent spells and raids. Cards are filed under a tab,
// and lookups, updates and removals there stop at the first card with the id. Passers-by are kept
// apart from the friends but can lend spells too. Raids are filed by owner and end time, with
// running raids, ended raids and notices held separately, so clearing one kind can leave another.
// The helper builds a card with a rank record, which the ranking by tower level needs.
std::shared_ptr<FriendData> Card(int id, std::string name = "f", int towerLevel = 0) {
    auto card = std::make_shared<FriendData>();
    card->ID = id;
    card->Name = std::move(name);
    card->AllRank = std::make_shared<SimpleRankData>(towerLevel, 0);
    return card;
}

// Reduces a list to its names, so that one comparison checks both the content and the order.
std::vector<std::string> Names(const FriendDB::CardList& list) {
    std::vector<std::string> names;
    for (const auto& card : list) names.push_back(card->Name);
    return names;
}

class Friends : public PlayerFixture {
protected:
    // Goes through the root, so the first call in a test also makes the stores.
    FriendDB& Store() { return *DB::instance()->FriendDB(); }
};
}  // namespace

TEST_F(Friends, ListsActOnTheFirstMatchOnly) {
    FriendDB& friends = Store();
    friends.AddFriendData(eFTT_Friend, Card(1, "a", 5));
    friends.AddFriendData(eFTT_Friend, Card(2, "b", 6));
    // The id 1 is filed a second time: adding does not look for duplicates, and the count becomes
    // 3.
    friends.AddFriendData(eFTT_Friend, Card(1, "c", 5));
    friends.AddFriendData(eFTT_Apply, Card(9, "r"));
    EXPECT_EQ(friends.FriendCount(), 3);
    EXPECT_EQ(friends.ApplyFriendCount(), 1);
    EXPECT_EQ(friends.GetDataByID(1)->Name, "a");
    EXPECT_TRUE(friends.IsFriend(2));
    EXPECT_FALSE(friends.IsFriend(9));
    EXPECT_TRUE(friends.HasInvitation(9));
    EXPECT_EQ(friends.GetDataByID(9), nullptr);  // requests are not searched

    friends.UpdateFriendData(eFTT_Friend, Card(1, "a2", 5));
    // The update takes effect in place: the first card with id 1 now reads a2, and its twin c is
    // untouched.
    EXPECT_EQ(Names(friends.FriendList()), (std::vector<std::string>{"a2", "b", "c"}));
    friends.UpdateFriendData(eFTT_Friend, Card(7, "x"));  // unknown: nothing
    EXPECT_EQ(friends.FriendCount(), 3);
    // Tower level 5 picks a2 and c, in list order; b has level 6.
    EXPECT_EQ(Names(friends.GetFriendsRank(5)), (std::vector<std::string>{"a2", "c"}));
    EXPECT_EQ(Names(friends.GetAllFriendsRank()), (std::vector<std::string>{"a2", "b", "c"}));
    // Removes a2 alone; c has the same id and stays.
    friends.RemoveFriendData(eFTT_Friend, 1);
    EXPECT_EQ(Names(friends.FriendList()), (std::vector<std::string>{"b", "c"}));

    // The search tab has no list: nothing changes, nothing is found.
    friends.AddFriendData(eFTT_FriendSearch, Card(3));
    friends.UpdateFriendData(eFTT_FriendSearch, Card(2, "zz"));
    friends.RemoveFriendData(eFTT_FriendSearch, 2);
    friends.ClearFriendList(eFTT_FriendSearch);
    EXPECT_EQ(Names(friends.FriendList()), (std::vector<std::string>{"b", "c"}));
    // The friend and request tabs. The calls on the search tab must not have created a third
    // entry.
    EXPECT_EQ(friends.FriendDataDict().size(), 2u);

    friends.UpdatePasser(Card(20, "p"));
    friends.UpdatePasser(Card(21, "q"));
    // Unlike a friend update, a passer-by update adds an unknown id. For a known id it replaces
    // what is there, so p2 keeps the first place.
    friends.UpdatePasser(Card(20, "p2"));
    EXPECT_EQ(Names(friends.PasserList()), (std::vector<std::string>{"p2", "q"}));
    EXPECT_EQ(friends.GetPasserDataByID(21)->Name, "q");
    friends.ClearAllPasserData();
    EXPECT_EQ(friends.GetPasserDataByID(21), nullptr);
}

TEST_F(Friends, APartnerLendsItsJobSpellAndEliteSpell) {
    TestTables tables(m_Dir.File("db"));
    tables.Parameter(e335_FriendHeroDefense, "7001");
    tables.Parameter(e338_FriendHeroHeal, "7004");
    HeroQueryRow healer;
    healer.m_Id = 5;
    healer.m_JobType = eBJT_Heal;
    tables.Row<HeroQueryTable>(healer);
    HeroSpellLearnQueryRow learn;
    learn.m_ID = 1;
    learn.m_HeroID = 5;
    // One entry per spell class, with a spell in the first elite slot alone, learned at level 10.
    for (int slot = 0; slot < 5; ++slot) {
        SpellLearnData entry;
        entry.m_SpellClass = static_cast<ESpellClass>(slot);
        entry.m_SpellID = slot == eSC_EliteSkill1 ? 8100 : 0;
        entry.m_SpellLearnLv = slot == eSC_EliteSkill1 ? 10 : 0;
        learn.m_SpellLearnDataList.push_back(entry);
    }
    tables.Row<HeroSpellLearnQueryTable>(learn);
    tables.Load();

    FriendDB& friends = Store();
    auto passer = Card(30);
    // Built after the tables are loaded, so the hero gets its healer job from row 5. That job
    // selects 7004 over the defense spell 7001.
    passer->MainHero = std::make_shared<HeroData>(30, 0, 5, 12, 1, 0u);
    friends.UpdatePasser(passer);
    // A passer-by is enough; the partner need not be a friend. Level 12 has reached the learning
    // level 10, so the elite spell is 8100.
    EXPECT_EQ(friends.GetFriendHeroSpell(30), (std::vector<int>{7004, 8100}));
    passer->MainHero->SetLv(9);
    // Below the learning level the elite place holds 0 instead of being dropped, so the list keeps
    // two entries.
    EXPECT_EQ(friends.GetFriendHeroSpell(30), (std::vector<int>{7004, 0}));
    EXPECT_TRUE(friends.GetFriendHeroSpell(31).empty());
    // A known card without a main hero gives an empty list, just as an unknown id does.
    friends.AddFriendData(eFTT_Friend, Card(32));  // no main hero
    EXPECT_TRUE(friends.GetFriendHeroSpell(32).empty());
}

TEST_F(Friends, RaidsByOwnerAndEndTime) {
    const std::shared_ptr<CharData> own = DB::instance()->CharDB()->CharData();
    // The own id and name and the friend's card must be in place before the raids below are built,
    // because a raid picks its owner's name on construction: the own name, then a friend's, else
    // the one given.
    own->SetID(100);
    own->SetName("Me");
    FriendDB& friends = Store();
    friends.AddFriendData(eFTT_Friend, Card(200, "Pal"));

    EXPECT_EQ(FriendBattle(100, "given", 1, 10, 50, 0, false, true, 0).CharName, "Me");
    EXPECT_EQ(FriendBattle(200, "given", 1, 10, 50, 0, false, true, 0).CharName, "Pal");
    EXPECT_EQ(FriendBattle(300, "given", 1, 10, 50, 0, false, true, 0).CharName, "given");

    auto first = std::make_shared<FriendBattle>(200, "", 1, 900, 500, 0, false, true, 0);
    friends.UpdateFriendBattle(200, first);
    // Same owner and end time as the first raid, so its values are copied into that record.
    // Whoever holds the first pointer sees the new hit points.
    friends.UpdateFriendBattle(200, std::make_shared<FriendBattle>(200, "", 1, 400, 500, 2, true, false, 0));
    ASSERT_EQ(friends.GetFriendBattle(200, 500), first);  // the first record, updated
    EXPECT_EQ(first->MonsterHp, 400);
    EXPECT_EQ(first->RewardRank, 2);
    EXPECT_TRUE(first->UseBuff);
    EXPECT_FALSE(first->CanBattle);

    auto later = std::make_shared<FriendBattle>(200, "", 2, 900, 800, 0, false, true, 0);
    auto tied = std::make_shared<FriendBattle>(200, "", 3, 900, 700, 0, false, true, 0);
    friends.UpdateFriendBattle(200, later);
    friends.UpdateFriendBattle(200, tied);
    // The raid with the latest end time is the current one: 800 beats 700 and 500.
    EXPECT_EQ(friends.GetNowFriendBattle(200), later);
    tied->EndTime = 800;  // the countdown lowers end times; among equals the first filed wins
    EXPECT_EQ(friends.GetNowFriendBattle(200), later);
    // The key is not refreshed when the end time changes, so the raid filed under 700 must also be
    // removed with 700, though it now ends at 800.
    EXPECT_EQ(friends.GetFriendBattle(200, 700), tied);  // still found under the time it was filed with
    EXPECT_TRUE(friends.RemoveFriendBattleDic(200, 500));
    // The second removal finds nothing and says so.
    EXPECT_FALSE(friends.RemoveFriendBattleDic(200, 500));
    EXPECT_TRUE(friends.RemoveFriendBattleDic(200, 800));
    EXPECT_TRUE(friends.RemoveFriendBattleDic(200, 700));
    EXPECT_EQ(friends.GetNowFriendBattle(200), nullptr);
    EXPECT_EQ(friends.GetNowFriendBattle(999), nullptr);

    auto ended = std::make_shared<FriendBattle>(200, "", 1, 0, 500, 3, false, false, 0);
    friends.UpdateFriendBattleLog(200, ended);
    friends.SetFriendBattleLogRewardTime(200, 500, 1234);
    // For an ended raid an update takes the hit points and the battle flag, but the rank 9 passed
    // here is ignored. A running raid does take the new rank.
    friends.UpdateFriendBattleLog(200, std::make_shared<FriendBattle>(200, "", 1, 5, 500, 9, true, true, 77));
    EXPECT_EQ(friends.GetFriendBattleLog(200, 500), ended);
    EXPECT_EQ(ended->MonsterHp, 5);
    EXPECT_EQ(ended->RewardRank, 3);    // kept
    EXPECT_EQ(ended->RewardTime, 1234);  // kept
    EXPECT_TRUE(ended->CanBattle);
    friends.SetFriendBattleLogRewardTime(200, 501, 1);  // absent: nothing

    friends.AddFriendBattleNotify(200, 1, 500);
    const auto notice = friends.GetFriendBattleNotify(200);
    friends.AddFriendBattleNotify(200, 2, 600);
    // There is one notice per owner. A second one overwrites the values in the same object, so the
    // pointer taken earlier shows 2 and 600 and the count stays 1.
    EXPECT_EQ(friends.GetFriendBattleNotify(200), notice);
    EXPECT_EQ(notice->First, 2);
    EXPECT_EQ(notice->Second, 600);
    EXPECT_EQ(friends.GetFriendBattleNotifyCount(), 1);

    // Also drops the ended raids, as the lookup below shows.
    friends.ClearFriendBattle();
    EXPECT_EQ(friends.GetFriendBattleLog(200, 500), nullptr);
    EXPECT_EQ(friends.GetFriendBattleNotifyCount(), 1);  // notices stay

    friends.SetFriendBattleActivityID(4);
    friends.AddFriendBattleDamage(30);
    // Damage adds up: 30 + 12 = 42. Clearing the raid data sets both the total and the activity id
    // back to 0.
    friends.AddFriendBattleDamage(12);
    EXPECT_EQ(friends.FriendBattleDamage(), 42);
    friends.ClearFriendBattleData();
    EXPECT_EQ(friends.FriendBattleActivityID(), 0);
    EXPECT_EQ(friends.FriendBattleDamage(), 0);
}
