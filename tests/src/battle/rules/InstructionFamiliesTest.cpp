// Every instruction id in a short fight: the carrier (uid 1) receives buff
// 900, which carries only that instruction, from a giver (uid 2 unless the
// case names another); the fight looks at the battle before, while the buff
// lasts and after it ran out, each look firing the case's triggers with a
// hit record and writing down what the executors put into it and every
// state that differs from a fresh battle. The same fight replayed from the
// recorded draws in a fresh battle gives the same looks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "StandInBattle.h"
#include "TestRules.h"
#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/BuffHelper.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/ShiledData.h"
#include "engine/App.h"
#include "engine/Log.h"

namespace {

using tztest::Inst;
using tztest::StandInBattle;
using tztest::StandInCombatant;

// Rows builds this row afresh for each case from the case's own instructions, so a single id
// serves them all. An expected text with "buffs=900" means that row is still on the carrier.
constexpr int kBuff = 900;
// Helper buffs without instructions: 301 negative, 302 positive, 303
// positive with high priority 3.
constexpr int kNeg = 301;
// Neither 301 nor 302 carries an instruction, so in a look they add nothing but their own number
// to the "buffs=" list.
constexpr int kPos = 302;
constexpr int kHigh3 = 303;

// One trigger fired on the carrier at each look.
struct Firing {
    // Look prints the enum's numeric value, which differs from the number inside its name:
    // eBIT_T7_NormalAttack shows up as "T4" and eBIT_T40_NormalSpellHit as "T14". Expected texts
    // must use the printed number.
    EBattleInstTrigger trigger;
    int target = 11;  // AttackTarget's uid, 0 none
    // Copied into the record's SkillGroups. Cases 2201 to 2206 use it to tell a spell that matches
    // the instruction's groups from one that does not.
    std::vector<int> groups = {};
    // Starting value of the record's TotalAddDamge. Percentages can be worked out from it: case
    // 1031 starts at 200 with 50 percent and expects double=[100].
    int totalAddDamge = 0;
    // Base for case 2306: 10, 20 and 30 percent of 200 give the 20, 40 and 60 it expects, where
    // 2305 adds the plain 10, 20 and 30.
    int unBuffDamge = 0;
    // Base for cases 1021 and 1022: a draw of 15 percent on 200 gives 30, seen as the giver's hp
    // going from 500 to 530 and as ep=30/0.
    int finalDamge = 0;
    int buffQuery = 0;  // BuffQuery (and TransBuffQuery) row id, 0 none
    bool spellTargets = false;  // SpellTargetList: the away side
};

// The rows in Cases fill this struct by position, so the order of the fields is part of every row.
// A new field belongs at the end with a default, otherwise the existing rows shift their values
// into the wrong members or stop compiling.
struct FightCase {
    int id;
    std::vector<float> vars;
    // Compared with Look's text character for character, so the field order, spacing and labels of
    // the Describe functions are fixed by these strings.
    std::string during;
    std::string after;  // kBack: as before the buff
    // Draws handed to the battle in order. They cover the whole fight, not one look, and the case
    // fails if some are left over. Case 3001 needs two draws of -30 because it loses health at two
    // turn ends.
    std::vector<int> rolls = {};
    // Fired at all three looks, so a lasting effect from the middle look is still there in the
    // last one: the anger=30 of case 2311 appears in both.
    std::vector<Firing> fire = {};
    // Serves both as the buff's duration and as the number of turn ends played before the last
    // look. A helper buff meant to outlive the fight needs more turns than this.
    int turns = 2;
    // Matters where the effect goes to or names the giver: case 1021 heals uid 2, and case 2117
    // sets 11 here and expects instigate=11.
    int giver = 2;
    EBuffType type = eBFT_Positive;
    // Runs before the first look, in the recorded battle and again in the replay, so it must
    // change only the battle it is given and do the same each time.
    std::function<void(StandInBattle&)> setup = nullptr;
    std::vector<InstVariables> more = {};  // instructions after the case's own
    int interval = 0;
};

// A marker, never a text that Look produces. The test swaps it for the fight's own first look, so
// the case does not have to spell that state out.
const char kBack[] = "<as before>";

// Zero prints nothing, which is what keeps an untouched record or combatant empty. The test is for
// non-zero rather than positive, so reductions such as DefenceDamageAddPer=-10 are shown.
void Field(std::ostringstream& out, const char* name, int value) {
    if (value != 0) out << " " << name << "=" << value;
}

// Every part starts with a space and none ends with one. Look closes the braces with " }", so an
// unchanged record reads "T4{ }" and a changed one "T4{ AttackDamageAddPer=10 }".
std::string DescribeRecord(const BattleInstResultData& r, const Firing& f) {
    std::ostringstream out;
    // The starting value is taken off so that only what the executors added is shown. The plus
    // sign belongs to the label, hence "TotalAddDamge+=10" in the expected texts.
    Field(out, "TotalAddDamge+", r.TotalAddDamge - f.totalAddDamge);
    Field(out, "ReduceTransProb", r.ReduceTransProb);
    if (r.BlockAddBuff) out << " BlockAddBuff";
    if (r.AvoidDead) out << " AvoidDead";
    Field(out, "AvoidDeadHpPer", r.AvoidDeadHpPer);
    if (!r.DoubleDamageList.empty()) {
        // One bracket per successful pair, in list order. Case 2029 has the pairs 50/50 and 100/20
        // on a damage of 200: draw 10 passes 50 and gives [100], draw 99 passes 100 and gives
        // [40].
        out << " double=";
        for (int d : r.DoubleDamageList) out << "[" << d << "]";
    }
    // Repeated bindings add up here: case 2083 carries 30 for this field and expects 120, because
    // its set is listed four times for the trigger.
    Field(out, "AttackCritProb", r.AttackCritProb);
    Field(out, "AttackCritDamage", r.AttackCritDamage);
    Field(out, "DefenceCritProb", r.DefenceCritProb);
    Field(out, "DefenceCritDamage", r.DefenceCritDamage);
    // Written as chance, buff id and turns, so the variables 30, 301 and 2 of case 2144 read
    // "crit=30:301:2".
    for (const AttachBuffData& b : r.CritExtraBuff) out << " crit=" << b.Prob << ":" << b.BuffID << ":" << b.Turn;
    Field(out, "HealAdd", r.HealAdd);
    Field(out, "HealAddPer", r.HealAddPer);
    Field(out, "BeHealAdd", r.BeHealAdd);
    Field(out, "BeHealAddPer", r.BeHealAddPer);
    Field(out, "AttackDamageAdd", r.AttackDamageAdd);
    Field(out, "AttackDamageAddPer", r.AttackDamageAddPer);
    Field(out, "DefenceDamageAdd", r.DefenceDamageAdd);
    Field(out, "DefenceDamageAddPer", r.DefenceDamageAddPer);
    Field(out, "ReboundProb", r.ReboundProb);
    Field(out, "ReboundDamagePer", r.ReboundDamagePer);
    // Each kind of attack fills its own field. Case 2022 draws 0 and 15 for the spell firing, then
    // 0 and 12 for the skill firing, and expects 15 and 12 in the two fields below this one.
    Field(out, "NormalAttackAbsorbHP", r.NormalAttackAbsorbHP);
    Field(out, "SpellAttackAbsorbHP", r.SpellAttackAbsorbHP);
    Field(out, "SkillAttackAbsorbHP", r.SkillAttackAbsorbHP);
    return out.str();
}

std::string DescribeCombatant(StandInCombatant& c) {
    std::ostringstream out;
    if (c.GetHp() != 1000) out << " hp=" << c.GetHp();
    Field(out, "anger", c.GetAngry());
    const BattleInstTriggerResult& t = c.Totals();
    Field(out, "MaxHPAdd", t.MaxHPAdd);
    Field(out, "MaxHPAddPer", t.MaxHPAddPer);
    Field(out, "AtkAdd", t.AtkAdd);
    Field(out, "AtkAddPer", t.AtkAddPer);
    Field(out, "DefAdd", t.DefAdd);
    Field(out, "DefAddPer", t.DefAddPer);
    Field(out, "CritAdd", t.CritAdd);
    Field(out, "CritAddPer", t.CritAddPer);
    Field(out, "EPAdd", t.EPAdd);
    Field(out, "EPAddPer", t.EPAddPer);
    Field(out, "ActionSpeedAdd", t.ActionSpeedAdd);
    Field(out, "ActionSpeedAddPer", t.ActionSpeedAddPer);
    Field(out, "NormalAttackGainEP", t.NormalAttackGainEP);
    Field(out, "NormalAttackGainEPPer", t.NormalAttackGainEPPer);
    Field(out, "SpellAttackGainEP", t.SpellAttackGainEP);
    Field(out, "SpellAttackGainEPPer", t.SpellAttackGainEPPer);
    // The lock fields are counts, not flags, so two locks at once would print 2 and taking one
    // back would leave 1.
    Field(out, "LockAttack", t.LockAttackCount);
    Field(out, "LockSpell", t.LockSpellCount);
    Field(out, "LockPosBuff", t.LockPosBuffCount);
    Field(out, "LockNegBuff", t.LockNegBuffCount);
    Field(out, "LockHeal", t.LockHealCount);
    Field(out, "IgnoreDefencePer", t.IgnoreDefencePer);
    Field(out, "PiorityAttackJob", t.PiorityAttackJob);
    Field(out, "ReduceAll", t.m_ReduceNegBuffAddProb);
    Field(out, "ReduceDefence", t.m_ReduceNegBuffAddProbJobDefer);
    Field(out, "ReduceMelee", t.m_ReduceNegBuffAddProbJobMalee);
    Field(out, "ReduceRemote", t.m_ReduceNegBuffAddProbJobRemote);
    Field(out, "ReduceHeal", t.m_ReduceNegBuffAddProbJobheal);
    for (const BattleInstInstigateData& d : t.BattleInstInstigateDataList) out << " instigate=" << d.m_AttackTargetUID;
    // The share is a fraction while the instruction holds a percentage: the 50 of case 1830
    // appears as 0.5, followed by the buff id and its turns.
    if (t.TriggerHpLowerAddBuff)
        out << " hpLow=" << t.HPLowerAddBufPer << "," << t.HPLowerAddBuffID << "," << t.HPLowerAddBuffTurn;
    // Dereferenced without a check, so the totals must hold a shield object even when the
    // combatant has no shield.
    const ShiledData& s = *t.Shiled;
    // Value before the slash, number of blocked hits after it. Either one alone is enough to print
    // both: case 1826 gives "shield=0/2".
    if (s.NowShieldValue != 0 || s.ShieldSubTimes != 0) out << " shield=" << s.NowShieldValue << "/" << s.ShieldSubTimes;
    if (s.IgnoreValue != 0 || s.IgnoreCount != 0 || s.IgonreProb != 0)
        out << " ignore=" << s.IgnoreValue << "," << s.IgnoreCount << "," << s.IgonreProb;
    if (s.OnceIgnoreValue || s.OnceIgnoreCount || s.OnceIgnoreProb != 0)
        out << " once=" << s.OnceIgnoreValue << "," << s.OnceIgnoreCount << "," << s.OnceIgnoreProb;
    // Total cooldown before the slash, current countdown after it. Case 2116 raises the first by
    // 2, giving 5/2, while case 1085 raises the second by 1, giving 3/3.
    if (c.Normal().LimitSkillCDTurn() != 3 || c.Normal().NowCountDownTurn() != 2)
        out << " normal=" << c.Normal().LimitSkillCDTurn() << "/" << c.Normal().NowCountDownTurn();
    if (c.Unique().LimitSkillCDTurn() != 5 || c.Unique().NowCountDownTurn() != 4)
        out << " unique=" << c.Unique().LimitSkillCDTurn() << "/" << c.Unique().NowCountDownTurn();
    // Printed apart from the lock counts because the two can differ. Case 2111 counts both locks,
    // but with a chance of 30 the draw of 50 leaves positive buffs open and the draw of 10 blocks
    // negative ones.
    if (!c.Buffs().PosBuffEnable) out << " posBlocked";
    if (!c.Buffs().NegBuffEnable) out << " negBlocked";
    // Listed in the order the buff holder returns them, which the expected texts fix as well: case
    // 1824 wants 303,900,301.
    const auto commands = c.Buffs().GetAllBuffCommand();
    if (!commands.empty()) {
        out << " buffs=";
        const char* sep = "";
        for (const auto& command : commands) {
            out << sep << command->buffCommandData()->buffID;
            sep = ",";
        }
    }
    return out.str();
}

// What the case's firings gave and every state that differs from a fresh
// battle: "T<trigger>{fields}" per firing, then "<uid>: ..." per combatant,
// then the sides' energy and the stage damage.
std::string Look(StandInBattle& b, const FightCase& c) {
    std::ostringstream out;
    const std::vector<IBattleAttrData*> targets{&b.Away1(), &b.Away2()};
    for (const Firing& f : c.fire) {
        // A new record for each firing, so bonuses from one hit cannot leak into the next one's
        // text. Combatant state does carry over between firings and looks.
        BattleInstResultData record;
        // Uid 0 becomes a null target, for triggers such as a death or a turn's end that have no
        // one being attacked.
        record.AttackTarget = f.target != 0 ? &b.Combatant(f.target) : nullptr;
        record.SkillGroups = f.groups;
        record.TotalAddDamge = f.totalAddDamge;
        record.UnBuffDamge = f.unBuffDamge;
        record.FinalDamge = f.finalDamge;
        if (f.spellTargets) record.SpellTargetList = &targets;
        // The row must already be registered by Rows. Both query fields share the one object, so
        // the same setting serves blocking a buff (case 2113) and transferring one (case 2308).
        if (f.buffQuery != 0) {
            record.BuffQuery = BuffHelper::GetBuffDataFromQueryRowAndTempData(f.buffQuery);
            record.TransBuffQuery = record.BuffQuery;
        }
        // The record goes in as the executors' output as well as their input; it is described
        // right afterwards, before the next firing.
        b.Fire(b.Home1(), f.trigger, record);
        out << "T" << static_cast<int>(f.trigger) << "{" << DescribeRecord(record, f) << " } ";
    }
    // A fixed order keeps the text comparable, and a combatant with nothing to report is left out
    // altogether.
    for (int uid : {1, 2, 11, 12}) {
        const std::string state = DescribeCombatant(b.Combatant(uid));
        if (!state.empty()) out << uid << ":" << state << "; ";
    }
    if (b.HomeEp != 0 || b.AwayEp != 0) out << "ep=" << b.HomeEp << "/" << b.AwayEp << " ";
    if (b.StageDamage != 0) out << "stage=" << b.StageDamage << " ";
    // Each part above ends in a separator, so the tail is trimmed to spare the expected strings a
    // trailing "; " or space.
    std::string text = out.str();
    while (!text.empty() && (text.back() == ' ' || text.back() == ';')) text.pop_back();
    return text;
}

struct Looks {
    std::string before, during, after;
};

// The order is the point: setup must come before the first look so that its effects count as the
// starting state, and the buff is added only after that look. The same steps in the same order are
// needed for the replay to line up with the recorded draws.
Looks Fight(StandInBattle& b, const FightCase& c) {
    if (c.setup) c.setup(b);
    Looks looks;
    looks.before = Look(b, c);
    // The giver is looked up by uid, but the receiver is always Home1, the same combatant that
    // Look fires the triggers on.
    BuffProcessStrategy::AddBuff(&b.Combatant(c.giver), &b.Home1(), kBuff, c.turns, false, true);
    looks.during = Look(b, c);
    // As many turn ends as the buff has turns, so it has run out by the last look. What it added
    // on the way may remain: in case 7004 the drawn buff 302 lasts 3 turns and outlives the 2-turn
    // fight.
    for (int i = 0; i < c.turns; ++i) b.EndTurnAll();
    looks.after = Look(b, c);
    return looks;
}

void Hp(StandInCombatant& c, int hp) { c.SetHp(hp); }

std::vector<FightCase> Cases() {
    // Only the trigger is given, so each hit keeps the defaults: target 11, no groups and no
    // damage.
    const Firing hits[] = {{eBIT_T7_NormalAttack}, {eBIT_T8_NormalSpell}, {eBIT_T9_UniqueSpell}};
    const std::vector<Firing> threeHits(std::begin(hits), std::end(hits));
    // Captures by copy because the returned function is stored in the case and called long after
    // uid and hp have gone out of scope.
    const auto hpOf = [](int uid, int hp) { return [=](StandInBattle& b) { Hp(b.Combatant(uid), hp); }; };
    // The combatant gives the buff to itself. The id must be one of the helper rows that Rows
    // adds. Cases pass 3 or 5 turns so that the buff outlasts the two-turn fight unless an
    // instruction removes it.
    const auto buffOn = [](int uid, int id, int turns) {
        return [=](StandInBattle& b) {
            BuffProcessStrategy::AddBuff(&b.Combatant(uid), &b.Combatant(uid), id, turns, false, false);
        };
    };
    // A row reads id, variables, text during, text after, draws, firings, turns, giver, type,
    // setup, further instructions. Case 1002, for example, draws -15 from the range -20 to -10,
    // and 15 percent of 1000 hp leaves 850. An after text that lacks a setup's effect, as in 1821,
    // shows that the instruction removed it.
    return {
        // One-shot instructions: what they gave stays after the buff.
        {1001, {-50, -10}, "1: hp=970 buffs=900", "1: hp=970", {-30}},
        {1002, {-20, -10, 0, 0}, "1: hp=850 buffs=900", "1: hp=850", {-15}},
        {1003, {50, 60}, "1: buffs=900; ep=55/0", "ep=55/0", {55}},
        {1004, {5, 10}, "1: buffs=900; ep=70/0", "ep=70/0", {7}},
        {1021, {10, 20}, "T14{ } 1: buffs=900; 2: hp=530", "T14{ } 2: hp=530", {15},
         {{eBIT_T40_NormalSpellHit, 1, {}, 0, 0, 200}}, 2, 2, eBFT_Positive, hpOf(2, 500)},
        {1022, {10, 20}, "T14{ } 1: buffs=900; ep=30/0", "T14{ } ep=30/0", {15},
         {{eBIT_T40_NormalSpellHit, 1, {}, 0, 0, 200}}},
        {1031, {50, 50, 0, 0, 0, 0}, "T24{ double=[100] } 1: buffs=900", "T24{ }", {10},
         {{eBIT_T50_SpellAttackDoubleDamage, 11, {}, 200}}},
        {1032, {50, 50, 0, 0, 0, 0}, "T25{ double=[100] } 1: buffs=900", "T25{ }", {10},
         {{eBIT_T51_SkillAttackDoubleDamage, 11, {}, 200}}},
        {1084, {100, kNeg, 2}, "1: buffs=900", "1: buffs=301", {0}},
        {1085, {101, 0, 0, 0, 0, 1}, "1: normal=3/3 buffs=900", "1: normal=3/3"},
        {1821, {100, 1, 0, 0, 0, 0}, "1: buffs=900", "", {0, 0}, {}, 2, 2, eBFT_Negative, buffOn(1, kPos, 3)},
        {1822, {1, 5, 9, 0, 0, 0}, "1: buffs=900", "", {}, {}, 2, 2, eBFT_Positive, buffOn(1, kHigh3, 3)},
        {1824, {1, 5, 1, kNeg, 100, 2}, "1: buffs=303,900,301", "1: buffs=303", {0}, {}, 2, 2, eBFT_Positive,
         buffOn(1, kHigh3, 3)},
        {1825, {50, 20}, "1: shield=70/0 buffs=900", "1: shield=70/0"},
        {1826, {2}, "1: shield=0/2 buffs=900", "1: shield=0/2"},
        {1827, {1, 1, 100}, "1: buffs=900", "", {0}, {}, 2, 2, eBFT_Positive,
         [](StandInBattle& b) {
             // Gives the carrier both kinds of shield, so the first look shows them. The case
             // expects no shield text while buff 900 lasts nor afterwards, which proves that both
             // are cleared and that they do not return.
             b.Home1().Totals().Shiled->AddShieldValue(80);
             b.Home1().Totals().Shiled->AddShiledCount(1);
         }},
        {1828, {1, 1, 40}, "1: once=1,1,40 buffs=900", "1: once=1,1,40"},
        {1829, {50, kNeg, 100, 2}, "1: hp=400 buffs=900,301", "1: hp=400", {0}, {}, 2, 2, eBFT_Positive,
         hpOf(1, 400)},
        {1830, {50, kNeg, 2}, "1: hpLow=0.5,301,2 buffs=900", "1: hpLow=0.5,301,2"},
        {1831, {10, 20}, "1: anger=15 buffs=900", "1: anger=15", {15}},
        {1832, {20, 30}, "1: anger=25 buffs=900", "1: anger=25", {25}},

        // Standing instructions: what they give is taken back at the end.
        {2001, {0, 50}, "1: MaxHPAdd=50 buffs=900", kBack},
        {2002, {0, 10}, "1: MaxHPAddPer=10 buffs=900", kBack},
        {2021, {0, 10, 20}, "T27{ NormalAttackAbsorbHP=15 } 1: buffs=900", "T27{ }", {0, 15},
         {{eBIT_T53_NormalAttackAbsorbDamage}}},
        {2022, {0, 10, 20}, "T28{ SpellAttackAbsorbHP=15 } T29{ SkillAttackAbsorbHP=12 } 1: buffs=900",
         "T28{ } T29{ }", {0, 15, 0, 12},
         {{eBIT_T54_SpellAttackAbsorbDamage}, {eBIT_T55_SkillAttackAbsorbDamage}}},
        {2023, {0, 5, 7}, "1: NormalAttackGainEP=5 SpellAttackGainEP=7 buffs=900", kBack},
        {2024, {0, 5, 7}, "1: NormalAttackGainEPPer=5 SpellAttackGainEPPer=7 buffs=900", kBack},
        {2029, {50, 50, 100, 20, 0, 0}, "T23{ double=[100][40] } 1: buffs=900", "T23{ }", {10, 99},
         {{eBIT_T49_NormalAttackDoubleDamage, 11, {}, 200}}},
        {2030, {50, 50, 0, 0, 0, 0}, "T24{ double=[100] } 1: buffs=900", "T24{ }", {10},
         {{eBIT_T50_SpellAttackDoubleDamage, 11, {}, 200}}},
        {2031, {50, 50, 0, 0, 0, 0}, "T25{ double=[100] } 1: buffs=900", "T25{ }", {10},
         {{eBIT_T51_SkillAttackDoubleDamage, 11, {}, 200}}},
        // Two triggers bind it twice: each list holds the two pairs twice.
        {2032, {100, 50, 100, 20, 50, 0}, "T23{ double=[100][40][100][40] } 1: buffs=900; 11: hp=400",
         "T23{ } 11: hp=400", {0, 0, 0, 0}, {{eBIT_T49_NormalAttackDoubleDamage, 11, {}, 200}}, 2, 2,
         eBFT_Positive, hpOf(11, 400)},
        {2033, {0, 10, 20, 30, 0, 0},
         "T4{ AttackDamageAddPer=10 } T5{ AttackDamageAddPer=20 } T6{ AttackDamageAddPer=30 } 1: buffs=900",
         "T4{ } T5{ } T6{ }", {}, threeHits},
        {2034, {0, 10, 20, 30, 0, 0},
         "T4{ DefenceDamageAddPer=-10 } T5{ DefenceDamageAddPer=-20 } T6{ DefenceDamageAddPer=-30 } 1: buffs=900",
         "T4{ } T5{ } T6{ }", {}, threeHits},
        {2035, {0, 10, 20, 30, 0, 0},
         "T4{ AttackDamageAdd=10 } T5{ AttackDamageAdd=20 } T6{ AttackDamageAdd=30 } 1: buffs=900",
         "T4{ } T5{ } T6{ }", {}, threeHits},
        {2036, {0, 10, 20, 30, 0, 0},
         "T4{ DefenceDamageAdd=-10 } T5{ DefenceDamageAdd=-20 } T6{ DefenceDamageAdd=-30 } 1: buffs=900",
         "T4{ } T5{ } T6{ }", {}, threeHits},
        {2037, {0, 100, 30, 0, 0, 0}, "T26{ ReboundProb=100 ReboundDamagePer=30 } 1: buffs=900", "T26{ }", {},
         {{eBIT_T52_DamageRebound}}},
        {2038, {0, 15, 25, 0}, "T3{ HealAdd=15 } T8{ BeHealAdd=25 } 1: buffs=900", "T3{ } T8{ }", {},
         {{eBIT_T6_Heal}, {eBIT_T13_BeHealed}}},
        {2039, {0, 15, 25, 0}, "T3{ HealAddPer=15 } T8{ BeHealAddPer=25 } 1: buffs=900", "T3{ } T8{ }", {},
         {{eBIT_T6_Heal}, {eBIT_T13_BeHealed}}},
        {2041, {0, 10, 0, 0, 0},
         "T4{ AttackCritProb=10 } T5{ AttackCritProb=10 } T6{ AttackCritProb=10 } 1: buffs=900",
         "T4{ } T5{ } T6{ }", {}, threeHits},
        {2042, {0, 10, 0, 0},
         "T4{ DefenceCritProb=10 } T5{ DefenceCritProb=10 } T6{ DefenceCritProb=10 } 1: buffs=900",
         "T4{ } T5{ } T6{ }", {}, threeHits},
        {2043, {0, 10, 0, 0, 0},
         "T4{ AttackCritDamage=10 } T5{ AttackCritDamage=10 } T6{ AttackCritDamage=10 } 1: buffs=900",
         "T4{ } T5{ } T6{ }", {}, threeHits},
        {2044, {0, 10, 0, 0},
         "T4{ DefenceCritDamage=10 } T5{ DefenceCritDamage=10 } T6{ DefenceCritDamage=10 } 1: buffs=900",
         "T4{ } T5{ } T6{ }", {}, threeHits},
        {2049, {25}, "1: IgnoreDefencePer=25 buffs=900", kBack},
        {2052, {10}, "1: ActionSpeedAddPer=10 buffs=900", kBack},
        {2053, {10}, "1: ActionSpeedAdd=10 buffs=900", kBack},
        {2055, {0, 1, 1, 1, 1, 1},
         "1: LockAttack=1 LockSpell=1 LockPosBuff=1 LockNegBuff=1 LockHeal=1 posBlocked negBlocked buffs=900", kBack,
         {0, 0}},
        {2074, {1, 30, kNeg, 2}, "T11{ AvoidDead AvoidDeadHpPer=30 } 1: buffs=900,301", "T11{ }", {},
         {{eBIT_T37_Dead, 0}}},
        {2081, {0, 10, 20, 30, 40, 50}, "1: AtkAdd=10 DefAdd=20 CritAdd=30 EPAdd=40 ActionSpeedAdd=50 buffs=900",
         kBack},
        {2082, {0, 10, 20, 30, 40, 50},
         "1: AtkAddPer=10 DefAddPer=20 CritAddPer=30 EPAddPer=40 ActionSpeedAddPer=50 buffs=900", kBack},
        // Each of triggers 4 to 6 lists the set four times (see
        // InstructionTwoThousand.cpp): the four hit bonuses come four times.
        {2083, {50, 10, 20, 30, 40, 15},
         "T4{ AttackCritProb=120 AttackCritDamage=160 AttackDamageAddPer=40 DefenceDamageAddPer=-80 } "
         "T3{ HealAddPer=15 } 1: hp=500 buffs=900",
         "T4{ } T3{ } 1: hp=500", {}, {{eBIT_T7_NormalAttack}, {eBIT_T6_Heal}}, 2, 2, eBFT_Positive, hpOf(1, 500)},
        {2084, {50, 10, 20, 30, 40, 15},
         "T4{ AttackCritProb=120 AttackCritDamage=160 AttackDamageAddPer=40 DefenceDamageAddPer=-80 } "
         "T3{ HealAddPer=15 } 1: buffs=900",
         "T4{ } T3{ }", {}, {{eBIT_T7_NormalAttack}, {eBIT_T6_Heal}}},
        {2111, {1, 1, 30}, "1: LockPosBuff=1 LockNegBuff=1 negBlocked buffs=900", kBack, {50, 10}},
        {2112, {1, 1, 20}, "1: ignore=1,1,20 buffs=900", kBack},
        {2113, {3, 100, 0, 0, 0, 0}, "T12{ BlockAddBuff } 1: buffs=900", "T12{ }", {0},
         {{eBIT_T38_AddBuffBefore, 0, {}, 0, 0, 0, kHigh3}}},
        {2115, {2, 15}, "1: ReduceMelee=15 buffs=900", kBack},
        {2116, {0, 2}, "1: normal=5/2 unique=7/4 buffs=900", kBack},
        {2117, {}, "1: instigate=11 buffs=900", kBack, {}, {}, 2, 11},
        {2144, {30, kNeg, 2}, "T2{ crit=30:301:2 } 1: buffs=900", "T2{ }", {}, {{eBIT_T5_Critical}}},
        // A 0 among the groups matches a spell's empty group slot.
        {2201, {101, 0, 0, 0, 0, 40},
         "T5{ AttackDamageAdd=40 } T6{ AttackDamageAdd=40 } T5{ } 1: buffs=900", "T5{ } T6{ } T5{ }", {},
         {{eBIT_T8_NormalSpell, 11, {101, 0, 0}},
          {eBIT_T9_UniqueSpell, 11, {201, 0, 0}},
          {eBIT_T8_NormalSpell, 11, {205, 7, 8}}}},
        {2202, {101, 0, 0, 0, 0, 15}, "T5{ AttackDamageAddPer=15 } 1: buffs=900", "T5{ }", {},
         {{eBIT_T8_NormalSpell, 11, {101, 102, 103}}}},
        // [1] is the change and one of the groups.
        {2204, {101, 3, 7, 8, 9, 0}, "T5{ } 1: normal=6/2 unique=8/4 buffs=900", "T5{ }", {},
         {{eBIT_T8_NormalSpell, 11, {3, 55, 66}}}},
        {2205, {101, 0, 0, 0, 0, 15}, "T5{ AttackCritProb=15 } 1: buffs=900", "T5{ }", {},
         {{eBIT_T8_NormalSpell, 11, {101, 102, 103}}}},
        {2206, {101, 0, 0, 0, 0, 15}, "T5{ AttackCritDamage=15 } 1: buffs=900", "T5{ }", {},
         {{eBIT_T8_NormalSpell, 11, {101, 102, 103}}}},
        // Function 70 has no executor: nothing is registered.
        {2227, {101, 0, 0, 0, 0, 30}, "T28{ } 1: buffs=900", "T28{ }", {},
         {{eBIT_T54_SpellAttackAbsorbDamage, 11, {101, 102, 103}}}},
        {2303, {101, 0, 1, kNeg, 100, 2}, "T16{ } 1: buffs=900,301", "T16{ }", {0},
         {{eBIT_T42_NormalSpellAfter}}},
        {2305, {1, 5, 10, 20, 30},
         "T4{ TotalAddDamge+=10 } T5{ TotalAddDamge+=20 } T6{ TotalAddDamge+=30 } 1: buffs=900; 11: buffs=303",
         "T4{ } T5{ } T6{ } 11: buffs=303", {}, threeHits, 2, 2, eBFT_Positive, buffOn(11, kHigh3, 5)},
        {2306, {1, 5, 10, 20, 30},
         "T4{ TotalAddDamge+=20 } T5{ TotalAddDamge+=40 } T6{ TotalAddDamge+=60 } 1: buffs=900; 11: buffs=303",
         "T4{ } T5{ } T6{ } 11: buffs=303", {},
         {{eBIT_T7_NormalAttack, 11, {}, 0, 200}, {eBIT_T8_NormalSpell, 11, {}, 0, 200},
          {eBIT_T9_UniqueSpell, 11, {}, 0, 200}},
         2, 2, eBFT_Positive, buffOn(11, kHigh3, 5)},
        {2307, {2, 2, kNeg, 100, 1, 2}, "T30{ } T30{ } T22{ } 1: buffs=900,301", "T30{ } T30{ } T22{ }", {0},
         {{eBIT_T56_NormalAttackEndAction}, {eBIT_T56_NormalAttackEndAction}, {eBIT_T48_EndAction, 0}}},
        {2308, {300, 310, 25}, "T10{ ReduceTransProb=25 } 1: buffs=900", "T10{ }", {},
         {{eBIT_T36_TransBuff, 0, {}, 0, 0, 0, kHigh3}}},
        {2309, {3}, "1: PiorityAttackJob=3 buffs=900", kBack},
        // Occasion 2: only the spell firing changes anger.
        {2311, {2, 10, 20}, "T4{ } T5{ } T6{ } T7{ } 1: anger=30 buffs=900", "T4{ } T5{ } T6{ } T7{ } 1: anger=30",
         {}, {{eBIT_T7_NormalAttack}, {eBIT_T8_NormalSpell}, {eBIT_T9_UniqueSpell}, {eBIT_T10_BeHurt}}},

        // Over time: at the carrier's turn ends while the buff lasts.
        {3001, {-50, -10}, "1: buffs=900", "1: hp=940", {-30, -30}, {}, 3},
        {3002, {-20, -10, 0, 0}, "1: buffs=900", "1: hp=700", {-15, -15}, {}, 3},
        // Decisions: the second instruction runs only on a yes.
        {3103, {kNeg, 0, 0}, "1: buffs=900", kBack, {}, {}, 2, 2, eBFT_Positive, nullptr, {Inst(2001, {0, 50})}},
        {3104, {kNeg, 0, 0}, "1: MaxHPAdd=50 buffs=900", kBack, {}, {}, 2, 2, eBFT_Positive, nullptr,
         {Inst(2001, {0, 50})}},

        // Equipment attributes do not apply to buffs given by combatants.
        {5001, {0, 50}, "1: buffs=900", kBack},
        {5002, {0, 10}, "1: buffs=900", kBack},
        {5052, {10}, "1: buffs=900", kBack},
        {5053, {10}, "1: buffs=900", kBack},
        {5081, {0, 1, 2, 3, 4, 5}, "1: buffs=900", kBack},
        {5082, {0, 1, 2, 3, 4, 5}, "1: buffs=900", kBack},

        // One buff drawn from the listed ones.
        {7003, {kNeg, 0, kPos, 0, 0, 2}, "1: buffs=900,302", "", {1}},
        {7004, {kNeg, 2, 0, 9, kPos, 3}, "1: buffs=900,302", "1: buffs=302", {1}},
    };
}

class InstructionFamiliesTest : public tztest::RulesTest {
protected:
    // The built-in instruction and executor tables, not the test ones.
    void SetUp() override {}

    // Registers the rows a case needs: buff 900 and the three helpers. It must run before the
    // battle starts adding buffs, since these are looked up by id.
    void Rows(const FightCase& c) {
        // The case's own instruction goes first because it can decide whether the later ones run:
        // in case 3104 the extra 2001 gives MaxHPAdd=50, in 3103 it does not.
        std::vector<InstVariables> insts{Inst(c.id, c.vars)};
        insts.insert(insts.end(), c.more.begin(), c.more.end());
        BuffQueryRow& row = Buff(kBuff, c.type, insts);
        row.m_EffectRange = c.interval;
        Buff(kNeg, eBFT_Negative, {});
        Buff(kPos, eBFT_Positive, {});
        // Priority 3 lies between the 1 and 5 used by cases 1822, 1824, 2305 and 2306, and equals
        // the 3 of case 2113, so this helper is the one they act on.
        Buff(kHigh3, eBFT_Positive, {}).m_HighQuaity = 3;
        Keep();
    }
};

TEST_F(InstructionFamiliesTest, EachIdInAFightWhileItsBuffLastsAndAfter) {
    for (const FightCase& c : Cases()) {
        // Puts the instruction id into each failure message, since all cases share the same
        // assertions.
        SCOPED_TRACE(c.id);
        // Every case defines the same four ids again, so the previous case's rows have to go
        // first.
        m_Rows.clear();
        Rows(c);
        StandInBattle& recorded = NewBattle(c.rolls);
        const Looks looks = Fight(recorded, c);
        EXPECT_EQ(looks.during, c.during);
        // Two ways to state the end: a literal text for effects that stay, or the fight's own
        // first look for effects that are taken back.
        EXPECT_EQ(looks.after, c.after == std::string(kBack) ? looks.before : c.after);
        // A leftover draw means an instruction asked for fewer random numbers than expected, which
        // the looks alone might not reveal.
        EXPECT_TRUE(recorded.RollsUsed()) << recorded.RollsLeft() << " rolls left";

        // Built only after the first fight has finished, because it feeds on the draws recorded
        // during it.
        const auto replay = StandInBattle::Replay(recorded);
        const Looks again = Fight(*replay, c);
        // The first look has no expected text in the case; it is checked here against the replay
        // and, for kBack cases, serves as the expected end.
        EXPECT_EQ(again.before, looks.before);
        EXPECT_EQ(again.during, looks.during);
        EXPECT_EQ(again.after, looks.after);
        // The mirror of the check on leftover draws: the replay must consume the whole record, so
        // both fights asked for equally many.
        EXPECT_TRUE(replay->RecordUsed());
        // Drops the fixture's battle and then resets the world, so the next case starts without
        // state from this one. The reference to the recorded battle must not be used past this
        // point.
        m_Battle.reset();
        engine::App::ResetWorld();
    }
}

}  // namespace
