// Monster records from the creature and per-level stat tables, the AI and
// spell lists every creature carries, and a hero's spell ranks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "CreatureRows.h"
#include "PlayerFixture.h"
#include "data/player/BioData.h"
#include "data/player/HeroData.h"
#include "data/player/SHeroAttrib.h"
#include "data/tables/AIQueryTable.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/SpellQueryTable.h"

namespace {
using namespace tztest;

class Records : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        AddMonsterLevel(m_Tables, 4);
        AddMonsterLevel(m_Tables, 5);
        BioQueryRow& slime = AddCreature(m_Tables, 12001, EBioType::eBT_Monster, 4, eBJT_Melee);
        slime.m_Hp = 150;
        slime.m_Damge = 33;
        slime.m_Crits = 50;
        slime.m_CirtsDamge = 175;
        slime.m_AttackSpeed = 7;
        slime.m_AIID = 201;
        AddCreature(m_Tables, 12002, EBioType::eBT_Elite, 4, eBJT_Melee).m_Hp = 150;
        AddCreature(m_Tables, 12003, EBioType::eBT_Boss, 9, eBJT_Melee);  // no stats for level 9
        AIQueryRow ai;
        ai.m_ID = 201;
        ai.m_moveProb = 35;
        ai.m_moveScope = 3;
        ai.m_AttackProb = 60;
        ai.m_FollowScope = 8;
        ai.m_NormalAttackSeq = {static_cast<EAINormalAttackType>(1), static_cast<EAINormalAttackType>(2)};
        ai.m_SwitchAttackSeqCountList = {3};
        m_Tables.Row<AIQueryTable>(ai);

        AddHeroRows(m_Tables, {1, 10});
        // Hero 5's skills at rank 0: class 0 free from level 1, class 1 from
        // level 5, class 2 costs money, class 3 costs tower money; rank 1 rows follow.
        HeroSpellLearnQueryRow rank0;
        rank0.m_ID = 51;
        rank0.m_HeroID = kHero;
        rank0.m_SpellLearnDataList = {{eSC_NormalSkill1, 501, 1, 0, 0}, {eSC_FeatureSkill, 511, 5, 0, 0},
                                      {eSC_UniqueSkill, 521, 1, 100, 0}, {eSC_EliteSkill1, 531, 1, 0, 5},
                                      {eSC_EliteSkill2, 0, 1, 0, 0},     {eSC_AwakeSkill, 551, 1, 0, 0}};
        m_Tables.Row<HeroSpellLearnQueryTable>(rank0);
        HeroSpellLearnQueryRow rank1 = rank0;
        rank1.m_ID = 52;
        for (SpellLearnData& d : rank1.m_SpellLearnDataList) d.m_SpellID = d.m_SpellID == 0 ? 0 : d.m_SpellID + 1;
        m_Tables.Row<HeroSpellLearnQueryTable>(rank1);
        for (int id : {501, 502, 511, 521, 531, 551}) {
            SpellQueryRow spell;
            spell.m_ID = id;
            m_Tables.Row<SpellQueryTable>(spell);
        }
        m_Tables.Load();
        engine::Log::ClearCaptured();
    }

    TestTables m_Tables{m_Dir.File("db")};
};

}  // namespace

TEST_F(Records, AMonsterTakesItsKindsLevelSetScaledByItsRow) {
    BioData slime(12001);
    // 150 % of 1000 HP, 33 % of 100 damage, 100 % of 50 defence, 50 % of the
    // level critical 30; experience 100 % of 20 and 10; damage factor 1.75.
    EXPECT_EQ(slime.NakedHp, 1500);
    EXPECT_EQ(slime.NakedAtk, 33);
    EXPECT_EQ(slime.NakedDef, 50);
    EXPECT_EQ(slime.NakedCirt, 15);
    EXPECT_EQ(slime.NakedTech, 0);
    EXPECT_EQ(slime.CharExp, 20);
    EXPECT_EQ(slime.HeroExp, 10);
    EXPECT_FLOAT_EQ(slime.CirtPercent, 1.75f);
    EXPECT_EQ(slime.NowHp, 1500);  // at full health
    EXPECT_EQ(slime.NakeAttackSpeed, 7.0f);
    EXPECT_EQ(slime.GetAttackSpeed(), 7);
    // Field behaviour from its AI row.
    EXPECT_EQ(slime.AIQueryID(), 201);
    ASSERT_NE(slime.AIQueryRow(), nullptr);
    EXPECT_FLOAT_EQ(slime.MovePercent, 0.35f);
    EXPECT_FLOAT_EQ(slime.AttackProb, 0.6f);
    EXPECT_EQ(slime.MoveScope, 3);
    EXPECT_EQ(slime.FollowScope, 8);
    EXPECT_EQ(slime.NormalAttackSeq.size(), 2u);
    EXPECT_TRUE(std::ranges::equal(slime.SwitchAttackSeqCountList, std::vector<int>{3}));
    // The lists are the row's own, not copies of it.
    EXPECT_EQ(slime.NormalAttackSeq.data(), slime.AIQueryRow()->m_NormalAttackSeq.data());
    EXPECT_EQ(slime.SwitchAttackSeqCountList.data(), slime.AIQueryRow()->m_SwitchAttackSeqCountList.data());

    // A new level recomputes, at full health again.
    slime.NowHp = 3;
    slime.SetLv(5);
    EXPECT_EQ(slime.NakedHp, 1500);
    EXPECT_EQ(slime.NowHp, 1500);

    // An elite of the same factors takes the elite set; a boss without its
    // level's stats keeps its zeros.
    EXPECT_EQ(BioData(12002).NakedHp, 3000);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(BioData(12003).NakedHp, 0);
    EXPECT_EQ(Errors("C_Biologyref don't find Lv data 9 of creature 12003"), 1);
}

TEST_F(Records, AClonedMonsterSharesItsRowsButNotItsHealth) {
    BioData slime(12001);
    const std::shared_ptr<IBioData> clone = slime.Clone();
    auto* copy = dynamic_cast<BioData*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->BioQueryData, slime.BioQueryData);
    EXPECT_EQ(copy->AIQueryRow(), slime.AIQueryRow());
    copy->SetNowHp(99);
    EXPECT_EQ(slime.NowHp, 1500);
    engine::Log::ClearCaptured();
    EXPECT_EQ(copy->GetEp(nullptr), 0);
    EXPECT_EQ(Errors(), 1);  // monsters gain no energy
}

TEST_F(Records, SpellLookupsOutsideTheListYieldNothing) {
    BioData slime(12001);  // a monster's spell list is never made here
    EXPECT_EQ(slime.GetSpellInfo(eSC_NormalSkill1), nullptr);
    EXPECT_EQ(Errors("Spell Info List is null!!"), 1);
    slime.SpellInfoList = std::make_shared<std::vector<const SpellQueryRow*>>();
    EXPECT_EQ(slime.GetSpellInfo(eSC_NormalSkill1), nullptr);
    EXPECT_EQ(Errors("Spell Info List is empty!!"), 1);
    slime.SpellInfoList->assign(5, nullptr);
    EXPECT_EQ(slime.GetSpellInfo(eSC_AwakeSkill), nullptr);
    EXPECT_EQ(slime.GetSpellInfo(eSC_None), nullptr);
    EXPECT_EQ(Errors("index Over Spell Info List !!"), 2);
}

TEST_F(Records, AHeroWithoutRanksLearnsItsFreeSkillsAndListsTheLearnedSpells) {
    const HeroData hero(1, 0, kHero, 1, 1, 0u);  // from the tables: no ranks given
    // Class 0 is free at level 1; class 1 needs level 5; classes 2 and 3
    // cost money; class 4 has no spell but is free; class 5 is free.
    EXPECT_EQ(hero.SpellLearnRankList, (std::vector<int>{1, 0, 0, 0, 1, 1}));
    ASSERT_NE(hero.SpellInfoList, nullptr);
    const std::vector<const SpellQueryRow*>& spells = *hero.SpellInfoList;
    ASSERT_EQ(spells.size(), 6u);
    EXPECT_EQ(spells[0]->m_ID, 501);  // the rank-0 row's spell
    EXPECT_EQ(spells[1], nullptr);
    EXPECT_EQ(spells[4], nullptr);    // its row names no spell
    EXPECT_EQ(spells[5]->m_ID, 551);
    // The learning rows at each class's rank: the next step to learn.
    ASSERT_NE(hero.GetSpellLearnData(0), nullptr);
    EXPECT_EQ(hero.GetSpellLearnData(0)->m_SpellID, 502);
    EXPECT_EQ(hero.GetSpellLearnData(1)->m_SpellID, 511);
    EXPECT_EQ(hero.GetSpellLearnData(6), nullptr);
    EXPECT_EQ(hero.GetSpellInfo(eSC_NormalSkill1), spells[0]);
}

// A hero's two spell lists are filled again in place while it alone holds
// them; when a copy shares them, the copy keeps them as they were and the
// hero's new lists read as those of a hero made with its new ranks.
TEST_F(Records, AHerosSpellListsAreRefilledInPlaceUnlessACopySharesThem) {
    SHeroAttrib first;
    first.ID = kHero;
    first.LV = 1;
    first.StarLv = 1;
    first.SpellClass_0 = 1;
    first.SpellClass_5 = 1;
    SHeroAttrib second = first;
    second.SpellClass_0 = 2;
    second.SpellClass_1 = 1;
    HeroData hero(1, first);
    ASSERT_NE(hero.SpellLearnInfoList, nullptr);
    ASSERT_NE(hero.SpellInfoList, nullptr);
    const SpellLearnList* learned = hero.SpellLearnInfoList.get();
    const std::vector<const SpellQueryRow*>* spells = hero.SpellInfoList.get();
    hero.UpdateHeroData(1, second);
    EXPECT_EQ(hero.SpellLearnInfoList.get(), learned);
    EXPECT_EQ(hero.SpellInfoList.get(), spells);
    const HeroData madeSecond(1, second);
    EXPECT_EQ(*hero.SpellLearnInfoList, *madeSecond.SpellLearnInfoList);
    EXPECT_EQ(*hero.SpellInfoList, *madeSecond.SpellInfoList);

    const HeroData copy = hero;  // shares both lists
    hero.UpdateHeroData(1, first);
    EXPECT_EQ(copy.SpellLearnInfoList.get(), learned);
    EXPECT_EQ(copy.SpellInfoList.get(), spells);
    EXPECT_EQ(*copy.SpellLearnInfoList, *madeSecond.SpellLearnInfoList);
    EXPECT_EQ(*copy.SpellInfoList, *madeSecond.SpellInfoList);
    EXPECT_NE(hero.SpellInfoList.get(), spells);
    const HeroData madeFirst(1, first);
    EXPECT_EQ(*hero.SpellLearnInfoList, *madeFirst.SpellLearnInfoList);
    EXPECT_EQ(*hero.SpellInfoList, *madeFirst.SpellInfoList);
    EXPECT_NE(*madeFirst.SpellInfoList, *madeSecond.SpellInfoList);  // the ranks change what is listed
}
