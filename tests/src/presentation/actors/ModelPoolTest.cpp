// The model pool over the packed sample: copies reused per asset, monster
// names, variants and scales, parents left where the caller has them, and
// idle copies culled over the virtual clock.
#include "presentation/actors/ModelPool.h"

#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "assets/IAsyncRequestLoad.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/assets/Texture2D.h"
#include "engine/pool/SpawnPool.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "presentation/actors/ActorModelData.h"
#include "support/PackedLoader.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using tztest::LoaderRun;

namespace {

// Loads the models through the loader first, as the actors' pre-loading does.
void Preload(std::initializer_list<std::pair<const char*, LoadingType>> models) {
    // The request is queued as one batch and then settled, so the models are loaded before the
    // first spawn asks for them. A failed ASSERT returns from Preload alone, which is why it must
    // stay void; the calling test runs on.
    auto batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
    for (const auto& [name, type] : models) batch->Add(name, type);
    ASSERT_TRUE(LoaderRun::Settle());
}

}  // namespace

TEST(ModelPoolTest, CopiesOfAnAssetAreReusedAndTheCallersParentStaysWhereItIs) {
    LoaderRun run;
    Preload({{"m001", LoadingType::Hero}});
    Ref<SceneObject> actor = SceneObject::Create("actor");
    actor->transform()->SetPosition({3, 0, 0});
    // Both copies are out at the same time, so the second spawn cannot reuse the first. One is
    // given a parent, the other none, which puts it directly under the pool.
    Ref<SceneObject> a = ModelPool::SpawnModel("m001", PoolSpwanType::ePT_Hero, true, actor->transform());
    Ref<SceneObject> b = ModelPool::SpawnModel("m001", PoolSpwanType::ePT_Hero, true, nullptr);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "m001");
    EXPECT_EQ(a->transform()->parent(), actor->transform());
    EXPECT_FALSE(actor->transform()->parent());  // not moved under the pool
    // The actor stands at x = 3, yet the copy is at the world origin: spawning sets the world
    // position and does not line the copy up with its parent.
    EXPECT_TRUE(Vector3::Approximately(a->transform()->position(), {0, 0, 0}));
    ModelPool* pool = ModelPool::CreateModelPool();
    EXPECT_EQ(b->transform()->parent(), pool->pool()->transform());
    EXPECT_EQ(pool->pool()->prefabPools().size(), 1u);
    EXPECT_EQ(pool->pool()->transform()->parent(), pool->transform());

    // The id is read while the copy is out, and this copy is despawned first, so it has been idle
    // longest when the next spawn picks one.
    const int idA = a->GetInstanceID();
    ModelPool::DespawnModel(a.get());
    ModelPool::DespawnModel(b.get());
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->pool()->transform());
    Ref<SceneObject> again = ModelPool::SpawnModel("m001", PoolSpwanType::ePT_Hero, false, nullptr);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetInstanceID(), idA);  // the oldest idle copy
    EXPECT_TRUE(again->activeSelf());
    // The count covers copies in use as well as idle ones: one is out again and one is idle, so
    // two shows that no third was made.
    EXPECT_EQ(pool->pool()->GetPrefabPool("m001_prefab")->totalCount(), 2);

    // Dropping the sub-pool destroys its copies; the next spawn makes a new one.
    ModelPool::DestroySpawnPool("m001_prefab");
    // The copies are gone only once a step has run; after it the reference to the destroyed copy
    // tests false.
    engine::App::Step(0.0f);
    EXPECT_FALSE(again);
    // No second Preload is needed: the loaded asset outlives the sub-pool that was built from it.
    EXPECT_TRUE(ModelPool::SpawnModel("m001", PoolSpwanType::ePT_Hero, true, nullptr));
}

TEST(ModelPoolTest, MonstersTakeTheConvertedNameTheirScaleAndVariantAndFailuresAreLogged) {
    LoaderRun run;
    // One name carries three things: the model m201, the texture variant m20102 and, after the
    // dollar sign, the scale in percent, 150 / 100 = 1.5.
    Preload({{"m20102$150", LoadingType::Bio}});
    Ref<SceneObject> m = ModelPool::SpawnModel("m20102$150", PoolSpwanType::ePT_Bio, true, nullptr);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name(), "m201");
    EXPECT_TRUE(Vector3::Approximately(m->transform()->localScale(), {1.5f, 1.5f, 1.5f}));
    auto r = m->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(r && r->sharedMaterial() && r->sharedMaterial()->mainTexture());
    EXPECT_EQ(r->sharedMaterial()->mainTexture()->name(), "m20102");

    // A failed spawn returns null instead of throwing. The first two failures are also matched by
    // their log text, the third by its null result alone.
    EXPECT_FALSE(ModelPool::SpawnModel("", PoolSpwanType::ePT_Hero, true, nullptr));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "ModelManager: Error! Can't input null/empty model name!"));
    EXPECT_FALSE(ModelPool::SpawnModel("b", PoolSpwanType::ePT_Char, true, nullptr));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "SpawnModel::modelPrefab is null modelName:b"));
    EXPECT_FALSE(ModelPool::SpawnModel("9999", PoolSpwanType::ePT_Hero, true, nullptr));
}

TEST(ModelPoolTest, IdleCopiesAreCulledDownToTwoAfterFiveSecondsFiveAtATime) {
    LoaderRun run;
    Preload({{"m002", LoadingType::Hero}});
    std::vector<Ref<SceneObject>> copies;
    // All nine are taken before any is returned; returning each at once would let the pool hand
    // out the same copy again.
    for (int i = 0; i < 9; ++i) copies.push_back(ModelPool::SpawnModel("m002", PoolSpwanType::ePT_Hero, true, nullptr));
    for (auto& c : copies) ModelPool::DespawnModel(c.get());
    auto sub = ModelPool::CreateModelPool()->pool()->GetPrefabPool("m002_prefab");
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->totalCount(), 9);
    // The condition is never true, so all 120 steps run. At 30 steps a second that is four
    // seconds, still short of the five-second delay, and nothing may be culled yet.
    LoaderRun::StepUntil([] { return false; }, 120);  // four seconds
    EXPECT_EQ(sub->totalCount(), 9);
    // Stops at the first drop, so the next line sees the result of a single pass: 9 - 5 = 4. The
    // 60 steps allow two more seconds, enough to cross the five-second mark.
    LoaderRun::StepUntil([&] { return sub->totalCount() < 9; }, 60);
    EXPECT_EQ(sub->totalCount(), 4);  // five culled in the first pass
    LoaderRun::StepUntil([&] { return sub->totalCount() < 4; }, 200);
    // A pass may take five, but only two go here, 4 - 2 = 2, because culling stops at the two
    // copies that are kept.
    EXPECT_EQ(sub->totalCount(), 2);

    // Without a name the whole spawn pool is dropped, not one sub-pool; the ModelPool itself can
    // still be reached, and its pool is null.
    ModelPool::DestroySpawnPool();
    EXPECT_FALSE(ModelPool::CreateModelPool()->pool());
}

// Every look a sample hero row names and every creature icon is a packed
// model, of the kind its name says (a hero below 200, a monster from 200 on).
TEST(ModelPoolTest, EverySampleHeroLookAndCreatureIconNamesAPackedModel) {
    LoaderRun run;
    run.LoadTables();
    // Sets, because rows may share a look: each name is then requested and checked once.
    std::set<std::string> heroes;
    for (const HeroQueryRow& row : QueryDB::Hero()->m_TableData) {
        heroes.insert(row.m_RankOneHeroIcon);
        heroes.insert(row.m_RankTwoHeroIcon);
    }
    std::set<std::string> creatures;
    for (const BioQueryRow& row : QueryDB::Biology()->m_TableData) creatures.insert(row.m_Icon);
    auto batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
    for (const std::string& name : heroes) batch->Add(name, LoadingType::Hero);
    for (const std::string& name : creatures) batch->Add(name, LoadingType::Bio);
    ASSERT_TRUE(LoaderRun::Settle());
    // EXPECT rather than ASSERT, with the name attached, so one run reports every bad row and not
    // just the first.
    for (const std::string& name : heroes) {
        EXPECT_TRUE(ResourceLoader::Adapter()->FetchHero(name)) << name;
        EXPECT_EQ(ActorModelData::GetActorModelType(name), EActorModelType::eHero) << name;
    }
    for (const std::string& name : creatures) {
        EXPECT_TRUE(ResourceLoader::Adapter()->FetchBio(name)) << name;
        // The call needs these two as outputs, but only the returned name is judged: the type is
        // read from the converted name, such as m201 for m20102$150.
        std::string variant;
        float scale = 0.0f;
        EXPECT_EQ(ActorModelData::GetActorModelType(ResourceLoader::BiologyName(name, variant, scale)),
                  EActorModelType::eMonster)
            << name;
    }
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, ""), 0);
}
