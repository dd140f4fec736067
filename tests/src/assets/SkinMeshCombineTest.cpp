// Mesh combining: one sub-mesh per entry with the indices moved to their
// mesh's run, streams concatenated and kept aligned, transforms applied by
// the combining variant, the index width respected; baking a skinned mesh.
#include "assets/SkinMeshCombineUtility.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

using engine::CombineInstance;
using engine::Matrix4x4;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// n vertices at (first + i, 0, 0), normals up, tangents along x, uv (i, 0),
// uv2 only when asked; sub-meshes as given.
std::shared_ptr<Mesh> MakeMesh(const std::string& name, int n, float first, std::vector<std::vector<int>> subMeshes,
                               bool withUv2 = true) {
    auto m = std::make_shared<Mesh>(name);
    std::vector<Vector3> v, normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv, uv2;
    for (int i = 0; i < n; ++i) {
        v.push_back({first + static_cast<float>(i), 0, 0});
        normals.push_back({0, 1, 0});
        tangents.push_back({1, 0, 0, -1});
        uv.push_back({static_cast<float>(i), 0});
        uv2.push_back({first + static_cast<float>(i), 1});
    }
    m->SetVertices(v);
    m->SetNormals(normals);
    m->SetTangents(tangents);
    m->SetUV(uv);
    if (withUv2) m->SetUV2(uv2);
    m->SetColors(std::vector<engine::Color>(static_cast<size_t>(n), engine::Color(1, 0, 0, 1)));
    m->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (size_t s = 0; s < subMeshes.size(); ++s) m->SetTriangles(subMeshes[s], static_cast<int>(s));
    return m;
}

}  // namespace

TEST(SkinMeshCombineTest, EntriesGiveSubMeshesIndexingTheirMeshRun) {
    auto a = MakeMesh("a", 4, 0, {{0, 1, 2}, {1, 2, 3}});
    auto b = MakeMesh("b", 3, 100, {{0, 1, 2}});
    struct Case {
        std::vector<CombineInstance> entries;
        int vertices;
        std::vector<std::vector<int>> triangles;
    };
    const Case cases[] = {
        // A's two sub-meshes share A's vertices; B follows at A's count.
        {{{a, 0}, {a, 1}, {b, 0}}, 7, {{0, 1, 2}, {1, 2, 3}, {4, 5, 6}}},
        // A coming back after B contributes its vertices again.
        {{{a, 0}, {b, 0}, {a, 1}}, 11, {{0, 1, 2}, {4, 5, 6}, {8, 9, 10}}},
        // An entry without a mesh gives an empty sub-mesh.
        {{{a, 0}, {nullptr, 0}, {b, 0}}, 7, {{0, 1, 2}, {}, {4, 5, 6}}},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Mesh> m = SkinMeshCombineUtility::SkinMeshGlobalCopy(c.entries);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->name(), "Meshs");
        EXPECT_EQ(m->vertexCount(), c.vertices);
        ASSERT_EQ(m->subMeshCount(), static_cast<int>(c.triangles.size()));
        for (size_t s = 0; s < c.triangles.size(); ++s) EXPECT_EQ(m->GetTriangles(static_cast<int>(s)), c.triangles[s]);
        // No colours, bone weights or bind poses.
        EXPECT_TRUE(m->colors().empty());
        EXPECT_TRUE(m->boneWeights().empty());
        EXPECT_TRUE(m->bindposes().empty());
    }
    // Streams in run order, unchanged.
    std::vector<CombineInstance> ab = {{a, 0}, {b, 0}};
    auto m = SkinMeshCombineUtility::SkinMeshGlobalCopy(ab);
    EXPECT_EQ(m->vertices()[4], Vector3(100, 0, 0));
    EXPECT_EQ(m->uv()[5], Vector2(1, 0));
    EXPECT_EQ(m->tangents()[6], Vector4(1, 0, 0, -1));
}

TEST(SkinMeshCombineTest, AMeshLackingAStreamLeavesItsSpanZeroSoLaterMeshesStayAligned) {
    auto noUv2 = MakeMesh("plain", 4, 0, {{0, 1, 2}}, false);
    auto b = MakeMesh("b", 3, 100, {{0, 1, 2}});
    std::vector<CombineInstance> entries = {{noUv2, 0}, {b, 0}};
    for (auto* combine : {&SkinMeshCombineUtility::SkinMeshGlobalCopy, &SkinMeshCombineUtility::SkinMeshCombine}) {
        std::shared_ptr<Mesh> m = combine(entries);
        ASSERT_EQ(m->uv2().size(), 7u);
        EXPECT_EQ(m->uv2()[0], Vector2(0, 0));
        EXPECT_EQ(m->uv2()[3], Vector2(0, 0));
        // B's second coordinates start at the plain mesh's vertex count, with its vertices.
        EXPECT_EQ(m->uv2()[4], Vector2(100, 1));
        EXPECT_EQ(m->vertices()[4], Vector3(100, 0, 0));
    }
}

TEST(SkinMeshCombineTest, CombineAppliesEachEntrysTransformAndKeepsDirectionsUnitLength) {
    auto a = MakeMesh("a", 2, 1, {{0, 1, 0}});
    auto b = MakeMesh("b", 2, 5, {{0, 1, 1}});
    std::vector<CombineInstance> entries = {{a, 0, Matrix4x4::Scale({2, 2, 2})},
                                            {b, 0, Matrix4x4::TRS({0, 0, 1}, engine::Quaternion::Euler(0, 0, 90), {3, 3, 3})}};
    std::shared_ptr<Mesh> m = SkinMeshCombineUtility::SkinMeshCombine(entries);
    ASSERT_TRUE(m);
    EXPECT_TRUE(Vector3::Approximately(m->vertices()[1], {4, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(m->normals()[0], {0, 1, 0}));
    // A quarter turn about z takes x to y and y to -x.
    EXPECT_TRUE(Vector3::Approximately(m->vertices()[2], {0, 15, 1}));
    EXPECT_TRUE(Vector3::Approximately(m->normals()[3], {-1, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(Vector3(m->tangents()[2].x, m->tangents()[2].y, m->tangents()[2].z), {0, 1, 0}));
    EXPECT_FLOAT_EQ(m->tangents()[2].w, -1.0f);
    EXPECT_EQ(m->GetTriangles(1), (std::vector<int>{2, 3, 3}));
}

TEST(SkinMeshCombineTest, MoreVerticesThanTheIndexWidthAddressesAreRefused) {
    auto big = MakeMesh("big", 40000, 0, {{0, 1, 2}});
    std::vector<CombineInstance> twice = {{big, 0}, {MakeMesh("big2", 40000, 0, {{0, 1, 2}}), 0}};
    EXPECT_FALSE(SkinMeshCombineUtility::SkinMeshGlobalCopy(twice));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error,
                                         "SkinMeshCombineUtility: 80000 vertices are more than 16-bit indices can address"));
    // A 32-bit input widens the result.
    auto wide = std::make_shared<Mesh>(*big);
    ASSERT_TRUE(wide->SetIndexFormat(engine::IndexFormat::UInt32));
    twice[1].mesh = wide;
    std::shared_ptr<Mesh> m = SkinMeshCombineUtility::SkinMeshCombine(twice);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->indexFormat(), engine::IndexFormat::UInt32);
    EXPECT_EQ(m->vertexCount(), 80000);
}

TEST(SkinMeshCombineTest, SkinMeshGlobalBakesTheSharedMeshIntoWorldSpaceAndRemapsBones) {
    auto node = engine::SceneObject::Create("body");
    node->transform()->SetPosition({0, 2, 0});
    node->transform()->SetLocalScale({2, 2, 2});
    auto smr = node->AddComponent<engine::SkinnedMeshRenderer>();
    auto mesh = MakeMesh("m", 2, 1, {{0, 1, 0}});
    mesh->SetBoneWeights({{0, 1, 0, 0, 0.5f, 0.5f, 0, 0}, {1, 7, 0, 0, 1, 0, 0, 0}});
    smr->SetSharedMesh(mesh);
    const int mapping[] = {3, 4};
    SkinMeshCombineUtility::SkinMeshGlobal(*smr, mapping);
    EXPECT_EQ(mesh->boneWeights()[0].boneIndex0, 3);
    EXPECT_EQ(mesh->boneWeights()[0].boneIndex1, 4);
    EXPECT_FLOAT_EQ(mesh->boneWeights()[0].weight1, 0.5f);
    // An index the mapping lacks keeps its value and is named.
    EXPECT_EQ(mesh->boneWeights()[1].boneIndex1, 7);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "bone index 7 of mesh m has no entry"));
    EXPECT_TRUE(Vector3::Approximately(mesh->vertices()[1], {4, 2, 0}));
    EXPECT_TRUE(Vector3::Approximately(mesh->normals()[0], {0, 1, 0}));
    EXPECT_EQ(mesh->uv().size(), 2u);
}
