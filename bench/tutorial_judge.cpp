// The tutorial's battle moments and its texture mask.
//
//   BM_BattleJudgeTurn/n    one battle turn's moments ("BATTLE_JUDGE"): the
//                           ready checks of eight combatants' three spells and
//                           the energy changes of both sides, 26 reports, with
//                           n battle-condition steps listening (0, 1, 10).
//                           x_limit against the same 26 records made and
//                           handed to the same steps directly, as the battle
//                           made them for every turn whether a step listened
//                           or not.
//   BM_TextureMask1080      a mask on 1920 x 1080 drawn with two holes of
//                           300 x 200 (the picture made, both holes cut and
//                           uploaded). x_limit against filling the picture's
//                           pixels and copying them once per upload (three).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Limit.h"

#include "battle/engine/NoviceBattleData.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponents.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "tutorial/TextureMask.h"

namespace {

constexpr int kReadyChecks = 24;  // eight combatants, three spells each
constexpr int kEnergyChanges = 2;

void Turn() {
    for (int k = 0; k < kReadyChecks; ++k)
        NoviceBattleData::Report(k / 12, (k / 3) % 4, ENBT_CanUseNormalSkill, 0);
    for (int side = 0; side < kEnergyChanges; ++side) NoviceBattleData::Report(side, 0, ENBT_EP, 300);
}

void BM_BattleJudgeTurn(benchmark::State& state) {
    engine::App::ResetWorld();
    std::vector<engine::Ref<NoviceTeachingEndItem>> steps;
    for (int k = 0; k < state.range(0); ++k) {
        engine::Ref<NoviceTeachingEndItem> item = engine::SceneObject::Create("end")->AddComponent<NoviceTeachingEndItem>();
        item->m_endType = ENoviceTeachingEndType::ENTE_BattleJudge;
        item->SetBattleCondition("1:3:5:0");  // waits for a skill use that never comes
        steps.push_back(item);
    }
    engine::App::Step(1.0f / 30.0f);  // they listen from their start
    for (auto _ : state) {
        Turn();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (kReadyChecks + kEnergyChanges));
    tzbench::ReportLimit(
        state, [] { Turn(); },
        [&steps] {
            for (int k = 0; k < kReadyChecks + kEnergyChanges; ++k) {
                auto record = std::make_shared<NoviceBattleData>(k / 12, (k / 3) % 4, ENBT_CanUseNormalSkill, 0);
                for (const auto& step : steps) step->BattleJudge(record);
                benchmark::DoNotOptimize(record);
            }
            benchmark::ClobberMemory();
        });
    engine::App::ResetWorld();
}
BENCHMARK(BM_BattleJudgeTurn)->Arg(0)->Arg(1)->Arg(10);

void BM_TextureMask1080(benchmark::State& state) {
    engine::App::ResetWorld();
    engine::RegisterUIComponents();
    engine::Ref<engine::SceneObject> node = engine::SceneObject::Create("mask");
    engine::Ref<engine::RectTransform> rect = node->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({1920, 1080});
    node->AddComponent<engine::Image>();
    engine::Ref<TextureMask> mask = node->AddComponent<TextureMask>();
    const std::vector<engine::Rect> holes = {{600, 500, 300, 200}, {1400, 300, 300, 200}};
    auto draw = [&] {
        mask->CreateTexture();
        for (const engine::Rect& hole : holes) mask->AddMask(hole);
        benchmark::DoNotOptimize(mask->m_texture->GetPixels().data());
    };
    for (auto _ : state) draw();
    tzbench::ReportLimit(state, draw, [] {
        std::vector<engine::Color> picture(1920u * 1080u, engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
        for (int upload = 0; upload < 3; ++upload) {
            std::vector<engine::Color> copy = picture;
            benchmark::DoNotOptimize(copy.data());
        }
    });
    engine::App::ResetWorld();
}
BENCHMARK(BM_TextureMask1080)->Unit(benchmark::kMillisecond);

}  // namespace
