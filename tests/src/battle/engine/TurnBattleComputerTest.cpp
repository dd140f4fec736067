// Damage and heal resolution, with numbers written from the formulas by hand:
// the base damage of attacks and spells, defence ignored, shields, criticals,
// heals with their range draw, heal locks and attribute gains, the scene
// factors, the hit shares, and the order in which the draws are taken (read
// back from a recorded table, whose outcomes the test chooses).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "BattleFixture.h"
#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/record/BattleCommandResult.h"
#include "battle/engine/rules/TurnBattleComputer.h"
#include "battle/engine/state/AttackDamgeData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/rules/BattleInstControler.h"
#include "data/tables/SpellQueryTable.h"

namespace tztest {
namespace {

// A hero with the given attack, defence and critical values.
class FixedHero : public TestHero {
public:
    FixedHero(int id, EBioJobType job, int atk, int def, int crit) : TestHero(id, job, 1000, atk, 10) {
        HeroPowerAttr = SBaseAttr(1000, atk, def, crit, 0, 10);
    }
    std::shared_ptr<IBioData> Clone() const override { return std::make_shared<FixedHero>(*this); }
};

constexpr int kStrike = 7001;  // an attack spell of power 150
constexpr int kMend = 7002;    // a heal spell of power 0 (counts as 100)
constexpr int kBless = 7003;   // an attribute gain

class TurnBattleComputerTest : public BattleFixture {
protected:
    void AddRows(TestTables& t) override {
        t.Parameter(32, "1");   // heal adjustment
        t.Parameter(492, "2");  // healer critical adjustment
        for (auto [id, detail, power] : {std::tuple{kStrike, ESpellDetailType::eSDT_Attack, 150},
                                         std::tuple{kMend, ESpellDetailType::eSDT_Heal, 0},
                                         std::tuple{kBless, ESpellDetailType::eSDT_Gain, 100}}) {
            SpellQueryRow row;
            row.m_ID = id;
            row.m_SpellType = ESpellType::eST_Skill;
            row.m_SpellDetailType = detail;
            row.m_PowerAdd = power;
            t.Row<SpellQueryTable>(row);
        }
    }

    // Heroes 1 (attacker or healer) and 2 at home against heroes 11 and 12.
    void Begin(EBioJobType attackerJob, int atk, int crit, int targetDef) {
        MakeManager();
        SBattlePrePareData::BioList home{std::make_shared<FixedHero>(1, attackerJob, atk, 100, crit),
                                         std::make_shared<FixedHero>(2, eBJT_Melee, 100, 100, 0)};
        SBattlePrePareData::BioList away{std::make_shared<FixedHero>(11, eBJT_Defense, 100, targetDef, 0),
                                         std::make_shared<FixedHero>(12, eBJT_Defense, 100, targetDef, 0)};
        Stage(home, {away});
        StartWave();
    }
    // The draws the computation reads, in the order it must take them.
    void Draws(std::vector<bool> lotteries, std::vector<int> values = {}) {
        BattleCommandResult record;
        record.m_ProbTable = std::move(lotteries);
        record.m_RandTable = std::move(values);
        Process().RePlayer(record);
    }
    BattleAttrData* Attr(int uid) { return m_Manager->DataBase()->GetBattleBioAttr(uid); }
    BattleSpell* Spell(int id) {
        m_Spell = std::make_unique<BattleSpell>();
        m_Spell->SetData(m_Manager->DataBase(), Attr(1), eSC_NormalSkill1, QueryDB::Spell()->GetDataByID(id), 0);
        return m_Spell.get();
    }
    TurnDamageResult Compute(std::vector<int> targets, BattleSpell* spell = nullptr) {
        TurnDamageResult result;
        std::vector<BattleAttrData*> list;
        for (int uid : targets) list.push_back(Attr(uid));
        TurnBattleComputer::ComputerDamge(result, Attr(1), list, spell);
        return result;
    }
    std::unique_ptr<BattleSpell> m_Spell;
};

TEST_F(TurnBattleComputerTest, TheFormulasRoundUpAsWritten) {
    EXPECT_EQ(TurnBattleComputer::ComputerAttackDamge(100.0f, 100.0f), 50);  // ceil(100 / 2)
    EXPECT_EQ(TurnBattleComputer::ComputerAttackDamge(100.0f, 50.0f), 67);   // ceil(100 / 1.5)
    EXPECT_EQ(TurnBattleComputer::ComputerSpellDamge(100, 100.0f, 1.5f), 75);  // ceil(100 * 1.5 / 2)
    EXPECT_EQ(TurnBattleComputer::ComputerAttackDamge(0.0f, 0.0f), 0);  // no attack: 0, not NaN
    // ceil((100 * (20 + 100) / 100 + 6) * 0.5 * 1.02) = ceil(64.26)
    EXPECT_EQ(TurnBattleComputer::ComputerAttackHeal(100.0f, 0.0f, 20.0f, 6.0f, 0.5f, 1.02f), 65);
    EXPECT_EQ(TurnBattleComputer::ComputerSpellHeal(2.0f, 100.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.97f), 194);
}

// A normal attack of ATK 100 on DEF 100: base 50; the critical lottery comes
// first, then the rebound lottery, target by target.
TEST_F(TurnBattleComputerTest, ANormalAttackDrawsCriticalThenReboundForEachTarget) {
    Begin(eBJT_Melee, 100, 0, 100);
    Draws({false, false, true, false});
    const TurnDamageResult result = Compute({11, 12});
    ASSERT_EQ(result.m_DamgeDataList.size(), 2u);
    EXPECT_EQ(result.m_DamgeDataList[0].m_OutTotalDamge, 50);
    EXPECT_FALSE(result.m_DamgeDataList[0].m_OutCirt);
    EXPECT_EQ(result.m_DamgeDataList[1].m_OutTotalDamge, 75);  // trunc(50 * 1.5)
    EXPECT_TRUE(result.m_DamgeDataList[1].m_OutCirt);
    EXPECT_TRUE(result.HasCirt);
    EXPECT_EQ(Attr(11)->NowTurnDirectDamge, 50);
    EXPECT_EQ(Attr(12)->NowTurnDirectDamge, 75);
    EXPECT_EQ(Attr(11)->AttackDamgeType, eADT_NormalAttack);
    EXPECT_EQ(Attr(12)->GetRealHp(), 925);
    // All four recorded outcomes were taken and no more.
    EXPECT_FALSE(Process().IsCrashing());
    Process().Lottery(0, true);
    EXPECT_TRUE(Process().IsCrashing());
}

TEST_F(TurnBattleComputerTest, DefenceIgnoredSpellPowerAndShieldsChangeTheDamage) {
    struct Case {
        const char* name;
        int ignore;
        int shield;
        int spell;
        int damage;
    };
    for (const Case& c : {Case{"plain", 0, 0, 0, 50}, Case{"half the defence ignored", 50, 0, 0, 67},
                          Case{"spell of power 150", 0, 0, kStrike, 75}, Case{"a shield of 30", 0, 30, 0, 20},
                          Case{"a shield larger than the hit", 0, 80, 0, 0}}) {
        SCOPED_TRACE(c.name);
        Begin(eBJT_Melee, 100, 0, 100);
        BattleInstControler& controller = Process().GetBattleInstControler();
        controller.GenBattleInstTriggerResult(1)->IgnoreDefencePer = c.ignore;
        if (c.shield > 0) controller.GenBattleInstTriggerResult(11)->Shiled->AddShieldValue(c.shield);
        Draws({false, false});
        const TurnDamageResult result = Compute({11}, c.spell != 0 ? Spell(c.spell) : nullptr);
        EXPECT_EQ(result.m_DamgeDataList.at(0).m_OutTotalDamge, c.damage);
        EXPECT_FALSE(Process().IsCrashing());
    }
}

// A critical of 0 damage stays 0; a critical on 51 gives trunc(76.5).
TEST_F(TurnBattleComputerTest, ACriticalMultipliesByOneAndAHalfTruncating) {
    Begin(eBJT_Melee, 101, 0, 97);  // ceil(101 / (97/101 + 1)) = ceil(51.5...) = 52
    Draws({true, false});
    EXPECT_EQ(Compute({11}).m_DamgeDataList.at(0).m_OutTotalDamge, 78);  // trunc(52 * 1.5)
}

// A healer's normal attack heals its own side: the range draw (-3 .. 2),
// then the critical lottery; a heal lock gives 0 after both draws; an
// attribute gain takes no draw at all.
TEST_F(TurnBattleComputerTest, HealsDrawTheirRangeThenTheirCritical) {
    struct Case {
        const char* name;
        int value;
        bool critical;
        bool locked;
        int heal;
    };
    for (const Case& c : {Case{"plus 2", 2, false, false, 102}, Case{"minus 3", -3, false, false, 97},
                          Case{"critical", 2, true, false, 153}, Case{"locked", 2, true, true, 0}}) {
        SCOPED_TRACE(c.name);
        Begin(eBJT_Heal, 100, 0, 100);
        if (c.locked) Process().GetBattleInstControler().GenBattleInstTriggerResult(2)->LockHealCount = 1;
        Draws({c.critical}, {c.value});
        const TurnDamageResult result = Compute({2});
        const STurnDamageData& heal = result.m_DamgeDataList.at(0);
        EXPECT_TRUE(heal.TargetIsSelf);
        EXPECT_EQ(heal.m_OutTotalDamge, c.heal);
        EXPECT_EQ(Attr(2)->NowTurnDirectDamge, -c.heal);
        EXPECT_FALSE(Process().IsCrashing());
    }
    // A heal spell of power 0 heals as one of power 100.
    Begin(eBJT_Melee, 100, 0, 100);
    Draws({false}, {0});
    EXPECT_EQ(Compute({2}, Spell(kMend)).m_DamgeDataList.at(0).m_OutTotalDamge, 100);

    Begin(eBJT_Melee, 100, 0, 100);
    Draws({});
    const TurnDamageResult gain = Compute({2}, Spell(kBless));
    EXPECT_EQ(gain.m_DamgeDataList.at(0).m_OutTotalDamge, 0);
    EXPECT_EQ(Attr(2)->NowTurnDirectDamge, 0);
    EXPECT_FALSE(Process().IsCrashing());  // no draw was asked of the empty table
}

// The healer's critical chance is (sqrt(crit) + 5) * parameter 492, with no
// term of the target: crit 25 with factor 2 gives 20.
TEST_F(TurnBattleComputerTest, TheHealersCriticalChanceComesFromItsOwnCritical) {
    Begin(eBJT_Heal, 100, 25, 100);
    // Played live: a chance of 20 succeeds on a draw below 20; the recorded
    // outcome is what the replay reads.
    Process().SetProcessMode(eBPM_NormalPlay);
    int criticals = 0;
    for (int k = 0; k < 400; ++k) {
        TurnDamageResult result = Compute({2});
        criticals += result.m_DamgeDataList.at(0).m_OutCirt ? 1 : 0;
    }
    ASSERT_EQ(Process().ProbTable().size(), 400u);
    // Without the factor the chance would be 10; well within 20 +- 8 percent.
    EXPECT_GT(criticals, 48);
    EXPECT_LT(criticals, 112);
}

TEST_F(TurnBattleComputerTest, HitSharesAddUpToOneHundred) {
    struct Case {
        std::vector<int> shares;
        std::vector<int> totals;
    };
    for (const Case& c : {Case{{30, 30, 40}, {30, 60, 100}}, Case{{0}, {100}}, Case{{100}, {100}},
                          Case{{30, 100}, {30, 100}}, Case{{60, 60}, {60, 100}}}) {
        TurnDamageResult result;
        std::vector<int> totals;
        for (int share : c.shares) {
            result.UpdateDamgePer(share);
            totals.push_back(result.m_NowTotalDamge);
        }
        EXPECT_EQ(totals, c.totals);
        EXPECT_TRUE(result.IsFinalAttack());
    }
    TurnDamageResult partial;
    partial.UpdateDamgePer(99);
    EXPECT_FALSE(partial.IsFinalAttack());
}

// The shares are shown on the target's actor; the last one completes the
// attack and hands the records to the buff checks. Only attacks shake.
TEST_F(TurnBattleComputerTest, PlayingTheSharesOfAnAttack) {
    Begin(eBJT_Melee, 100, 0, 100);
    Draws({false, false});
    TurnDamageResult result = Compute({11});
    const std::vector<BattleAttrData*> targets{Attr(11)};
    const AttackDamgeData first(nullptr, 40);
    EXPECT_TRUE(TurnBattleComputer::DoHitProcess(result, &first, Attr(1), targets, nullptr));
    EXPECT_FALSE(result.IsFinalAttack());
    const AttackDamgeData last(nullptr, 60);
    EXPECT_TRUE(TurnBattleComputer::DoHitProcess(result, &last, Attr(1), targets, nullptr));
    EXPECT_TRUE(result.IsFinalAttack());
    EXPECT_FALSE(TurnBattleComputer::DoHitProcess(result, nullptr, Attr(1), targets, nullptr));
}

TEST_F(TurnBattleComputerTest, ARecordNotFoundIsAZeroRecord) {
    TurnDamageResult result;
    const STurnDamageData none = result.FindDamgeData(1, 2);
    EXPECT_EQ(none.m_InAttacker, nullptr);
    EXPECT_EQ(none.m_OutTotalDamge, 0);
    EXPECT_EQ(Errors("UnProcess Error"), 1);
}

TEST_F(TurnBattleComputerTest, TheArenaAndTheAbyssScaleDamageAndHeals) {
    float damage = 0.0f;
    float heal = 0.0f;
    for (auto [scene, d, h] : {std::tuple{ESceneType::eST_Abyss, 0.7f, 0.3f},
                               std::tuple{ESceneType::eST_Colosseum, 0.7f, 0.3f},
                               std::tuple{ESceneType::eST_BattleScene, 1.0f, 1.0f}}) {
        TurnBattleComputer::GetSpecialModify(scene, damage, heal);
        EXPECT_FLOAT_EQ(damage, d);
        EXPECT_FLOAT_EQ(heal, h);
    }
}

// With the table holding the rows, their values replace the defaults.
class SceneFactorTest : public BattleFixture {
protected:
    void AddRows(TestTables& t) override {
        // The fixture's own rows, then every other row up to 540.
        const std::set<int> own{297, 298, 307, 308, 398, 399, 400, 435, 436, 466, 467, 469, 535, 536};
        for (int id = 1; id <= 540; ++id)
            if (own.count(id) == 0) t.Parameter(id, "0");
        t.Parameter(535, "50");
        t.Parameter(536, "20");
        t.Parameter(297, "80");
        t.Parameter(298, "40");
    }
};

TEST_F(SceneFactorTest, TheParameterRowsReplaceTheDefaultFactors) {
    float damage = 0.0f;
    float heal = 0.0f;
    TurnBattleComputer::GetSpecialModify(ESceneType::eST_Abyss, damage, heal);
    EXPECT_FLOAT_EQ(damage, 0.5f);
    EXPECT_FLOAT_EQ(heal, 0.2f);
    TurnBattleComputer::GetSpecialModify(ESceneType::eST_Colosseum, damage, heal);
    EXPECT_FLOAT_EQ(damage, 0.8f);
    EXPECT_FLOAT_EQ(heal, 0.4f);
}

}  // namespace
}  // namespace tztest
