/*
 * Joins meshes by laying their vertex streams end to end and shifting triangle indices to match,
 * and separately bakes a skinned mesh in place. Both combine calls end in Combine, which measures
 * first, fills arrays of the final size, then writes the triangles. The walk that groups entries
 * into runs appears in three places, and all must use the same test, or vertices, matrices and
 * indices no longer belong together. The Copy routines pass a running offset from run to run, so
 * it must be zero before each stream.
 */
#include "assets/SkinMeshCombineUtility.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

using engine::BoneWeight;
using engine::CombineInstance;
using engine::IndexFormat;
using engine::Matrix4x4;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// How many of src's entries fit into dst from offset.
template <class S, class D>
size_t Fitting(const S& src, const D& dst, int offset) {
    // The sign is tested before the cast, since a negative offset would turn into a huge size_t.
    // With 5 entries in src, 10 in dst and offset 7 the result is 3; an offset at or past the end
    // gives 0.
    if (offset < 0 || static_cast<size_t>(offset) >= dst.size()) return 0;
    return std::min(src.size(), dst.size() - static_cast<size_t>(offset));
}

// The meshes that start a run, in entry order.
std::vector<const Mesh*> MeshRuns(std::span<const CombineInstance> combines) {
    std::vector<const Mesh*> runs;
    const Mesh* last = nullptr;
    for (const CombineInstance& c : combines) {
        // An entry without a mesh is skipped and does not end the run: A, none, A is one run,
        // while A, B, A is three.
        if (!c.mesh || c.mesh.get() == last) continue;
        last = c.mesh.get();
        runs.push_back(last);
    }
    return runs;
}

}  // namespace

void SkinMeshCombineUtility::Copy(int vertexcount, std::span<const Vector3> src, std::span<Vector3> dst, int& offset,
                                  const Matrix4x4& transform) {
    const size_t n = Fitting(src, dst, offset);
    for (size_t i = 0; i < n; ++i) dst[static_cast<size_t>(offset) + i] = transform.MultiplyPoint(src[i]);
    // Advances by the mesh's vertex count, not by n, so that a missing or shorter stream still
    // leaves the next run at its right start.
    offset += vertexcount;
}

void SkinMeshCombineUtility::CopyNormal(int vertexcount, std::span<const Vector3> src, std::span<Vector3> dst,
                                        int& offset, const Matrix4x4& transform) {
    const size_t n = Fitting(src, dst, offset);
    for (size_t i = 0; i < n; ++i)
        dst[static_cast<size_t>(offset) + i] = transform.MultiplyVector(src[i]).Normalized();
    offset += vertexcount;
}

void SkinMeshCombineUtility::CopyTangents(int vertexcount, std::span<const Vector4> src, std::span<Vector4> dst,
                                          int& offset, const Matrix4x4& transform) {
    const size_t n = Fitting(src, dst, offset);
    for (size_t i = 0; i < n; ++i) {
        const Vector4& t = src[i];
        const Vector3 d = transform.MultiplyVector(Vector3(t.x, t.y, t.z)).Normalized();
        dst[static_cast<size_t>(offset) + i] = Vector4(d.x, d.y, d.z, t.w);
    }
    offset += vertexcount;
}

void SkinMeshCombineUtility::Copy(int vertexcount, std::span<const Vector2> src, std::span<Vector2> dst, int& offset) {
    const size_t n = Fitting(src, dst, offset);
    std::copy_n(src.begin(), n, dst.begin() + offset);
    offset += vertexcount;
}

void SkinMeshCombineUtility::CopyBoneWei(int vertexcount, std::span<const BoneWeight> src, std::span<BoneWeight> dst,
                                         int& offset, const Matrix4x4& transform) {
    (void)transform;
    const size_t n = Fitting(src, dst, offset);
    std::copy_n(src.begin(), n, dst.begin() + offset);
    offset += vertexcount;
}

std::shared_ptr<Mesh> SkinMeshCombineUtility::SkinMeshGlobalCopy(std::span<const CombineInstance> combines) {
    return Combine(combines, false);
}

std::shared_ptr<Mesh> SkinMeshCombineUtility::SkinMeshCombine(std::span<const CombineInstance> combines) {
    return Combine(combines, true);
}

// With no entries, or only entries without a mesh, the total is 0 and the result is an empty mesh,
// not null; null is returned only for too many vertices.
std::shared_ptr<Mesh> SkinMeshCombineUtility::Combine(std::span<const CombineInstance> combines, bool transform) {
    // First pass: the vertex count and the index width.
    const std::vector<const Mesh*> runs = MeshRuns(combines);
    // A 64-bit sum, so that adding many int counts cannot wrap before the limit is checked.
    int64_t total = 0;
    IndexFormat format = IndexFormat::UInt16;
    for (const Mesh* m : runs) {
        total += m->vertexCount();
        if (m->indexFormat() == IndexFormat::UInt32) format = IndexFormat::UInt32;
    }
    if (total > Mesh::MaxVertices(format)) {
        engine::Log::Error("SkinMeshCombineUtility: " + std::to_string(total) + " vertices are more than " +
                           (format == IndexFormat::UInt16 ? "16" : "32") + "-bit indices can address (" +
                           std::to_string(Mesh::MaxVertices(format)) + "); nothing combined");
        return nullptr;
    }
    const size_t n = static_cast<size_t>(total);
    std::vector<Vector3> vertices(n), normals(n);
    std::vector<Vector4> tangents(n);
    std::vector<Vector2> uv(n), uv2(n);

    // Second pass: each stream run by run, every run advancing by its vertex
    // count, so a mesh without a stream leaves zeros and the rest stays aligned.
    if (transform) {
        // One transform per run: that of the entry that started it.
        std::vector<const Matrix4x4*> matrices;
        const Mesh* last = nullptr;
        for (const CombineInstance& c : combines)
            if (c.mesh && c.mesh.get() != last) {
                last = c.mesh.get();
                // Points into combines instead of copying the matrix. matrices[r] pairs with
                // runs[r] only because the test above is the one MeshRuns uses.
                matrices.push_back(&c.transform);
            }
        int offset = 0;
        for (size_t r = 0; r < runs.size(); ++r) Copy(runs[r]->vertexCount(), runs[r]->vertices(), vertices, offset, *matrices[r]);
        offset = 0;
        for (size_t r = 0; r < runs.size(); ++r) {
            // The inverse transpose keeps normals perpendicular to their surface under uneven
            // scale: stretching x by 2 turns (1, 1, 0) into (0.5, 1, 0) before normalising, where
            // the plain matrix would give (2, 1, 0).
            const Matrix4x4 normalMatrix = matrices[r]->inverse().transpose();
            CopyNormal(runs[r]->vertexCount(), runs[r]->normals(), normals, offset, normalMatrix);
        }
        offset = 0;
        for (size_t r = 0; r < runs.size(); ++r) {
            const Matrix4x4 normalMatrix = matrices[r]->inverse().transpose();
            CopyTangents(runs[r]->vertexCount(), runs[r]->tangents(), tangents, offset, normalMatrix);
        }
    } else {
        size_t at = 0;
        for (const Mesh* m : runs) {
            std::copy(m->vertices().begin(), m->vertices().end(), vertices.begin() + at);
            if (!m->normals().empty()) std::copy(m->normals().begin(), m->normals().end(), normals.begin() + at);
            if (!m->tangents().empty()) std::copy(m->tangents().begin(), m->tangents().end(), tangents.begin() + at);
            at += static_cast<size_t>(m->vertexCount());
        }
    }
    int offset = 0;
    for (const Mesh* m : runs) Copy(m->vertexCount(), m->uv(), uv, offset);
    // After the uv loop the offset stands at the total, so without this reset nothing of uv2 would
    // fit and the stream would stay zero.
    offset = 0;
    for (const Mesh* m : runs) Copy(m->vertexCount(), m->uv2(), uv2, offset);

    auto mesh = std::make_shared<Mesh>("Meshs");
    mesh->SetIndexFormat(format);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetUV2(std::move(uv2));
    mesh->SetTangents(std::move(tangents));
    // Entries without a mesh are counted too, so sub-mesh i always belongs to entry i.
    mesh->SetSubMeshCount(static_cast<int>(combines.size()));

    // Triangles: each entry's sub-mesh, offset by the start of its mesh's run.
    int base = 0, previousCount = 0;
    const Mesh* previous = nullptr;
    for (size_t i = 0; i < combines.size(); ++i) {
        const CombineInstance& c = combines[i];
        if (!c.mesh) continue;
        if (c.mesh.get() != previous) {
            // The base moves on only when the run changes, by the length of the run just left. For
            // runs A (4 vertices), B (3), A the bases are 0, 4 and 7, so index 2 of B becomes 6.
            base += previousCount;
            previous = c.mesh.get();
            previousCount = c.mesh->vertexCount();
        }
        std::vector<int> indices = c.mesh->GetTriangles(c.subMeshIndex);
        for (int& index : indices) index += base;
        mesh->SetTriangles(std::move(indices), static_cast<int>(i));
    }
    return mesh;
}

// The renderer's shared mesh itself is changed, so whatever else uses it sees the result, and a
// second call would map the bones and apply the node's transform again.
void SkinMeshCombineUtility::SkinMeshGlobal(engine::SkinnedMeshRenderer& smr, std::span<const int> boneMapping) {
    const std::shared_ptr<Mesh>& mesh = smr.sharedMesh();
    if (!mesh) return;
    // With the mapping {5, 2, 9}, bone 1 becomes 2, while bone 3 stays 3 and is logged. All four
    // slots of a vertex go through here, even those with zero weight.
    auto map = [&](int b) {
        if (b >= 0 && static_cast<size_t>(b) < boneMapping.size()) return boneMapping[static_cast<size_t>(b)];
        engine::Log::Error("SkinMeshCombineUtility: bone index " + std::to_string(b) + " of mesh " + mesh->name() +
                           " has no entry in the bone mapping");
        return b;
    };
    std::vector<BoneWeight> weights = mesh->boneWeights();
    for (BoneWeight& w : weights) {
        w.boneIndex0 = map(w.boneIndex0);
        w.boneIndex1 = map(w.boneIndex1);
        w.boneIndex2 = map(w.boneIndex2);
        w.boneIndex3 = map(w.boneIndex3);
    }
    mesh->SetBoneWeights(std::move(weights));

    const Matrix4x4 toWorld = smr.transform()->localToWorldMatrix();
    const Matrix4x4 normalMatrix = toWorld.inverse().transpose();
    const int count = mesh->vertexCount();
    std::vector<Vector3> vertices(static_cast<size_t>(count));
    int offset = 0;
    Copy(count, mesh->vertices(), vertices, offset, toWorld);
    // Sized by the stream, not by the vertex count: a mesh without normals gets an empty array,
    // Fitting gives 0, and no zero normals are added.
    std::vector<Vector3> normals(mesh->normals().size());
    offset = 0;
    CopyNormal(count, mesh->normals(), normals, offset, normalMatrix);
    std::vector<Vector4> tangents(mesh->tangents().size());
    offset = 0;
    CopyTangents(count, mesh->tangents(), tangents, offset, normalMatrix);
    mesh->SetVertices(std::move(vertices));  // the same count: the other streams stay
    mesh->SetNormals(std::move(normals));
    mesh->SetTangents(std::move(tangents));
}
