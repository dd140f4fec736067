// Cost of assembling a player character from three elements (one combined
// skinned mesh) as a multiple of a plain copy of the same vertex bytes, and of
// one spawn/despawn cycle of a hero model through the model pool, beside a
// fresh copy of the same model made and destroyed. The elements' templates
// name their meshes as a bundle's decoded templates do (each mesh decoded
// once and bound by id, shared by every copy of its element).
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Limit.h"
#include "SamplePatch.h"
#include "assets/CharacterGenerator.h"
#include "assets/IAsyncRequestLoad.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "engine/App.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/assets/TemplateRefs.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "presentation/actors/ActorComponents.h"
#include "presentation/actors/ModelPool.h"

namespace fs = std::filesystem;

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

// The element meshes, held as their bundle holds them.
std::vector<std::shared_ptr<engine::Mesh>>& ElementMeshes() {
    static std::vector<std::shared_ptr<engine::Mesh>> meshes;
    return meshes;
}

std::shared_ptr<CharacterGenerator> ReadyCharacter() {
    auto g = std::make_shared<CharacterGenerator>();
    ElementMeshes().clear();
    CharacterElementHolder holder;
    const char* names[] = {"b2002s01", "bf001s01", "bh001s01"};
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_shared<CharacterElement>(names[i], std::string(names[i]) + "_mat", "",
                                                      std::string(names[i]) + ".unity3d", "00");
        std::string error;
        std::shared_ptr<engine::Mesh> mesh = engine::Mesh::FromJson(ElementMesh(i), names[i], error);
        ElementMeshes().push_back(mesh);
        const nlohmann::json asset = {{"asset", engine::TemplateRefs::Bind(mesh)}};
        row->_Object = std::make_shared<const nlohmann::json>(nlohmann::json{
            {"name", names[i]}, {"components", {{{"type", "engine.SkinnedMeshRenderer"}, {"mesh", asset}}}}});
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

// The limit: the vertex bytes of the three parts (positions, normals,
// tangents, uv, uv2, bone weights) copied once into a new buffer.
struct VertexBytes {
    std::vector<unsigned char> source =
        std::vector<unsigned char>(3 * kVertices * (sizeof(float) * (3 + 3 + 4 + 2 + 2) + sizeof(engine::BoneWeight)), 1);
    void Copy() const {
        std::vector<unsigned char> copy(source.size());
        std::memcpy(copy.data(), source.data(), source.size());
        benchmark::DoNotOptimize(copy.data());
    }
};

void BM_AssembleThreePartCharacter(benchmark::State& state) {
    engine::App::ResetWorld();
    auto g = ReadyCharacter();
    auto build = [&g] {
        engine::Ref<engine::SceneObject> model = g->Generate();
        benchmark::DoNotOptimize(model.get());
        engine::Object::Destroy(model.get());
        engine::App::Step(0.0f);  // the frame's end takes the model and the part copies
    };
    {
        // The built model holds the three parts' vertices in one mesh.
        engine::Ref<engine::SceneObject> model = g->Generate();
        engine::Ref<engine::SkinnedMeshRenderer> r = model ? model->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
        const int vertices = r && r->sharedMesh() ? r->sharedMesh()->vertexCount() : 0;
        if (model) engine::Object::Destroy(model.get());
        engine::App::Step(0.0f);
        if (vertices != 3 * kVertices) {
            state.SkipWithError("the character was not built from its three parts");
            engine::App::ResetWorld();
            return;
        }
        state.counters["vertices"] = vertices;
    }
    for (auto _ : state) build();
    state.SetItemsProcessed(state.iterations() * 3 * kVertices);
    const VertexBytes bytes;
    tzbench::ReportLimit(state, build, [&bytes] { bytes.Copy(); }, 21);
    engine::App::ResetWorld();
}
BENCHMARK(BM_AssembleThreePartCharacter);

// ---- the model pool over the packed sample patch ----

// The resource loader over the sample patch with the hero "m001" loaded;
// false when the patch folder is missing or the hero did not load.
bool LoadSampleHero(const fs::path& cache) {
    engine::Ref<tzbench::LoaderHost> host = tzbench::StartSampleLoader(cache);
    if (!host) return false;
    tzbench::RunToEnd(host.get(), ResourceLoader::LoadTable());
    ILoadAdapter* loader = ResourceLoader::Adapter();
    if (!loader) return false;
    loader->AsyncRequestLoad(true)->Add("m001", LoadingType::Hero);
    for (int i = 0; i < 3000 && !loader->IsReady(); ++i) engine::App::Step(1.0f / 30.0f);
    return loader->FetchHero("m001") != nullptr;
}

void BM_PoolSpawnDespawnCycle(benchmark::State& state) {
    engine::App::ResetWorld();
    RegisterActorComponents();  // the hero template carries its model behaviour, as in the client
    const fs::path cache = fs::temp_directory_path() / ("tz_bench_actors_" + std::to_string(::getpid()));
    if (!LoadSampleHero(cache)) {
        state.SkipWithError("the packed sample patch (content/sample/patch of the build) did not give hero m001");
        engine::App::ResetWorld();
        return;
    }
    engine::Ref<engine::SceneObject> actor = engine::SceneObject::Create("actor");
    auto cycle = [&actor] {
        engine::Ref<engine::SceneObject> model =
            ModelPool::SpawnModel("m001", PoolSpwanType::ePT_Hero, true, actor->transform());
        benchmark::DoNotOptimize(model.get());
        ModelPool::DespawnModel(model.get());
    };
    for (auto _ : state) cycle();
    state.SetItemsProcessed(state.iterations());
    // Beside it: a fresh copy of the same template, made and destroyed.
    ObjectTemplatePtr hero = ResourceLoader::Adapter()->FetchHero("m001");
    tzbench::ReportLimit(state, cycle,
                         [&hero] {
                             engine::Ref<engine::SceneObject> copy = engine::ObjectTemplate::Instantiate(*hero);
                             benchmark::DoNotOptimize(copy.get());
                             engine::Object::DestroyImmediate(copy.get());
                         },
                         21);
    engine::App::ResetWorld();
    std::error_code ignored;
    fs::remove_all(cache, ignored);
}
BENCHMARK(BM_PoolSpawnDespawnCycle);

}  // namespace
