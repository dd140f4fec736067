// The attribute formulas: battle bonuses on a creature's values, the
// current-HP bounds, the action-speed limit, energy, combat power, and the
// permanent bonuses of equipment buffs.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CreatureRows.h"
#include "PlayerFixture.h"
#include "battle/rules/BattleInstControler.h"
#include "data/player/BioBuffStrengthenData.h"
#include "data/player/BioDataComputer.h"
#include "data/player/BioDataProcessor.h"
#include "data/player/BioHeroData.h"
#include "data/player/HeroDataProcessor.h"
#include "data/tables/SpellQueryTable.h"

namespace {
using namespace tztest;

// A creature whose values the test sets directly.
class TestBio : public IBioData {
public:
    // The tests write these directly. The getters return them unbounded and SetNowHp stores what
    // it is given, so any limit seen in a result was applied by BioDataComputer.
    int hp = 0, maxHp = 0, atk = 0, def = 0, cri = 0, speed = 0;
    void SetIDTemplateMethod(int id) override { m_ID = id; }
    EBattleAbleBioType GetBattleAbleBioType() const override { return EBattleAbleBioType::eBAT_Bio; }
    int GetNowHp() const override { return hp; }
    int GetMaxHp() const override { return maxHp; }
    int GetAtk() const override { return atk; }
    int GetDef() const override { return def; }
    int GetCri() const override { return cri; }
    int GetAttackSpeed() const override { return speed; }
    // A fixed 0, whatever spell is passed.
    int GetEp(const SpellQueryRow*) const override { return 0; }
    void SetNowHp(int nowHp) override { hp = nowHp; }
    std::shared_ptr<IBioData> Clone() const override { return std::make_shared<TestBio>(*this); }
};

// The tables are loaded only by the tests that call Load(); the others work on directly set values
// and on the bonuses in m_Controller.
class Formulas : public PlayerFixture {
protected:
    void Load(std::string limit = "250.9") {
        // With an empty limit the row is left out altogether, which is how a test gets tables that
        // lack the parameter.
        if (!limit.empty()) m_Tables.Parameter(e307_BattleActionPointLimit, limit);
        m_Tables.Parameter(e17_HeroCalc_Def, "0.5");
        m_Tables.Parameter(e351_MonsterCalc_Def, "1.0");
        AddCreature(m_Tables, 10001, EBioType::eBT_NPC, 1, eBJT_Defense);
        AddMonsterLevel(m_Tables, 1);
        m_Tables.Load();
        // Drops what loading logged, so that later error counts cover only the test's own reads.
        engine::Log::ClearCaptured();
    }

    // Repeated calls with one uid reach the same record, so its fields can be set one call at a
    // time and stay set until they are overwritten.
    BattleInstTriggerResult& Bonus(int uid) { return *m_Controller.GenBattleInstTriggerResult(uid); }

    // Built from m_Dir, a member of the base fixture, which exists before this member is
    // initialised.
    TestTables m_Tables{m_Dir.File("db")};
    BattleInstControler m_Controller;
};

}  // namespace

TEST_F(Formulas, BattleBonusesRoundTheirPercentPartUpAndKeepAttackAtLeastZero) {
    struct Case {
        int base, flat, percent, expected;
    };
    // The result is base + flat + the percent part rounded up, then at least 0. The percent is
    // taken of the base alone: 200 with +20 and 50 % gives 200 + 20 + 100 = 320, not 330.
    const Case cases[] = {
        {101, 0, 10, 112},   // 10.1 up to 11
        {100, 0, -15, 85},   // -15.000001 up to -15
        {101, 0, -10, 91},   // -10.1 up to -10
        {99, 0, 5, 104},     // 4.95 up to 5
        {100, -150, 0, 0},   // -50 becomes 0
        {200, 20, 50, 320},
    };
    for (const Case& c : cases) {
        TestBio bio;
        bio.atk = bio.def = bio.cri = c.base;
        // The same record serves all the cases, so each case has to overwrite both the flat and
        // the percent fields.
        BattleInstTriggerResult& bonus = Bonus(3);
        bonus.AtkAdd = bonus.DefAdd = bonus.CritAdd = c.flat;
        bonus.AtkAddPer = bonus.DefAddPer = bonus.CritAddPer = c.percent;
        EXPECT_EQ(BioDataComputer::GetBioATK(&bio, &m_Controller, 3), c.expected) << c.base << " " << c.percent;
        EXPECT_EQ(BioDataComputer::GetBioDEF(&bio, &m_Controller, 3), c.expected) << c.base << " " << c.percent;
        EXPECT_EQ(BioDataComputer::GetBioCrit(&bio, &m_Controller, 3), c.expected) << c.base << " " << c.percent;
        // Without a battle (no controller, or uid 0) the record's own value.
        EXPECT_EQ(BioDataComputer::GetBioATK(&bio, nullptr, 3), c.base);
        EXPECT_EQ(BioDataComputer::GetBioATK(&bio, &m_Controller, 0), c.base);
    }
    // A null creature reads as 0 even with a battle and a uid.
    EXPECT_EQ(BioDataComputer::GetBioATK(nullptr, &m_Controller, 3), 0);
}

TEST_F(Formulas, ReadingMaximumHpLeavesCurrentHpUntilItIsClamped) {
    TestBio bio;
    bio.hp = 900;
    bio.maxHp = 1000;
    Bonus(4).MaxHPAddPer = -20;
    // 1000 less 20 % is 800. The current HP of 900 lies above it, so the next reads show the
    // difference between a capped answer and a stored change.
    EXPECT_EQ(BioDataComputer::GetBioMaxHP(&bio, &m_Controller, 4), 800);
    EXPECT_EQ(bio.hp, 900);  // a read writes nothing
    EXPECT_EQ(BioDataComputer::GetBioNowHP(&bio, &m_Controller, 4), 800);
    // This is the step that writes the cap into the record, 900 becoming 800. GetBioNowHP only
    // caps the value it returns.
    BioDataComputer::ClampBioNowHP(&bio, &m_Controller, 4);
    EXPECT_EQ(bio.hp, 800);
    Bonus(4).MaxHPAddPer = 0;  // the bonus ends: what was lost stays lost
    EXPECT_EQ(BioDataComputer::GetBioNowHP(&bio, &m_Controller, 4), 800);

    // The percent bonus is 0 again, so the cap is the full 1000; the setter stores 1000 for 1200
    // and 0 for -5.
    BioDataComputer::SetBioNowHP(&bio, 1200, &m_Controller, 4);
    EXPECT_EQ(bio.hp, 1000);
    BioDataComputer::SetBioNowHP(&bio, -5, &m_Controller, 4);
    EXPECT_EQ(bio.hp, 0);
    // The maximum itself has no lower bound; current HP never goes below 0.
    Bonus(4).MaxHPAdd = -2000;
    bio.hp = 10;
    EXPECT_EQ(BioDataComputer::GetBioMaxHP(&bio, &m_Controller, 4), -1000);
    // The maximum of 1000 - 2000 = -1000 would pull 10 down to -1000, so the lower bound of 0 has
    // to be applied after the cap.
    EXPECT_EQ(BioDataComputer::GetBioNowHP(&bio, &m_Controller, 4), 0);
}

TEST_F(Formulas, EveryDefenceReadInBattleLogsItsBonus) {
    TestBio bio;
    bio.def = 40;
    Bonus(7).DefAdd = 2;
    Bonus(7).DefAddPer = 5;
    // 40 + 2 flat + 5 % of 40 = 44. The identical second read is there to show that the log line
    // is written per read, not per change.
    EXPECT_EQ(BioDataComputer::GetBioDEF(&bio, &m_Controller, 7), 44);
    EXPECT_EQ(BioDataComputer::GetBioDEF(&bio, &m_Controller, 7), 44);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Log, "Bio:7 AddDefPer:5 AddDef:2"), 2);
    BioDataComputer::GetBioDEF(&bio, nullptr, 7);
    // Still 2: the read without a controller logs no bonus line.
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Log, "Bio:"), 2);
}

TEST_F(Formulas, ActionSpeedStaysWithinOneAndTheLimit) {
    Load("250.9");
    struct Case {
        int base, flat, percent, expected;
    };
    // The limit 250.9 counts as 250. 300 is cut to it, and so is 200 + 60 = 260; 0 and -5 are
    // raised to 1; 100 with 10 % gives 110 and is left alone.
    const Case cases[] = {{0, 0, 0, 1}, {-5, 0, 0, 1}, {100, 0, 10, 110}, {300, 0, 0, 250}, {200, 60, 0, 250}};
    for (const Case& c : cases) {
        TestBio bio;
        bio.speed = c.base;
        Bonus(2).ActionSpeedAdd = c.flat;
        Bonus(2).ActionSpeedAddPer = c.percent;
        EXPECT_EQ(BioDataComputer::GetBioAttackSpeed(&bio, &m_Controller, 2), c.expected) << c.base;
    }
    EXPECT_EQ(Errors("UnProcess Error"), 0);
}

TEST_F(Formulas, WithoutTheLimitParameterSpeedsHaveNoUpperBoundInsteadOfZero) {
    Load("");
    TestBio bio;
    bio.speed = 25000;
    EXPECT_EQ(BioDataComputer::GetBioAttackSpeed(&bio, nullptr, 0), 25000);
    // The missing parameter is reported as an error, yet the speed of 25000 comes back whole.
    EXPECT_EQ(Errors("UnProcess Error"), 1);
    bio.speed = 0;
    // The lower bound of 1 does not depend on the parameter.
    EXPECT_EQ(BioDataComputer::GetBioAttackSpeed(&bio, nullptr, 0), 1);
}

TEST_F(Formulas, OnlyHeroRecordsGainEnergy) {
    TestBio monster;
    EXPECT_EQ(BioDataComputer::GetBioEP(&monster, eGET_Normal, nullptr, nullptr, 0), 0);
    // No spell is passed, yet no error follows, unlike for the hero below: a record that is not a
    // hero's gets 0 before the spell is asked for.
    EXPECT_EQ(BioDataComputer::GetBioEP(&monster, eGET_Spell, nullptr, nullptr, 0), 0);
    EXPECT_EQ(Errors(), 0);

    // A copy without tables keeps its zeroed sums; its energy gain is set here.
    BioHeroData hero(1, 0, kHero, 10, 1, 0u, {}, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0u, 0);
    // The base of the normal and normal-attack gains below; a spell's gain starts from the spell's
    // own value instead.
    hero.HeroPowerAttr.m_Ep = 40;
    // Held as a reference, so the later change to SpellAttackGainEP reaches the record that the
    // controller reads.
    BattleInstTriggerResult& bonus = Bonus(9);
    bonus.NormalAttackGainEP = 5;
    bonus.NormalAttackGainEPPer = 50;
    bonus.SpellAttackGainEPPer = 10;
    // eGET_Normal ignores the attack bonuses set above. The next read, eGET_NormalAttack, adds the
    // flat 5 and 50 % of 40.
    EXPECT_EQ(BioDataComputer::GetBioEP(&hero, eGET_Normal, nullptr, &m_Controller, 9), 40);
    EXPECT_EQ(BioDataComputer::GetBioEP(&hero, eGET_NormalAttack, nullptr, &m_Controller, 9), 40 + 5 + 20);
    engine::Log::ClearCaptured();
    EXPECT_EQ(BioDataComputer::GetBioEP(&hero, eGET_Spell, nullptr, &m_Controller, 9), 0);
    EXPECT_EQ(Errors("Get Spell EP Must Has BattleSpell"), 1);
    SpellQueryRow spell;
    spell.m_AddEp = 30;
    // 30 from the spell plus 10 % of it is 33; the hero's 40 plays no part.
    EXPECT_EQ(BioDataComputer::GetBioEP(&hero, eGET_Spell, &spell, &m_Controller, 9), 33);
    bonus.SpellAttackGainEP = -100;
    // 30 - 100 + 3 = -67, held at 0.
    EXPECT_EQ(BioDataComputer::GetBioEP(&hero, eGET_Spell, &spell, &m_Controller, 9), 0);
}

TEST_F(Formulas, CombatPowerRoundsHalfToEven) {
    Load();
    // The defense factor loaded is 0.5, so odd sums land exactly on a half. Rounding halves up
    // would give 3 for the sum 5 and 5 for the sum 9.
    EXPECT_EQ(HeroDataProcessor::GetPower(eBJT_Defense, 5), 2);  // 2.5
    EXPECT_EQ(HeroDataProcessor::GetPower(eBJT_Defense, 7), 4);  // 3.5
    EXPECT_EQ(HeroDataProcessor::GetPower(eBJT_Defense, 9), 4);  // 4.5
    // A hero without a job has power 0 whatever the sum.
    EXPECT_EQ(HeroDataProcessor::GetPower(eBJT_None, 1000), 0);
    // An NPC has no stat set, so its power is 0 whatever its job.
    EXPECT_EQ(BioDataProcessor::GetMonsterForce(10001), 0);
    EXPECT_EQ(BioDataProcessor::GetMonsterForce(10002), 0);  // no row
}

namespace {

class PermanentBonuses : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // In the buffs with a job test the first value of an instruction names the job, 0 meaning
        // any job; the values after it are the bonuses. So 901 gives any hero 10 % HP, while 902
        // gives it to defense heroes alone.
        AddBuff(m_Tables, 901, eBFT_Permanent, {{5002, {0, 10}}});
        AddBuff(m_Tables, 902, eBFT_Permanent, {{5002, {2, 10}}});
        AddBuff(m_Tables, 903, eBFT_Permanent, {{5082, {0, 10}}});
        AddBuff(m_Tables, 904, eBFT_Permanent, {{5082, {0, 5}}});
        AddBuff(m_Tables, 905, eBFT_Permanent, {{5003, {0, 10}}});
        // 905 carries an instruction that a permanent buff may not hold, and 906 is a battle buff.
        // They are the cases that ReBindBuff refuses or keeps apart.
        AddBuff(m_Tables, 906, eBFT_Positive, {{2082, {0, 10}}});
        AddBuff(m_Tables, 907, eBFT_Permanent, {{5052, {4}}, {5053, {6}}});
        // 907 has no job value: each of its instructions holds a single number.
        AddBuff(m_Tables, 908, eBFT_Permanent, {{5081, {0, 1, 2, 3, 4, 5}}, {5001, {0, 6}}});
        AddBuff(m_Tables, 909, eBFT_Permanent, {{5082, {0, 10, 20, 30, 40, 50.9f}}});
        // Cells a table may hold that no int can: they saturate.
        constexpr float kInf = std::numeric_limits<float>::infinity();
        // Converting such floats to int directly is undefined in C++. The expected results are the
        // int maximum for 3e9 and infinity, the minimum for their negatives, and 0 for not a
        // number.
        AddBuff(m_Tables, 910, eBFT_Permanent,
                {{5081, {0, 3e9f, -3e9f, std::numeric_limits<float>::quiet_NaN(), kInf, -kInf}}});
        AddBuff(m_Tables, 911, eBFT_Permanent, {{5082, {0, 1e12f, -1e12f, 0, 0, 0}}});
        m_Tables.Load();
        engine::Log::ClearCaptured();
    }

    TestTables m_Tables{m_Dir.File("db")};
};

}  // namespace

TEST_F(PermanentBonuses, BuffsBoundOnABaseGiveTruncatedBonuses) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* what;
        EBioJobType job;
        std::vector<int> buffs;
        SBaseAttr base;
        SBaseAttr expected;
    };
    // Percent parts are cut toward zero here: 5 % of 99 is 4.95 and counts 4, and 50.9 % of 10 is
    // 5.09 and counts 5. Flat values need no base, so their cases leave it at zero.
    const Case cases[] = {
        {"trophy HP +10 % of 1200", eBJT_Heal, {901}, {1200, 0, 0, 0, 0, 0}, {120, 0, 0, 0, 0, 0}},
        {"a defense-only buff on a healer", eBJT_Heal, {902}, {1200, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"gem attack +10 % of 340", eBJT_Heal, {903}, {0, 340, 0, 0, 0, 0}, {0, 34, 0, 0, 0, 0}},
        {"5 % of 99 truncates", eBJT_Heal, {904}, {0, 99, 0, 0, 0, 0}, {0, 4, 0, 0, 0, 0}},
        {"action points without a job test", eBJT_Melee, {907}, {0, 0, 0, 0, 0, 100}, {0, 0, 0, 0, 0, 10}},
        {"flat values of every attribute", eBJT_Remote, {908}, {}, {6, 1, 2, 3, 4, 5}},
        {"percents of every attribute", eBJT_Remote, {909}, {0, 10, 10, 10, 10, 10}, {0, 1, 2, 3, 4, 5}},
        {"ids of 0 or less are skipped", eBJT_Heal, {0, -3, 901}, {100, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0}},
        {"flat values past the int range or not a number", eBJT_Remote, {910}, {}, {0, kMax, kMin, 0, kMax, kMin}},
        {"percents past the int range", eBJT_Remote, {911}, {0, 1000, 1000, 0, 0, 0}, {0, kMax, kMin, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        BioBuffStrengthenData data;
        data.ReBindBuff(c.job, c.base, c.buffs);
        const SBaseAttr& got = data.StrengthenAttr;
        EXPECT_EQ(got.m_Hp, c.expected.m_Hp) << c.what;
        EXPECT_EQ(got.m_Atk, c.expected.m_Atk) << c.what;
        EXPECT_EQ(got.m_Def, c.expected.m_Def) << c.what;
        EXPECT_EQ(got.m_Cri, c.expected.m_Cri) << c.what;
        EXPECT_EQ(got.m_Ep, c.expected.m_Ep) << c.what;
        EXPECT_EQ(got.m_AttackSpeed, c.expected.m_AttackSpeed) << c.what;
        // Holds for the defense-only buff on a healer too: a job that does not match removes the
        // bonus, while the buff itself stays bound. Skipped ids add no entry.
        EXPECT_EQ(data.PermanentStrengthenBuffs.size(), 1u) << c.what;
        EXPECT_TRUE(data.BattleStrengthenBuffs.empty()) << c.what;
    }
    // Ids of 0 or less are passed over without an error, unlike an unknown positive id.
    EXPECT_EQ(Errors(), 0);
    // The same 5 % as a battle bonus rounds up instead.
    EXPECT_EQ(BioDataComputer::AdjustValue(99, 0, 5), 104);
}

// A binding that counts no flat or percent value (no buffs, skipped ids,
// unknown ids, buffs of another job, battle buffs, refused instructions) reads
// every bonus as the formula gives it on the same base, as one that counts
// some does: 0 on any base, the int range's ends included.
TEST_F(PermanentBonuses, EveryBonusReadsAsTheFormulaOnItsBase) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // For a healer the first six lists give no bonus and the last three do, so both kinds of
    // binding are compared with the formula.
    const std::vector<std::vector<int>> lists = {{}, {0, -3}, {999}, {902}, {906}, {905}, {901}, {908}, {909, 903}};
    const SBaseAttr bases[] = {{}, {1200, 340, 99, 7, 5, 100}, {kMax, kMax, kMax, kMax, kMax, kMax},
                               {kMin, kMin, kMin, kMin, kMin, kMin}, {-50, -1, 0, 1, 50, -7}};
    for (const std::vector<int>& buffs : lists) {
        for (const SBaseAttr& base : bases) {
            BioBuffStrengthenData data;
            data.ReBindBuff(eBJT_Heal, base, buffs);
            for (const EHeroAttr attr : {eHA_Hp, eHA_Atk, eHA_Def, eHA_Cri, eHA_EP, eHA_AttackSpeed}) {
                // Compares the bonus stored by the binding with one computed now from the same
                // base. Nine lists, five bases and six attributes make 270 comparisons.
                EXPECT_EQ(data.GetStrengthenAttr(attr), data.PreComputerStrengthAttr(attr, base.GetAttr(attr)))
                    << "buffs " << buffs.size() << " attr " << static_cast<int>(attr) << " base " << base.GetAttr(attr);
            }
        }
    }
    // The lists with 999 and 905 log errors on each binding, so the captured log is not empty at
    // this point.
    engine::Log::ClearCaptured();
}

TEST_F(PermanentBonuses, OtherBuffsAreKeptApartOrRefused) {
    BioBuffStrengthenData data;
    data.ReBindBuff(eBJT_Heal, SBaseAttr(1000, 100, 100, 100, 0, 100), {905, 906, 999, 901});
    // 905 leaves two errors, one for the instruction and one for the buff, and enters neither
    // list. The refusal and the unknown 999 do not stop the loop: 901 at the end is still bound.
    EXPECT_EQ(Errors("Inst ID:5003 不能用在永久性Buff上面"), 1);
    EXPECT_EQ(Errors("Buff ID:905 指令不符合永久性Buff設定"), 1);
    EXPECT_EQ(Errors("Buff Not Find:999"), 1);
    ASSERT_EQ(data.BattleStrengthenBuffs.size(), 1u);
    EXPECT_EQ(data.BattleStrengthenBuffs[0]->m_BuffID, 906);
    ASSERT_EQ(data.PermanentStrengthenBuffs.size(), 1u);
    EXPECT_EQ(data.PermanentStrengthenBuffs[0]->m_BuffID, 901);
    // 10 % of 1000, from 901 alone.
    EXPECT_EQ(data.StrengthenAttr.m_Hp, 100);

    // A rebind starts from nothing.
    data.ReBindBuff(eBJT_Heal, SBaseAttr(1000, 100, 100, 100, 0, 100), {});
    EXPECT_TRUE(data.BattleStrengthenBuffs.empty());
    EXPECT_TRUE(data.PermanentStrengthenBuffs.empty());
    EXPECT_EQ(data.StrengthenAttr.m_Hp, 0);
    // The summed raw percents have to be reset along with the results; a left-over 10 would come
    // back as a bonus at the next computation.
    EXPECT_EQ(data.BuffAddRawData.m_AddMaxHpPer, 0);

    engine::Log::ClearCaptured();
    // 9 is not one of the six attributes, so the answer is 0 with an error instead of a bonus.
    EXPECT_EQ(data.PreComputerStrengthAttr(static_cast<EHeroAttr>(9), 100), 0);
    EXPECT_EQ(Errors("Attr Null: 9"), 1);
    // 0 matches any job, 4 matches the healer and 1 does not. This is the test behind the job
    // value of the buffs above.
    EXPECT_TRUE(BioBuffStrengthenData::CheckBioJobTypeIsMapping(eBJT_Heal, 0));
    EXPECT_TRUE(BioBuffStrengthenData::CheckBioJobTypeIsMapping(eBJT_Heal, 4));
    EXPECT_FALSE(BioBuffStrengthenData::CheckBioJobTypeIsMapping(eBJT_Heal, 1));
}
