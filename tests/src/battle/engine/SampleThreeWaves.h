#pragma once
// The sample game's headless three-wave battle, for the battle record test
// and the battle benchmark: four sample heroes (one of each job, automatic
// battle on, so they use their skills) against three waves of four sample
// monsters in a stage of map 1010, frame by frame from the first wave's start
// to the battle result, on the headless stage (tools/headless). The sample
// tables must be loaded.
#include <functional>
#include <memory>
#include <vector>

#include "data/player/BioData.h"
#include "data/player/HeroData.h"
#include "tools/headless/HeadlessStage.h"

namespace tzsample {

inline SBattlePrePareData::BioList SampleHeroes() {
    SBattlePrePareData::BioList heroes;
    const int ids[] = {1001, 1004, 1007, 1010};  // one hero of each job
    for (int k = 0; k < 4; ++k) heroes.push_back(std::make_shared<HeroData>(1, k, ids[k], 30, 4, 0u));
    return heroes;
}

inline std::vector<SBattlePrePareData::BioList> SampleWaves() {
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
    int frames = 0;
    int waves = 0;
    int attacks = 0;
    bool ended = false;
    EBattleResult result{};
};

// Plays the three waves on a stage made for them (`watch` sets its hooks
// first) to the result, at most `mostFrames` frames.
inline BattleRun PlayThreeWaves(const SBattlePrePareData::BioList& heroes,
                                const std::vector<SBattlePrePareData::BioList>& waves, float frame,
                                const std::function<void(SampleStage&)>& watch = {}, int mostFrames = 200000) {
    std::shared_ptr<SampleStage> stage = MakeBattle(heroes, waves, kForestScene, eBET_Normal, nullptr);
    if (watch) watch(*stage);
    BattleRun run;
    while (!stage->ended && run.frames < mostFrames) {
        engine::App::StepFrames(1, frame);
        ++run.frames;
    }
    run.waves = stage->waves;
    run.attacks = stage->attacks;
    run.ended = stage->ended;
    run.result = stage->result;
    EndBattle(*stage);
    return run;
}

}  // namespace tzsample
