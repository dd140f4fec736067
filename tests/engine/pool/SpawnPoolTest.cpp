// Spawn pools hand out idle copies before making new ones, take copies back
// under their root node and cull idle copies over scaled time.
#include "engine/pool/SpawnPool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

// The placement with z = 5 differs from the origin, so a check on position shows whether a copy
// took it from the template.
std::shared_ptr<const nlohmann::json> Prefab(const char* name) {
    return std::make_shared<const nlohmann::json>(nlohmann::json{{"name", name}, {"position", {0, 0, 5}}});
}

// Steps are a quarter second, so 4.75 runs 19 of them. A length that is no multiple of 0.25 rounds
// up: 0.3 would run two. The small slack keeps a rounding error in the sum from adding a step.
void StepSeconds(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.25f) App::Step(0.25f);
}

}  // namespace

TEST(SpawnPoolTest, IdleCopiesAreHandedOutAgainBeforeNewOnesAreMade) {
    Ref<SpawnPool> pool = PoolManager::Create("Model");
    // Asking for an existing name returns the pool already there.
    EXPECT_EQ(PoolManager::Create("Model"), pool);
    EXPECT_EQ(pool->gameObject()->name(), "Model");
    auto parent = SceneObject::Create("actor");
    // The template passed here sets up the prefab pool for 1001, and the next call relies on it by
    // giving none.
    Ref<Transform> a = pool->Spawn("1001", parent->transform(), Prefab("1001_prefab"));
    Ref<Transform> b = pool->Spawn("1001", nullptr);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(pool->prefabPools().size(), 1u);
    EXPECT_EQ(a->parent().get(), parent->transform());
    EXPECT_EQ(b->parent().get(), pool->group());
    EXPECT_EQ(b->localPosition(), Vector3(0, 0, 5));  // a new copy has the template's placement
    EXPECT_TRUE(pool->IsSpawned(a));
    const int id = a->gameObject()->GetInstanceID();
    // With its parent at x = 3 and a local z of 5, the copy stands at (3, 0, 5) in the world when
    // it goes back.
    parent->transform()->SetPosition({3, 0, 0});
    pool->Despawn(a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->parent().get(), pool->group());
    EXPECT_EQ(a->position(), Vector3(3, 0, 5));  // world placement kept
    Ref<Transform> again = pool->Spawn("1001");
    EXPECT_EQ(again->gameObject()->GetInstanceID(), id);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    // Three spawns made two copies, since the third took back the idle one.
    EXPECT_EQ(pool->GetPrefabPool("1001")->totalCount(), 2);

    pool->Despawn(parent->transform());
    EXPECT_TRUE(Log::HasCaptured(LogType::Warning, "SpawnPool Model: actor was not spawned by it"));
    EXPECT_FALSE(pool->Spawn("2001"));
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "SpawnPool Model: nothing to spawn for 2001"));

    pool->DespawnAll();
    EXPECT_EQ(pool->GetPrefabPool("1001")->despawned().size(), 2u);
    EXPECT_TRUE(pool->RemovePrefabPool("1001"));
    // The step lets destruction that waits for a frame take place before the references are read.
    App::Step(0.1f);
    EXPECT_FALSE(again);
    EXPECT_FALSE(b);
    EXPECT_FALSE(pool->HasPrefabPool("1001"));
    EXPECT_TRUE(PoolManager::Destroy("Model"));
    EXPECT_FALSE(PoolManager::Find("Model"));
    EXPECT_FALSE(PoolManager::Destroy("Model"));
}

TEST(SpawnPoolTest, CullingDestroysIdleCopiesDownToTheCountAfterTheDelayAFewAtATime) {
    Ref<SpawnPool> pool = PoolManager::Create("Model");
    auto sub = std::make_shared<PrefabPool>("2001", Prefab("2001_prefab"));
    sub->preloadAmount = 0;
    sub->cullDespawned = true;
    sub->cullAbove = 2;
    sub->cullDelay = 5.0f;
    sub->cullMaxPerPass = 5;
    ASSERT_TRUE(pool->CreatePrefabPool(sub));
    EXPECT_FALSE(pool->CreatePrefabPool(std::make_shared<PrefabPool>("2001", Prefab("x"))));
    std::vector<Ref<Transform>> copies;
    // All nine are handed out before one is returned. Spawning and returning in turn would reuse a
    // single copy.
    for (int i = 0; i < 9; ++i) copies.push_back(pool->Spawn("2001"));
    for (auto& c : copies) pool->Despawn(c);
    EXPECT_EQ(sub->totalCount(), 9);
    StepSeconds(4.75f);
    EXPECT_EQ(sub->totalCount(), 9);
    StepSeconds(0.5f);  // first pass at 5 s: five go, oldest first
    EXPECT_EQ(sub->totalCount(), 4);
    EXPECT_FALSE(copies[0]);
    EXPECT_FALSE(copies[4]);
    EXPECT_TRUE(copies[5]);
    // The clock goes from 5.25 to 10.25 s and passes 10 s once. Only two of the four are above the
    // count, so the limit of five per pass is not reached.
    StepSeconds(5.0f);  // second pass: down to the two kept
    EXPECT_EQ(sub->totalCount(), 2);
    StepSeconds(20.0f);
    EXPECT_EQ(sub->totalCount(), 2);
    // Handed-out copies are never culled.
    Ref<Transform> x = pool->Spawn("2001"), y = pool->Spawn("2001"), z = pool->Spawn("2001");
    // Two copies are out and one is idle, three in all. The count of 2 is held against that total,
    // so z goes although it is the only idle copy.
    pool->Despawn(z);
    StepSeconds(10.0f);
    EXPECT_TRUE(x && y);
    EXPECT_FALSE(z);
    EXPECT_EQ(sub->totalCount(), 2);
}

TEST(SpawnPoolTest, PreloadAndInstanceLimit) {
    Ref<SpawnPool> pool = PoolManager::Create("Effect");
    auto sub = std::make_shared<PrefabPool>("eff", Prefab("eff"));
    sub->preloadAmount = 2;
    sub->limitInstances = true;
    sub->limitAmount = 3;
    pool->CreatePrefabPool(sub);
    EXPECT_EQ(sub->despawned().size(), 2u);
    EXPECT_FALSE(sub->despawned()[0]->gameObject()->activeSelf());
    // Two preloaded copies and one new one reach the limit of three, so the next spawn gives an
    // empty reference.
    Ref<Transform> a = pool->Spawn("eff"), b = pool->Spawn("eff"), c = pool->Spawn("eff");
    EXPECT_TRUE(a && b && c);
    EXPECT_FALSE(pool->Spawn("eff"));
    sub->limitFIFO = true;
    EXPECT_EQ(pool->Spawn("eff"), a);  // the oldest handed-out copy again
}
