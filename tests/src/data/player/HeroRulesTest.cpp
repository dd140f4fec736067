// Hero levels, experience and awakening, rage, and the identity of hero
// copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CreatureRows.h"
#include "PlayerFixture.h"
#include "data/player/BioHeroCreator.h"
#include "data/player/BioHeroData.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "data/player/HeroDataProcessor.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/ItemQueryTable.h"

namespace {
using namespace tztest;

// Hero 5: level cap 60; levels 2, 3 and 4 need 100, 250 and 450 experience
// in total, level 5 has no row, level 6 asks for nothing, level 30 needs 5000.
class HeroRules : public PlayerFixture {
protected:
    // Each test calls this before it builds a hero. Rows and parameters go in before
    // m_Tables.Load(), the character's level is set after it, and the captured log is emptied last
    // so that counts of errors and warnings begin with the test's own messages. The argument
    // becomes parameter 529, the ceiling for an awakened hero's level.
    void Load(const char* awakeLimit = "100") {
        AddHeroRows(m_Tables, {1, 2, 3, 4, 30, 35, 60, 75});
        for (HeroStarLvQueryRow& row : m_Tables.Table<HeroStarLvQueryTable>().m_TableData)
            if (row.m_Star == 6) row.m_Evolutions = {{300, 3}};  // reaching 6 stars takes 3 of item 300
        AddLevel(m_Tables, 2, 100);
        AddLevel(m_Tables, 3, 250);
        AddLevel(m_Tables, 4, 450);
        AddLevel(m_Tables, 6, 0);
        // Level 7 lies behind the zero row of level 6, so a walk that skipped that row would be
        // seen climbing on to 7.
        AddLevel(m_Tables, 7, 900);
        AddLevel(m_Tables, 30, 5000);
        // Levels 31 to 40 need 5100, 5200 and so on up to 6000 in total, so 5700 lands exactly on
        // level 37.
        for (int lv = 31; lv <= 40; ++lv) AddLevel(m_Tables, lv, 5000 + 100 * static_cast<uint32_t>(lv - 30));
        m_Tables.Parameter(e67_MaxLevel, "80");
        m_Tables.Parameter(e455_HeroLvLimitByCharLv, "1");
        m_Tables.Parameter(e332_HeroV2, "6");
        m_Tables.Parameter(e529_AwakeHeroLimitLv, awakeLimit);
        m_Tables.Parameter(e466_MaxAngry, "100");
        m_Tables.Parameter(e467_AwakeSkillTimes, "2");
        m_Tables.Parameter(e469_BeAtkAddAngry, "5");
        m_Tables.Parameter(e462_Star_6To7_Point, "10");
        m_Tables.Parameter(e18_HeroCalc_Melee, "1");
        m_Tables.Parameter(e20_HeroCalc_Heal, "1");
        ItemQueryRow stone;
        stone.m_ID = 300;
        stone.m_ItemType = EItemType::eIT_Item;
        m_Tables.Row<ItemQueryTable>(stone);
        m_Tables.Load();
        Character().SetLV(30);
        engine::Log::ClearCaptured();
    }

    // The reference leads into the shared store, so a level or point count set through it is what
    // the hero rules read on their next call.
    static CharData& Character() { return *DB::instance()->CharDB()->CharData(); }

    static HeroData Hero(int lv, int star, uint32_t exp = 0) {
        HeroData hero(1, 0, kHero, lv, star, 0u);
        hero.SetExp(exp);
        return hero;
    }

    // m_Dir comes from the base class, which is constructed before this member and destroyed after
    // it.
    TestTables m_Tables{m_Dir.File("db")};
};

}  // namespace

TEST_F(HeroRules, GainedExperienceRaisesTheLevelUpToTheCap) {
    Load();
    struct Case {
        int lv;
        uint32_t exp, gain;
        int charLv;
        int expected;
    };
    const Case cases[] = {
        {1, 50, 250, 30, 3},    // 300 reaches 250, not 450
        {1, 50, 400, 30, 4},    // 450 reaches level 4; level 5 has no row: stop there
        {1, 50, 400, 3, 3},     // the character's level 3 caps it
        {1, 50, 0, 30, 1},      // nothing gained
        {4, 450, 5000, 30, 4},  // the row of level 5 is missing: the level stays
        {35, 8000, 9000, 30, 35},  // above the cap: never raised further
        {30, 5000, 700, 30, 30},   // at the cap
        {30, 5000, 700, 40, 37},   // 5700 reaches level 37 (needs 5700)
    };
    for (const Case& c : cases) {
        // The cap follows the character's level at the time of the call, so it is set anew for
        // each row before CalLevel runs.
        Character().SetLV(c.charLv);
        const HeroData hero = Hero(c.lv, 1, c.exp);
        // The gain is added to the experience held and the sum is compared with each next level's
        // total: 5000 + 700 passes 5100 to 5700 and stops short of the 5800 of level 38.
        EXPECT_EQ(HeroDataProcessor::CalLevel(hero, c.gain), c.expected) << c.lv << " + " << c.gain;
    }
}

TEST_F(HeroRules, ALevelAskingForNothingEndsTheWalk) {
    Load();
    // A character at 60 moves the cap out of the way, so the zero row is what holds the hero at 5:
    // 460 + 100000 is far above the 900 of level 7.
    Character().SetLV(60);
    const HeroData hero = Hero(5, 1, 460);
    EXPECT_EQ(HeroDataProcessor::CalLevel(hero, 100000), 5);  // level 6 asks for 0
}

TEST_F(HeroRules, LevelCapAndMissingExperience) {
    Load();
    EXPECT_EQ(HeroDataProcessor::GetMaxLimitLevel(Hero(10, 5)), 30);  // character level 30 < 80
    Character().SetLV(90);
    // With the character at 90 the fixed maximum of 80 is the smaller bound. The awakened hero
    // below goes past both.
    EXPECT_EQ(HeroDataProcessor::GetMaxLimitLevel(Hero(10, 5)), 80);
    EXPECT_EQ(HeroDataProcessor::GetMaxLimitLevel(Hero(10, 6)), 100);  // awakened: min(60 x 2 - 1, 100)

    Character().SetLV(30);
    // Starting from 1 makes the write visible: without a hero the call must set the result to 0,
    // not leave it alone.
    uint32_t need = 1;
    HeroDataProcessor::GetMaxLimitNeedExp(nullptr, need);
    EXPECT_EQ(need, 0u);
    const HeroData hero = Hero(10, 5, 1200);  // cap min(30, 60) = 30: 5000 needed
    HeroDataProcessor::GetMaxLimitNeedExp(&hero, need);
    EXPECT_EQ(need, 3800u);
    // 6000 is already above the 5000 needed. The amounts are unsigned, so the result has to stop
    // at 0 instead of wrapping round.
    const HeroData past = Hero(10, 5, 6000);
    HeroDataProcessor::GetMaxLimitNeedExp(&past, need);
    EXPECT_EQ(need, 0u);
}

TEST_F(HeroRules, APreviewShowsLevelExperienceAndPowerAfterAGain) {
    Load();
    // The nines show that a refused preview resets all three outputs; a gain of 0 is refused.
    uint32_t exp = 9;
    int lv = 9, power = 9;
    const HeroData hero = Hero(1, 2, 50);
    EXPECT_FALSE(HeroDataProcessor::GainExpPreview(hero, 0, exp, lv, power));
    EXPECT_EQ(exp, 0u);
    EXPECT_EQ(lv, 0);
    EXPECT_EQ(power, 0);

    // 50 + 250 = 300 covers the 250 of level 3. The experience handed back is the whole total, not
    // the 50 left over after the level.
    EXPECT_TRUE(HeroDataProcessor::GainExpPreview(hero, 250, exp, lv, power));
    EXPECT_EQ(lv, 3);
    EXPECT_EQ(exp, 300u);
    EXPECT_EQ(power, Hero(3, 2).Power());
    // Level 3 at 100 %: HP 300, attack 30, defence 15, critical 3 against 100, 10, 5, 1.
    std::vector<int> values;
    int difference = 0;
    // The differences come in the order HP, attack, critical, a value that does not change here,
    // defence: 300 - 100, 30 - 10, 3 - 1, 0, 15 - 5.
    HeroDataProcessor::GetAttrDifference(hero, 3, 2, values, difference);
    EXPECT_EQ(values, (std::vector<int>{200, 20, 2, 0, 10}));
    EXPECT_EQ(difference, Hero(3, 2).Power() - hero.Power());
    // Both outputs still hold the results of the call before, so this also shows that a failed
    // comparison clears them.
    HeroDataProcessor::GetAttrDifference(hero, 3, 9, values, difference);  // no star row
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(difference, 0);
}

// A hero counts as awakened at star 6. Its displayed levels start again with 1 at level 60, hence
// the + 1 in both view values.
TEST_F(HeroRules, AwakenedLevelsAndTheirDisplay) {
    Load("100");
    const HeroData five = Hero(60, 5);
    EXPECT_FALSE(five.IsAwake());
    EXPECT_EQ(five.GetMaxLv(), 60);
    EXPECT_EQ(five.GetMaxLvView(), 60);
    EXPECT_EQ(five.GetNowLv(), 60);
    const HeroData six = Hero(75, 6);
    EXPECT_TRUE(six.IsAwake());
    EXPECT_EQ(six.GetMaxLv(), 100);      // 60 x 2 - 1 = 119 is above 100
    EXPECT_EQ(six.GetMaxLvView(), 41);   // 100 - 60 + 1
    EXPECT_EQ(six.GetNowLv(), 16);       // 75 - 60 + 1
    EXPECT_EQ(six.HeroIcon, "icon_mira2");
    EXPECT_EQ(six.ModelIcon, "model_mira2");
}

// The other side of the minimum: under a limit of 200 the 60 x 2 - 1 is smaller and decides.
TEST_F(HeroRules, AwakenedLevelsUnderAHighLimit) {
    Load("200");
    const HeroData six = Hero(75, 6);
    EXPECT_EQ(six.GetMaxLv(), 119);
    EXPECT_EQ(six.GetMaxLvView(), 60);  // 119 - 60 + 1
}

TEST_F(HeroRules, AwakeningNeedsTheLevelTheItemsAndThePoints) {
    Load();
    EXPECT_FALSE(Hero(60, 4).CanAwake());
    EXPECT_TRUE(Hero(60, 5).CheckAwakeCondition());
    EXPECT_FALSE(Hero(59, 5).CheckAwakeCondition());
    EXPECT_TRUE(Hero(30, 6).CheckAwakeCondition());   // already awakened
    EXPECT_FALSE(Hero(30, 7).CheckAwakeCondition());  // at the highest star

    // The star-6 row needs 3 of item 300 and parameter 462 = 10 points.
    ItemDB& bag = *DB::instance()->ItemDB();
    // The third argument is the count and the fourth the slot. Two stones lie in slot 1 and the
    // last goes into slot 2, since a filled slot takes no second record; the check adds up both
    // stacks.
    bag.AddItem(std::make_shared<ItemData>(1, 300, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    // With the points already at 10, the stones decide the next check. Later the stones suffice
    // and 9 points refuse it.
    Character().SetHeroClips(10);
    const HeroData hero = Hero(60, 5);
    EXPECT_FALSE(hero.CheckAwakeItems());
    bag.AddItem(std::make_shared<ItemData>(2, 300, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(hero.CheckAwakeItems());
    Character().SetHeroClips(9);
    EXPECT_FALSE(hero.CheckAwakeItems());
    EXPECT_FALSE(Hero(60, 7).CheckAwakeItems());  // no star-8 row
}

TEST_F(HeroRules, RageFollowsItsLimitsAndOnlyAwakenedHeroesGainIt) {
    Load();
    HeroData hero = Hero(10, 6);
    // Parameter 466 cuts 150 down to 100. Nothing cuts at the lower end: -7 stays.
    hero.SetNowAngry(150);
    EXPECT_EQ(hero.NowAngry(), 100);
    hero.SetNowAngry(-7);
    EXPECT_EQ(hero.NowAngry(), -7);
    // Back to 0 so the gains add up plainly. A gain of 0 is replaced by the 5 of parameter 469,
    // while 20 is added as given.
    hero.SetNowAngry(0);
    hero.AddAngry(0);
    EXPECT_EQ(hero.NowAngry(), 5);
    hero.AddAngry(20);
    EXPECT_EQ(hero.NowAngry(), 25);
    // Two uses reach the limit of parameter 467, after which SetNowAngry leaves the 25 as it was.
    hero.AngryTimes = 2;  // the awake skill was used up
    hero.SetNowAngry(60);
    EXPECT_EQ(hero.NowAngry(), 25);

    HeroData young = Hero(10, 5);
    young.AddAngry(0);
    EXPECT_EQ(young.NowAngry(), 0);
}

TEST_F(HeroRules, CopiesAreFiledUnderTheirOwnersIdAndMadeUpHeroesUnderZero) {
    Load();
    // Bit n of the last argument lights node n + 1. Bit 63 is the sign bit: it is shifted as
    // unsigned before the cast, and the mask as a whole is negative.
    const BioHeroData copy(123, 0, kHero, 30, 6, 0u, {}, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0u,
                           (int64_t{1} << 0) | (int64_t{1} << 1) | static_cast<int64_t>(uint64_t{1} << 63));
    // The id is the hero's id plus an offset of 70000 plus the owner's id 123; ToHeroID takes the
    // last two off again.
    EXPECT_EQ(copy.ID(), kHero + 70000 + 123);
    EXPECT_EQ(copy.GetHeroID(), kHero);
    EXPECT_EQ(copy.ToHeroID(copy.ID()), kHero);
    EXPECT_EQ(copy.BioType, EBioType::eBT_BioHero);
    EXPECT_FALSE(copy.IsPlayerHero());
    EXPECT_EQ(copy.Astrolabes, (std::vector<int>{1, 2, 64}));  // bit 63 is node 64
    // Nodes 1, 2 and 64 have no rows here: the astrolabe adds nothing.
    EXPECT_GT(Errors("Error! Invalid astrolabe ID!!"), 0);
    EXPECT_EQ(copy.NakedHp, 3000);
    EXPECT_EQ(copy.SpellLearnRankList, (std::vector<int>{1, 1, 1, 1, 1, 0}));

    // A made-up hero has no owner: its character id is 0, which leaves the bare offset in its id
    // and costs one warning.
    const std::shared_ptr<BioHeroData> fake = BioHeroCreator::CreateFakeHeroByQueryID(kHero, 30);
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(fake->ID(), kHero + 70000);
    EXPECT_EQ(fake->CharID, 0);
    EXPECT_EQ(fake->Star(), 5);
    EXPECT_EQ(fake->SpellLearnRankList, (std::vector<int>{10, 10, 10, 10, 10, 0}));
    EXPECT_EQ(Warnings("CharID <= 0"), 1);
    EXPECT_EQ(fake->NakedHp, 3000);

    engine::Log::ClearCaptured();
    EXPECT_EQ(BioHeroCreator::CreateFakeHeroByQueryID(9, 30), nullptr);
    EXPECT_EQ(Errors("HeroData Error by id[9]"), 1);
}

TEST_F(HeroRules, TheNextAstrolabeNodeOfAType) {
    Load();
    HeroData hero = Hero(10, 1);
    struct Case {
        std::vector<int> lit;
        int expected;
    };
    // Type 2 owns nodes 21 to 30. The answer is its lowest unlit node, whatever is lit in other
    // types, so a gap comes first. With all ten lit it stays at 30.
    const Case cases[] = {
        {{21, 22, 23, 31}, 24},
        {{21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, 30},
        {{22, 23}, 21},
        {{}, 21},
        {{11, 21, 31}, 22},
    };
    for (const Case& c : cases) {
        hero.Astrolabes = c.lit;
        EXPECT_EQ(hero.GetAstrolabeAvailableLevel(2), c.expected);
    }
}

TEST_F(HeroRules, AMissingEquipmentEntryStopsTheComparisonInsteadOfBeingRead) {
    Load();
    HeroData hero = Hero(1, 2);
    // Slot 2 exists but holds nothing. The comparison names the slot in its log line, clears both
    // outputs and gives up.
    hero.m_EquipList[2] = nullptr;
    std::vector<int> values{7};
    int difference = 9;
    HeroDataProcessor::GetAttrDifference(hero, 3, 2, values, difference);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(difference, 0);
    EXPECT_EQ(Errors("比對英雄失敗 沒裝備 2"), 1);

    // A list cut short reads as empty slots: the sums skip them.
    hero.m_EquipList.resize(1);
    hero.m_TrophyList.clear();
    EXPECT_EQ(hero.GetEquip(eHET_Hand), nullptr);
    EXPECT_EQ(hero.GetEquip(eHET_TrophyRight), nullptr);
    hero.ReComputerDynamicData();
    EXPECT_EQ(hero.NakedHp, 100);
    EXPECT_EQ(hero.EquipTotalAttr.m_Hp, 0);
    // Both outputs were already cleared above, so the new log line is what tells this failure
    // apart: it names the trophies.
    HeroDataProcessor::GetAttrDifference(hero, 3, 2, values, difference);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(Errors("比對英雄失敗 沒戰利品"), 1);
}
