// The model pool over the packed sample: copies reused per asset, monster
// names, variants and scales, parents left where the caller has them, and
// idle copies culled over the virtual clock.
#include "presentation/actors/ModelPool.h"

#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

#include "assets/IAsyncRequestLoad.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/assets/Texture2D.h"
#include "engine/pool/SpawnPool.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "support/PackedLoader.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using tztest::LoaderRun;

namespace {

// Loads the models through the loader first, as the actors' pre-loading does.
void Preload(std::initializer_list<std::pair<const char*, LoadingType>> models) {
    auto batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
    for (const auto& [name, type] : models) batch->Add(name, type);
    ASSERT_TRUE(LoaderRun::Settle());
}

}  // namespace

TEST(ModelPoolTest, CopiesOfAnAssetAreReusedAndTheCallersParentStaysWhereItIs) {
    LoaderRun run;
    Preload({{"1001", LoadingType::Hero}});
    Ref<SceneObject> actor = SceneObject::Create("actor");
    actor->transform()->SetPosition({3, 0, 0});
    Ref<SceneObject> a = ModelPool::SpawnModel("1001", PoolSpwanType::ePT_Hero, true, actor->transform());
    Ref<SceneObject> b = ModelPool::SpawnModel("1001", PoolSpwanType::ePT_Hero, true, nullptr);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "1001");
    EXPECT_EQ(a->transform()->parent(), actor->transform());
    EXPECT_FALSE(actor->transform()->parent());  // not moved under the pool
    EXPECT_TRUE(Vector3::Approximately(a->transform()->position(), {0, 0, 0}));
    ModelPool* pool = ModelPool::CreateModelPool();
    EXPECT_EQ(b->transform()->parent(), pool->pool()->transform());
    EXPECT_EQ(pool->pool()->prefabPools().size(), 1u);
    EXPECT_EQ(pool->pool()->transform()->parent(), pool->transform());

    const int idA = a->GetInstanceID();
    ModelPool::DespawnModel(a.get());
    ModelPool::DespawnModel(b.get());
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->pool()->transform());
    Ref<SceneObject> again = ModelPool::SpawnModel("1001", PoolSpwanType::ePT_Hero, false, nullptr);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetInstanceID(), idA);  // the oldest idle copy
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(pool->pool()->GetPrefabPool("1001_prefab")->totalCount(), 2);

    // Dropping the sub-pool destroys its copies; the next spawn makes a new one.
    ModelPool::DestroySpawnPool("1001_prefab");
    engine::App::Step(0.0f);
    EXPECT_FALSE(again);
    EXPECT_TRUE(ModelPool::SpawnModel("1001", PoolSpwanType::ePT_Hero, true, nullptr));
}

TEST(ModelPoolTest, MonstersTakeTheConvertedNameTheirScaleAndVariantAndFailuresAreLogged) {
    LoaderRun run;
    Preload({{"200102$150", LoadingType::Bio}});
    Ref<SceneObject> m = ModelPool::SpawnModel("200102$150", PoolSpwanType::ePT_Bio, true, nullptr);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name(), "2001");
    EXPECT_TRUE(Vector3::Approximately(m->transform()->localScale(), {1.5f, 1.5f, 1.5f}));
    auto r = m->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(r && r->sharedMaterial() && r->sharedMaterial()->mainTexture());
    EXPECT_EQ(r->sharedMaterial()->mainTexture()->name(), "200102");

    EXPECT_FALSE(ModelPool::SpawnModel("", PoolSpwanType::ePT_Hero, true, nullptr));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "ModelManager: Error! Can't input null/empty model name!"));
    EXPECT_FALSE(ModelPool::SpawnModel("b", PoolSpwanType::ePT_Char, true, nullptr));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "SpawnModel::modelPrefab is null modelName:b"));
    EXPECT_FALSE(ModelPool::SpawnModel("9999", PoolSpwanType::ePT_Hero, true, nullptr));
}

TEST(ModelPoolTest, IdleCopiesAreCulledDownToTwoAfterFiveSecondsFiveAtATime) {
    LoaderRun run;
    Preload({{"1002", LoadingType::Hero}});
    std::vector<Ref<SceneObject>> copies;
    for (int i = 0; i < 9; ++i) copies.push_back(ModelPool::SpawnModel("1002", PoolSpwanType::ePT_Hero, true, nullptr));
    for (auto& c : copies) ModelPool::DespawnModel(c.get());
    auto sub = ModelPool::CreateModelPool()->pool()->GetPrefabPool("1002_prefab");
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->totalCount(), 9);
    LoaderRun::StepUntil([] { return false; }, 120);  // four seconds
    EXPECT_EQ(sub->totalCount(), 9);
    LoaderRun::StepUntil([&] { return sub->totalCount() < 9; }, 60);
    EXPECT_EQ(sub->totalCount(), 4);  // five culled in the first pass
    LoaderRun::StepUntil([&] { return sub->totalCount() < 4; }, 200);
    EXPECT_EQ(sub->totalCount(), 2);

    ModelPool::DestroySpawnPool();
    EXPECT_FALSE(ModelPool::CreateModelPool()->pool());
}
