// Meshes keep their streams aligned and within their index width; renderers
// read meshes, bones and materials from templates, share meshes between
// copies and give a renderer materials of its own on request.
#include "engine/rendering/Mesh.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleFile.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

// Turns text into the bytes of a bundle entry, without a closing NUL.
std::vector<uint8_t> B(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Each vertex has eight bone numbers, four indices and then four weights, so the last one is split
// evenly between bones 2 and 1. A bind pose is sixteen numbers, column by column. The text is also
// spliced into a template and stored as a bundle entry below, so a change here reaches those tests
// too.
const char* kTriangle = R"({"name": "tri", "vertices": [0,0,0, 1,0,0, 0,1,0], "normals": [0,0,1, 0,0,1, 0,0,1],
    "uv": [0,0, 1,0, 0,1], "boneWeights": [0,0,0,0, 1,0,0,0, 1,0,0,0, 1,0,0,0, 2,1,0,0, 0.5,0.5,0,0],
    "bindposes": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,-1,0,1], "subMeshes": [[0, 1, 2]]})";

}  // namespace

TEST(MeshTest, StoredFormReadsBackWithItsStreamsAndBounds) {
    std::string error;
    // The second argument is a name for meshes that carry none; the stored name wins here.
    auto mesh = Mesh::FromJson(nlohmann::json::parse(kTriangle), "fallback", error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_EQ(mesh->name(), "tri");
    EXPECT_EQ(mesh->vertexCount(), 3);
    EXPECT_EQ(mesh->normals().size(), 3u);
    EXPECT_EQ(mesh->uv()[1], Vector2(1, 0));
    EXPECT_TRUE(mesh->uv2().empty());
    EXPECT_EQ(mesh->boneWeights()[2].boneIndex0, 2);
    EXPECT_FLOAT_EQ(mesh->boneWeights()[2].weight1, 0.5f);
    ASSERT_EQ(mesh->bindposes().size(), 1u);
    // The -1 is number 13 of the sixteen, counted from 0. With columns of four that is column 3,
    // row 1, and the matrix is read as (row, column).
    EXPECT_FLOAT_EQ(mesh->bindposes()[0](1, 3), -1.0f);
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2}));
    // The bounds are worked out from the vertices, which run from (0, 0, 0) to (1, 1, 0).
    EXPECT_EQ(mesh->bounds().center, Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(mesh->bounds().size(), Vector3(1, 1, 0));
    // Written and read again it is the same mesh.
    auto again = Mesh::FromJson(mesh->ToJson(), "", error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->vertices(), mesh->vertices());
    EXPECT_EQ(again->boneWeights(), mesh->boneWeights());
    EXPECT_EQ(again->bindposes(), mesh->bindposes());
    EXPECT_EQ(again->triangles(), mesh->triangles());
}

// Each form breaks one rule: two numbers cannot make a position, six normal numbers are two
// entries for one vertex, index 1 needs a second vertex, a bone index cannot be negative, and only
// two index widths exist.
TEST(MeshTest, MalformedStoredFormsAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"vertices": [0, 0]})", "vertices must be a flat list of 3 numbers per entry"},
        {R"({"vertices": [0,0,0], "normals": [0,0,1, 0,0,1]})", "normals has 2 entries for 1 vertices"},
        {R"({"vertices": [0,0,0], "subMeshes": [[0, 1, 0]]})", "sub-mesh 0 refers to a vertex"},
        {R"({"vertices": [0,0,0], "boneWeights": [-1,0,0,0, 1,0,0,0]})", "a bone index is not a whole number"},
        {R"({"vertices": [0,0,0], "indexFormat": 8})", "indexFormat is 16 or 32"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Mesh::FromJson(nlohmann::json::parse(c.json), "m", error)) << c.json;
        // The reason is looked for inside the message, which may say more around it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(MeshTest, SettersKeepStreamsAlignedAndVerticesWithinTheIndexWidth) {
    Mesh mesh("m");
    ASSERT_TRUE(mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    // A refused stream leaves the old one as it was, here still empty.
    EXPECT_FALSE(mesh.SetNormals({{0, 0, 1}}));
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "Mesh m: normals has 1 entries for 3 vertices"));
    EXPECT_TRUE(mesh.normals().empty());
    // A sub-mesh has to exist before it takes triangles. With one sub-mesh and three vertices,
    // index 3 and sub-mesh 1 are both just past the end.
    mesh.SetSubMeshCount(1);
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}, 0));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, 1));
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}, 0));
    // Set so that there is a second stream to lose when the vertex count changes.
    EXPECT_TRUE(mesh.SetUV3({{0, 0}, {1, 0}, {0, 1}}));
    // Positions of another count drop what no longer matches.
    ASSERT_TRUE(mesh.SetVertices({{0, 0, 0}}));
    EXPECT_TRUE(mesh.uv3().empty());
    EXPECT_TRUE(mesh.GetTriangles(0).empty());

    // 16-bit indices address 65535 vertices; 32-bit ones more.
    std::vector<Vector3> many(65536);
    // A refused call changes nothing, so the single vertex set before is still there.
    EXPECT_FALSE(mesh.SetVertices(many));
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "Mesh m: 65536 vertices are more than its 16-bit indices can address"));
    EXPECT_EQ(mesh.vertexCount(), 1);
    // One fewer is 65535, the largest count allowed, which pins the limit from both sides.
    many.pop_back();
    EXPECT_TRUE(mesh.SetVertices(many));
    ASSERT_TRUE(mesh.SetIndexFormat(IndexFormat::UInt32));
    many.resize(70000);
    EXPECT_TRUE(mesh.SetVertices(many));
    // Narrowing is refused while the mesh holds 70000 vertices.
    EXPECT_FALSE(mesh.SetIndexFormat(IndexFormat::UInt16));
}

TEST(MeshTest, RendererTemplateGivesMeshBonesAndMaterialsAndCopiesShareTheMesh) {
    RegisterRenderComponents();
    auto tpl = nlohmann::json::parse(std::string(R"({"name": "model", "components": [
        {"type": "engine.SkinnedMeshRenderer", "materials": ["skin", "cloth"], "mesh": )") + kTriangle + R"(,
         "bones": ["Bip01", "Bip01/Spine"], "rootBone": "Bip01", "updateWhenOffscreen": true}],
        "children": [{"name": "Bip01", "children": [{"name": "Spine"}]}]})");
    // Bone paths start below the model's own node, so Bip01/Spine is a grandchild of it. The nodes
    // come from the same template, and the bones can be found only once those exist.
    Ref<SceneObject> model = ObjectTemplate::Instantiate(tpl);
    Ref<SkinnedMeshRenderer> r = model->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(r && r->sharedMesh());
    EXPECT_EQ(r->sharedMesh()->vertexCount(), 3);
    ASSERT_EQ(r->bones().size(), 2u);
    EXPECT_EQ(r->bones()[1]->gameObject()->name(), "Spine");
    EXPECT_EQ(r->rootBone()->gameObject()->name(), "Bip01");
    EXPECT_TRUE(r->updateWhenOffscreen());
    ASSERT_EQ(r->sharedMaterials().size(), 2u);
    EXPECT_EQ(r->sharedMaterials()[1]->name(), "cloth");
    // A component is also found by its base class.
    EXPECT_TRUE(model->GetComponent<Renderer>());

    // A copy shares mesh and materials; its bones are its own nodes.
    Ref<SceneObject> copy = Object::Instantiate(model.get());
    Ref<SkinnedMeshRenderer> rc = copy->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(rc->sharedMesh(), r->sharedMesh());
    EXPECT_EQ(rc->sharedMaterials()[0], r->sharedMaterials()[0]);
    // Bones that still pointed into the first model would make the copy move with it.
    EXPECT_TRUE(rc->bones()[1]->IsChildOf(copy->transform()));
    // Its own materials are copies, made once, reaching nobody else.
    const auto own = rc->materials();
    // Asking for own materials replaces the shared ones with copies named after them. A second
    // call returns the same copies, so a value set on one is not lost.
    EXPECT_NE(own[0], r->sharedMaterials()[0]);
    EXPECT_EQ(own[0]->name(), "skin (Instance)");
    EXPECT_EQ(rc->materials()[0], own[0]);
    own[0]->SetFloat("_Cutoff", 0.5f);
    EXPECT_FALSE(r->sharedMaterials()[0]->HasProperty("_Cutoff"));

    // A template not from a bundle cannot name a mesh.
    auto named = nlohmann::json::parse(R"({"name": "n", "components": [{"type": "engine.SkinnedMeshRenderer", "mesh": "tri"}]})");
    // The renderer is still created, only without a mesh, and the error names the one asked for.
    EXPECT_FALSE(ObjectTemplate::Instantiate(named)->GetComponent<SkinnedMeshRenderer>()->sharedMesh());
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, ": mesh tri is not part of the template"));
}

TEST(MeshTest, BundleTemplatesShareTheMeshesOfTheirBundleForAsLongAsTheTemplateLives) {
    RegisterRenderComponents();
    BundleContents c;
    // The body names a mesh that comes later in the list, so entry order must not matter. The hat
    // names one that is in no entry, to bring out the error.
    c.entries.push_back({"body.prefab", AssetKind::Template, "", -1,
                         B(R"({"name": "body", "components": [{"type": "engine.SkinnedMeshRenderer", "mesh": "body.mesh"}],
                               "children": [{"name": "hat", "components": [{"type": "engine.MeshFilter", "mesh": "nowhere"}]}]})")});
    c.entries.push_back({"body.mesh", AssetKind::Mesh, "", -1, B(kTriangle)});
    c.entries.push_back({"skin.mat", AssetKind::Material, "", -1,
                         B(R"({"shader": "Toon", "mainTexture": "skin_d", "color": [1, 0.5, 0.5], "floats": {"_Cutoff": 0.3}})")});
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(AssetBundleFile::Write(c), "body", error);
    ASSERT_TRUE(bundle) << error;
    // Assets are asked for without their extension. Two entries are called body, and the kind
    // picks between them.
    std::shared_ptr<const nlohmann::json> tpl = bundle->LoadAsset("body", AssetKind::Template).As<const nlohmann::json>();
    ASSERT_TRUE(tpl);
    // The missing mesh is reported while the template loads, and the template is still usable.
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "AssetBundle body: template body.prefab names the mesh nowhere"));
    auto mesh = bundle->LoadAsset("body", AssetKind::Mesh).As<Mesh>();
    ASSERT_TRUE(mesh);
    // The bundle goes before the template is instantiated. From here on the meshes have to be
    // reached through the template.
    bundle->Unload(false);
    bundle.reset();
    Ref<SceneObject> a = ObjectTemplate::Instantiate(*tpl);
    Ref<SceneObject> b = ObjectTemplate::Instantiate(*tpl);
    EXPECT_EQ(a->GetComponent<SkinnedMeshRenderer>()->sharedMesh(), mesh);
    EXPECT_EQ(b->GetComponent<SkinnedMeshRenderer>()->sharedMesh(), mesh);

    // The bundle pointer is a temporary that is released at the end of this statement, so the
    // material has to live without it.
    auto material = AssetBundle::LoadFromMemory(AssetBundleFile::Write(c), "again", error)
                        ->LoadAsset("skin", AssetKind::Material)
                        .As<Material>();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->name(), "skin");
    EXPECT_EQ(material->shaderName(), "Toon");
    // The stored main texture is kept under the shader property _MainTex.
    EXPECT_EQ(material->GetTexture("_MainTex"), "skin_d");
    EXPECT_EQ(material->color(), Color(1, 0.5f, 0.5f, 1));
    // The float was stored by name and is read by property id; both must lead to the same value.
    EXPECT_FLOAT_EQ(material->GetFloat(Shader::PropertyToID("_Cutoff")), 0.3f);
}
