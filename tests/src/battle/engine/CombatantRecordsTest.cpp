// A combatant's copy of its creature record given the values of another
// record (a copy kept from a combatant gone) reads as a fresh clone of that
// record, for the sample game's heroes and monsters; a copy something else
// still holds, or of a kind not assigned, is not kept.
#include "battle/engine/state/CombatantRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "SampleTables.h"
#include "data/player/BioData.h"
#include "data/player/HeroData.h"
#include "engine/App.h"
#include "engine/Log.h"

namespace {

namespace records = TzTurnBattle::CombatantRecords;

// Each test starts with the sample tables loaded, before its body builds a first record, and ends
// with the world reset. The shared helper takes both records through their base type and works out
// for itself whether the hero fields apply.
class CombatantRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCapture(true);
        tzsample::LoadSampleBattleTables();
    }
    void TearDown() override { engine::App::ResetWorld(); }

    // What the battle reads of a record, and what a copy shares with it.
    static void ExpectReadsAs(const IBioData& copy, const IBioData& fresh) {
        // typeid on a reference to a polymorphic type gives the type of the object itself, so a
        // HeroData set against a plain BioData fails here although both arrive as IBioData.
        EXPECT_EQ(typeid(copy), typeid(fresh));
        EXPECT_EQ(copy.ID(), fresh.ID());
        EXPECT_EQ(copy.Lv(), fresh.Lv());
        EXPECT_EQ(copy.AIQueryID(), fresh.AIQueryID());
        EXPECT_EQ(copy.AIQueryRow(), fresh.AIQueryRow());
        EXPECT_EQ(copy.NowAngry(), fresh.NowAngry());
        EXPECT_EQ(copy.AngryTimes, fresh.AngryTimes);
        EXPECT_EQ(copy.NakeAttackSpeed, fresh.NakeAttackSpeed);
        EXPECT_EQ(copy.NakedHp, fresh.NakedHp);
        EXPECT_EQ(copy.NakedAtk, fresh.NakedAtk);
        EXPECT_EQ(copy.NakedDef, fresh.NakedDef);
        EXPECT_EQ(copy.NakedCirt, fresh.NakedCirt);
        EXPECT_EQ(copy.JobType, fresh.JobType);
        EXPECT_EQ(copy.ShootRange, fresh.ShootRange);
        EXPECT_TRUE(std::ranges::equal(copy.NormalAttackSeq, fresh.NormalAttackSeq));
        // Only the length is compared for this list, while the sequences before and after it are
        // compared element by element.
        EXPECT_EQ(copy.AIUseSkillProbList.size(), fresh.AIUseSkillProbList.size());
        EXPECT_TRUE(std::ranges::equal(copy.SwitchAttackSeqCountList, fresh.SwitchAttackSeqCountList));
        EXPECT_EQ(copy.SpellInfoList, fresh.SpellInfoList);
        EXPECT_EQ(copy.BioType, fresh.BioType);
        EXPECT_EQ(copy.Name, fresh.Name);
        EXPECT_EQ(copy.ModelIcon, fresh.ModelIcon);
        EXPECT_EQ(copy.HitEffect, fresh.HitEffect);
        EXPECT_EQ(copy.FlyEffectName, fresh.FlyEffectName);
        EXPECT_EQ(copy.GetNowHp(), fresh.GetNowHp());
        EXPECT_EQ(copy.GetMaxHp(), fresh.GetMaxHp());
        EXPECT_EQ(copy.GetAtk(), fresh.GetAtk());
        EXPECT_EQ(copy.GetDef(), fresh.GetDef());
        EXPECT_EQ(copy.GetCri(), fresh.GetCri());
        EXPECT_EQ(copy.GetAttackSpeed(), fresh.GetAttackSpeed());
        EXPECT_EQ(copy.GetEp(nullptr), fresh.GetEp(nullptr));
        const auto* copyHero = dynamic_cast<const HeroData*>(&copy);
        const auto* freshHero = dynamic_cast<const HeroData*>(&fresh);
        // Both casts must agree before either pointer is used: two monsters give null twice and
        // leave on the next line, two heroes go on, and a mixed pair stops here. The assertion
        // returns from this helper only, so the calling test carries on.
        ASSERT_EQ(copyHero == nullptr, freshHero == nullptr);
        if (copyHero == nullptr) return;
        EXPECT_EQ(copyHero->GetHeroID(), freshHero->GetHeroID());
        EXPECT_EQ(copyHero->Star(), freshHero->Star());
        EXPECT_EQ(copyHero->Seq, freshHero->Seq);
        EXPECT_EQ(copyHero->NickName, freshHero->NickName);
        EXPECT_EQ(copyHero->HeroIcon, freshHero->HeroIcon);
        EXPECT_EQ(copyHero->SpellLearnRankList, freshHero->SpellLearnRankList);
        EXPECT_EQ(copyHero->SpellLearnInfoList, freshHero->SpellLearnInfoList);
        EXPECT_EQ(copyHero->m_EquipList, freshHero->m_EquipList);
        EXPECT_EQ(copyHero->m_TrophyList, freshHero->m_TrophyList);
        EXPECT_EQ(copyHero->m_SpiritList, freshHero->m_SpiritList);
        EXPECT_EQ(copyHero->Astrolabes, freshHero->Astrolabes);
        EXPECT_EQ(copyHero->GetNonEquipBuffIDList(), freshHero->GetNonEquipBuffIDList());
    }
};

TEST_F(CombatantRecordsTest, AKeptCopyGivenAnotherRecordReadsAsThatRecordsClone) {
    struct Pair {
        std::shared_ptr<IBioData> first;
        std::shared_ptr<IBioData> second;
    };
    // Both records of a pair are of one kind, because the test expects the second copy to be the
    // very object of the first, and an object cannot change its type.
    const std::vector<Pair> pairs = {
        {std::make_shared<HeroData>(1, 0, 1001, 30, 4, 0u), std::make_shared<HeroData>(1, 1, 1007, 12, 2, 0u)},
        {std::make_shared<HeroData>(1, 2, 1010, 1, 1, 0u), std::make_shared<HeroData>(1, 3, 1004, 30, 5, 0u)},
        {std::make_shared<BioData>(10001), std::make_shared<BioData>(10012)},
        {std::make_shared<BioData>(10008), std::make_shared<BioData>(10003)},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.second->ID());
        std::shared_ptr<IBioData> copy = records::Copy(*pair.first);
        ExpectReadsAs(*copy, *pair.first->Clone());
        // The combatant changes its copy as a battle does.
        copy->SetNowHp(1);
        // These values must not outlive the release: if the next copy skipped NakedHp, the 7 would
        // still be there and differ from the fresh clone.
        copy->NakedHp = 7;
        copy->AngryTimes = 3;
        // A raw pointer adds no owner, so the release still finds the copy held by nothing else.
        // It is only compared, never read through.
        const IBioData* kept = copy.get();
        records::Release(copy);
        EXPECT_EQ(copy, nullptr);
        std::shared_ptr<IBioData> next = records::Copy(*pair.second);
        EXPECT_EQ(next.get(), kept) << "the copy let go of is given the next record's values";
        ExpectReadsAs(*next, *pair.second->Clone());
        // Letting this copy go as well means a later pair's first copy can also be a reused one,
        // which the check before the changes then covers.
        records::Release(next);
    }
}

// A kind the battle has no assignment for (a stand-in record).
class StandInRecord : public BioData {
public:
    StandInRecord() : BioData(10001) {}
    // Cloning as StandInRecord keeps the type that the typeid check in the next test expects.
    std::shared_ptr<IBioData> Clone() const override { return std::make_shared<StandInRecord>(*this); }
};

TEST_F(CombatantRecordsTest, ACopyHeldElsewhereOrOfAnotherKindIsNotKept) {
    const auto monster = std::make_shared<BioData>(10002);
    std::shared_ptr<IBioData> copy = records::Copy(*monster);
    // This second owner is what makes the release drop the copy instead of keeping it. Afterwards
    // the count is 1, this pointer alone.
    const std::shared_ptr<IBioData> held = copy;
    records::Release(copy);
    EXPECT_EQ(held.use_count(), 1) << "nothing kept it";
    // The held copy stays alive through all 40 rounds, so no new object can share its address; a
    // match could only mean that it was handed out again.
    for (int k = 0; k < 40; ++k) {
        std::shared_ptr<IBioData> other = records::Copy(*monster);
        EXPECT_NE(other, held);
        records::Release(other);
    }

    const StandInRecord standIn;
    std::shared_ptr<IBioData> standInCopy = records::Copy(standIn);
    const IBioData& standInRecord = *standInCopy;
    EXPECT_EQ(typeid(standInRecord), typeid(StandInRecord));
    // A weak pointer watches the copy without owning it. A shared one would turn this into the
    // held-elsewhere case above.
    const std::weak_ptr<IBioData> standInLife = standInCopy;
    records::Release(standInCopy);
    EXPECT_TRUE(standInLife.expired()) << "a kind without an assignment is let go";

    // The same steps with a plain BioData give the opposite result: the caller's pointer is
    // emptied, yet the record lives on because the release kept an owner.
    std::shared_ptr<IBioData> plain = records::Copy(*monster);
    const std::weak_ptr<IBioData> plainLife = plain;
    records::Release(plain);
    EXPECT_FALSE(plainLife.expired()) << "a copy nothing else holds is kept";
}

}  // namespace
