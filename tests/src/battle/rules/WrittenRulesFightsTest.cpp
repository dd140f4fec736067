// Duels of the stand-in battle, each meeting one of the rules whose written
// behaviour a replay depends on, with a fixed roll list every roll of which
// must be used: the hit points of both fighters after each turn and the
// winner, then the same duel replayed from its recorded outcomes to the
// identical end.
//
// A turn: the home fighter hits the away fighter for 300 + its attack bonus
// - the defender's defence bonus, the spell-after trigger fires for it with
// an empty target list, the away fighter hits back the same way (when still
// standing), and every combatant ends its turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "StandInBattle.h"
#include "TestRules.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/BuffQuery.h"

namespace {

using tztest::Inst;
using tztest::StandInBattle;
using tztest::StandInCombatant;

constexpr int kAttackUp = 1960;    // attack + [0]
constexpr int kOnceAttack = 1961;  // once: attack + [0] at the end of the turn
constexpr int kDefenceDraw = 1962; // defence + a value drawn from [0] to [1] at the end of each turn
constexpr int kOnceMixed = 1963;   // once: attack + [0] after a spell, a defence draw at the end of the turn

struct Duel {
    const char* name;
    std::vector<int> rolls;
    bool awayBoss;
    int awayUid;
    std::function<void(tztest::RulesTest&, StandInBattle&)> setUp;
    std::vector<std::string> turns;  // "turn: home hit points | away hit points"
    int winner;                      // the standing side: 1 home, 2 away
};

class WrittenRulesFightsTest : public tztest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        tztest::DefineInst(kAttackUp, {eBIST_Continue, {{eBIT_T1_Pass, eBIR_R10AtkAdd}}});
        tztest::DefineInst(kOnceAttack, {eBIST_Onece, {{eBIT_T47_EndTurn, eBIR_R10AtkAdd}}});
        tztest::DefineInst(kDefenceDraw, {eBIST_Continue, {{eBIT_T47_EndTurn, eBIR_R12DefAdd}}});
        tztest::DefineInst(kOnceMixed,
                           {eBIST_Onece, {{eBIT_T42_NormalSpellAfter, eBIR_R10AtkAdd}, {eBIT_T47_EndTurn, eBIR_R12DefAdd}}});
        // Four attack bonuses; m_TransInst 6 with a transition event: the
        // normal form keeps position 0 only.
        BuffQueryRow& positions = Buff(801, eBFT_Positive,
                                       {Inst(kAttackUp, {1}), Inst(kAttackUp, {20}), Inst(kAttackUp, {300}),
                                        Inst(kAttackUp, {4000})});
        positions.m_TransInst = 6;
        positions.m_TransMethod = eBTM_CritSelf;
        Buff(802, eBFT_Positive,
             {Inst(kOnceAttack, {50}), Inst(kDefenceDraw, {10, 50}), Inst(kDefenceDraw, {10, 50})});
        Buff(803, eBFT_Positive, {Inst(kOnceMixed, {10, 50})});
        BuffQueryRow& holder = Buff(804, eBFT_Positive, {Inst(kAttackUp, {200})});
        holder.m_HighQuaity = 5;
        holder.m_LowQuaity = 1;
        BuffQueryRow& immune = Buff(805, eBFT_Positive, {});
        immune.m_HighQuaity = 5;
        immune.m_BuffFlag = eBF_BossNoEffect;
        Keep();
    }

    static int Damage(StandInCombatant& attacker, StandInCombatant& defender) {
        return std::max(0, 300 + attacker.Totals().AtkAdd - defender.Totals().DefAdd);
    }
    // Four turns; the hit points after each.
    static std::vector<std::string> Play(StandInBattle& b, int awayUid) {
        StandInCombatant& home = b.Home1();
        StandInCombatant& away = b.Combatant(awayUid);
        const std::vector<IBattleAttrData*> none;
        std::vector<std::string> turns;
        for (int turn = 1; turn <= 4; ++turn) {
            if (home.GetHp() > 0) {
                b.Attack(home, away, Damage(home, away));
                BattleInstResultData record;
                record.SpellTargetList = &none;
                b.Fire(home, eBIT_T42_NormalSpellAfter, record);
            }
            if (away.GetHp() > 0 && home.GetHp() > 0) b.Attack(away, home, Damage(away, home));
            b.EndTurnAll();
            turns.push_back(std::to_string(turn) + ": " + std::to_string(home.GetHp()) + " | " +
                            std::to_string(away.GetHp()));
        }
        return turns;
    }
    static int Winner(StandInBattle& b, int awayUid) {
        const bool home = b.Home1().GetHp() > 0;
        const bool away = b.Combatant(awayUid).GetHp() > 0;
        return home == away ? 0 : home ? 1 : 2;
    }
};

TEST_F(WrittenRulesFightsTest, EachDuelEndsAsWrittenAndReplaysToTheSameEnd) {
    auto eternal = [](int id, int uid) {
        return [id, uid](tztest::RulesTest&, StandInBattle& b) {
            BuffProcessStrategy::AddBuff(&b.Combatant(uid), &b.Combatant(uid), id, BuffQuery::ETERNAL_TIME, false,
                                         false);
        };
    };
    const std::vector<Duel> duels = {
        // Attack + 1 only (the positions after the first test 2, 3 and 4).
        {"the normal form leaves out positions by i + 1", {}, false, 11, eternal(801, 1),
         {"1: 700 | 699", "2: 400 | 398", "3: 100 | 97", "4: 100 | 0"}, 1},
        // End of turn 1: the once set runs and goes; the first defence draw
        // moves into its place and is passed over, the second draws (20).
        // Later turns draw both (30, 40; 10, 25; 15, 35).
        {"a set that goes during the walk leaves the next one unvisited", {20, 30, 40, 10, 25, 15, 35}, false, 11,
         eternal(802, 1), {"1: 700 | 700", "2: 420 | 400", "3: 210 | 100", "4: 210 | 0"}, 1},
        // The once set is fired with an empty target list after the first
        // hit: both executors go, the defence draw that never ran too, so no
        // end of turn draws anything.
        {"an empty target list rolls back every executor of a once set", {}, false, 11, eternal(803, 1),
         {"1: 700 | 700", "2: 400 | 400", "3: 100 | 100", "4: 100 | 0"}, 1},
        // The immune buff pushes the boss's attack bonus out of its group and
        // is refused itself: the boss hits for 300, not 500.
        {"the group holder goes although the boss rule refuses the new buff", {}, true, 12,
         [](tztest::RulesTest&, StandInBattle& b) {
             BuffProcessStrategy::AddBuff(&b.Away2(), &b.Away2(), 804, BuffQuery::ETERNAL_TIME, false, false);
             EXPECT_FALSE(
                 BuffProcessStrategy::AddBuff(&b.Away2(), &b.Away2(), 805, BuffQuery::ETERNAL_TIME, false, false));
         },
         {"1: 700 | 700", "2: 400 | 400", "3: 100 | 100", "4: 100 | 0"}, 1},
    };
    for (const Duel& duel : duels) {
        SCOPED_TRACE(duel.name);
        StandInBattle& played = NewBattle(duel.rolls, duel.awayBoss);
        duel.setUp(*this, played);
        EXPECT_EQ(Play(played, duel.awayUid), duel.turns);
        EXPECT_EQ(Winner(played, duel.awayUid), duel.winner);
        EXPECT_TRUE(played.RollsUsed());

        auto replay = StandInBattle::Replay(played, duel.awayBoss);
        duel.setUp(*this, *replay);
        EXPECT_EQ(Play(*replay, duel.awayUid), duel.turns);
        EXPECT_EQ(Winner(*replay, duel.awayUid), duel.winner);
        EXPECT_TRUE(replay->RecordUsed());
    }
}

}  // namespace
