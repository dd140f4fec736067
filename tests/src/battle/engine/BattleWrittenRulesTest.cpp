// Arena fights that meet the buff rules a replay depends on: the normal form
// of a buff that leaves out instructions by position + 1, a priority-group
// holder pushed out although the boss rule refuses the new buff, and a
// recorded pre-battle entry without targets that stops the laying. Each
// fight is played frame by frame from a fixed seed, so its chance outcomes
// are a fixed list, checked whole. The hit points of both sides after each
// turn and the winner are checked, then the fight's record is replayed (from
// another seed) to the identical end, every recorded outcome read. Records
// that end early or hold too many idle entries end the replay on the crash
// path.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/engine/BattleCommandFactory.h"
#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/commands/BattleNormalAttackCommand.h"
#include "battle/engine/record/BattleCommandResult.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "data/tables/BuffQueryTable.h"
#include "engine/Random.h"
#include "src/data/player/CreatureRows.h"

namespace tztest {
namespace {

constexpr int kPositionsBuff = 901;  // four attack bonuses, m_TransInst 6, with a transition event
constexpr int kGroupHolder = 902;    // attack + 300 in group 5, rank 1
constexpr int kBossImmune = 903;     // group 5, rank 0, eBF_BossNoEffect
constexpr int kAttackUp = 904;       // attack + 60
constexpr int kBoss = 10006;

struct Fight {
    const char* name;
    int heroHp;  // of each of the two heroes
    std::vector<int> away;
    std::vector<PreBattleBuffData> preBattle;
    std::vector<bool> outcomes;      // the chance outcomes, in order
    std::vector<std::string> turns;  // after each turn: "turn: home hit points | away hit points"
    EBattleTeamType winner;
};

class BattleWrittenRulesTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BattleCommandFactory::RegisterCommand<BattleNormalAttackCommand>(eBCN_BattleNormalAttack);
    }
    void AddRows(TestTables& t) override {
        BuffQueryRow& positions =
            AddBuff(t, kPositionsBuff, eBFT_Positive,
                    {{2081, {0, 10}}, {2081, {0, 20}}, {2081, {0, 40}}, {2081, {0, 80}}});
        positions.m_TransInst = 6;
        positions.m_TransMethod = eBTM_CritSelf;
        BuffQueryRow& holder = AddBuff(t, kGroupHolder, eBFT_Positive, {{2081, {0, 300}}});
        holder.m_HighQuaity = 5;
        holder.m_LowQuaity = 1;
        BuffQueryRow& immune = AddBuff(t, kBossImmune, eBFT_Positive, {});
        immune.m_HighQuaity = 5;
        immune.m_BuffFlag = eBF_BossNoEffect;
        AddBuff(t, kAttackUp, eBFT_Positive, {{2081, {0, 60}}});
    }

    std::string Sides() {
        std::ostringstream out;
        TurnBattleDataBase* database = m_Manager->DataBase();
        const char* separator = "";
        for (TurnBattleTeam* team : {&database->HomeTeam(), &database->AwayTeam()}) {
            out << separator;
            separator = " | ";
            for (std::size_t k = 0; k < team->TeamActor().size(); ++k)
                out << (k == 0 ? "" : ",") << team->TeamActor()[k]->GetHp();
        }
        return out.str();
    }
    // Steps until the next-battle command runs (or the crash path, or the
    // frame limit), writing the sides after each turn.
    bool RunToResult(std::vector<std::string>& turns) {
        int seen = 0;
        for (int frame = 0; frame < 4000 && !Process().IsCrashing(); ++frame) {
            if (Process().GetNowBattleCommandName() == eBCN_NextBattle) return true;
            Step();
            if (Process().m_TotalTurn != seen) {
                seen = Process().m_TotalTurn;
                turns.push_back(std::to_string(seen) + ": " + Sides());
            }
        }
        return false;
    }
    void Begin(const Fight& fight, const std::string* record) {
        MakeManager();
        engine::Random::InitState(record == nullptr ? 5 : 1005);  // the replay may not depend on it
        Stage(Heroes({50, 40}, fight.heroHp), {Monsters(fight.away)}, eBET_PVP);
        if (record != nullptr) m_Stage->CurrentBattle()->GetCurrentRound()->m_ResultStr = *record;
        StartWave();
        if (record != nullptr) return;
        Process().m_PreBattleBuffData = fight.preBattle;
        m_Manager->AddPreBattleBuff(true);
    }
    // The record of the fight just played: its pre-battle list, its
    // recorded commands (the flow commands around them are not recorded) and
    // both tables.
    std::string Record() {
        TurnBattleDataBase* database = m_Manager->DataBase();
        std::vector<int> uids = database->HomeTeam().GetIDList();
        for (int uid : database->AwayTeam().GetIDList()) uids.push_back(uid);
        std::vector<BattleCommandProcessData> commands;
        for (const BattleCommandProcessData& entry : Process().CommandResultList()) {
            switch (entry.m_BattleCommandName) {
                case eBCN_BattleIdle:
                case eBCN_BattleNormalAttack:
                    commands.push_back(BattleCommandProcessData(entry.m_BattleCommandName));
                    commands.back().m_BattleCommandResultData = entry.m_BattleCommandResultData;
                    break;
                default:
                    break;
            }
        }
        commands.push_back(BattleCommandProcessData(eBCN_NextBattle));
        BattleCommandResult record;
        record.SerResult(uids, Process().m_PreBattleBuffData, commands, Process().ProbTable(),
                         Process().RandRangeTable());
        return record.m_ResultStr;
    }
    // The side left standing (none while both stand).
    EBattleTeamType Standing() {
        TurnBattleDataBase* database = m_Manager->DataBase();
        const bool home = !database->HomeTeam().AllDead();
        const bool away = !database->AwayTeam().AllDead();
        return home == away ? eBBTT_None : home ? eBBTT_HomeTeam : eBBTT_AwayTeam;
    }
    static std::vector<PreBattleBuffData> Laid(std::initializer_list<std::pair<int, std::vector<int>>> entries) {
        std::vector<PreBattleBuffData> list;
        for (const auto& [buff, targets] : entries)
            list.emplace_back(targets.empty() ? 0 : targets.front(), buff, targets, PreBattleBuffData::kBuffMode);
        return list;
    }
};

TEST_F(BattleWrittenRulesTest, FightsMeetTheWrittenBuffRulesAndReplayFromTheirRecords) {
    const std::vector<Fight> fights = {
        // Hero 1's buff keeps only its first bonus (positions 1 to 3 test 2,
        // 3 and 4, which all meet 6): attack 110 hits the defender (defence
        // 50) for ceil(110 / (50 / 110 + 1)) = 76, not the 151 of attack 190.
        // Hero 2's critical hit: trunc(67 x 1.5) = 100.
        {"the normal form leaves out positions by i + 1",
         100,
         {10001},
         Laid({{kPositionsBuff, {1}}}),
         {false, false, false, false, true, false, false, false},
         {"1: 100,100 | 924", "2: 0,100 | 924", "3: 0,100 | 824", "4: 0,0 | 824"},
         eBBTT_AwayTeam},
        // The immune buff pushes the boss's attack bonus out of group 5 and is
        // itself refused by the boss rule: the boss's critical hit on turn 3
        // is 300 x 1.5 = 450 with its own attack, not 900 with the bonus. The
        // arena's turn limit ends the fight with both sides standing.
        {"the group holder goes although the boss rule refuses the new buff",
         1000,
         {kBoss},
         Laid({{kGroupHolder, {kBoss}}, {kBossImmune, {kBoss}}}),
         {true, false, false, false, true, false, false, false, true, false, true, false},
         {"1: 1000,1000 | 2940", "2: 1000,1000 | 2900", "3: 550,1000 | 2900", "4: 550,1000 | 2860",
          "5: 550,1000 | 2800", "6: 550,1000 | 2740"},
         eBBTT_None},
        // The entry for uid 99 has no target: hero 1's bonus before it is laid
        // (attack 160: a critical 183 on turn 1), hero 2's after it is not
        // (attack 100: 67 on turn 4, not 122).
        {"an entry without targets stops the laying",
         250,
         {10001, 10002},
         Laid({{kAttackUp, {1}}, {kAttackUp, {99}}, {kAttackUp, {2}}}),
         {true, false, false, false, true, false, false, false, true, false, true, false},
         {"1: 250,250 | 817,1000", "2: 150,250 | 817,1000", "3: 0,250 | 817,1000", "4: 0,250 | 750,1000",
          "5: 0,100 | 750,1000", "6: 0,0 | 750,1000"},
         eBBTT_AwayTeam},
    };
    for (const Fight& fight : fights) {
        SCOPED_TRACE(fight.name);
        Begin(fight, nullptr);
        std::vector<std::string> turns;
        ASSERT_TRUE(RunToResult(turns)) << Sides();
        EXPECT_EQ(turns, fight.turns);
        EXPECT_EQ(m_Manager->WinnerTeam, fight.winner);
        EXPECT_EQ(Standing(), fight.winner);
        EXPECT_EQ(Process().ProbTable(), fight.outcomes);
        const std::string record = Record();
        const std::size_t outcomes = Process().ProbTable().size();

        Begin(fight, &record);
        ASSERT_EQ(Process().ProcessMode(), eBPM_Replay) << record;
        std::vector<std::string> replayed;
        ASSERT_TRUE(RunToResult(replayed)) << record;
        EXPECT_EQ(replayed, turns) << record;
        EXPECT_EQ(Standing(), fight.winner);
        EXPECT_EQ(static_cast<std::size_t>(Process().NowProbIndex()), outcomes);
        EXPECT_EQ(Process().RandomRangeIndex(), static_cast<int>(Process().RandRangeTable().size()));
    }
}

// A record that stops before its result (no next-battle command, or only
// the first half of its commands) ends the replay on the crash path with an
// error, instead of waiting for ever.
TEST_F(BattleWrittenRulesTest, ARecordThatEndsBeforeItsResultEndsOnTheCrashPath) {
    const Fight fight{"", 250, {10001, 10002}, {}, {}, {}, eBBTT_None};
    Begin(fight, nullptr);
    std::vector<std::string> turns;
    ASSERT_TRUE(RunToResult(turns));
    const nlohmann::json whole = nlohmann::json::parse(Record());
    const nlohmann::json& commands = whole[4];
    ASSERT_GT(commands.size(), 4u) << whole.dump();
    ASSERT_EQ(commands.back()[0], static_cast<int>(eBCN_NextBattle));
    nlohmann::json withoutNext = whole;
    withoutNext[4].erase(withoutNext[4].size() - 1);
    nlohmann::json half = whole;
    half[4] = nlohmann::json::array();
    for (std::size_t k = 0; k < commands.size() / 2; ++k) half[4].push_back(commands[k]);

    for (const std::string& record : {withoutNext.dump(), half.dump()}) {
        SCOPED_TRACE(record);
        engine::Log::ClearCaptured();
        Begin(fight, &record);
        ASSERT_EQ(Process().ProcessMode(), eBPM_Replay);
        std::vector<std::string> replayed;
        EXPECT_FALSE(RunToResult(replayed));
        EXPECT_TRUE(Process().IsCrashing());
        EXPECT_EQ(Errors("the battle record ends without its result"), 1);
    }
}

// No pre-computation makes more than 500 idle entries or idle steps: a record
// with more cannot be read, and the wave ends on the crash path at once.
TEST_F(BattleWrittenRulesTest, ARecordWithTooManyIdleEntriesIsNotReplayed) {
    auto idles = [](int entries, int count) {
        std::string text = "[[[1,1],[2,2],[10001,3]],[],[],[],[";
        for (int k = 0; k < entries; ++k) text += (k == 0 ? "[1,[" : ",[1,[") + std::to_string(count) + "]]";
        return text + ",[7,null]]]";
    };
    const Fight fight{"", 100, {10001}, {}, {}, {}, eBBTT_None};
    for (const auto& [record, error] : {std::pair{idles(100000, 0), "more than 500 idle entries"},
                                        std::pair{idles(501, 0), "more than 500 idle entries"},
                                        std::pair{idles(2, 300), "idle counts above 500 in all"}}) {
        SCOPED_TRACE(error);
        engine::Log::ClearCaptured();
        Begin(fight, &record);
        EXPECT_TRUE(Process().IsCrashing());
        EXPECT_EQ(Errors(error), 1);
    }
    // At the bounds the record is replayed.
    const std::string atBounds = idles(500, 1);
    Begin(fight, &atBounds);
    EXPECT_EQ(Process().ProcessMode(), eBPM_Replay);
    EXPECT_FALSE(Process().IsCrashing());
}

}  // namespace
}  // namespace tztest
