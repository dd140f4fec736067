// Cost of one field frame with n creatures walking on the sample map's ground:
// each creature's state machine steps in its late update, wanderers and
// path walkers step their navigation agents, detection tries the sphere
// overlap twice a second, and every trigger volume (one per creature) checks
// its overlaps in the fixed steps.
//
//   BM_FieldCreaturesFrame/<n>   one 1/30 s frame of n creatures (half wander,
//                                half walk a loop of four points), the avatar
//                                standing out of their reach
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>

#include "battle/engine/record/BattleGroupData.h"
#include "data/tables/AIQueryTable.h"
#include "engine/App.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "world/field/BioActor.h"
#include "world/field/FieldComponents.h"
#include "world/field/PlayerActor.h"
#include "world/scene/WorldItemData.h"

namespace {

void LoadSampleGround() {
    std::ifstream in(std::string(TZ_SOURCE_DIR) + "/content/sample/bundles/scene/map_forest01.json");
    std::stringstream text;
    text << in.rdbuf();
    if (auto scene = engine::ObjectTemplate::Parse(text.str(), "map_forest01")) engine::ObjectTemplate::Instantiate((*scene)[0]);
}

void BM_FieldCreaturesFrame(benchmark::State& state) {
    engine::App::ResetWorld();
    RegisterFieldComponents();
    LoadSampleGround();
    engine::Ref<engine::SceneObject> avatarObject = engine::SceneObject::Create("avatar");
    avatarObject->transform()->SetPosition(engine::Vector3(30, 0, 14));
    engine::Ref<PlayerActor> avatar = avatarObject->AddComponent<PlayerActor>();
    avatar->Init(1);
    avatar->LoadActorTemplateMethod();
    const int n = static_cast<int>(state.range(0));
    const AIQueryRow ai;  // every value from the spawn record
    for (int i = 0; i < n; ++i) {
        auto spawn = std::make_shared<SpawnBiologyData>();
        const bool path = i % 2 == 1;
        spawn->m_biologyMode = path ? 2 : 0;
        spawn->m_moveRange = 3.0f;
        spawn->m_chaseRange = 6.0f;
        spawn->m_detectRange = 3.0f;
        spawn->m_battleDistance = 1.0f;
        spawn->m_moveSpeed = 4.0f;
        spawn->m_chaseSpeed = 10.0f;
        spawn->m_moveProb = 80.0f;
        const engine::Vector3 at(engine::Random::Range(0.0f, 24.0f), 0.0f, engine::Random::Range(2.0f, 12.0f));
        spawn->SetObjPos(at);
        if (path) {
            for (const engine::Vector3& p : {engine::Vector3(0, 0, 0), engine::Vector3(2, 0, 0), engine::Vector3(2, 0, 2),
                                             engine::Vector3(0, 0, 2)}) {
                GenPointData point;
                point._genPos = SerialVector3(p);
                spawn->m_genPoints.push_back(point);
            }
        }
        auto group = std::make_shared<TzTurnBattle::BattleGroupData>();
        group->m_generateID = i + 1;
        group->m_battleGroup = 1;
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("bio");
        object->transform()->SetPosition(at);
        object->SetActive(false);
        engine::Ref<BioActor> bio = object->AddComponent<BioActor>();
        bio->SetKind(EBioType::eBT_Monster);
        bio->SetData(&ai, spawn, i, group);
        bio->Init();
        object->SetActive(true);
    }
    engine::App::StepFrames(30, 1.0f / 30.0f);  // past the first state choice and a few wander tries
    for (auto _ : state) engine::App::Step(1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * n);
    engine::App::ResetWorld();
}
BENCHMARK(BM_FieldCreaturesFrame)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
