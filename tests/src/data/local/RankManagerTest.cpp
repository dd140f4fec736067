// The tower ranking: the shown top twenty by level and power, with the
// player's own record merged in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "LocalServicesFixture.h"
#include "data/local/CharacterManager.h"
#include "data/local/RankManager.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/SimpleRankData.h"

namespace {

// SetUp loads the tables, signs the player in and gives the one hero 999998 HP and speed 1, so the
// player's own record has the power 999998 + 1 = 999999. The strongest other card in these tests
// has 1300, so the player comes first on a floor shared with others.
class TowerRanks : public localtest::LocalServices {
protected:
    void SetUp() override {
        LocalServices::SetUp();
        Parameter(257, "10");
        Parameter(18, "1");     // a melee hero's power is its attribute sum
        Parameter(307, "100");  // the action speed limit
        LoadTables();
        SignIn(kOwn);
        ranks = CharacterManager::instance()->RankMgr();
        // The player's own card (CharData::GetSelfFriendData) has the power
        // of the player's one hero: 999998 HP and action speed 1.
        auto hero = std::make_shared<HeroData>(kOwn, 0, 5, 1, 1, 0u);
        hero->JobType = eBJT_Melee;
        hero->HeroPowerAttr.m_Hp = 999998;
        hero->HeroPowerAttr.m_AttackSpeed = 1;
        DB::instance()->HeroDB()->SetHeroData(hero);
    }
    // AllRank is not set here. Ranks() reads through AllRank without a check, so a card that is to
    // be numbered and read that way needs a rank record, as Ranked() gives it.
    static std::shared_ptr<FriendData> Card(int id, int force) {
        auto card = std::make_shared<FriendData>();
        card->ID = id;
        card->Force = force;
        return card;
    }
    // Adds `count` ranked players at a level, ids from `firstID`, powers 1000 + k * 10 in a shuffled order.
    std::vector<std::shared_ptr<FriendData>> Ranked(int level, int count, int firstID) {
        std::vector<std::shared_ptr<FriendData>> cards;
        for (int k = 0; k < count; ++k) {
            // This visits each order once only while count shares no factor with 7. For 12 it
            // gives 0, 7, 2, 9, 4, 11, 6, 1, 8, 3, 10, 5; a count of 7 would give 0 every time and
            // so repeat one id.
            const int order = (k * 7) % count;  // a fixed shuffle
            auto card = Card(firstID + order, 1000 + order * 10);
            card->AllRank = std::make_shared<SimpleRankData>(level, 0);
            ranks->AddTowerRank(level, card);
            cards.push_back(card);
        }
        return cards;
    }
    static std::vector<int> Ranks(const RankManager::RankList& list) {
        std::vector<int> out;
        for (const auto& fd : list) out.push_back(fd->AllRank->TowerRank());
        return out;
    }

    static constexpr int kOwn = 12345;
    // Borrowed from the CharacterManager singleton in SetUp, not owned by the fixture.
    RankManager* ranks = nullptr;
};

}  // namespace

TEST_F(TowerRanks, TheTopTwentyByLevelThenPower) {
    CharacterManager::GetActiviesData()->SetNowTowerLevel(40);
    Ranked(50, 12, 100);
    Ranked(49, 18, 200);
    // The numbers are handed out here, so the cards and the player's level have to be in place
    // before. Floor 50 takes 1 to 12, floor 49 gets the remaining 20 - 12 = 8, and nothing is left
    // for the player on floor 40.
    ranks->SetShowTowerRank();

    RankManager::RankList top, second, own;
    ASSERT_TRUE(ranks->GetShowTowerRank(50, top));
    ASSERT_EQ(top.size(), 12u);
    EXPECT_EQ(top.front()->Force, 1110);
    EXPECT_EQ(top.back()->Force, 1000);
    EXPECT_EQ(Ranks(top), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    ASSERT_TRUE(ranks->GetShowTowerRank(49, second));
    ASSERT_EQ(second.size(), 8u) << "the other ten are not shown";
    EXPECT_EQ(Ranks(second), (std::vector<int>{13, 14, 15, 16, 17, 18, 19, 20}));
    // The strongest of 18 has 1000 + 17 * 10 = 1170; the eighth stands 7 * 10 lower, at 1100.
    EXPECT_EQ(second.front()->Force, 1170);
    EXPECT_EQ(second.back()->Force, 1100);

    ASSERT_TRUE(ranks->GetShowTowerRank(40, own)) << "the level stays, emptied";
    EXPECT_TRUE(own.empty());
    // 0 means unranked. The floor counts before power, so even 999999 does not lift the player
    // above floor 49.
    EXPECT_EQ(ranks->GetCharacterRank(kOwn), 0);
    // Id 217 is 200 + 17, the strongest card of floor 49 and so the first after the twelve of
    // floor 50.
    EXPECT_EQ(ranks->GetCharacterRank(217), 13);
    EXPECT_EQ(ranks->GetShowTowerRankMaxRank(49), 13);
    // A floor that shows nobody answers 21, one past the last shown number, whether it was emptied
    // (40) or never had a card (7).
    EXPECT_EQ(ranks->GetShowTowerRankMaxRank(40), 21);
    EXPECT_EQ(ranks->GetShowTowerRankMaxRank(7), 21);
}

// Many players on many floors with few distinct powers (so ties everywhere),
// the player's own card among them: each floor shows what a stable sort of
// its players by power gives, floors from the highest, the first twenty
// numbered in that order and the rest dropped.
TEST_F(TowerRanks, TiedPowersOnManyFloorsShowWhatAStableSortOfEachFloorGives) {
    CharacterManager::GetActiviesData()->SetNowTowerLevel(9);
    // Ordered from the highest floor down, as the numbers are given. Each list keeps the order in
    // which the cards were added, which decides between equal powers.
    std::map<int, RankManager::RankList, std::greater<int>> floors;
    for (int k = 0; k < 90; ++k) {
        // Spreads the 90 cards over floors 3 to 9, twelve or thirteen on each. Floor 9 has 13
        // cards and the player, numbers 1 to 14; floor 8 gets 15 to 20; the floors below show
        // empty lists.
        const int level = 3 + (k * 5) % 7;
        // Reads as ((k * 3) % 4) * 100, so the powers are 1000, 1300, 1200 and 1100 in turn.
        auto card = Card(500 + k, 1000 + (k * 3) % 4 * 100);
        card->AllRank = std::make_shared<SimpleRankData>(level, 0);
        ranks->AddTowerRank(level, card);
        floors[level].push_back(card);
    }
    ranks->SetShowTowerRank();
    int rank = 1;
    for (auto& [level, cards] : floors) {
        std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a->Force > b->Force; });
        std::vector<int> expected;
        if (level == 9) expected.push_back(kOwn);  // the strongest of its floor
        for (const std::shared_ptr<FriendData>& card : cards) expected.push_back(card->ID);
        // The numbers still free: 20 before floor 9, 21 - 15 = 6 before floor 8, then 0. The max
        // keeps a negative difference from turning into a huge size_t.
        const size_t room = static_cast<size_t>(std::max(0, RankManager::SHOW_RANK_MAX + 1 - rank));
        if (expected.size() > room) expected.resize(room);
        RankManager::RankList shown;
        ASSERT_TRUE(ranks->GetShowTowerRank(level, shown)) << level;
        std::vector<int> ids, numbers, counted;
        for (const std::shared_ptr<FriendData>& card : shown) {
            ids.push_back(card->ID);
            numbers.push_back(card->AllRank->TowerRank());
            counted.push_back(rank++);
        }
        EXPECT_EQ(ids, expected) << level;
        EXPECT_EQ(numbers, counted) << level;
    }
    EXPECT_EQ(rank, RankManager::SHOW_RANK_MAX + 1);
    // A card that was dropped must not carry a number in its own rank record either.
    for (const auto& [level, cards] : floors)
        for (const std::shared_ptr<FriendData>& card : cards)
            if (ranks->GetCharacterRank(card->ID) == 0) EXPECT_EQ(card->AllRank->TowerRank(), 0) << card->ID;
}

TEST_F(TowerRanks, OnlyThePlayerIsRankedFirst) {
    CharacterManager::GetActiviesData()->SetNowTowerLevel(3);
    // Nobody was added, so the single entry comes from the player's own record, put on the floor
    // set above.
    ranks->SetShowTowerRank();
    RankManager::RankList list;
    ASSERT_TRUE(ranks->GetShowTowerRank(3, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(ranks->GetCharacterRank(kOwn), 1);
}

TEST_F(TowerRanks, ARankedRecordOfThePlayerGivesWayToTheOwnRecord) {
    CharacterManager::GetActiviesData()->SetNowTowerLevel(5);
    // Has the player's id but power 1. If it were kept beside the own record, the list would hold
    // three entries instead of two.
    auto stale = Card(kOwn, 1);
    stale->AllRank = std::make_shared<SimpleRankData>(5, 0);
    ranks->AddTowerRank(5, stale);
    ranks->AddTowerRank(5, Card(77, 500));
    ranks->SetShowTowerRank();
    RankManager::RankList list;
    ASSERT_TRUE(ranks->GetShowTowerRank(5, list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Force, 999999) << "the own record, rebuilt, not the ranked one";
    EXPECT_EQ(stale->AllRank->TowerRank(), 0);
}

TEST_F(TowerRanks, TheTopListTakesTheDisplayMaximumFromTheHighestLevel) {
    CharacterManager::GetActiviesData()->SetNowTowerLevel(1);
    // Floor 60 alone has more than ten cards, so neither floor 59 nor the player on floor 1
    // reaches the top list.
    Ranked(60, 12, 300);
    Ranked(59, 3, 400);
    ranks->SetShowTowerRank();
    RankManager::RankList top;
    ASSERT_TRUE(ranks->GetShowTopRank(top));
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(Ranks(top), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // Friend lists are kept by level as well. The 9 here is the card's id, not a level, so asking
    // for level 9 finds nothing.
    ranks->AddTowerFriendRank(8, Card(9, 1));
    RankManager::RankList friends;
    EXPECT_TRUE(ranks->GetTowerFriendRank(8, friends));
    EXPECT_FALSE(ranks->GetTowerFriendRank(9, friends));
}
