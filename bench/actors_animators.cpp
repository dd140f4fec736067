// Cost of a frame of 1,000 live actors whose models step the sample hero
// animator (two layers, transitions on the shared parameters, clip events to
// the model behaviour, the layer controllers' reports to the actor), a
// quarter of them starting an attack every second, against the floor of
// moving 1,000 clip times on and comparing each with its clip's end.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Limit.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "presentation/actors/ActorComponents.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/IActor.h"

namespace {

class BenchActor : public IActor {
public:
    int ends = 0;
    void IActionEnd() override { ++ends; }
};

std::shared_ptr<engine::RuntimeAnimatorController> SampleController() {
    std::ifstream in(std::string(TZ_SOURCE_DIR) + "/content/sample/bundles/hero/hero_animator.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    nlohmann::json j = nlohmann::json::parse(text.str());
    j["name"] = "hero_animator";
    return engine::RuntimeAnimatorController::FromJson(j, error);
}

void BM_FrameOfActorsSteppingAnimators(benchmark::State& state) {
    engine::App::ResetWorld();
    RegisterActorComponents();
    const int n = static_cast<int>(state.range(0));
    auto controller = SampleController();
    std::vector<engine::Ref<BenchActor>> actors;
    for (int i = 0; i < n; ++i) {
        engine::Ref<engine::SceneObject> model = engine::SceneObject::Create("m2" + std::to_string(10 + i % 80));
        engine::Ref<engine::Animator> animator = model->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = controller;
        engine::Ref<ActorModelData> data = model->AddComponent<ActorModelData>();
        data->m_InitEnd = true;
        engine::Ref<BenchActor> actor = engine::SceneObject::Create("actor")->AddComponent<BenchActor>();
        model->transform()->SetParent(actor->transform(), false);
        actor->SetActorData(model.get(), EBioType::eBT_Monster);
        actors.push_back(actor);
    }
    engine::App::Step(1.0f / 30.0f);
    int frame = 0;
    auto step = [&] {
        // Every second a quarter of the actors attack (each one every four seconds).
        if (frame % 30 == 0)
            for (int i = (frame / 30) % 4; i < n; i += 4) actors[static_cast<size_t>(i)]->SwitchAnState(IActorAnimState::Attack1);
        ++frame;
        engine::App::Step(1.0f / 30.0f);
    };
    for (auto _ : state) step();
    state.SetItemsProcessed(state.iterations() * n);

    struct Clip {
        float time = 0.0f, length = 1.2f;
        int loops = 0;
    };
    std::vector<Clip> clips(static_cast<size_t>(n));
    tzbench::ReportLimit(state, step, [&clips] {
        for (Clip& c : clips) {
            c.time += 1.0f / 30.0f;
            if (c.time >= c.length) {
                c.time -= c.length;
                ++c.loops;
            }
            benchmark::DoNotOptimize(c);
        }
    });
    int ends = 0;
    for (const auto& a : actors) ends += a->ends;
    state.counters["action_ends"] = ends;
    engine::App::ResetWorld();
}
BENCHMARK(BM_FrameOfActorsSteppingAnimators)->Arg(1000);

}  // namespace
