#pragma once
// SkinMeshCombineUtility: merges the geometry of several meshes into one new
// mesh with one sub-mesh per combine entry, and bakes a skinned mesh into
// world space. It sets neither bone weights nor bind poses (the caller does)
// and matches no bones by name.
//
// Mesh runs: walking the entries in order, an entry starts a run when it has
// a mesh that differs from the mesh of the last entry that started one.
// Consecutive entries for the sub-meshes of one mesh share that mesh's
// vertices; a mesh that comes back after another contributes them again.
//
// Every stream of the result (positions, normals, tangents, uv, uv2) is
// allocated once at its final length and filled run by run; a mesh that
// lacks a stream leaves its span of that stream zero, so the streams stay
// aligned with the positions. Vertex colours are not carried over.
//
// The result uses 32-bit indices when any input does, else 16-bit; more
// vertices than that width addresses are refused: an error line and null.
// An entry without a mesh gives an empty sub-mesh.
#include <memory>
#include <span>
#include <vector>

#include "engine/Matrix4x4.h"
#include "engine/rendering/Mesh.h"

namespace engine {
class SkinnedMeshRenderer;
}

class SkinMeshCombineUtility {
public:
    // Streams concatenated unchanged; the result is named "Meshs".
    static std::shared_ptr<engine::Mesh> SkinMeshGlobalCopy(std::span<const engine::CombineInstance> combines);
    // Positions by each entry's transform, normals and tangents by its
    // normal matrix (the transpose of its inverse), normalised.
    static std::shared_ptr<engine::Mesh> SkinMeshCombine(std::span<const engine::CombineInstance> combines);
    // Rewrites the renderer's mesh in place: bone indices through
    // boneMapping, positions, normals and tangents into world space by the
    // renderer's node. A bone index the mapping has no entry for keeps its
    // value (an error line names it).
    static void SkinMeshGlobal(engine::SkinnedMeshRenderer& smr, std::span<const int> boneMapping);

    // Copy operations: dst[offset + i] from src[i] for each i of src (what
    // would fall past dst's end is not written); then offset += vertexcount.
    static void Copy(int vertexcount, std::span<const engine::Vector3> src, std::span<engine::Vector3> dst, int& offset,
                     const engine::Matrix4x4& transform);
    static void CopyNormal(int vertexcount, std::span<const engine::Vector3> src, std::span<engine::Vector3> dst,
                           int& offset, const engine::Matrix4x4& transform);
    static void CopyTangents(int vertexcount, std::span<const engine::Vector4> src, std::span<engine::Vector4> dst,
                             int& offset, const engine::Matrix4x4& transform);
    static void Copy(int vertexcount, std::span<const engine::Vector2> src, std::span<engine::Vector2> dst,
                     int& offset);
    static void CopyBoneWei(int vertexcount, std::span<const engine::BoneWeight> src,
                            std::span<engine::BoneWeight> dst, int& offset, const engine::Matrix4x4& transform);

private:
    static std::shared_ptr<engine::Mesh> Combine(std::span<const engine::CombineInstance> combines, bool transform);
};
