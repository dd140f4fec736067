// Chosen skill uses: reservations, the queue the idle command carries out
// ahead of the action-value order, the automatic rules, the energy of unique
// skills and the tutorial's reports.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleFixture.h"
#include "battle/engine/BattleIdleCommand.h"
#include "battle/engine/ITurnHeroIconControler.h"
#include "battle/engine/NoviceBattleData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/SceneObject.h"

namespace tztest {
namespace {

constexpr int kSkill = 601;   // a normal skill without cooldown
constexpr int kUnique = 602;  // a unique skill costing 300 energy

class TestSkillButton : public engine::Component, public ITurnHeroIconControler {
public:
    int HeroUID() override { return hero; }
    ESpellClass NowSelectSpellClass() override { return spellClass; }
    int hero = 0;
    ESpellClass spellClass = eSC_NormalSkill1;
};

template <class Hero>
std::shared_ptr<Hero> WithSpells(std::shared_ptr<Hero> hero) {
    (*hero->SpellInfoList)[eSC_NormalSkill1] = QueryDB::Spell()->GetDataByID(kSkill);
    (*hero->SpellInfoList)[eSC_UniqueSkill] = QueryDB::Spell()->GetDataByID(kUnique);
    return hero;
}

class BattleSkillUseTest : public BattleFixture {
protected:
    void AddRows(TestTables& t) override {
        SpellQueryRow skill;
        skill.m_ID = kSkill;
        skill.m_SpellType = ESpellType::eST_Skill;
        skill.m_SpellDetailType = ESpellDetailType::eSDT_Attack;
        skill.m_SpellTarget = ESpellTarget::eST_NowTarget;
        skill.m_MaxActionTarget = 1;
        t.Row<SpellQueryTable>(skill);
        SpellQueryRow unique = skill;
        unique.m_ID = kUnique;
        unique.m_SpellType = ESpellType::eST_UniqueSkill;
        unique.m_UseAp = 300;
        t.Row<SpellQueryTable>(unique);
    }
    // Heroes 1..4 with both skills (hero 4 the slowest); the given hero kind.
    template <class Hero>
    TurnBattleDataBase& Wave() {
        MakeManager();
        SBattlePrePareData::BioList heroes;
        const int speeds[] = {50, 40, 30, 10};
        for (int k = 0; k < 4; ++k)
            heroes.push_back(WithSpells(std::make_shared<Hero>(k + 1, eBJT_Melee, 1000, 100, speeds[k])));
        Stage(heroes, {Monsters({10001, 10002})});
        StartWave();
        m_Judged.clear();
        EventNote::Add(EventKeys::BATTLE_JUDGE, EventNote::Message<std::shared_ptr<NoviceBattleData>>::FromCallable(
                                                    [this](std::shared_ptr<NoviceBattleData> d) { m_Judged.push_back(*d); }));
        return *m_Manager->DataBase();
    }
    void Tap(int hero, ESpellClass spellClass) {
        engine::Ref<TestSkillButton> button = engine::SceneObject::Create("button")->AddComponent<TestSkillButton>();
        button->hero = hero;
        button->spellClass = spellClass;
        EventNote::Invoke(EventKeys::EVENT_UI_USE_SKILL, engine::Ref<engine::Component>(button.get()));
    }
    BattleAttrData* Hero(int uid) { return m_Manager->DataBase()->GetBattleBioAttr(uid); }
    std::vector<NoviceBattleData> m_Judged;
};

TEST_F(BattleSkillUseTest, ATappedSkillIsQueuedOnceAndActsAheadOfTheTurnOrder) {
    Wave<TestOwnHero>();  // the player's own heroes, automatic battle off
    Tap(4, eSC_NormalSkill1);
    Tap(4, eSC_NormalSkill1);
    ASSERT_EQ(m_Manager->HeroUseSpellList().size(), 1u);
    ASSERT_EQ(m_Judged.size(), 2u);
    EXPECT_EQ(m_Judged[0].m_Camp, 0);
    EXPECT_EQ(m_Judged[0].m_Locate, 3);
    EXPECT_EQ(m_Judged[0].m_ConditionType, ENBT_UseNormalSkillSkill);
    EXPECT_TRUE(Hero(4)->GetBattleSpellByClass(eSC_NormalSkill1)->WaitUse());
    EXPECT_EQ(Viewer()->ui.bar.shownUses, 1u);

    // The slowest hero's skill is the first action of the wave.
    ScriptDamage(0);
    for (int k = 0; k < 100 && ScriptedAttackCommand::Attacks().empty(); ++k) Step();
    ASSERT_FALSE(ScriptedAttackCommand::Attacks().empty());
    EXPECT_EQ(ScriptedAttackCommand::Attacks()[0].attacker, 4);
    EXPECT_EQ(Process().GetNowBattleCommandName(), eBCN_BattleSpellAttack);
    EXPECT_TRUE(m_Manager->HeroUseSpellList().empty());
}

TEST_F(BattleSkillUseTest, ATapAfterTheWinnerIsKnownDoesNothing) {
    Wave<TestHero>();
    m_Manager->WinnerTeam = eBBTT_HomeTeam;
    Tap(1, eSC_NormalSkill1);
    EXPECT_TRUE(m_Judged.empty());
    EXPECT_TRUE(m_Manager->HeroUseSpellList().empty());
}

TEST_F(BattleSkillUseTest, AUniqueSkillPaysAtOnceAndIsRefundedWhenCancelled) {
    TurnBattleDataBase& database = Wave<TestHero>();
    TurnBattleTeam& home = database.HomeTeam();
    home.SetNowEp(1400.0f);
    m_Judged.clear();
    Tap(1, eSC_UniqueSkill);
    EXPECT_EQ(home.NowEp(), 1100.0f);
    EXPECT_EQ(home.UnUseEp(1), 300);
    EXPECT_TRUE(Viewer()->HasCall("UniqueEffect"));
    ASSERT_FALSE(m_Judged.empty());
    EXPECT_EQ(m_Judged.front().m_ConditionType, ENBT_UseSpecialSkill);
    // A second reservation of the same skill is refused and costs nothing.
    EXPECT_FALSE(Hero(1)->UseSpell(eSC_UniqueSkill));
    EXPECT_EQ(home.NowEp(), 1100.0f);
    // Another hero's unique skill is refused while a unique-skill command waits.
    Process().AddAttackCommand(Hero(1), Hero(1)->GetBattleSpellByClass(eSC_UniqueSkill), false);
    EXPECT_FALSE(Hero(2)->UseSpell(eSC_UniqueSkill));
    Process().ClearBattleCommand();
    // Cancelling the reservations refunds exactly what was paid.
    Hero(1)->CancelSpellReserve();
    EXPECT_EQ(home.NowEp(), 1400.0f);
    EXPECT_TRUE(m_Manager->HeroUseSpellList().empty());
    EXPECT_FALSE(Hero(1)->GetBattleSpellByClass(eSC_UniqueSkill)->WaitUse());
}

TEST_F(BattleSkillUseTest, QueuedUsesAreCarriedOutInOrderWhenTheirCasterCanAct) {
    Wave<TestHero>();
    m_Manager->UseSkill(Hero(1), eSC_NormalSkill1);
    m_Manager->UseSkill(Hero(2), eSC_NormalSkill1);
    // Two casters of the same spell both read the place of the first.
    EXPECT_EQ(m_Manager->GetSpellReserveNum(Hero(2)->GetBattleSpellByClass(eSC_NormalSkill1)), 1);
    // A caster held by a buff action is passed over; the next use goes first.
    Hero(1)->SetBuffActionId(77);
    const SpellUseInfo* next = m_Manager->GetHeroUseSpell();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->m_uid, 2);
    Hero(1)->RemoveBuffActionID(77);
    EXPECT_EQ(m_Manager->GetHeroUseSpell()->m_uid, 1);
    // All of a caster's uses go together.
    m_Manager->UseSkill(Hero(1), eSC_UniqueSkill);
    ASSERT_EQ(m_Manager->HeroUseSpellList().size(), 2u);  // no energy for the unique skill
    Hero(1)->GetBattleSpellByClass(eSC_UniqueSkill)->SetWaitUse(false);
    m_Manager->DataBase()->HomeTeam().SetNowEp(1400.0f);
    m_Manager->UseSkill(Hero(1), eSC_UniqueSkill);
    ASSERT_EQ(m_Manager->HeroUseSpellList().size(), 3u);
    m_Manager->RemoveHeroUseSpell(1);
    ASSERT_EQ(m_Manager->HeroUseSpellList().size(), 1u);
    EXPECT_EQ(m_Manager->HeroUseSpellList()[0].m_uid, 2);
}

// Automatic skills: the player's own heroes only with automatic battle on, and
// then only skill 1; other heroes (a friend's, the enemy's) also their
// unique skill, for the side's current rotation hero (which then moves on).
TEST_F(BattleSkillUseTest, TheAutomaticRulesReserveSkillsByWhoseHeroesTheyAre) {
    struct Case {
        bool own;
        bool autoBattle;
        std::vector<std::pair<int, ESpellClass>> uses;
    };
    const std::vector<Case> cases = {
        {true, false, {}},
        {true, true, {{1, eSC_NormalSkill1}, {2, eSC_NormalSkill1}, {3, eSC_NormalSkill1}, {4, eSC_NormalSkill1}}},
        // Energy for one unique skill: hero 1's; hero 2, the next in the
        // rotation, lacks the energy and takes skill 1.
        {false, false, {{1, eSC_UniqueSkill}, {2, eSC_NormalSkill1}, {3, eSC_NormalSkill1}, {4, eSC_NormalSkill1}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + " " + std::to_string(c.autoBattle));
        m_Settings->autoBattle = c.autoBattle;
        TurnBattleDataBase& database = c.own ? Wave<TestOwnHero>() : Wave<TestHero>();
        database.HomeTeam().SetNowEp(500.0f);
        BattleIdleCommand idle;
        idle.Enter(BattleIdleInitData(m_Manager.get(), &Process()));
        idle.AutoUseSpell();
        std::vector<std::pair<int, ESpellClass>> uses;
        for (const SpellUseInfo& use : m_Manager->HeroUseSpellList()) uses.emplace_back(use.m_uid, use.m_SpellClass);
        EXPECT_EQ(uses, c.uses);
        EXPECT_EQ(database.HomeTeam().m_NowAutoUseUniqueSkillHeroIndex, c.own ? 0 : 1);
        idle.Exit();
    }
}

TEST_F(BattleSkillUseTest, ReadySkillsAndEnergyChangesAreReportedToTheTutorial) {
    TurnBattleDataBase& database = Wave<TestHero>();
    BattleSpell* skill = Hero(3)->GetBattleSpellByClass(eSC_NormalSkill1);
    skill->SetLimitSkillCDTurn(2);
    skill->SetNowCountDownTurn(2);
    auto skillReady = [this] {
        int ready = 0;
        for (const NoviceBattleData& d : m_Judged)
            if (d.m_ConditionType == ENBT_CanUseNormalSkill && d.m_Locate == 2) ++ready;
        return ready;
    };
    Hero(3)->EndTurn();
    EXPECT_EQ(skillReady(), 0);  // one turn still to wait
    Hero(3)->EndTurn();
    EXPECT_EQ(skillReady(), 1);
    m_Judged.clear();
    // The report carries the energy after the change.
    database.HomeTeam().SetNowEp(250.6f);
    ASSERT_EQ(m_Judged.size(), 1u);
    EXPECT_EQ(m_Judged[0].m_ConditionType, ENBT_EP);
    EXPECT_EQ(m_Judged[0].m_Camp, 0);
    EXPECT_EQ(m_Judged[0].m_ConditionValue, 250);
    // Any side's change is reported from camp 0, place 0, with the player
    // team's energy.
    database.AwayTeam().SetNowEp(300.2f);
    ASSERT_EQ(m_Judged.size(), 2u);
    EXPECT_EQ(m_Judged[1].m_ConditionType, ENBT_EP);
    EXPECT_EQ(m_Judged[1].m_Camp, 0);
    EXPECT_EQ(m_Judged[1].m_Locate, 0);
    EXPECT_EQ(m_Judged[1].m_ConditionValue, 250);
}

}  // namespace
}  // namespace tztest
