// Cost of one field frame with n creatures walking on a ground that grows
// with them (one creature to 2.4 square metres, the sample map's ground
// flattened out): each creature's state machine steps in its late update,
// wanderers and path walkers step their navigation agents, detection tries
// the sphere overlap twice a second, and every trigger volume (one per
// creature) checks its overlaps in the fixed steps.
//
//   BM_FieldCreaturesFrame/<n>   one 1/30 s frame of n creatures (half wander,
//                                half walk a loop of four points around where
//                                they were placed), the avatar standing out of
//                                their reach; x_limit against a 1/30 s frame
//                                of 1,000 bare colliders: objects holding only
//                                a creature's trigger volume, spread the same
//                                way, each moved a little before the frame
//                                (so its fixed steps place and check it). The
//                                two need worlds of their own, so they are
//                                timed one after the other (best of five
//                                rounds each), not in alternating rounds.
//                                Both are timed over whole half seconds (15
//                                frames, one detection of each creature and a
//                                whole pattern of fixed steps), so that no
//                                round leaves the detections' frame out.
//                                For 10,000, x_1000 is its frame against a
//                                frame of 1,000 creatures timed the same way
//                                (how far the field is from linear in them).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/engine/record/BattleGroupData.h"
#include "data/tables/AIQueryTable.h"
#include "engine/App.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "Limit.h"
#include "world/field/BioActor.h"
#include "world/field/FieldComponents.h"
#include "world/field/PlayerActor.h"
#include "world/scene/WorldItemData.h"

namespace {

// The ground: a walkable rectangle with room around the creatures' area.
void MakeGround(float width, float depth) {
    const float x1 = width + 40.0f, z1 = depth + 12.0f;
    const nlohmann::json ground = {
        {"name", "ground"},
        {"components", nlohmann::json::array({{{"type", "engine.NavMeshSurface"},
                                               {"cellSize", 0.25},
                                               {"polygons", {{{-4, 0, -10}, {x1, 0, -10}, {x1, 0, z1}, {-4, 0, z1}}}}}})}};
    engine::ObjectTemplate::Instantiate(ground);
}

// The creatures' area for n of them: 24 x 10 metres for 200, the same shape.
struct Area {
    float width, depth;
    explicit Area(int n) {
        const float grow = std::sqrt(static_cast<float>(n) / 200.0f);
        width = 24.0f * grow;
        depth = 10.0f * grow;
    }
    engine::Vector3 RandomPoint() const {
        return {engine::Random::Range(0.0f, width), 0.0f, engine::Random::Range(2.0f, 2.0f + depth)};
    }
};

// A frame of 1,000 objects that hold only a trigger sphere of a creature's
// reach, each moved by a hair first.
struct BareColliders {
    std::vector<engine::Ref<engine::SceneObject>> objects;
    int frame = 0;
    BareColliders() {
        const Area area(1000);
        for (int i = 0; i < 1000; ++i) {
            engine::Ref<engine::SceneObject> o = engine::SceneObject::Create("bare");
            o->transform()->SetPosition(area.RandomPoint());
            engine::Ref<engine::SphereCollider> volume = o->AddComponent<engine::SphereCollider>();
            volume->isTrigger = true;
            volume->radius = 3.0f;
            objects.push_back(o);
        }
    }
    void Frame() {
        const float step = (frame++ % 2 == 0 ? 0.01f : -0.01f);
        for (engine::Ref<engine::SceneObject>& o : objects) {
            engine::Transform* t = o->transform();
            t->SetPosition(t->position() + engine::Vector3(step, 0.0f, 0.0f));
        }
        engine::App::Step(1.0f / 30.0f);
    }
};

// The best time of one frame over five rounds of at least 20 ms each, a
// round being whole half seconds of frames.
constexpr int kFramesTimed = 15;
template <class F>
double BestFrameNs(F& frame) {
    auto halfSecond = [&frame] {
        for (int i = 0; i < kFramesTimed; ++i) frame();
    };
    const std::int64_t calls = tzbench::CallsPerRound(halfSecond, 2e7);
    double best = 1e300;
    for (int r = 0; r < 5; ++r) best = std::min(best, tzbench::NsPerCall(halfSecond, calls));
    return best / kFramesTimed;
}

// A fresh world of n creatures on their ground, past their first state
// choice and a few wander tries.
void MakeField(int n) {
    engine::App::ResetWorld();
    RegisterFieldComponents();
    const Area area(n);
    MakeGround(area.width, area.depth);
    engine::Ref<engine::SceneObject> avatarObject = engine::SceneObject::Create("avatar");
    avatarObject->transform()->SetPosition(engine::Vector3(area.width + 30.0f, 0, 14));
    engine::Ref<PlayerActor> avatar = avatarObject->AddComponent<PlayerActor>();
    avatar->Init(1);
    avatar->LoadActorTemplateMethod();
    static const AIQueryRow ai;  // every value from the spawn record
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
        const engine::Vector3 at = area.RandomPoint();
        spawn->SetObjPos(at);
        if (path) {
            for (const engine::Vector3& p : {engine::Vector3(0, 0, 0), engine::Vector3(2, 0, 0), engine::Vector3(2, 0, 2),
                                             engine::Vector3(0, 0, 2)}) {
                GenPointData point;
                point._genPos = SerialVector3(at + p);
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
    engine::App::StepFrames(30, 1.0f / 30.0f);
}

void BM_FieldCreaturesFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto frame = [] { engine::App::Step(1.0f / 30.0f); };
    double thousandNs = 0.0;
    if (n > 1000) {
        MakeField(1000);
        thousandNs = BestFrameNs(frame);
    }
    MakeField(n);
    for (auto _ : state) engine::App::Step(1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * n);
    const double pathNs = BestFrameNs(frame);
    engine::App::ResetWorld();
    BareColliders bare;
    bare.Frame();
    auto bareFrame = [&bare] { bare.Frame(); };
    const double limitNs = BestFrameNs(bareFrame);
    state.counters["path_ns"] = pathNs;
    state.counters["limit_ns"] = limitNs;
    state.counters["x_limit"] = pathNs / limitNs;
    if (thousandNs > 0.0) state.counters["x_1000"] = pathNs / thousandNs;
    engine::App::ResetWorld();
}
BENCHMARK(BM_FieldCreaturesFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
