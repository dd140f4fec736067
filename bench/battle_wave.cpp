// Turn battles run headless (no battle view: every attack applies its result
// at once), over the sample game's tables.
//
//   BM_ThreeWaveBattle      the sample's three-wave battle
//                           (tests/src/battle/engine/SampleThreeWaves.h),
//                           played frame by frame from the first wave's start
//                           to the battle result; one call is one whole
//                           battle, its stage and waves set up and taken
//                           down. x_limit against the engine's own damage
//                           computation of as many attacks
//                           (TurnBattleComputer::ComputerDamge on the
//                           attacker, targets and spell of each attack, timed
//                           in a second play as each attack is entered, the
//                           clock's own cost taken off and the extra draws
//                           taken back, so that play is the same battle).
//                           Counters: "attacks" (attack commands entered:
//                           normal attacks and skills alike; no count of
//                           turns, as the sample battle is decided by skills,
//                           which end no turn), "frames", "waves",
//                           "us_per_attack",
//                           "allocs_per_attack" (heap allocations from each
//                           wave's first attack to its last, per attack
//                           between them: what the battle allocates once its
//                           wave is set up) and "allocs_per_battle" (every
//                           heap allocation of one whole battle, its set-ups
//                           and take-downs included).
//   BM_ReplayRecord         an arena wave of four against four replayed from
//                           a record of 1,000 commands (500 idle waits, the
//                           most a record may hold, and 500 normal attacks
//                           with their recorded draws);
//                           one iteration is the whole replay, from reading
//                           the record to its last command. Counters:
//                           "commands" (commands replayed), "frames",
//                           "us_per_command", "allocs_per_command".
//
// The frames are as long as the idle command's decision wait (parameter
// 308), so each frame takes one decision: the figures are those of the
// battle's rules and queue, not of frames spent waiting.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Allocations.h"
#include "SampleFolderLoader.h"
#include "battle/engine/rules/TurnBattleComputer.h"
#include "data/player/BioHeroData.h"
#include "engine/Random.h"
#include "src/battle/engine/SampleThreeWaves.h"

namespace {

using namespace tzsample;
using Clock = std::chrono::steady_clock;

// A fresh world with the sample tables bound and the player data root made.
void LoadSampleTables() {
    static benchsupport::SampleFolderLoader loader(TZ_BINARY_DIR "/content/sample/db");
    benchsupport::LoadSampleTables(loader);
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// One play with its heap allocations from each wave's first attack to its
// last.
struct CountedRun {
    BattleRun run;
    long long allocations = 0;
    int attacksBetween = 0;
};

CountedRun PlayCounted(const SBattlePrePareData::BioList& heroes, const std::vector<SBattlePrePareData::BioList>& waves,
                       float frame) {
    CountedRun counted;
    long long first = -1;
    long long last = 0;
    int attacks = 0;
    counted.run = PlayThreeWaves(heroes, waves, frame, [&](SampleStage& stage) {
        stage.onAttack = [&](IBattleAttackCommand&) {
            last = tzbench::g_allocations;
            if (first < 0) first = last;
            ++attacks;
        };
        stage.onWaveEnd = [&](BattleCommandProcess&) {
            if (first >= 0) {
                counted.allocations += last - first;
                counted.attacksBetween += attacks - 1;
            }
            first = -1;
            attacks = 0;
        };
    });
    return counted;
}

// What reading the clock twice costs, the least of many tries: taken off
// each timed damage computation, so the limit holds the computation alone.
double ClockPairSeconds() {
    double best = 1e300;
    for (int k = 0; k < 1000; ++k) best = std::min(best, Seconds(Clock::now()));
    return best;
}

// The seconds of the engine's damage computation per attack in one play:
// each attack's damage computed once more, on a result of its own, as the
// attack is entered. The random draws of the extra computation are taken
// back, so the play stays the battle the timed plays run.
double DamagePerAttack(const SBattlePrePareData::BioList& heroes, const std::vector<SBattlePrePareData::BioList>& waves,
                       float frame) {
    static const double clockPair = ClockPairSeconds();
    TurnDamageResult result;
    double seconds = 0.0;
    int attacks = 0;
    PlayThreeWaves(heroes, waves, frame, [&](SampleStage& stage) {
        stage.onAttack = [&](IBattleAttackCommand& attack) {
            if (attack.Attacker() == nullptr || attack.AttackTarget().empty() ||
                attack.ExitAttackCommandType() != eEACT_Normal)
                return;
            result.Clear();
            const engine::Random::State draws = engine::Random::GetState();
            const Clock::time_point start = Clock::now();
            TurnBattleComputer::ComputerDamge(result, attack.Attacker(), attack.AttackTarget(), attack.Spell());
            seconds += std::max(0.0, Seconds(start) - clockPair);
            engine::Random::SetState(draws);
            ++attacks;
        };
    });
    return seconds / std::max(1, attacks);
}

void BM_ThreeWaveBattle(benchmark::State& state) {
    LoadSampleTables();
    Service<IBattleSettings>::Wire(std::make_shared<AutoBattleSettings>());
    const SBattlePrePareData::BioList heroes = SampleHeroes();
    const std::vector<SBattlePrePareData::BioList> waves = SampleWaves();
    const float frame = DecisionFrame();
    BattleRun run;
    long long attacks = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        engine::Random::InitState(5);
        const Clock::time_point start = Clock::now();
        run = PlayThreeWaves(heroes, waves, frame);
        seconds += Seconds(start);
        attacks += run.attacks;
    }
    state.counters["attacks"] = run.attacks;
    state.counters["waves"] = run.waves;
    state.counters["frames"] = run.frames;
    state.counters["us_per_attack"] = seconds * 1e6 / static_cast<double>(std::max(1LL, attacks));
    engine::Random::InitState(5);
    const long long beforeBattle = tzbench::g_allocations;
    const CountedRun counted = PlayCounted(heroes, waves, frame);
    state.counters["allocs_per_battle"] = static_cast<double>(tzbench::g_allocations - beforeBattle);
    state.counters["allocs_per_attack"] =
        static_cast<double>(counted.allocations) / std::max(1, counted.attacksBetween);
    // The best of alternating rounds of each.
    double bestBattle = 1e300;
    double bestDamage = 1e300;
    for (int round = 0; round < 21; ++round) {
        engine::Random::InitState(5);
        const Clock::time_point start = Clock::now();
        run = PlayThreeWaves(heroes, waves, frame);
        bestBattle = std::min(bestBattle, Seconds(start));
        engine::Random::InitState(5);
        bestDamage = std::min(bestDamage, DamagePerAttack(heroes, waves, frame) * run.attacks);
    }
    state.counters["path_ns"] = bestBattle * 1e9;
    state.counters["limit_ns"] = bestDamage * 1e9;
    state.counters["x_limit"] = bestBattle / bestDamage;
    Service<IBattleSettings>::Wire(nullptr);
    engine::App::ResetWorld();
}
BENCHMARK(BM_ThreeWaveBattle)->Unit(benchmark::kMillisecond);

// A hero copy with fixed values and no skills.
class FixedHero : public BioHeroData {
public:
    FixedHero(int id, int hp, int atk, int speed) {
        m_ID = id;
        m_Lv = 1;
        m_Star = 1;
        JobType = eBJT_Melee;
        BioType = EBioType::eBT_Hero;
        HeroPowerAttr = SBaseAttr(hp, atk, 0, 0, 0, speed);
        BuffedNowHp = hp;
        SpellInfoList = std::make_shared<std::vector<const SpellQueryRow*>>(6, nullptr);
    }
    int GetHeroID() const override { return m_ID; }
    std::shared_ptr<IBioData> Clone() const override { return std::make_shared<FixedHero>(*this); }
};


// A record of `attacks` normal attacks between two sides of four (mapping ids
// 1..4 home, 5..8 away), each after an idle wait, each with its two recorded
// draws (critical and rebound) failed.
std::string LongRecord(int attacks) {
    std::string text = "[[[1,1],[2,2],[3,3],[4,4],[11,5],[12,6],[13,7],[14,8]],[],[";
    for (int k = 0; k < 2 * attacks; ++k) text += k == 0 ? "0" : ",0";
    text += "],[],[";
    for (int k = 0; k < attacks; ++k) {
        const int attacker = k % 2 == 0 ? 1 + (k / 2) % 4 : 5 + (k / 2) % 4;
        const int target = attacker <= 4 ? 5 + (k / 2 + 1) % 4 : 1 + (k / 2 + 1) % 4;
        if (k > 0) text += ",";
        text += "[1,[0]],[2,[0,0,0,0," + std::to_string(attacker) + "," + std::to_string(target) + "]]";
    }
    text += "]]";
    return text;
}

struct ReplayRun {
    std::size_t commands = 0;
    int frames = 0;
};

ReplayRun Replay(const SBattlePrePareData::BioList& home, const SBattlePrePareData::BioList& away,
                 const std::string& record, std::size_t commands, float frame) {
    std::shared_ptr<SampleStage> stage = MakeBattle(home, {away}, kArenaScene, eBET_PVP, &record);
    ReplayRun run;
    BattleCommandProcess* process = stage->manager->GerProcess();
    while (process != nullptr && process->CommandResultList().size() < commands && !process->IsCrashing() &&
           run.frames < 100000) {
        engine::App::StepFrames(1, frame);
        ++run.frames;
    }
    run.commands = process != nullptr ? process->CommandResultList().size() : 0;
    EndBattle(*stage);
    return run;
}

void BM_ReplayRecord(benchmark::State& state) {
    LoadSampleTables();
    constexpr int kAttacks = 500;  // one idle entry before each: the record's bound
    const std::string record = LongRecord(kAttacks);
    // Sides that outlast every recorded attack.
    SBattlePrePareData::BioList home;
    SBattlePrePareData::BioList away;
    for (int k = 0; k < 4; ++k) {
        home.push_back(std::make_shared<FixedHero>(1 + k, 100000000, 100, 10));
        away.push_back(std::make_shared<FixedHero>(11 + k, 100000000, 100, 10));
    }
    const float frame = DecisionFrame();
    const std::size_t wanted = 2 * kAttacks;
    ReplayRun run;
    long long commands = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run = Replay(home, away, record, wanted, frame);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        commands += static_cast<long long>(run.commands);
    }
    state.counters["commands"] = static_cast<double>(run.commands);
    state.counters["frames"] = run.frames;
    state.counters["us_per_command"] = seconds * 1e6 / static_cast<double>(std::max(1LL, commands));
    const long long before = tzbench::g_allocations;
    run = Replay(home, away, record, wanted, frame);
    state.counters["allocs_per_command"] =
        static_cast<double>(tzbench::g_allocations - before) / static_cast<double>(std::max<std::size_t>(1, run.commands));
    engine::App::ResetWorld();
}
BENCHMARK(BM_ReplayRecord)->Unit(benchmark::kMillisecond);

}  // namespace
