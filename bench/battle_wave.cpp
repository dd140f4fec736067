// Turn battles run headless (no battle view: every attack applies its result
// at once), over the sample game's tables.
//
//   BM_ThreeWaveBattle      four sample heroes (automatic battle on, so they
//                           use their skills) against three waves of four
//                           sample monsters, played frame by frame from the
//                           first wave's start to the battle result; one
//                           iteration is one whole battle. Counters: "turns"
//                           (turns ended in the battle), "frames", "waves",
//                           "us_per_turn" (time of one turn) and
//                           "allocs_per_turn" (heap allocations per turn).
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
#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/BattleParams.h"
#include "battle/engine/IBattleSettings.h"
#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/player/BioData.h"
#include "data/player/BioHeroData.h"
#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

namespace {

using namespace TzTurnBattle;

constexpr int kForestScene = 1010;  // a stage of the sample map
constexpr int kArenaScene = 50001;  // the sample arena

// A fresh world with the sample tables bound and the player data root made.
void LoadSampleTables() {
    static benchsupport::SampleFolderLoader loader(TZ_BINARY_DIR "/content/sample/db");
    benchsupport::LoadSampleTables(loader);
}

// The stage the battle runs in: its preparation and, as the stage adapter
// does, the next wave on "RESTART_TO_BATTLE"; it counts the turns of each
// wave and notes the battle result.
class BenchStage : public ITurnBattleStage {
public:
    BenchStage() {
        EventNote::Add(EventKeys::RESTART_TO_BATTLE, EventNote::Message<bool>(this, &BenchStage::Restart));
        EventNote::Add(EventKeys::BATTLE_RESULT, EventNote::Message<EBattleResult>(this, &BenchStage::Result));
    }
    ~BenchStage() override {
        EventNote::Remove(EventKeys::RESTART_TO_BATTLE, EventNote::Message<bool>(this, &BenchStage::Restart));
        EventNote::Remove(EventKeys::BATTLE_RESULT, EventNote::Message<EBattleResult>(this, &BenchStage::Result));
    }
    bool HasStageAdapter() override { return true; }
    TurnBattleManager* TurnManager() override { return manager.get(); }
    SBattleStagePrePareData* BattleStagePrePareData() override { return stage.get(); }

    engine::Ref<TurnBattleManager> manager;
    std::shared_ptr<SBattleStagePrePareData> stage;
    bool ended = false;
    int turns = 0;
    int waves = 0;

private:
    void CountWave() {
        if (BattleCommandProcess* process = manager ? manager->GerProcess() : nullptr) turns += process->m_TotalTurn;
        ++waves;
    }
    void Restart(bool) {
        CountWave();
        SBattlePrePareData* battle = CurrentBattle();
        if (!manager || battle == nullptr) return;
        manager->Clear();
        if (SBattlePreParePassData* wave = battle->GetCurrentRound()) manager->InitBattleGame(*wave);
    }
    void Result(EBattleResult) {
        CountWave();
        ended = true;
    }
};

class AutoBattleSettings : public IBattleSettings {
public:
    bool AutoBattle() override { return true; }
};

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

// The battle root with its cameras and fly point, in a stage of one battle
// with the given waves.
std::shared_ptr<BenchStage> MakeBattle(const SBattlePrePareData::BioList& home,
                                       const std::vector<SBattlePrePareData::BioList>& waves, int scene,
                                       EBattleEndType endType, const std::string* record) {
    auto stage = std::make_shared<BenchStage>();
    Service<ITurnBattleStage>::Wire(stage);
    stage->stage = std::make_shared<SBattleStagePrePareData>();
    auto battle = std::make_shared<SBattlePrePareData>(0);
    battle->HpInher = true;
    for (const SBattlePrePareData::BioList& away : waves) {
        auto wave = std::make_shared<SBattlePreParePassData>(QueryDB::Scene()->GetDataByID(scene), "", "", home, away);
        wave->m_BattleEndType = endType;
        if (record != nullptr) wave->m_ResultStr = *record;
        battle->AddPass(wave);
    }
    stage->stage->AddBattle(battle);
    stage->stage->SetCurrentBattleByIndex(0);

    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("BattleRoot");
    engine::SceneObject::Create("FlyAttackDummy", root->transform());
    engine::Ref<engine::SceneObject> sceneRoot = engine::SceneObject::Create("BattleSceneRoot");
    engine::Ref<engine::SceneObject> cams = engine::SceneObject::Create("CommCam", sceneRoot->transform());
    engine::SceneObject::Create("Camera1", cams->transform());
    engine::SceneObject::Create("Camera2", cams->transform());
    engine::Ref<engine::SceneObject> ui = engine::SceneObject::Create("BattleUI");
    stage->manager = root->AddComponent<TurnBattleManager>();
    stage->manager->SetStageGameObject(sceneRoot.get(), ui.get());
    stage->manager->InitBattleGame(*battle->GetCurrentRound());
    return stage;
}

// Takes the battle off the world again.
void EndBattle(BenchStage& stage) {
    if (stage.manager) engine::Object::Destroy(stage.manager->gameObject());
    engine::App::StepFrames(1, 1.0f / 30.0f);
    Service<ITurnBattleStage>::Wire(nullptr);
}

float DecisionFrame() { return std::max(1.0f / 30.0f, FloatParam(e308_BattleIdleTimer)); }

SBattlePrePareData::BioList SampleHeroes() {
    SBattlePrePareData::BioList heroes;
    const int ids[] = {1001, 1004, 1007, 1010};  // one hero of each job
    for (int k = 0; k < 4; ++k) {
        auto hero = std::make_shared<HeroData>(1, k, ids[k], 30, 4, 0u);
        heroes.push_back(hero);
    }
    return heroes;
}

std::vector<SBattlePrePareData::BioList> SampleWaves() {
    std::vector<SBattlePrePareData::BioList> waves;
    const int lineUps[3][4] = {{10001, 10002, 10003, 10004}, {10005, 10006, 10007, 10008},
                               {10009, 10010, 10011, 10012}};
    for (const auto& lineUp : lineUps) {
        SBattlePrePareData::BioList monsters;
        for (int id : lineUp) monsters.push_back(std::make_shared<BioData>(id));
        waves.push_back(monsters);
    }
    return waves;
}

struct BattleRun {
    int turns = 0;
    int waves = 0;
    int frames = 0;
};

BattleRun PlayThreeWaves(const SBattlePrePareData::BioList& heroes, const std::vector<SBattlePrePareData::BioList>& waves,
                         float frame) {
    std::shared_ptr<BenchStage> stage = MakeBattle(heroes, waves, kForestScene, eBET_Normal, nullptr);
    BattleRun run;
    while (!stage->ended && run.frames < 200000) {
        engine::App::StepFrames(1, frame);
        ++run.frames;
    }
    run.turns = stage->turns;
    run.waves = stage->waves;
    EndBattle(*stage);
    return run;
}

void BM_ThreeWaveBattle(benchmark::State& state) {
    LoadSampleTables();
    Service<IBattleSettings>::Wire(std::make_shared<AutoBattleSettings>());
    const SBattlePrePareData::BioList heroes = SampleHeroes();
    const std::vector<SBattlePrePareData::BioList> waves = SampleWaves();
    const float frame = DecisionFrame();
    BattleRun run;
    long long turns = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        engine::Random::InitState(5);
        const auto start = std::chrono::steady_clock::now();
        run = PlayThreeWaves(heroes, waves, frame);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        turns += run.turns;
    }
    state.counters["turns"] = run.turns;
    state.counters["waves"] = run.waves;
    state.counters["frames"] = run.frames;
    state.counters["us_per_turn"] = seconds * 1e6 / static_cast<double>(std::max(1LL, turns));
    engine::Random::InitState(5);
    const long long before = tzbench::g_allocations;
    run = PlayThreeWaves(heroes, waves, frame);
    state.counters["allocs_per_turn"] =
        static_cast<double>(tzbench::g_allocations - before) / std::max(1, run.turns);
    engine::App::ResetWorld();
}
BENCHMARK(BM_ThreeWaveBattle)->Unit(benchmark::kMillisecond);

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
    std::shared_ptr<BenchStage> stage = MakeBattle(home, {away}, kArenaScene, eBET_PVP, &record);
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
