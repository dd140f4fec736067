// Cost of assembling a player character from three elements (one combined
// skinned mesh) against a plain copy of the same vertex bytes, and of one
// spawn/despawn cycle of a pooled model.
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "assets/CharacterGenerator.h"
#include "engine/App.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace {

constexpr int kVertices = 1500;  // per element: a light costume part

nlohmann::json ElementMesh(int bone) {
    nlohmann::json v = nlohmann::json::array(), n = nlohmann::json::array(), uv = nlohmann::json::array(),
                   w = nlohmann::json::array(), tri = nlohmann::json::array();
    for (int i = 0; i < kVertices; ++i) {
        v.insert(v.end(), {0.001f * static_cast<float>(i), static_cast<float>(bone), 0.0f});
        n.insert(n.end(), {0.0f, 1.0f, 0.0f});
        uv.insert(uv.end(), {0.5f, 0.5f});
        w.insert(w.end(), {bone, 0, 0, 0, 1.0f, 0.0f, 0.0f, 0.0f});
    }
    for (int i = 0; i + 2 < kVertices; ++i) tri.insert(tri.end(), {i, i + 1, i + 2});
    return {{"vertices", v}, {"normals", n}, {"uv", uv}, {"boneWeights", w}, {"subMeshes", {tri}}};
}

std::shared_ptr<CharacterGenerator> ReadyCharacter() {
    auto g = std::make_shared<CharacterGenerator>();
    CharacterElementHolder holder;
    const char* names[] = {"b2002s01", "bf001s01", "bh001s01"};
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_shared<CharacterElement>(names[i], std::string(names[i]) + "_mat", "",
                                                      std::string(names[i]) + ".unity3d", "00");
        row->_Object = std::make_shared<const nlohmann::json>(nlohmann::json{
            {"name", names[i]}, {"components", {{{"type", "engine.SkinnedMeshRenderer"}, {"mesh", ElementMesh(i)}}}}});
        row->material1 = std::make_shared<engine::Material>(row->m_matName);
        holder.content.push_back(row);
    }
    CharacterGenerator::InitCharacterElement(holder);
    CharacterGenerator::SetCharacterBaseObject(
        "b", std::make_shared<const nlohmann::json>(nlohmann::json{
                 {"name", "b"},
                 {"components", {{{"type", "engine.SkinnedMeshRenderer"}}}},
                 {"children", {{{"name", "Bip01"}, {"children", {{{"name", "Spine"}}, {{"name", "Head"}}}}}}}}));
    return g->CreateWithConfigure("b|2|b2002s01|f|bf001s01|h|bh001s01", "char");
}

void BM_AssembleThreePartCharacter(benchmark::State& state) {
    engine::App::ResetWorld();
    auto g = ReadyCharacter();
    for (auto _ : state) {
        engine::Ref<engine::SceneObject> model = g->Generate();
        benchmark::DoNotOptimize(model.get());
        engine::Object::Destroy(model.get());
        engine::App::Step(0.0f);  // the frame's end takes the model and the part copies
    }
    state.SetItemsProcessed(state.iterations() * 3 * kVertices);
    engine::App::ResetWorld();
}
BENCHMARK(BM_AssembleThreePartCharacter);

// The floor: the vertex bytes of the three parts (positions, normals, uv,
// bone weights) copied once into new buffers.
void BM_PlainCopyOfTheSameVertexBytes(benchmark::State& state) {
    const size_t n = 3 * kVertices;
    const size_t bytes = n * (sizeof(float) * (3 + 3 + 4 + 2 + 2) + sizeof(engine::BoneWeight));
    std::vector<unsigned char> source(bytes, 1);
    for (auto _ : state) {
        std::vector<unsigned char> copy(bytes);
        std::memcpy(copy.data(), source.data(), bytes);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_PlainCopyOfTheSameVertexBytes);

void BM_PoolSpawnDespawnCycle(benchmark::State& state) {
    engine::App::ResetWorld();
    engine::Ref<engine::SpawnPool> pool = engine::PoolManager::Create("Model");
    auto prefab = std::make_shared<const nlohmann::json>(nlohmann::json{
        {"name", "m001_prefab"}, {"children", {{{"name", "Bip01"}}, {{"name", "L05"}}, {{"name", "L15"}}}}});
    for (auto _ : state) {
        engine::Ref<engine::Transform> copy = pool->Spawn("m001_prefab", nullptr, prefab);
        benchmark::DoNotOptimize(copy.get());
        pool->Despawn(copy.get());
    }
    state.SetItemsProcessed(state.iterations());
    engine::App::ResetWorld();
}
BENCHMARK(BM_PoolSpawnDespawnCycle);

}  // namespace
