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
//                           The set-up and the run are also timed apart
//                           against plain code doing the battle's recorded
//                           work: "setup_x_limit" holds the set-up (the stage
//                           made and each wave's combatants and pre-battle
//                           buffs laid) to each wave's combatants made from
//                           their values and the laid pre-battle entries
//                           applied (each entry's buff rows found by id and
//                           their instruction values added to its targets);
//                           "run_x_limit" holds the frames from the first
//                           wave's start to the result (the set-ups within
//                           them taken off) to one decision scan a frame over
//                           the wave's combatants and each attack's damage
//                           on its targets; "takedown_ns" is the battle's
//                           take-down; "waves_set_up" and "plain_waves"
//                           count the waves each side set up.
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
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Allocations.h"
#include "SampleFolderLoader.h"
#include "battle/engine/rules/TurnBattleComputer.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/SpellQueryTable.h"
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

// Notes the end of each later wave's set-up: added after the stage's own
// handler of the next-wave key, so it is called once that handler has set
// the wave up (the stage's onWaveEnd marks the set-up's start).
class WaveSetUpEnd {
public:
    explicit WaveSetUpEnd(std::function<void()> onEnd) : m_OnEnd(std::move(onEnd)) {
        EventNote::Add(EventKeys::RESTART_TO_BATTLE, EventNote::Message<bool>(this, &WaveSetUpEnd::Note));
    }
    ~WaveSetUpEnd() {
        EventNote::Remove(EventKeys::RESTART_TO_BATTLE, EventNote::Message<bool>(this, &WaveSetUpEnd::Note));
    }
    WaveSetUpEnd(const WaveSetUpEnd&) = delete;
    WaveSetUpEnd& operator=(const WaveSetUpEnd&) = delete;

private:
    void Note(bool) { m_OnEnd(); }
    std::function<void()> m_OnEnd;
};

// One play's seconds: the set-up (the stage made with its first wave, and
// each later wave's set-up), the run (every frame, the later set-ups taken
// off) and the take-down.
struct SplitSeconds {
    double setUp = 0.0;
    double run = 0.0;
    double takeDown = 0.0;
    int setUps = 0;  // the waves set up: the first with the stage, then one a note
};

// Plays the battle as PlayThreeWaves does; `onSetUp` is called (untimed)
// after each wave's set-up with its stage, `watch` sets the stage's hooks,
// `onFrame` is called after each frame (for a play that is not timed).
SplitSeconds PlaySplit(const SBattlePrePareData::BioList& heroes, const std::vector<SBattlePrePareData::BioList>& waves,
                       float frame, const std::function<void(SampleStage&)>& onSetUp = {},
                       const std::function<void(SampleStage&)>& watch = {},
                       const std::function<void()>& onFrame = {}) {
    SplitSeconds split;
    split.setUps = 1;
    const Clock::time_point start = Clock::now();
    std::shared_ptr<SampleStage> stage = MakeBattle(heroes, waves, kForestScene, eBET_Normal, nullptr);
    const Clock::time_point made = Clock::now();
    if (onSetUp) onSetUp(*stage);
    if (watch) watch(*stage);
    std::function<void(BattleCommandProcess&)> waveEnd = stage->onWaveEnd;
    Clock::time_point setUpStart{};
    double laterSetUps = 0.0;
    stage->onWaveEnd = [&](BattleCommandProcess& process) {
        if (waveEnd) waveEnd(process);
        setUpStart = Clock::now();
    };
    SampleStage* watched = stage.get();
    const Clock::time_point runStart = Clock::now();
    {
        WaveSetUpEnd noted([&] {
            laterSetUps += Seconds(setUpStart);
            ++split.setUps;
            const Clock::time_point untimed = Clock::now();
            if (onSetUp) onSetUp(*watched);
            laterSetUps -= Seconds(untimed);
        });
        for (int frames = 0; !stage->ended && frames < 200000; ++frames) {
            engine::App::StepFrames(1, frame);
            if (onFrame) onFrame();
        }
    }
    const Clock::time_point played = Clock::now();
    EndBattle(*stage);
    split.takeDown = Seconds(played);
    split.setUp = std::chrono::duration<double>(made - start).count() + laterSetUps;
    split.run = std::chrono::duration<double>(played - runStart).count() - laterSetUps;
    return split;
}

// ---- the plain code of the battle's recorded work ----

// A combatant's values as a wave's set-up leaves them, before its buffs.
struct PlainCombatant {
    int uid = 0;
    int hp = 0;
    int maxHp = 0;
    int atk = 0;
    int def = 0;
    int cirt = 0;
    float step = 0.0f;
    float action = 0.0f;
    float limit = 0.0f;
    float added[InstVariables::InstVarCount] = {};
};

// A laid pre-battle entry: its spell or buff id and its targets' uids.
struct PlainEntry {
    bool spell = false;
    int id = 0;
    std::vector<int> targets;
};

struct PlainHit {
    int target = 0;
    int damage = 0;
};

// One wave's recorded work.
struct PlainWave {
    std::vector<PlainCombatant> combatants;
    std::vector<PlainEntry> entries;
    int frames = 0;
    std::vector<std::vector<PlainHit>> attacks;
};

struct PlainBattle {
    std::vector<PlainWave> waves;
    // The rows the entries name, by id.
    std::unordered_map<int, const SpellQueryRow*> spells;
    std::unordered_map<int, const BuffQueryRow*> buffs;
};

// The battle's recorded work, taken from one play.
PlainBattle RecordPlain(const SBattlePrePareData::BioList& heroes, const std::vector<SBattlePrePareData::BioList>& waves,
                        float frame) {
    PlainBattle plain;
    const auto onSetUp = [&plain](SampleStage& stage) {
        PlainWave& wave = plain.waves.emplace_back();
        TurnBattleDataBase* database = stage.manager->DataBase();
        for (TurnBattleTeam* team : {&database->HomeTeam(), &database->AwayTeam()})
            for (BattleAttrData* attr : team->TeamActor()) {
                PlainCombatant c;
                c.uid = attr->UId;
                attr->TryGetBaseMaxHp(c.maxHp);
                c.hp = attr->GetBaseHp();
                c.atk = attr->GetBaseAtk();
                c.def = attr->GetBaseDef();
                c.cirt = attr->GetBaseCirt();
                c.step = attr->ActionStep();
                c.limit = attr->ActionValueLimit;
                wave.combatants.push_back(c);
            }
        for (const PreBattleBuffData& laid : stage.manager->GerProcess()->m_PreBattleBuffData) {
            PlainEntry entry;
            entry.spell = laid.m_Mode == PreBattleBuffData::kSpellMode;
            entry.id = laid.m_SpellOrBuffID;
            for (int uid : laid.m_TargetUIDist) entry.targets.push_back(uid);
            if (entry.spell) {
                if (const SpellQueryRow* row = QueryDB::Spell()->FindDataByID(entry.id)) {
                    plain.spells[entry.id] = row;
                    plain.buffs[row->m_BuffAddID] = QueryDB::Buff()->FindDataByID(row->m_BuffAddID);
                }
            } else {
                plain.buffs[entry.id] = QueryDB::Buff()->FindDataByID(entry.id);
            }
            wave.entries.push_back(std::move(entry));
        }
    };
    PlaySplit(
        heroes, waves, frame, onSetUp,
        [&plain](SampleStage& stage) {
            stage.onAttack = [&plain](IBattleAttackCommand& attack) {
                std::vector<PlainHit>& hits = plain.waves.back().attacks.emplace_back();
                for (const STurnDamageData& hit : attack.DamgeResult().m_DamgeDataList)
                    hits.push_back({hit.m_InDefer != nullptr ? hit.m_InDefer->GetId() : 0, hit.m_OutTotalDamge});
            };
        },
        [&plain] { ++plain.waves.back().frames; });
    return plain;
}

PlainCombatant* FindPlain(std::vector<PlainCombatant>& combatants, int uid) {
    for (PlainCombatant& c : combatants)
        if (c.uid == uid) return &c;
    return nullptr;
}

// Each wave's combatants made from their values and its entries applied.
std::size_t PlainSetUp(const PlainBattle& plain, std::vector<std::vector<PlainCombatant>>& made) {
    std::size_t applied = 0;
    made.clear();
    for (const PlainWave& wave : plain.waves) {
        std::vector<PlainCombatant>& combatants = made.emplace_back(wave.combatants.begin(), wave.combatants.end());
        for (const PlainEntry& entry : wave.entries) {
            int buffID = entry.id;
            if (entry.spell) {
                const auto spell = plain.spells.find(entry.id);
                if (spell == plain.spells.end() || spell->second == nullptr) continue;
                buffID = spell->second->m_BuffAddID;
            }
            const auto buff = plain.buffs.find(buffID);
            if (buff == plain.buffs.end() || buff->second == nullptr) continue;
            for (int uid : entry.targets) {
                PlainCombatant* target = FindPlain(combatants, uid);
                if (target == nullptr) continue;
                for (const InstVariables& inst : buff->second->m_InstList) {
                    int slot = 0;
                    for (float value : inst.m_InstVar) target->added[slot++ % InstVariables::InstVarCount] += value;
                }
                ++applied;
            }
        }
    }
    return applied;
}

// One decision scan a frame over each wave's combatants, and each attack's
// damage on its targets.
int PlainRun(const PlainBattle& plain, std::vector<std::vector<PlainCombatant>>& sides) {
    int decided = 0;
    for (std::size_t w = 0; w < plain.waves.size(); ++w) {
        const PlainWave& wave = plain.waves[w];
        std::vector<PlainCombatant>& combatants = sides[w];
        for (int f = 0; f < wave.frames; ++f) {
            PlainCombatant* next = nullptr;
            for (PlainCombatant& c : combatants) {
                if (c.hp <= 0) continue;
                c.action += c.step;
                if (c.action >= c.limit && (next == nullptr || c.action > next->action)) next = &c;
            }
            if (next != nullptr) {
                next->action = 0.0f;
                ++decided;
            }
        }
        for (const std::vector<PlainHit>& attack : wave.attacks)
            for (const PlainHit& hit : attack)
                if (PlainCombatant* target = FindPlain(combatants, hit.target))
                    target->hp = std::max(0, target->hp - hit.damage);
    }
    return decided;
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
    // The set-up and the run apart, against their plain code.
    engine::Random::InitState(5);
    const PlainBattle plain = RecordPlain(heroes, waves, frame);
    std::vector<std::vector<PlainCombatant>> made;
    double bestSetUp = 1e300;
    double bestRun = 1e300;
    double bestTakeDown = 1e300;
    double bestPlainSetUp = 1e300;
    double bestPlainRun = 1e300;
    int setUps = 0;
    constexpr int kPlainCalls = 200;
    for (int round = 0; round < 21; ++round) {
        engine::Random::InitState(5);
        const SplitSeconds split = PlaySplit(heroes, waves, frame);
        bestSetUp = std::min(bestSetUp, split.setUp);
        bestRun = std::min(bestRun, split.run);
        bestTakeDown = std::min(bestTakeDown, split.takeDown);
        setUps = split.setUps;
        Clock::time_point start = Clock::now();
        for (int k = 0; k < kPlainCalls; ++k) benchmark::DoNotOptimize(PlainSetUp(plain, made));
        bestPlainSetUp = std::min(bestPlainSetUp, Seconds(start) / kPlainCalls);
        double runSeconds = 0.0;
        for (int k = 0; k < kPlainCalls; ++k) {
            PlainSetUp(plain, made);
            start = Clock::now();
            benchmark::DoNotOptimize(PlainRun(plain, made));
            runSeconds += Seconds(start);
        }
        bestPlainRun = std::min(bestPlainRun, runSeconds / kPlainCalls);
    }
    state.counters["setup_ns"] = bestSetUp * 1e9;
    state.counters["setup_limit_ns"] = bestPlainSetUp * 1e9;
    state.counters["setup_x_limit"] = bestSetUp / bestPlainSetUp;
    state.counters["run_ns"] = bestRun * 1e9;
    state.counters["run_limit_ns"] = bestPlainRun * 1e9;
    state.counters["run_x_limit"] = bestRun / bestPlainRun;
    state.counters["takedown_ns"] = bestTakeDown * 1e9;
    state.counters["waves_set_up"] = setUps;
    state.counters["plain_waves"] = static_cast<double>(plain.waves.size());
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
