// The hero and copy stores: sorted hero lists, the talents handed to every
// hero, and copies of different owners that the id rule would file under
// one id.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CreatureRows.h"
#include "PlayerFixture.h"
#include "data/player/BioHeroDB.h"
#include "data/player/BioHeroData.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/HeroDataProcessor.h"

namespace {
using namespace tztest;

class Stores : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        AddHeroRows(m_Tables, {1, 5, 10, 20});
        for (int id : {6, 7}) {  // two more heroes like hero 5
            HeroQueryRow hero;
            hero.m_Id = id;
            hero.m_JobType = id == 6 ? eBJT_Melee : eBJT_Heal;
            hero.m_MaxLv = 60;
            hero.m_AttackSpeed = 7;
            m_Tables.Row<HeroQueryTable>(hero);
            for (int star = 1; star <= 3; ++star) {
                HeroStarLvQueryRow row;
                row.m_ID = id * 10 + star;
                row.m_HeroIndex = id;
                row.m_Star = star;
                row.m_HpGrow = row.m_AtkGrow = row.m_DefGrow = row.m_CirtGrow = 100;
                row.m_Equip = {0, 0, 0, 0};
                m_Tables.Row<HeroStarLvQueryTable>(row);
            }
        }
        AddBuff(m_Tables, 950, eBFT_Permanent, {{5002, {0, 10}}});
        m_Tables.Parameter(e18_HeroCalc_Melee, "1");
        m_Tables.Parameter(e20_HeroCalc_Heal, "1");
        m_Tables.Parameter(e307_BattleActionPointLimit, "10000");
        m_Tables.Load();
        engine::Log::ClearCaptured();
    }

    static HeroDB& Heroes() { return *DB::instance()->HeroDB(); }
    static BioHeroDB& Copies() { return *DB::instance()->BioHeroDB(); }

    static std::shared_ptr<HeroData> Owned(int id, int lv, int star, uint32_t earn) {
        auto hero = std::make_shared<HeroData>(1, 0, id, lv, star, earn);
        Heroes().AddHeroData(hero);
        return hero;
    }

    static std::shared_ptr<BioHeroData> Copy(int owner, int heroID, int lv = 10) {
        return std::make_shared<BioHeroData>(owner, 0, heroID, lv, 1, 0u, std::vector<SBioHeroEquip>{}, 0, 0, 0, 0,
                                             0, 1, 1, 1, 1, 1, 0, 0, 0, 0u, 0);
    }

    static std::vector<int> Ids(const std::vector<std::shared_ptr<HeroData>>& heroes) {
        std::vector<int> ids;
        for (const auto& hero : heroes) ids.push_back(hero->ID());
        return ids;
    }

    // Files `count` heroes made from heroes 5 (heal), 6 (melee) and 7 (heal)
    // at the table's levels and three stars under ids from `firstID` on (an
    // id without rows keeps the attributes computed before): many equal keys.
    static std::vector<std::shared_ptr<HeroData>> AddVaried(int count, int firstID, uint32_t (*earnTime)(int)) {
        const int levels[] = {1, 5, 10, 20};
        std::vector<std::shared_ptr<HeroData>> added;
        for (int i = 0; i < count; ++i) {
            auto hero = std::make_shared<HeroData>(1, 0, 5 + i % 3, levels[(i / 3) % 4], 1 + (i / 12) % 3, earnTime(i));
            hero->SetID(firstID + i);
            EXPECT_TRUE(Heroes().AddHeroData(hero));
            added.push_back(hero);
        }
        return added;
    }

    // Every owned hero list of all jobs and of the heal job, both ways, by
    // level, star, power and earn time, against a stable sort of `added`.
    static void ExpectSortedLikeAStableSort(const std::vector<std::shared_ptr<HeroData>>& added) {
        struct Key {
            ESortHeroType sortType;
            int64_t (*of)(const HeroData&);
        };
        const Key keys[] = {
            {ESortHeroType::eSGT_Level, [](const HeroData& h) -> int64_t { return h.Lv(); }},
            {ESortHeroType::eSGT_Star, [](const HeroData& h) -> int64_t { return h.Star(); }},
            {ESortHeroType::eSGT_Force, [](const HeroData& h) -> int64_t { return h.Power(); }},
            {ESortHeroType::eSGT_GotTime, [](const HeroData& h) -> int64_t { return h.EarnTime; }},
        };
        for (const EBioJobType job : {eBJT_None, eBJT_Heal})
            for (const int seq : {eSST_Up, eSST_Down})
                for (const Key& key : keys) {
                    std::vector<std::shared_ptr<HeroData>> expected;
                    for (const auto& hero : added)
                        if (job == eBJT_None || hero->JobType == job) expected.push_back(hero);
                    std::stable_sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
                        return seq == eSST_Up ? key.of(*a) < key.of(*b) : key.of(*a) > key.of(*b);
                    });
                    EXPECT_EQ(Ids(Heroes().GetHeroBySort(job, seq, key.sortType)), Ids(expected))
                        << added.size() << " heroes, " << job << " " << seq << " " << static_cast<int>(key.sortType);
                }
    }

    // Earn times with ties and both ends of the unsigned range.
    static uint32_t TiedEarnTime(int i) {
        return i % 5 == 0 ? UINT32_MAX : i % 5 == 1 ? 0u : static_cast<uint32_t>(i / 3) * 286331153u;
    }

    TestTables m_Tables{m_Dir.File("db")};
};

}  // namespace

TEST_F(Stores, HeroListsSortByTheirKeyAndKeepTheAddedOrderForEqualKeys) {
    // hero 5: level 10, 1 star, earned at 300; hero 6: level 20, 3 stars,
    // earned at 100; hero 7: level 10, 2 stars, earned at 4000000000.
    Owned(5, 10, 1, 300u);
    Owned(6, 20, 3, 100u);
    Owned(7, 10, 2, 4000000000u);
    struct Case {
        int seq;
        ESortHeroType sortType;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {eSST_Down, ESortHeroType::eSGT_Level, {6, 5, 7}},  // 5 and 7 tie: added order
        {eSST_Up, ESortHeroType::eSGT_Level, {5, 7, 6}},
        {eSST_Up, ESortHeroType::eSGT_Star, {5, 7, 6}},
        {eSST_Down, ESortHeroType::eSGT_Force, {6, 5, 7}},
        {eSST_Up, ESortHeroType::eSGT_Hp, {5, 7, 6}},
        {eSST_Up, ESortHeroType::eSGT_GotTime, {6, 5, 7}},  // earn times compare as unsigned
        {eSST_Down, ESortHeroType::eSGT_Charge, {5, 6, 7}},  // all 7
        {2, ESortHeroType::eSGT_Level, {5, 6, 7}},           // unknown order: as added
        {eSST_Up, static_cast<ESortHeroType>(10), {5, 6, 7}},  // unknown key: as added
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ids(Heroes().GetHeroBySort(eBJT_None, c.seq, c.sortType)), c.expected) << c.seq << " " << static_cast<int>(c.sortType);
    EXPECT_EQ(Ids(Heroes().GetHeroBySort(eBJT_Heal, eSST_Down, ESortHeroType::eSGT_Star)), (std::vector<int>{7, 5}));
    EXPECT_TRUE(Heroes().GetHeroBySort(eBJT_Defense, eSST_Down, ESortHeroType::eSGT_Star).empty());
}

// "SETTING_HERO_SORT" stores the keys' numbers; the scoped keys keep them.
TEST_F(Stores, HeroSortKeysKeepTheNumbersTheSettingStores) {
    using K = ESortHeroType;
    const K keys[] = {K::eSGT_Star,   K::eSGT_Level,    K::eSGT_Force,  K::eSGT_Hp,           K::eSGT_Attack,
                      K::eSGT_Defence, K::eSGT_Critical, K::eSGT_Charge, K::eSGT_Relationship, K::eSGT_GotTime};
    for (int n = 0; n < 10; ++n) EXPECT_EQ(static_cast<int>(keys[n]), n);
    Owned(5, 3, 1, 10), Owned(6, 9, 2, 20), Owned(7, 3, 3, 30);
    EXPECT_EQ(Ids(Heroes().GetHeroBySort(eBJT_None, eSST_Down, 2)), Ids(Heroes().GetHeroBySort(eBJT_None, eSST_Down, K::eSGT_Force)));
}

// The stores with every factor of the power: the defence one 1.5, the remote
// one not a number (a factor of 0).
namespace {
class StoresWithFactors : public Stores {
protected:
    void SetUp() override {
        m_Tables.Parameter(e17_HeroCalc_Def, "1.5");
        m_Tables.Parameter(e19_HeroCalc_Remote, "fast");
        Stores::SetUp();
    }
};
}  // namespace

TEST_F(Stores, PowerParametersWithoutEveryFactorLeaveEachHeroToReadItsOwn) {
    EXPECT_FALSE(HeroDataProcessor::PowerParameters::Read().usable);
    const auto hero = std::make_shared<HeroData>(1, 0, 5, 10, 2, 0u);
    EXPECT_EQ(hero->Power(HeroDataProcessor::PowerParameters::Read()), hero->Power());
}

TEST_F(StoresWithFactors, PowerParametersReadOnceGiveEachHerosOwnPower) {
    const HeroDataProcessor::PowerParameters p = HeroDataProcessor::PowerParameters::Read();
    ASSERT_TRUE(p.usable);
    EXPECT_EQ(p.speedLimit, 10000);
    const float factors[4] = {1.5f, 1.0f, 0.0f, 1.0f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(p.factors[i], factors[i]) << i;
    int heroes = 0;
    for (const int id : {5, 6, 7})
        for (const int lv : {1, 10, 20})
            for (const int star : {1, 3}) {
                const auto hero = std::make_shared<HeroData>(1, 0, id, lv, star, 0u);
                ASSERT_GT(hero->HeroPowerAttr.m_Hp, 0);
                EXPECT_EQ(hero->Power(p), hero->Power()) << id << " " << lv << " " << star;
                ++heroes;
            }
    EXPECT_EQ(heroes, 18);
}

TEST_F(Stores, ALongHeroListSortsLikeAStableSortOfItsKeys) {
    // 300 heroes: many equal keys, and earn times across the whole unsigned
    // range.
    const std::vector<std::shared_ptr<HeroData>> added =
        AddVaried(300, 1000, [](int i) { return static_cast<uint32_t>(i) * 14316557u; });
    ExpectSortedLikeAStableSort(added);
    EXPECT_GT(added[299]->Power(), added[0]->Power() + 255);  // the power key spans more than a byte

    // Keys crowded together far below one large key, added highest first.
    for (int i = 0; i < 300; ++i) added[static_cast<size_t>(i)]->EarnTime = i == 0 ? 4000000000u : 2000u - i;
    std::vector<int> up;
    for (int i = 299; i >= 0; --i) up.push_back(1000 + i);
    EXPECT_EQ(Ids(Heroes().GetHeroBySort(eBJT_None, eSST_Up, ESortHeroType::eSGT_GotTime)), up);
    EXPECT_EQ(Ids(Heroes().GetHeroBySort(eBJT_None, eSST_Down, ESortHeroType::eSGT_GotTime)), Ids(added));
}

// Short stores are sorted in a way of their own, long ones by buckets: both
// give a stable sort's order at each size about the border, with the power
// read per hero (Stores) and over parameters read once (StoresWithFactors).
TEST_F(Stores, HeroListsAboutTheShortStoreBorderSortLikeAStableSort) {
    for (const int count : {1, 2, 12, 63, 64, 65, 130}) {
        Heroes().Clear();
        ExpectSortedLikeAStableSort(AddVaried(count, 1000, TiedEarnTime));
    }
}

TEST_F(StoresWithFactors, HeroListsAboutTheShortStoreBorderSortLikeAStableSort) {
    ASSERT_TRUE(HeroDataProcessor::PowerParameters::Read().usable);
    for (const int count : {1, 2, 12, 63, 64, 65, 130}) {
        Heroes().Clear();
        ExpectSortedLikeAStableSort(AddVaried(count, 1000, TiedEarnTime));
    }
}

// The same heal heroes sorted in a short store and, with melee heroes
// added after them, in a long one give the same list.
TEST_F(StoresWithFactors, AShortAndALongStoreSortTheSameHeroesAlike) {
    AddVaried(48, 1000, TiedEarnTime);
    const ESortHeroType keys[] = {ESortHeroType::eSGT_Level, ESortHeroType::eSGT_Star, ESortHeroType::eSGT_Force,
                                  ESortHeroType::eSGT_Hp, ESortHeroType::eSGT_GotTime};
    std::vector<std::vector<int>> shortLists;
    for (const int seq : {eSST_Up, eSST_Down})
        for (const ESortHeroType key : keys) shortLists.push_back(Ids(Heroes().GetHeroBySort(eBJT_Heal, seq, key)));
    const int levels[] = {1, 5, 10, 20};
    for (int i = 0; i < 40; ++i) {
        auto melee = std::make_shared<HeroData>(1, 0, 6, levels[i % 4], 1 + i % 3, 7u);
        melee->SetID(5000 + i);
        ASSERT_TRUE(Heroes().AddHeroData(melee));
    }
    ASSERT_GT(Heroes().GetHeroNumber(), 64);
    size_t at = 0;
    for (const int seq : {eSST_Up, eSST_Down})
        for (const ESortHeroType key : keys) {
            EXPECT_EQ(Ids(Heroes().GetHeroBySort(eBJT_Heal, seq, key)), shortLists[at]) << seq << " " << static_cast<int>(key);
            EXPECT_EQ(shortLists[at].size(), 32u);
            ++at;
        }
}

// Heroes are found by id and listed in the order added, through removals
// (the heroes after a removed one keep their ids and their order), refused
// ids and a clearing.
// Clearing a store longer than the steps it looks ahead releases every hero
// nothing else holds and leaves the held ones whole.
TEST_F(Stores, ClearingManyHeroesReleasesEachOneNothingElseHolds) {
    std::vector<std::weak_ptr<HeroData>> released;
    std::vector<std::shared_ptr<HeroData>> held;
    for (int id = 1; id <= 21; ++id) {
        std::shared_ptr<HeroData> hero = Owned(id, 10, 1, 0u);
        if (id % 5 == 0 || id == 21) held.push_back(hero);
        else released.push_back(hero);
    }
    Heroes().Clear();
    EXPECT_EQ(Heroes().GetHeroNumber(), 0);
    for (const std::weak_ptr<HeroData>& hero : released) EXPECT_TRUE(hero.expired());
    for (const std::shared_ptr<HeroData>& hero : held) {
        EXPECT_EQ(hero.use_count(), 1);
        EXPECT_EQ(Heroes().GetHeroDataByID(hero->ID()), nullptr);
    }
    EXPECT_EQ(held.back()->ID(), 21);
}

TEST_F(Stores, OwnedHeroesStayFoundByIdAndInTheirAddedOrderThroughRemovals) {
    const auto five = Owned(5, 10, 1, 0u);
    const auto six = Owned(6, 20, 3, 0u);
    const auto seven = Owned(7, 10, 2, 0u);
    const auto again = std::make_shared<HeroData>(1, 0, 6, 5, 1, 0u);
    EXPECT_FALSE(Heroes().AddHeroData(again));  // 6 is owned: the stored record stays
    Heroes().SetHeroData(again);
    EXPECT_FALSE(Heroes().AddHeroData(nullptr));
    EXPECT_EQ(Heroes().GetHeroDataByID(6), six);
    auto eight = std::make_shared<HeroData>(1, 0, 5, 5, 1, 0u);
    eight->SetID(8);
    Heroes().SetHeroData(eight);
    EXPECT_EQ(Ids(Heroes().GetHeroByJobType(eBJT_None)), (std::vector<int>{5, 6, 7, 8}));

    Heroes().RemoveHeroData(6);
    Heroes().RemoveHeroData(42);  // not owned: nothing changes
    EXPECT_EQ(Heroes().GetHeroNumber(), 3);
    EXPECT_EQ(Heroes().GetHeroDataByID(6), nullptr);
    EXPECT_EQ(Heroes().GetHeroDataByID(7), seven);
    EXPECT_EQ(Heroes().GetHeroDataByID(8), eight);
    EXPECT_EQ(Ids(Heroes().GetHeroByJobType(eBJT_None)), (std::vector<int>{5, 7, 8}));
    EXPECT_EQ(Ids(Heroes().GetHeroByJobType(eBJT_Heal)), (std::vector<int>{5, 7, 8}));
    EXPECT_EQ(Ids(Heroes().GetHeroBySort(eBJT_None, eSST_Down, ESortHeroType::eSGT_Level)), (std::vector<int>{5, 7, 8}));

    Heroes().RemoveHeroData(5);
    EXPECT_TRUE(Heroes().AddHeroData(six));  // back in, at the end
    EXPECT_EQ(Ids(Heroes().GetHeroByJobType(eBJT_None)), (std::vector<int>{7, 8, 6}));
    EXPECT_EQ(Heroes().GetHeroDataByID(7), seven);
    EXPECT_EQ(Heroes().GetHeroDataByID(6), six);
    EXPECT_EQ(Heroes().GetHeroDataByID(5), nullptr);

    Heroes().Clear();
    EXPECT_EQ(Heroes().GetHeroNumber(), 0);
    EXPECT_EQ(Heroes().GetHeroDataByID(7), nullptr);
    EXPECT_TRUE(Heroes().AddHeroData(five));
    EXPECT_EQ(Ids(Heroes().GetHeroByJobType(eBJT_None)), (std::vector<int>{5}));
}

TEST_F(Stores, TalentsReachEveryOwnedHeroAndPowerAddsUp) {
    const auto a = Owned(5, 10, 1, 0u);  // HP 1000, attack 100, defence 50, critical 10, speed 7
    const auto b = Owned(6, 5, 1, 0u);   // HP 500, attack 50, defence 25, critical 5, speed 7
    EXPECT_EQ(a->Power(), 1167);
    EXPECT_EQ(b->Power(), 587);
    EXPECT_EQ(Heroes().GetAllHeroPower(), 1167 + 587);

    Heroes().ReBindCharTalentsBuff({950});  // HP +10 %
    EXPECT_EQ(a->GetMaxHp(), 1100);
    EXPECT_EQ(b->GetMaxHp(), 550);
    EXPECT_EQ(Heroes().GetAllHeroPower(), 1267 + 637);
    // A recomputation keeps the talents of the last rebind.
    a->SetLv(20);
    EXPECT_EQ(a->m_CharTalentsBuffStrengthen.StrengthenAttr.m_Hp, 100);

    const std::vector<HeroDataGacha> gacha = Heroes().CreateDataForGacha();
    ASSERT_EQ(gacha.size(), 2u);
    EXPECT_EQ(gacha[0].m_HeroID, 5);
    EXPECT_EQ(gacha[1].m_HeroStarLv, 1);
    EXPECT_EQ(gacha[1].m_resultRecord, 0);
}

TEST_F(Stores, HeroesWithoutExpeditionHpGoLast) {
    // A(HP 5), B(0), C(7), D(0) of the last expedition battle.
    std::vector<std::shared_ptr<HeroData>> list = {Owned(5, 10, 1, 0u), Owned(6, 10, 1, 0u), Owned(7, 10, 1, 0u)};
    auto d = std::make_shared<HeroData>(1, 0, 5, 5, 1, 0u);
    d->SetID(8);
    list.push_back(d);
    ExpeditionData& expedition = *DB::instance()->ExpeditionDB()->ExpedIdionData;
    expedition.SetHeroNowHp(5, 5);
    expedition.SetHeroNowHp(6, 0);
    expedition.SetHeroNowHp(7, 7);
    expedition.SetHeroNowHp(8, 0);
    EXPECT_EQ(Ids(HeroDB::SortByAbyssBlood(list)), (std::vector<int>{5, 7, 6, 8}));
    // A hero without a stored value counts as at full health.
    expedition.Clear();
    EXPECT_EQ(Ids(HeroDB::SortByAbyssBlood(list)), (std::vector<int>{5, 7, 6, 8}));
}

TEST_F(Stores, CopiesOfTwoOwnersWithTheSameRuleIdBothStayFiled) {
    // hero 5 of owner 123 and hero 6 of owner 122 both give 70128.
    const auto first = Copy(123, 5);
    const auto second = Copy(122, 6);
    ASSERT_EQ(first->ID(), 70128);
    ASSERT_EQ(second->ID(), 70128);
    Copies().AddToOffLineEnemyTeam(first);
    Copies().AddToOffLineEnemyTeam(second);
    EXPECT_EQ(first->ID(), 70128);  // the rule's id where it is free
    EXPECT_EQ(second->ID(), 70129);
    EXPECT_EQ(second->GetHeroID(), 6);
    EXPECT_EQ(second->ToHeroID(second->ID()), 6);
    EXPECT_EQ(Copies().GetHeroDataByID(70128), first);
    EXPECT_EQ(Copies().GetHeroDataByID(70129), second);
    EXPECT_EQ(Copies().OffLineEnemyTeamID(), (std::vector<int>{70128, 70129}));
    EXPECT_EQ(DB::GetBioData(70129), second);

    // A copy whose rule id is the one given out above moves on as well.
    const auto third = Copy(123, 6);  // 70129 by the rule
    Copies().SetHeroData(third);
    EXPECT_EQ(third->ID(), 70130);
    // A newer copy of the same owner's hero replaces the old one under its id.
    const auto again = Copy(122, 6, 20);
    Copies().SetHeroData(again);
    EXPECT_EQ(again->ID(), 70129);
    EXPECT_EQ(Copies().GetHeroDataByID(70129), again);
    EXPECT_EQ(Copies().GetHeroDataByID(70128), first);
    EXPECT_EQ(Errors("Get BioHeroData id"), 0);
}

TEST_F(Stores, PvpCopiesStayOutOfTheHomeMap) {
    const auto mine = Copy(9, 5);
    const auto theirs = Copy(8, 6);
    Copies().AddToPvpSelfTeam(mine);
    Copies().AddToPvpEnemyTeam(theirs);
    EXPECT_EQ(Warnings("AddToPvpSelfTeam 5"), 1);
    EXPECT_EQ(Warnings("AddToPvpEnemyTeam 6"), 1);
    ASSERT_EQ(Copies().GetPvpSelfTeam().size(), 1u);
    EXPECT_EQ(Copies().GetPvpEnemyTeam()[0], theirs);
    EXPECT_EQ(Copies().GetHeroDataByID(mine->ID()), nullptr);
    EXPECT_EQ(Errors("Get BioHeroData id " + std::to_string(mine->ID()) + "  failed!"), 1);
}
