// The battle state: sides and their energy, combatants, spells, the monster
// spell choice and the target rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/state/BattleAttackResult.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/MonsterBattleSpellControler.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTarget.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/BattleInstTriggerResult.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/player/BioData.h"
#include "data/player/BioHeroData.h"
#include "data/tables/AIQueryTable.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "src/battle/rules/TestRules.h"
#include "src/data/player/CreatureRows.h"

namespace tztest {
namespace {

// Creature id of the monster that AddRows links to AI row 9001. Tests of the spell choice and of
// the attack sequence put it on the away side.
constexpr int kAIMonster = 10007;

// Tests here start a wave through Wave(), take the sides and combatants from the database it
// returns, and call their methods directly instead of playing the battle to its end. The numbers
// they expect come from the rows added in AddRows, so changing a ratio, chance, cooldown or switch
// count there changes expectations further down.
class BattleStateTest : public BattleFixture {
protected:
    void AddRows(TestTables& t) override {
        AddCreature(t, kAIMonster, EBioType::eBT_Monster, 1, eBJT_Heal).m_AIID = 9001;
        AIQueryRow ai;
        ai.m_ID = 9001;
        ai.m_NormalAttackSeq = {eANAT_RandomEnemy, eANAT_CloseTarget};
        // Each count is a number of turns for one step of the sequence. There are three counts for
        // two attack kinds, so the third step wraps round to the first kind: random for 2 turns,
        // close for 1, then random again for 3.
        ai.m_SwitchAttackSeqCountList = {2, 1, 3};
        AIUseSkillProb full;  // in force from the start, always drawn
        full.m_LifeRatio = 100;
        full.m_BattleSpell = 611;
        full.m_SpellProb = 100;
        AIUseSkillProb half;  // at half hit points, never drawn, with a timer spell every 3 turns
        half.m_LifeRatio = 50;
        half.m_BattleSpell = 612;
        half.m_SpellProb = 0;
        half.m_TimerSpell = 613;
        half.m_CounterTimer = 3;
        // Adds a third threshold below the other two and shares its chance of 0 with the half
        // entry. Its spell is therefore never drawn either; the entry only shows up in the count
        // of rules in force.
        AIUseSkillProb low;
        low.m_LifeRatio = 20;
        low.m_BattleSpell = 612;
        low.m_SpellProb = 0;
        // The entries are deliberately out of order (20, 100, 50). Filtering alone would give 100,
        // 50 at half hit points, so the expected 50, 100 proves that the chooser sorts them.
        ai.m_AIUseSkillProbList = {low, full, half};
        t.Row<AIQueryTable>(ai);
        for (int id : {601, 611, 612, 613}) {
            SpellQueryRow spell;
            spell.m_ID = id;
            spell.m_SkillCD = 4;
            // Spell 601 carries a numeric charge action and the others a text that is no number,
            // so both outcomes of reading the field can be tested.
            spell.m_ChargeAction = id == 601 ? "12" : "x";
            spell.m_SpellType = ESpellType::eST_Skill;
            spell.m_SpellDetailType = ESpellDetailType::eSDT_Attack;
            t.Row<SpellQueryTable>(spell);
        }
        BuffQueryRow iconA;
        iconA.m_BuffID = 901;
        iconA.m_HeroEffectIcon = "icon_a";
        iconA.m_HighQuaity = 2;
        t.Row<BuffQueryTable>(iconA);
        // Copying the first row keeps m_HighQuaity at 2. The two icons tie, which is the case the
        // icon test needs: an equal priority must not replace the shown icon.
        BuffQueryRow iconB = iconA;
        iconB.m_BuffID = 902;
        iconB.m_HeroEffectIcon = "icon_b";
        t.Row<BuffQueryTable>(iconB);
    }
    // A wave of the given sides, started.
    TurnBattleDataBase& Wave(const SBattlePrePareData::BioList& home, const SBattlePrePareData::BioList& away) {
        // The manager has to exist before the wave is staged and started. The returned reference
        // points into the manager's database, so it must not be used after a later call has
        // replaced that manager.
        MakeManager();
        Stage(home, {away});
        StartWave();
        return *m_Manager->DataBase();
    }
    static const SpellQueryRow* Spell(int id) { return QueryDB::Spell()->GetDataByID(id); }
};

TEST_F(BattleStateTest, ASidesEnergyStaysWithinItsBoundsAndTellsOfChanges) {
    TurnBattleDataBase& database = Wave(Heroes({50}), Monsters({10001}));
    TurnBattleTeam& home = database.HomeTeam();
    int changes = 0;
    // Subscribed after the wave has started, so energy set up during the start is not counted. The
    // handler also checks that the event names the side that changed.
    EventNote::Add(EventKeys::EVENT_NOVICE_EP_CHANGE, EventNote::Message<EBattleTeamType>::FromCallable([&changes](EBattleTeamType side) {
                       EXPECT_EQ(side, eBBTT_HomeTeam);
                       ++changes;
                   }));
    CountingObserver observer;
    home.AddObserver(&observer);
    // Out-of-range values are clamped, not refused: 1500 becomes 1400 and -5 becomes 0. Each of
    // the two really changes the energy, so the event count reaches 2.
    home.SetNowEp(1500.0f);
    EXPECT_EQ(home.NowEp(), 1400.0f);
    home.SetNowEp(-5.0f);
    EXPECT_EQ(home.NowEp(), 0.0f);
    EXPECT_EQ(changes, 2);
    // Setting 0 over 0 shows the difference between the two channels. The event is sent only when
    // the value changes and stays at 2, while observers are notified on every set and reach 3.
    home.SetNowEp(0.0f);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(observer.notified, 3);
    // A refund past 1400 loses what is above.
    home.SetNowEp(1300.0f);
    // Hero 1 has 300 on record as paid, so the refund would make 1300 + 300 = 1600. It is capped
    // at 1400, and the record is emptied although 200 of it was lost.
    home.AddUnUseEp(1, 300);
    home.RevertUnUseEP(1);
    EXPECT_EQ(home.NowEp(), 1400.0f);
    EXPECT_EQ(home.UnUseEp(1), 0);
    // The observer lives on this test's stack and the side was given its address, so it is
    // detached before it goes out of scope.
    home.RemoveObserver(&observer);
}

TEST_F(BattleStateTest, SidesFindTheirLivingMembersAndNearestJobs) {
    TurnBattleDataBase& database =
        Wave(Heroes({50, 40, 30, 20}), Monsters({10001, 10001, 10001}));
    // Three copies of one creature: the id, then id x 100 + 1, + 2.
    EXPECT_EQ(database.AwayTeam().GetIDList(), (std::vector<int>{10001, 1000101, 1000102}));
    TurnBattleTeam& home = database.HomeTeam();
    home.TeamActor()[0]->SetHp(0);
    EXPECT_EQ(home.FirstAliveAttr(), home.TeamActor()[0]);  // the first member, although fallen
    // The index is both input and output: the search starts at 0, skips the fallen member there
    // and leaves the index on the member it returns.
    int index = 0;
    EXPECT_EQ(home.FindAliveActor(index), home.TeamActor()[1]);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(home.GetDeadCount(), 1);
    // Jobs alive: melee, ranged, ranged. Defence falls back upward to melee.
    EXPECT_EQ(home.FindNeastJob(eBJT_Defense), eBJT_Melee);
    EXPECT_EQ(home.FindNeastJob(eBJT_Remote), eBJT_Remote);
    // No healer is alive and no job lies beyond it, so the search turns back to ranged, the
    // closest job that still has a living member.
    EXPECT_EQ(home.FindNeastJob(eBJT_Heal), eBJT_Remote);
    EXPECT_EQ(home.FindNeastJob(eBJT_None), eBJT_None);
    for (BattleAttrData* attr : home.TeamActor()) attr->SetHp(0);
    EXPECT_EQ(home.FirstAliveAttr(), home.TeamActor()[0]);
    // Null means a side without members, not a side without survivors. The wiped-out side above
    // still returns its first member, so callers cannot take a non-null result as proof of life.
    EXPECT_EQ(TurnBattleTeam(eBBTT_HomeTeam).FirstAliveAttr(), nullptr);  // an empty side
    EXPECT_EQ(home.FindNeastJob(eBJT_Melee), eBJT_None);
    EXPECT_TRUE(home.AllDead());
}

TEST_F(BattleStateTest, SpellCountdownsStayWithinTheirCooldown) {
    struct Case {
        int start;
        int expected;
    };
    // The cooldown of spell 601 is 4. A negative start stands for the full cooldown, a start above
    // it is cut to 4, and 0 is kept, which leaves the spell ready at once.
    for (const Case& c : {Case{-1, 4}, Case{9, 4}, Case{0, 0}}) {
        BattleSpell spell;
        spell.SetData(nullptr, nullptr, eSC_NormalSkill1, Spell(601), c.start);
        EXPECT_EQ(spell.NowCountDownTurn(), c.expected) << c.start;
    }
    BattleSpell spell;
    spell.SetData(nullptr, nullptr, eSC_NormalSkill1, Spell(601), 3);
    // The limit can only shorten the wait: 3 is cut to 2, and the later limit of 8 leaves it at 2
    // instead of raising it.
    spell.SetLimitSkillCDTurn(2);
    EXPECT_EQ(spell.NowCountDownTurn(), 2);
    spell.SetLimitSkillCDTurn(8);
    EXPECT_EQ(spell.NowCountDownTurn(), 2);
    EXPECT_EQ(spell.ChargeActionID(), 12);
    BattleSpell other;
    other.SetData(nullptr, nullptr, eSC_NormalSkill1, Spell(611), 0);
    // The charge action of spell 611 is "x", which is no number, so it reads as 0 instead of
    // failing.
    EXPECT_EQ(other.ChargeActionID(), 0);
    EXPECT_FALSE(other.UseSpell());  // not queued
    // A countdown of 0 is not enough to use a spell; it must also be marked as waiting. A
    // successful use then restarts the countdown at the full cooldown of 4.
    other.SetWaitUse(true);
    EXPECT_TRUE(other.UseSpell());
    EXPECT_EQ(other.NowCountDownTurn(), 4);
}

TEST_F(BattleStateTest, AMonsterPutsItsSpellRulesInForceAsItsHitPointsFall) {
    TurnBattleDataBase& database = Wave(Heroes({50}), Monsters({kAIMonster}));
    BattleAttrData* monster = database.AwayTeam().TeamActor()[0];
    MonsterBattleSpellControler& chooser = *monster->MonsterBattleControler();
    // Lists the life ratios of the entries in force, not their spell ids. The ratios tell the
    // entries apart, whereas the half and low entries share spell 612.
    auto inForce = [&chooser] {
        std::vector<int> spells;
        for (const AIUseSkillProb& entry : chooser.SpellsInForce()) spells.push_back(entry.m_LifeRatio);
        return spells;
    };
    EXPECT_EQ(inForce(), std::vector<int>{100});
    // The return value tells whether the set of rules changed. At 60 still only the 100 entry
    // applies, so it is false; at exactly 50 the half entry joins, because the threshold itself
    // counts.
    EXPECT_FALSE(chooser.UpdateSpellScope(monster, 60));
    EXPECT_TRUE(chooser.UpdateSpellScope(monster, 50));
    EXPECT_EQ(inForce(), (std::vector<int>{50, 100}));  // lowest chance first
    EXPECT_TRUE(chooser.UpdateSpellScope(monster, 19));
    // Only the number is checked: the 20 and 50 entries both have a chance of 0, so sorting by
    // chance does not settle their order.
    EXPECT_EQ(inForce().size(), 3u);
    // Rules are also withdrawn when hit points rise again. At 70 both lower entries drop out,
    // which again counts as a change.
    EXPECT_TRUE(chooser.UpdateSpellScope(monster, 70));
    EXPECT_EQ(inForce(), std::vector<int>{100});

    // Only the always-drawn spell wins; it is created with parameter 400's
    // countdown (1) and queued.
    chooser.UpdateSpellScope(monster, 50);
    // Entries 50 and 100 are in force, but the first has a chance of 0, so the draw can only end
    // on spell 611 and the test does not depend on luck.
    BattleSpell* spell = monster->GetMonsterSpell(nullptr);
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->SPellQueryData()->m_ID, 611);
    EXPECT_TRUE(spell->WaitUse());
    EXPECT_EQ(spell->NowCountDownTurn(), 1);
    // Still counting down, it is dropped from the next draw: no winner.
    EXPECT_EQ(chooser.GetBattleSpell(&Process(), monster->BattleSpellList), nullptr);
    // The timer spell of the lowest-ratio entry in force, every third turn.
    for (int turn = 0; turn < 2; ++turn) chooser.NextTurn();
    // Asking too early returns nothing and does not disturb the count: the spell is still due
    // after the third turn.
    EXPECT_EQ(chooser.FetchFixedTimerSpell(), nullptr);
    chooser.NextTurn();
    // Fetching hands the timer spell out once. The timer is back at 0 afterwards, so a second
    // fetch in the same turn finds nothing.
    ASSERT_NE(chooser.FetchFixedTimerSpell(), nullptr);
    EXPECT_EQ(chooser.FixedSpellTimer(), 0);
    EXPECT_EQ(chooser.FetchFixedTimerSpell(), nullptr);
}

TEST_F(BattleStateTest, TheAIAttackSequenceSwitchesByItsTurnCounts) {
    TurnBattleDataBase& database = Wave(Heroes({50}), Monsters({kAIMonster}));
    BattleAttrData* monster = database.AwayTeam().TeamActor()[0];
    // Switch counts [2, 1, 3] over a sequence of two entries.
    std::vector<EAINormalAttackType> used;
    for (int turn = 0; turn < 4; ++turn) {
        // The kind is read before EndTurn, which moves the sequence on. Turns 1 and 2 use up the
        // count of 2, turn 3 the count of 1, and turn 4 wraps back to the random kind.
        used.push_back(monster->AIAttackType());
        monster->EndTurn();
    }
    EXPECT_EQ(used, (std::vector<EAINormalAttackType>{eANAT_RandomEnemy, eANAT_RandomEnemy, eANAT_CloseTarget,
                                                      eANAT_RandomEnemy}));
    // Ending a combatant's turn also advances the turn total of the command process, once per
    // call.
    EXPECT_EQ(Process().m_TotalTurn, 4);
}

TEST_F(BattleStateTest, CombatantsReadTheirHitPointsThroughTheirMultipliers) {
    // Six heroes are used because the picture names run out at the fourth: later places share
    // img_4p.
    TurnBattleDataBase& database = Wave(Heroes({50, 40, 30, 20, 10, 5}), Monsters({10006}));
    std::vector<std::string> names;
    for (BattleAttrData* attr : database.HomeTeam().TeamActor()) names.emplace_back(attr->GetImgPersonName());
    EXPECT_EQ(names, (std::vector<std::string>{"img_1p", "img_2p", "img_3p", "img_4p", "img_4p", "img_4p"}));

    BattleAttrData* hero = database.HomeTeam().TeamActor()[0];
    int maxHp = 0;
    // A multiplier of 0 means that none is set, not zero hit points, so it reads the same 1000 as
    // 100 percent does.
    for (int percent : {0, 100}) {
        hero->SetExtendHp(percent);
        hero->TryGetMaxHp(maxHp);
        EXPECT_EQ(maxHp, 1000);
    }
    hero->SetExtendHp(50);
    hero->TryGetMaxHp(maxHp);
    EXPECT_EQ(maxHp, 500);
    EXPECT_EQ(hero->GetHp(), 500);
    // The shown hit points are 500 - 800, which would be negative, so they stop at 0.
    hero->SetNowTurnViewDamge(800);
    EXPECT_EQ(hero->ViewerHp(), 0);

    // A boss of a damage-score battle keeps its hit points and never dies.
    BattleAttrData* boss = database.AwayTeam().TeamActor()[0];
    m_Manager->TotalDamgeMode = true;
    const int before = boss->GetHp();
    boss->SetHp(0);
    EXPECT_EQ(boss->GetHp(), before);
}

// The hero record a combatant keeps is the one a cast of its record finds:
// a hero's own for a hero, none for a monster, a new one for a new record.
TEST_F(BattleStateTest, ACombatantsHeroRecordIsItsRecordAsAHero) {
    TurnBattleDataBase& database = Wave(Heroes({50, 40}), Monsters({10006, kAIMonster}));
    std::vector<BattleAttrData*> all = database.HomeTeam().TeamActor();
    for (BattleAttrData* attr : database.AwayTeam().TeamActor()) all.push_back(attr);
    ASSERT_EQ(all.size(), 4u);
    // Each combatant is asked twice so that a remembered answer is checked as well as the first
    // one.
    for (BattleAttrData* attr : all)
        for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(attr->HeroBio(), dynamic_cast<BioHeroData*>(attr->BioData.get()));
    EXPECT_NE(all[0]->HeroBio(), nullptr);
    EXPECT_EQ(all[2]->HeroBio(), nullptr);

    // Holding the record here keeps it alive while the combatant is given another one, so that the
    // last check can put back the very same object.
    const std::shared_ptr<IBioData> heroRecord = all[0]->BioData;
    // Replacing the record must also replace the remembered hero record. A stale answer would
    // still point at the old hero although the combatant now carries a monster's record.
    all[0]->BioData = all[2]->BioData->Clone();
    EXPECT_EQ(all[0]->HeroBio(), nullptr);
    all[2]->BioData = heroRecord->Clone();
    EXPECT_EQ(all[2]->HeroBio(), dynamic_cast<BioHeroData*>(all[2]->BioData.get()));
    EXPECT_NE(all[2]->HeroBio(), nullptr);
    all[0]->BioData = heroRecord;
    EXPECT_EQ(all[0]->HeroBio(), heroRecord.get());
}

TEST_F(BattleStateTest, EachKindAnswersAsTheCastToItWouldAndOtherKindsAnswerNone) {
    TurnBattleDataBase& database = Wave(Heroes({50}), Monsters({10006}));
    BattleAttrData* hero = database.HomeTeam().TeamActor()[0];
    BattleAttrData* monster = database.AwayTeam().TeamActor()[0];
    for (BattleAttrData* attr : {hero, monster}) {
        // The same object is looked at through two of its base types. For each one the helper must
        // return the pointer a dynamic_cast gives, including any shift between base classes.
        IBaseAttr* attributes = attr;
        IInstAble* carrier = attr;
        EXPECT_EQ(AsCombatant(attributes), dynamic_cast<BattleAttrData*>(attributes));
        EXPECT_EQ(AsBattleAttr(attributes), dynamic_cast<IBattleAttrData*>(attributes));
        EXPECT_EQ(AsBattleAttr(carrier), dynamic_cast<IBattleAttrData*>(carrier));
        EXPECT_EQ(AsCombatant(attributes), attr);
        const IBioData* record = attr->BioData.get();
        EXPECT_EQ(record->AsHero(), dynamic_cast<const BioHeroData*>(record));
    }
    EXPECT_NE(hero->BioData->AsHero(), nullptr);
    EXPECT_EQ(monster->BioData->AsHero(), nullptr);

    // A carrier that is no combatant, used to show that the conversion answers null instead of
    // returning a wrongly typed pointer.
    class FieldCarrier : public IInstAble {
    public:
        int GetInstAbleID() override { return 7; }
        bool IsBattleInster() override { return false; }
        IBaseAttr* GetAttrData() override { return nullptr; }
        ShowBuffData* GetShowBuffData() override { return nullptr; }
    } field;
    EXPECT_EQ(AsBattleAttr(static_cast<IInstAble*>(&field)), nullptr);
    // The cast gives the null pointer a type, which selects the conversion from a carrier rather
    // than the one from attributes.
    EXPECT_EQ(AsBattleAttr(static_cast<IInstAble*>(nullptr)), nullptr);
    EXPECT_EQ(AsCombatant(nullptr), nullptr);
}

TEST_F(BattleStateTest, TheShownBuffIconTakesAHigherPriorityOnly) {
    TurnBattleDataBase& database = Wave(Heroes({50}), Monsters({10001}));
    BattleAttrData* hero = database.HomeTeam().TeamActor()[0];
    const BuffQueryTable* buffs = QueryDB::Buff();
    hero->SetBuffIcon(buffs->GetDataByID(901), 3.7f, false);
    // Both rows have priority 2, so the second icon is turned away and the first keeps its time as
    // well: 3.7 is cut to 3, and the 5 is not taken over.
    hero->SetBuffIcon(buffs->GetDataByID(902), 5.0f, false);
    ASSERT_NE(hero->BuffIconQuery, nullptr);
    EXPECT_EQ(hero->BuffIconQuery->m_BuffID, 901);
    EXPECT_EQ(hero->BuffTime, 3);
    // Clearing names a buff. Buff 902 is not the one shown, so nothing happens; only clearing 901
    // empties the icon.
    hero->ClearBuffIcon(902);
    EXPECT_NE(hero->BuffIconQuery, nullptr);
    hero->ClearBuffIcon(901);
    EXPECT_EQ(hero->BuffIconQuery, nullptr);
}

// Heroes 1..4: defence, melee, ranged, ranged.
TEST_F(BattleStateTest, NormalAttacksAimAtTheFrontLineOrTheForcedTarget) {
    // The sides are swapped here: the monsters are the home side and attack, and the heroes are
    // the enemies, so GetAttr(1) to GetAttr(4) name heroes.
    TurnBattleDataBase& database = Wave(Monsters({10003, 10001, 10002}), Heroes({50, 40, 30, 25}));
    BattleAttrData* attacker = database.HomeTeam().TeamActor()[0];
    BattleInstControler* controller = &Process().GetBattleInstControler();
    TurnBattleTeam& enemies = database.AwayTeam();
    // The closest target is the defender.
    EXPECT_EQ(TurnBattleTarget::GetEnemyActorList(enemies, controller, attacker, eANAT_CloseTarget, false)
                  .GetAttackTargetAcotr(),
              enemies.GetAttr(1));
    // Equal hit-point shares: the one with fewer hit points.
    enemies.GetAttr(3)->SetExtendHp(50);  // 500 of 500
    EXPECT_EQ(TurnBattleTarget::GetEnemyActorList(enemies, controller, attacker, eANAT_EnemyHpLower, false)
                  .GetAttackTargetAcotr(),
              enemies.GetAttr(3));
    // A forced target (a provoker of the attacker's instructions) replaces
    // the last candidate.
    controller->GenBattleInstTriggerResult(attacker->UId)->AddInstigateTarget(4, nullptr);
    BattleAttackResult forced = TurnBattleTarget::GetEnemyActorList(enemies, controller, attacker, eANAT_CloseTarget, false);
    EXPECT_EQ(forced.GetAttackTargetAcotr(), enemies.GetAttr(4));
    // The list still holds four entries for four enemies, because the forced target takes over a
    // place instead of being added as a fifth.
    std::vector<BattleAttrData*> list = forced.GetAttackTargetList();
    EXPECT_EQ(list.size(), 4u);
    // A priority job overrides the kind and the forced target.
    controller->GenBattleInstTriggerResult(attacker->UId)->PiorityAttackJob = eBJT_Melee;
    // Hero 2 is the only melee enemy. The requested kind would lead to hero 3 or 4 and the forced
    // target is hero 4, so this answer can only come from the priority job.
    EXPECT_EQ(TurnBattleTarget::GetEnemyActorList(enemies, controller, attacker, eANAT_Remote, false)
                  .GetAttackTargetAcotr(),
              enemies.GetAttr(2));
}

TEST_F(BattleStateTest, SpellsTakeTheirTargetsByKindCountAndJob) {
    TurnBattleDataBase& database = Wave(Monsters({10003}), Heroes({50, 40, 30, 25, 20, 15}));
    BattleAttrData* caster = database.HomeTeam().TeamActor()[0];
    BattleInstControler* controller = &Process().GetBattleInstControler();
    TurnBattleTeam& enemies = database.AwayTeam();  // jobs defence, melee, ranged, ranged, defence, melee
    // One row, passed directly and not added to the tables, is changed from case to case. Fields
    // keep their values between cases, so each case has to reset what it does not want to inherit.
    SpellQueryRow spell;
    spell.m_ID = 7001;
    spell.m_SpellTarget = ESpellTarget::eST_All;
    spell.m_MaxActionTarget = 0;
    // A maximum of 0 means no limit, so all six enemies are taken.
    EXPECT_EQ(TurnBattleTarget::GetSpellTarget(enemies, controller, caster, &spell).GetAttackTargetList().size(), 6u);
    // Two targets, ranged first: both ranged members stay.
    spell.m_MaxActionTarget = 2;
    spell.m_SpellTargetJobPriority = eSTJP_RemoteFirst;
    std::vector<BattleAttrData*> two = TurnBattleTarget::GetSpellTarget(enemies, controller, caster, &spell).GetAttackTargetList();
    ASSERT_EQ(two.size(), 2u);
    for (BattleAttrData* target : two) EXPECT_EQ(target->GetJobType(), eBJT_Remote);
    // Every healer: there is none, so the nearest job (ranged) is taken.
    spell.m_SpellTarget = ESpellTarget::eST_HealAll;
    spell.m_MaxActionTarget = 0;
    spell.m_SpellTargetJobPriority = eSTJP_None;
    std::vector<BattleAttrData*> healers = TurnBattleTarget::GetSpellTarget(enemies, controller, caster, &spell).GetAttackTargetList();
    EXPECT_EQ(healers.size(), 2u);
    // The lowest hit points, cut from the end: the two most hurt.
    enemies.GetAttr(5)->SetHp(100);
    enemies.GetAttr(6)->SetHp(200);
    spell.m_SpellTarget = ESpellTarget::eST_HpLower;
    spell.m_MaxActionTarget = 2;
    std::vector<BattleAttrData*> hurt = TurnBattleTarget::GetSpellTarget(enemies, controller, caster, &spell).GetAttackTargetList();
    // The order matters here: 100 hit points come before 200, and the four enemies still at 1000
    // are cut off.
    EXPECT_EQ(hurt, (std::vector<BattleAttrData*>{enemies.GetAttr(5), enemies.GetAttr(6)}));
    // Only the caster.
    spell.m_SpellTarget = ESpellTarget::eST_Self;
    // The caster belongs to the other side than the team passed in, so this kind must take it from
    // the caster argument and not from the list of enemies.
    EXPECT_EQ(TurnBattleTarget::GetSpellTarget(enemies, controller, caster, &spell).GetAttackTargetList(),
              std::vector<BattleAttrData*>{caster});
}

TEST_F(BattleStateTest, AJobRangeOfASortedListNamesItsMembers) {
    TurnBattleDataBase& database = Wave(Heroes({50, 40, 30}), Monsters({10001, 10001, 10002}));
    // The range is only meaningful because members of the same job stand next to each other in
    // this list.
    const std::vector<BattleAttrData*>& list = database.AwayTeam().TeamActor();  // defence, defence, melee
    struct Case {
        EBioJobType job;
        int start;
        int end;
    };
    // Both ends are inclusive, so the single melee member gives 2 to 2. A job that nobody has
    // gives the whole list, 0 to 2, rather than an empty range.
    for (const Case& c : {Case{eBJT_Defense, 0, 1}, Case{eBJT_Melee, 2, 2}, Case{eBJT_Heal, 0, 2}}) {
        // Starting at -1, which is no valid place, shows that both outputs are written in each
        // case, even for the missing job.
        int start = -1;
        int end = -1;
        TurnBattleTarget::GetJobRange(list, c.job, start, end);
        EXPECT_EQ(start, c.start) << c.job;
        EXPECT_EQ(end, c.end) << c.job;
    }
}

}  // namespace
}  // namespace tztest
