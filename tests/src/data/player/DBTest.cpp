// The data root: its stores are made once, at the first use of the root, and
// creature ids are routed to their store by range.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "data/player/BioDB.h"
#include "data/player/BioHeroDB.h"
#include "data/player/CharDB.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemDB.h"
#include "data/player/TeamDB.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace {
using tztest::PlayerFixture;

// Exercises the data root from its first use to its lookups by creature id. The root is made, or
// an already added component is taken up, when the instance is first asked for, and its stores
// exist from then on. Lookups pick a store from the id's range alone, so a record filed in another
// store is not found through the root.
class DataRoot : public PlayerFixture {};

// A level 1, star 1 hero of owner 1; the id is the one thing that varies, since the routing
// depends on it.
std::shared_ptr<HeroData> OwnedHero(int id) { return std::make_shared<HeroData>(1, 0, id, 1, 1, 0u); }
}  // namespace

TEST_F(DataRoot, StoresAreMadeOnceAtTheFirstUse) {
    DB* first = DB::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->AchievementDB(), nullptr);
    EXPECT_NE(first->DailyActivityDB(), nullptr);
    EXPECT_NE(first->CharDB(), nullptr);
    EXPECT_NE(first->TeamDB(), nullptr);
    EXPECT_NE(first->HeroDB(), nullptr);
    EXPECT_NE(first->BioDB(), nullptr);
    EXPECT_NE(first->ItemDB(), nullptr);
    EXPECT_NE(first->MissionDB(), nullptr);
    EXPECT_NE(first->GuildDB(), nullptr);
    EXPECT_NE(first->FriendDB(), nullptr);
    EXPECT_NE(first->MessageDB(), nullptr);
    EXPECT_NE(first->ItemmellDB(), nullptr);
    EXPECT_NE(first->CollectionDB(), nullptr);
    EXPECT_NE(first->PvpDB(), nullptr);
    EXPECT_NE(first->BioHeroDB(), nullptr);
    EXPECT_NE(first->ExpeditionDB(), nullptr);

    // Taken before the second call, so the comparisons below would notice stores that were made
    // anew.
    CharDB* chars = first->CharDB();
    ItemDB* items = first->ItemDB();
    DB* second = DB::instance();
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->CharDB(), chars);
    EXPECT_EQ(second->ItemDB(), items);
}

TEST_F(DataRoot, AnAddedRootDisablesItselfAndRegistersAtTheFirstUse) {
    engine::Ref<engine::SceneObject> holder = engine::SceneObject::Create("QueryDB");
    engine::Ref<DB> added = holder->AddComponent<DB>();
    // Adding the component does not yet make it the root: it is disabled, and the root counts as
    // not valid until the instance is asked for. That call takes up the added component instead of
    // making another.
    EXPECT_FALSE(added->enabled());
    EXPECT_FALSE(DB::IsValid());
    EXPECT_EQ(DB::instance(), added.get());
    EXPECT_NE(added->TeamDB(), nullptr);
}

TEST_F(DataRoot, BattleAbleTypeByRange) {
    struct Case {
        int id;
        EBattleAbleBioType type;
    };
    // Both sides of each limit: ids below 10000, negative ones included, are heroes, 10000 to
    // 69999 are monsters, and 70000 and up are hero copies.
    const Case cases[] = {
        {-5, EBattleAbleBioType::eBAT_Hero},    {0, EBattleAbleBioType::eBAT_Hero},
        {9999, EBattleAbleBioType::eBAT_Hero},  {10000, EBattleAbleBioType::eBAT_Bio},
        {69999, EBattleAbleBioType::eBAT_Bio},  {70000, EBattleAbleBioType::eBAT_BioHero},
        {70123, EBattleAbleBioType::eBAT_BioHero},
    };
    for (const Case& c : cases) EXPECT_EQ(DB::GetBattleAbleBioType(c.id), c.type) << c.id;
}

TEST_F(DataRoot, CreatureIdsAreRoutedByRange) {
    HeroDB* heroes = DB::instance()->HeroDB();
    // Owned heroes filed under ids of every range: only those below 10000 are
    // reached through the root.
    for (int id : {0, 9999, 10000, 69999, 70000}) ASSERT_TRUE(heroes->AddHeroData(OwnedHero(id)));
    // Drops whatever building the heroes logged, so the counts below cover the lookups.
    engine::Log::ClearCaptured();

    EXPECT_EQ(DB::GetBioData(9999), heroes->GetHeroDataByID(9999));
    EXPECT_EQ(DB::GetBioData(0), heroes->GetHeroDataByID(0));
    // Negative ids fall in the hero range, but no hero is filed under -3.
    EXPECT_EQ(DB::GetBioData(-3), nullptr);
    // The owned hero filed under 10000 exists, yet this id is looked up among the monsters, where
    // nothing is filed.
    EXPECT_EQ(DB::GetBioData(10000), nullptr);
    EXPECT_EQ(DB::GetBioData(69999), nullptr);
    EXPECT_EQ(Errors("Get BioHeroData id"), 0);

    // The first id of the hero copies: a miss here is logged, unlike the misses above.
    EXPECT_EQ(DB::GetBioData(70000), nullptr);
    EXPECT_EQ(Errors("Get BioHeroData id 70000  failed!"), 1);
}
