// The attack commands in waves of four against four: damage from the
// formulas, the entry check of a fallen or locked attacker, the melee states
// and hit shares, a headless wave whose attacks apply at once, the leader's
// buffs before the first turn, and a whole arena battle computed headless
// into a record and replayed frame by frame to the identical end state.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/engine/BattleCommandFactory.h"
#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/commands/BattleNormalAttackCommand.h"
#include "battle/engine/commands/BattleSpellAttackCommand.h"
#include "battle/engine/commands/BattleUniqueSkillCommand.h"
#include "battle/engine/record/BattleCommandResult.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattlePrePareTeamData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BuffController.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "engine/Random.h"
#include "presentation/actors/IActorAnimState.h"

namespace tztest {
namespace {

class BattleAttackTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The engine's own attack commands in place of the scripted one.
        BattleCommandFactory::RegisterCommand<BattleNormalAttackCommand>(eBCN_BattleNormalAttack);
        BattleCommandFactory::RegisterCommand<BattleSpellAttackCommand>(eBCN_BattleSpellAttack);
        BattleCommandFactory::RegisterCommand<BattleUniqueSkillCommand>(eBCN_BattleUniqueSkill);
        engine::Random::InitState(7);
    }
    BattleAttrData* Attr(int uid) { return m_Manager->DataBase()->GetBattleBioAttr(uid); }
    // Every combatant's hit points and the turns taken.
    std::string Snapshot() {
        std::ostringstream out;
        TurnBattleDataBase* database = m_Manager->DataBase();
        for (TurnBattleTeam* team : {&database->HomeTeam(), &database->AwayTeam()})
            for (BattleAttrData* attr : team->TeamActor()) out << attr->UId << ":" << attr->GetHp() << " ";
        out << "turns " << Process().m_TotalTurn;
        return out.str();
    }
    // The fight computed at once on a battle root without view (as a server
    // computes it); its record text.
    std::string Compute(const SBattlePrePareData::BioList& home, const SBattlePrePareData::BioList& away) {
        Service<IBattlePresentation>::Wire(std::make_shared<IBattlePresentation>());
        MakeManager();
        Stage(home, {away}, eBET_PVP);
        StartWave();
        Process().ClearBattleCommand();
        Process().PreComputer();
        return Process().GetProcessesResult().m_Result;
    }
    // The fight replayed from the record, frame by frame with the view,
    // until its next-battle command; whether it got there.
    bool Replay(const SBattlePrePareData::BioList& home, const SBattlePrePareData::BioList& away,
                const std::string& record) {
        Service<IBattlePresentation>::Wire(std::make_shared<TestPresentation>());
        MakeManager();
        Stage(home, {away}, eBET_PVP);
        m_Stage->CurrentBattle()->GetCurrentRound()->m_ResultStr = record;
        StartWave();
        if (Process().ProcessMode() != eBPM_Replay) return false;
        for (int frame = 0; frame < 4000 && !Process().IsCrashing(); ++frame) {
            if (Process().GetNowBattleCommandName() == eBCN_NextBattle) return true;
            Step();
        }
        return false;
    }
    // Steps until a normal attack is current and in the state; that attack
    // (none when none got there within 400 frames).
    IBattleAttackCommand* StepUntilNormalAttackIn(IBattleAttackCommand::EAttackStateFlow state) {
        for (int frame = 0; frame < 400; ++frame) {
            Step();
            auto* attack = Process().GetNowBattleCommandName() == eBCN_BattleNormalAttack
                               ? dynamic_cast<IBattleAttackCommand*>(Process().GetNowBattleCommand())
                               : nullptr;
            if (attack != nullptr && attack->NowState() == state) return attack;
        }
        return nullptr;
    }
    std::vector<const BattleAttackResultData*> AttackEntries() {
        std::vector<const BattleAttackResultData*> entries;
        for (const BattleCommandProcessData& entry : Process().CommandResultList())
            if (const auto* attack = std::get_if<BattleAttackResultData>(&entry.m_BattleCommandResultData))
                entries.push_back(attack);
        return entries;
    }
};

// Hero 1 (ATK 100) hits monster 10001 (defence 50): ceil(100 / (50/100 + 1))
// = 67, or trunc(67 * 1.5) = 100 when its critical lottery (the first draw of
// the battle) succeeded.
TEST_F(BattleAttackTest, AWaveOfNormalAttacksDealsTheFormulasDamageAndIsWon) {
    MakeManager();
    Stage(Heroes({50, 40, 30, 25}), {Monsters({10001, 10002, 10003, 10004})});
    StartWave();
    BattleAttrData* first = Attr(10001);
    const int before = first->GetHp();
    while (Process().ProbTable().empty()) Step();
    const bool critical = Process().ProbTable()[0];
    for (int frame = 0; frame < 200 && first->GetHp() == before; ++frame) Step();
    EXPECT_EQ(before - first->GetHp(), critical ? 100 : 67);

    ASSERT_GT(RunUntilResult(), 0);
    EXPECT_EQ(Events().back(), "BATTLE_RESULT eBR_BattleWin");
    EXPECT_EQ(Errors("did not end within"), 0);
    const std::vector<EBattleCommandName>& entered = Viewer()->ui.bar.entered;
    EXPECT_NE(std::find(entered.begin(), entered.end(), eBCN_BattleNormalAttack), entered.end());
}

// A melee attack walks, plays its attack, waits for all its shares (30, 30,
// 40) and walks back; the damage lands at the death check, after the last.
TEST_F(BattleAttackTest, AMeleeAttackAppliesItsDamageOnlyAfterItsLastShare) {
    MakeManager();
    Stage(Heroes({100}), {Monsters({10001})});
    StartWave();
    while (Viewer()->GetActor(1) == nullptr) Step();
    TestBattleActor* hero = Viewer()->GetActor(1);
    hero->hitShares = {30, 30, 40};
    BattleAttrData* monster = Attr(10001);
    const int before = monster->GetHp();
    int hitsSeen = 0;
    for (int frame = 0; frame < 200 && monster->GetHp() == before; ++frame) {
        Step();
        if (Process().GetNowBattleCommandName() == eBCN_BattleNormalAttack) {
            auto* attack = dynamic_cast<IBattleAttackCommand*>(Process().GetNowBattleCommand());
            if (attack != nullptr && attack->DamgeResult().m_NowTotalDamge > 0) ++hitsSeen;
        }
    }
    EXPECT_LT(monster->GetHp(), before);
    EXPECT_GE(hitsSeen, 3);
    const std::vector<IActorAnimState> expected{IActorAnimState::Move, IActorAnimState::Idle, IActorAnimState::Attack1,
                                                IActorAnimState::Move};
    std::vector<IActorAnimState> order;
    for (IActorAnimState state : hero->states)
        if (order.size() < expected.size() &&
            (state == expected[order.size()])) order.push_back(state);
    EXPECT_EQ(order, expected);
}

// The walk to the fight makes every body of both sides kinematic, bodies left
// dynamic included; the attack itself makes its target's body dynamic, so
// that its hits push it, and only the target's.
TEST_F(BattleAttackTest, TheWalkToTheFightMakesBothSidesKinematicAndTheAttackItsTargetDynamic) {
    MakeManager();
    Stage(Heroes({100, 40}), {Monsters({10001, 10002})});
    StartWave();
    while (Viewer()->GetActor(10002) == nullptr) Step();
    for (int uid : {1, 2, 10001, 10002}) Viewer()->GetActor(uid)->kinematic = false;
    using S = IBattleAttackCommand::EAttackStateFlow;
    IBattleAttackCommand* attack = StepUntilNormalAttackIn(S::eMoveToFight);
    ASSERT_NE(attack, nullptr);
    for (int uid : {1, 2, 10001, 10002}) EXPECT_TRUE(Viewer()->GetActor(uid)->kinematic) << uid;
    ASSERT_EQ(attack->AttackTarget().size(), 1u);
    const int attacker = attack->Attacker()->UId;
    const int target = attack->AttackTarget().front()->UId;
    for (int frame = 0; frame < 200 && attack->NowState() != S::eAttack; ++frame) Step();
    ASSERT_EQ(attack->NowState(), S::eAttack);
    for (int uid : {1, 2, 10001, 10002}) EXPECT_EQ(Viewer()->GetActor(uid)->kinematic, uid != target) << uid;
    EXPECT_NE(attacker, target);
}

// The walk back: a target still sliding from the push holds it (its body not
// made kinematic, its walk to its stand place not begun, the death check not
// run) for as long as it slides; once the body rests it is made kinematic
// and walks back, and the attack goes on.
TEST_F(BattleAttackTest, ThePushedTargetWalksBackOnlyOnceItsBodyRests) {
    MakeManager();
    Stage(Heroes({100}), {Monsters({10001})});
    StartWave();
    while (Viewer()->GetActor(10001) == nullptr) Step();
    TestBattleActor* monster = Viewer()->GetActor(10001);
    monster->slideFrames = 40;
    using S = IBattleAttackCommand::EAttackStateFlow;
    IBattleAttackCommand* attack = StepUntilNormalAttackIn(S::eMoveBack);
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(attack->Attacker()->UId, 1);
    ASSERT_GT(Attr(10001)->GetHp(), 0);
    ASSERT_FALSE(monster->IsRigidBodyStop());
    const std::size_t walked = monster->states.size();
    int held = 0;
    while (!monster->IsRigidBodyStop() && held < 100) {
        ASSERT_EQ(Process().GetNowBattleCommandName(), eBCN_BattleNormalAttack);
        EXPECT_EQ(attack->NowState(), S::eMoveBack);
        EXPECT_FALSE(monster->kinematic);
        EXPECT_EQ(monster->states.size(), walked);
        Step();
        ++held;
    }
    // The attacker's own walk back takes 0.35 s; the slide outlasts it.
    EXPECT_GT(held, 20);
    for (int frame = 0; frame < 3 && monster->states.size() == walked; ++frame) Step();
    EXPECT_TRUE(monster->kinematic);
    ASSERT_GT(monster->states.size(), walked);
    EXPECT_EQ(monster->states[walked], IActorAnimState::Move);
    for (int frame = 0; frame < 200 && Process().GetNowBattleCommandName() == eBCN_BattleNormalAttack; ++frame)
        Step();
    EXPECT_NE(Process().GetNowBattleCommandName(), eBCN_BattleNormalAttack);
}

// A fallen attacker and a locked one record their entry without targets and
// hand on at once; the locked one ends its turn with action value 0.
TEST_F(BattleAttackTest, AFallenOrLockedAttackerRecordsItsEntryOnly) {
    MakeManager();
    Stage(Heroes({50, 40}), {Monsters({10001})});
    StartWave();
    Attr(1)->SetHp(0);
    Process().GetBattleInstControler().GenBattleInstTriggerResult(2)->LockAttackCount = 1;
    Attr(2)->NowActionValue = 120.0f;
    const int turns = Process().m_TotalTurn;
    for (int uid : {1, 2}) {
        Process().AddAttackCommand(Attr(uid), nullptr, true);
        Process().EnterNextCommand();
        EXPECT_EQ(Process().GetNowBattleCommandName(), eBCN_BattleIdle);
    }
    Process().EnterNextCommand();
    const std::vector<const BattleAttackResultData*> entries = AttackEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->m_AttackerUID, 1);
    EXPECT_TRUE(entries[0]->m_TargetUIDList.empty());
    EXPECT_EQ(entries[1]->m_AttackerUID, 2);
    EXPECT_TRUE(entries[1]->m_TargetUIDList.empty());
    EXPECT_EQ(Attr(2)->NowActionValue, 0.0f);
    EXPECT_EQ(Process().m_TotalTurn, turns + 1);  // only the locked one ended a turn
}

// Without a battle view nothing can show an attack: each one applies its
// results at once and the wave still ends.
TEST_F(BattleAttackTest, AHeadlessWaveAppliesEachAttackAtOnce) {
    Service<IBattlePresentation>::Wire(std::make_shared<IBattlePresentation>());
    MakeManager();
    ASSERT_EQ(m_Manager->Viewer(), nullptr);
    Stage(Heroes({50, 40, 30, 25}), {Monsters({10001, 10002, 10003, 10004})});
    StartWave();
    ASSERT_GT(RunUntilResult(), 0);
    EXPECT_EQ(Events().back(), "BATTLE_RESULT eBR_BattleWin");
}

// Only a view's actors raise the attack's and the idle command's bus keys
// (hits, flights, shots, screen effects, death ends): a battle without a view
// listens for none of them, one with a view does while its attacks run.
class ViewKeysTest : public BattleAttackTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ViewKeysTest, AreListenedForOnlyWithAView) {
    const bool viewed = GetParam();
    if (viewed) Service<IBattlePresentation>::Wire(std::make_shared<TestPresentation>());
    else Service<IBattlePresentation>::Wire(std::make_shared<IBattlePresentation>());
    MakeManager();
    ASSERT_EQ(m_Manager->Viewer() != nullptr, viewed);
    Stage(Heroes({50, 40, 30, 25}), {Monsters({10001, 10002, 10003, 10004})});
    StartWave();
    std::size_t hit = 0;
    std::size_t dead = 0;
    std::size_t fly = 0;
    int attackFrames = 0;
    for (int frame = 0; frame < 4000 && !HasEvent("BATTLE_RESULT eBR_BattleWin"); ++frame) {
        Step();
        const EBattleCommandName now = Process().GetNowBattleCommandName();
        if (now != eBCN_BattleNormalAttack && now != eBCN_BattleSpellAttack) continue;
        ++attackFrames;
        hit = std::max(hit, EventNote::ValueHandlerCount(EventKeys::EVENT_BATTLE_HIT));
        dead = std::max(dead, EventNote::ValueHandlerCount(EventKeys::EVENT_BATTLE_DEAD));
        fly = std::max(fly, EventNote::ValueHandlerCount(EventKeys::EVENT_BATTLE_SF));
    }
    ASSERT_TRUE(HasEvent("BATTLE_RESULT eBR_BattleWin"));
    ASSERT_GT(attackFrames, 0);
    EXPECT_EQ(hit > 0, viewed);
    EXPECT_EQ(dead > 0, viewed);
    EXPECT_EQ(fly > 0, viewed);
}

INSTANTIATE_TEST_SUITE_P(Battle, ViewKeysTest, ::testing::Bool());

// An arena fight computed at once into a record, then replayed frame by
// frame from that record: the same hits, the same hit points, the same turns.
TEST_F(BattleAttackTest, AnArenaFightComputedIntoARecordReplaysToTheIdenticalEndState) {
    const SBattlePrePareData::BioList home = Heroes({50, 40, 30, 25});
    const SBattlePrePareData::BioList away = Monsters({10001, 10002, 10003, 10004});
    const std::string record = Compute(home, away);
    const std::string computed = Snapshot();
    EXPECT_EQ(record.rfind("[[[1,1],[2,2],[3,3],[4,4],[10001,5]", 0), 0u) << record;
    EXPECT_NE(record.find("[7,null]]]"), std::string::npos) << record;
    ASSERT_TRUE(Replay(home, away, record)) << record;
    EXPECT_EQ(Snapshot(), computed);
}

// A hero of the given values (the soak's random line-ups).
class SoakHero : public TestHero {
public:
    SoakHero(int id, EBioJobType job, int hp, int atk, int speed) : TestHero(id, job, hp, atk, speed) {}
    std::shared_ptr<IBioData> Clone() const override { return std::make_shared<SoakHero>(*this); }
};

// A bounded soak: a fixed number of arena fights with line-ups drawn from
// fixed seeds (the same fights on every run), each computed headless into a
// record and replayed frame by frame. Every fight must end, keep every
// combatant's hit points within 0 .. its maximum, and replay to the
// identical end state.
TEST_F(BattleAttackTest, SeededRandomFightsEndInBoundsAndReplayIdentically) {
    constexpr int kFights = 12;
    const EBioJobType jobs[] = {eBJT_Defense, eBJT_Melee, eBJT_Remote, eBJT_Heal};
    for (int seed = 1; seed <= kFights; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::InitState(seed);
        SBattlePrePareData::BioList home;
        const int heroes = engine::Random::Range(1, 5);
        for (int k = 0; k < heroes; ++k)
            home.push_back(std::make_shared<SoakHero>(k + 1, jobs[engine::Random::Range(0, 4)],
                                                      engine::Random::Range(100, 1500), engine::Random::Range(50, 1500),
                                                      engine::Random::Range(10, 60)));
        std::vector<int> monsters;
        const int count = engine::Random::Range(1, 5);
        for (int k = 0; k < count; ++k) monsters.push_back(10001 + engine::Random::Range(0, 4));

        const std::string record = Compute(home, Monsters(monsters));
        ASSERT_FALSE(record.empty());
        TurnBattleDataBase* database = m_Manager->DataBase();
        for (TurnBattleTeam* team : {&database->HomeTeam(), &database->AwayTeam()})
            for (BattleAttrData* attr : team->TeamActor()) {
                int maxHp = 0;
                attr->TryGetMaxHp(maxHp);
                EXPECT_GE(attr->GetHp(), 0);
                EXPECT_LE(attr->GetHp(), maxHp);
            }
        const std::string computed = Snapshot();
        engine::Random::InitState(seed + 1000);  // the replay may not depend on the live random source
        ASSERT_TRUE(Replay(home, Monsters(monsters), record)) << record;
        EXPECT_EQ(Snapshot(), computed) << record;
    }
}

}  // namespace
}  // namespace tztest
