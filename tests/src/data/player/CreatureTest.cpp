// Creature records as the teams and gear read them: an owned hero made from
// the tables with its star row's equipment, monsters by creature id, hero
// copies by record id.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "PlayerRows.h"
#include "data/player/BioDB.h"
#include "data/player/BioData.h"
#include "data/player/BioHeroDB.h"
#include "data/player/DB.h"
#include "data/player/EquipData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/SpiritData.h"
#include "data/player/TrophyData.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/HeroGrowQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"

namespace {
using namespace tztest;

// Reads creature records as they come out of the tables and compares them field by field. SetUp
// files two hero rows, one growth row, one star row and one monster row, loads them, then makes
// the data root and empties the captured log. The tests then build heroes directly or file
// monsters through the root's store. Where a row is absent, they count the log lines that carry a
// given text, so each count depends on the log having been emptied after the setup.
class Creatures : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        AddPlayerRows(m_Tables);
        m_Tables.Parameter(e332_HeroV2, "6");  // the star count of the second look
        HeroQueryRow hero;
        hero.m_Id = 5;
        hero.m_HeroName = "Mira";
        hero.m_HeroIcon = "icon_mira";
        hero.m_HeroTwoIcon = "icon_mira2";
        hero.m_JobType = eBJT_Heal;
        hero.m_MaxLv = 60;
        hero.m_AttackSpeed = 7;
        hero.m_HeroRivew = "A healer.";
        hero.m_HeroTip = "Keeps the team standing through the longest fights.";
        hero.m_EnterBattleVoice = "vo_mira_in";
        hero.m_WinnerVoice = "vo_mira_win";
        m_Tables.Row<HeroQueryTable>(hero);
        // The same row object is filed again under id 7. Fields not set again keep hero 5's
        // values, so this hero is also named Mira; the four texts are what tells the two rows
        // apart.
        hero.m_Id = 7;
        hero.m_HeroRivew = "A second healer.";
        hero.m_HeroTip = "";
        hero.m_EnterBattleVoice = "vo_seven_in";
        hero.m_WinnerVoice = "";
        m_Tables.Row<HeroQueryTable>(hero);
        HeroGrowQueryRow grow;
        // Level 10 is the one growth level filed, so a hero of level 11 finds no growth row.
        grow.m_Lv = 10;
        m_Tables.Row<HeroGrowQueryTable>(grow);
        HeroStarLvQueryRow star;
        star.m_ID = 51;
        star.m_HeroIndex = 5;
        star.m_Star = 1;
        // Ids in slot order: a weapon, nothing, a body piece, nothing. The zeros are deliberate,
        // as they exercise the slots without an item.
        star.m_Equip = {kWeapon, 0, kBody, 0};
        m_Tables.Row<HeroStarLvQueryTable>(star);
        BioQueryRow bio;
        bio.m_ID = 12001;
        bio.m_Name = "Slime";
        bio.m_Lv = 4;
        bio.m_JobType = eBJT_Melee;
        bio.m_AttackSpeed = 7;
        bio.m_BioType = EBioType::eBT_Monster;
        m_Tables.Row<BioQueryTable>(bio);
        m_Tables.Load();
        DB::instance();  // its feature-lock rows look up parameters these tables lack
        // Must follow the first use of the root, or the lines logged while its stores are made
        // would stay in the capture the tests count.
        engine::Log::ClearCaptured();
    }

    // The directory belongs to the base fixture, which is constructed before this member, so it
    // can be used in the initializer.
    TestTables m_Tables{m_Dir.File("db")};
};
}  // namespace

TEST_F(Creatures, AnOwnedHeroFromTheTablesWearsItsStarRowsEquipment) {
    // Owner 12345, hero 5, level 10, star 1 and earn time 77. Level and star must match the growth
    // and star rows filed in SetUp for the equipment to be reached.
    const HeroData hero(12345, 2, 5, 10, 1, 77u);
    EXPECT_EQ(hero.ID(), 5);
    EXPECT_EQ(hero.GetHeroID(), 5);
    EXPECT_EQ(hero.CharID, 12345);
    EXPECT_EQ(hero.Lv(), 10);
    EXPECT_EQ(hero.Star(), 1);
    EXPECT_EQ(hero.EarnTime, 77u);
    EXPECT_EQ(hero.Name, "Mira");
    EXPECT_EQ(hero.HeroIcon, "icon_mira");
    EXPECT_EQ(hero.JobType, eBJT_Heal);
    EXPECT_EQ(hero.BioType, EBioType::eBT_Hero);
    EXPECT_EQ(hero.NakeAttackSpeed, 7.0f);
    EXPECT_EQ(hero.InfoText(), "A healer.");
    EXPECT_EQ(hero.MaxLv(), 60);
    EXPECT_EQ(hero.GetBattleAbleBioType(), EBattleAbleBioType::eBAT_Hero);
    EXPECT_TRUE(hero.IsPlayerHero());

    const EquipData& weapon = *hero.m_EquipList[eHET_Weapon];
    EXPECT_EQ(weapon.ID, kWeapon);
    EXPECT_EQ(weapon.Lv, 0);
    EXPECT_EQ(weapon.Atk, 115);
    EXPECT_EQ(weapon.StrengthenAtk, 2);
    EXPECT_EQ(hero.m_EquipList[eHET_Clothes]->Def, 121);  // 100 x 1.1 x 1.1
    // A slot without an item keeps its empty record and logs the id.
    EXPECT_EQ(hero.m_EquipList[eHET_Head]->ID, 0);
    // Two lines, one for each zero in the star row's equipment: the second and the fourth place.
    EXPECT_EQ(Errors("_itemData 0 : itemQueryRow null"), 2);

    // One slot enum spans separate lists: the right trophy is the second trophy, the spirit the
    // first spirit. The pointers must match, so a caller gets the hero's own record and not a
    // copy.
    EXPECT_EQ(hero.GetEquip(eHET_TrophyRight), hero.m_TrophyList[1]);
    EXPECT_EQ(hero.GetEquip(eHET_Spirit), hero.m_SpiritList[0]);
    // A value outside the slots gives null and logs the index.
    EXPECT_EQ(hero.GetEquip(static_cast<EHeroEquipType>(7)), nullptr);
    EXPECT_EQ(Errors("Equip Type Index Faild:7"), 1);
}

// The texts read in the hero row last bound, as the copies the hero kept of
// them did: a rebind to another hero reads its row, one to an unknown id
// keeps the row before it, a hero never bound has none, a copy reads alike.
TEST_F(Creatures, AHerosRowTextsReadAsTheRowLastBound) {
    // Copies the texts into strings, so a result already taken cannot change with a later rebind.
    const auto texts = [](const HeroData& hero) {
        return std::vector<std::string>{std::string(hero.InfoText()), std::string(hero.Tip()),
                                        std::string(hero.EnterBattleVoice()), std::string(hero.WinnerVoice())};
    };
    const std::vector<std::string> mira{"A healer.", "Keeps the team standing through the longest fights.",
                                        "vo_mira_in", "vo_mira_win"};
    HeroData hero(1, 0, 5, 10, 1, 0u);
    EXPECT_EQ(texts(hero), mira);
    EXPECT_EQ(texts(*std::static_pointer_cast<HeroData>(hero.Clone())), mira);
    hero.ReBindStaticData(6);
    EXPECT_EQ(Warnings("HeroData Error by id[6]"), 1);
    EXPECT_EQ(texts(hero), mira);
    hero.ReBindStaticData(7);
    // Row 7 has an empty tip and winner voice. They must read empty and not fall back to the texts
    // of row 5.
    EXPECT_EQ(texts(hero), (std::vector<std::string>{"A second healer.", "", "vo_seven_in", ""}));
    const HeroData unknown(1, 0, 6, 10, 1, 0u);
    EXPECT_EQ(texts(unknown), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(Creatures, AHeroWithoutItsStarRowStopsBeforeItsEquipment) {
    // Hero 5 has a star row for star 1 but none for star 2. The weapon slot still holds a record,
    // with id 0, so it can be read without a null check.
    const HeroData hero(1, 0, 5, 10, 2, 0u);
    EXPECT_EQ(Warnings("C_HeroStar don't find ID , Star data: 5 , 2"), 1);
    EXPECT_EQ(hero.m_EquipList[eHET_Weapon]->ID, 0);
    const HeroData noGrowth(1, 0, 5, 11, 1, 0u);
    EXPECT_EQ(Warnings("C_HeroGrow don't find Lv data 11"), 1);
    const HeroData unknown(1, 0, 6, 10, 1, 0u);
    EXPECT_EQ(Warnings("HeroData Error by id[6]"), 1);
    // The id passed in is kept even though no hero row was found for it.
    EXPECT_EQ(unknown.ID(), 6);
}

TEST_F(Creatures, MonstersAreFiledOncePerCreatureId) {
    BioDB& bios = *DB::instance()->BioDB();
    const std::shared_ptr<BioData> slime = bios.AddUniqueBio(12001);
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->Name, "Slime");
    EXPECT_EQ(slime->Lv(), 4);
    EXPECT_EQ(slime->JobType, eBJT_Melee);
    EXPECT_EQ(slime->GetAttackSpeed(), 7);
    // Adding an id again returns the record already filed. Index 1 stays empty, which shows that
    // no second entry was made.
    EXPECT_EQ(bios.AddUniqueBio(12001), slime);
    EXPECT_EQ(bios.GetBioDataByIndex(0), slime);
    EXPECT_EQ(bios.GetBioDataByIndex(1), nullptr);
    EXPECT_EQ(DB::GetBioData(12001), slime);

    EXPECT_EQ(bios.AddUniqueBio(0), nullptr);
    EXPECT_EQ(bios.AddUniqueBio(-5), nullptr);
    // A positive id without a monster row also gives null, and the id is logged.
    EXPECT_EQ(bios.AddUniqueBio(12002), nullptr);
    EXPECT_EQ(Errors("Monster ID Not Found:12002"), 1);

    const std::shared_ptr<IBioData> clone = slime->Clone();
    // Hit points set on the clone must not reach the original, which still reads 0.
    clone->SetNowHp(99);
    EXPECT_EQ(slime->GetNowHp(), 0);
    // Removal ends the lookup by id; the record itself lives on while the test holds its shared
    // pointer.
    bios.RemoveBio(12001);
    EXPECT_EQ(bios.GetBioDataByID(12001), nullptr);
}
