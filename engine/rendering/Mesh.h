#pragma once
// engine::Mesh: geometry as the renderers use it. Vertex streams (positions,
// normals, tangents, colours, three texture coordinate sets, bone weights),
// sub-meshes of triangle vertex indices, bind poses and bounds. A shared
// object: renderers hold it through shared_ptr, and copies of a model share
// their mesh until one is given another.
//
// Rules the setters keep (each refusal is a logged error and changes nothing):
// - the vertex count may not pass what the index format can address (65535
//   vertices for 16-bit indices, the default; 2^31 - 1 for 32-bit);
// - a stream other than the positions is either empty or one entry per vertex
//   (set the positions first);
// - a sub-mesh's indices lie below the vertex count and a sub-mesh index lies
//   below the sub-mesh count.
// Setting positions of another count empties the other streams and the
// sub-meshes' indices, as they no longer match.
//
// Stored form (asset kind "mesh", or the "mesh" field of a renderer in an
// object template), every key but "vertices" optional, arrays flat:
//   {"name", "indexFormat": 16 | 32, "vertices": [x, y, z, ...],
//    "normals": [x, y, z, ...], "tangents": [x, y, z, w, ...],
//    "colors": [r, g, b, a, ...], "uv": [u, v, ...], "uv2": [...], "uv3": [...],
//    "boneWeights": [i0, i1, i2, i3, w0, w1, w2, w3, ...],
//    "bindposes": [16 numbers per pose, column by column],
//    "subMeshes": [[i, j, k, ...], ...]}
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Matrix4x4.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/Vector4.h"
#include "engine/ui/Color.h"

namespace engine {

// Up to four bones moving one vertex, with their weights.
struct BoneWeight {
    int boneIndex0 = 0;
    int boneIndex1 = 0;
    int boneIndex2 = 0;
    int boneIndex3 = 0;
    float weight0 = 0.0f;
    float weight1 = 0.0f;
    float weight2 = 0.0f;
    float weight3 = 0.0f;

    constexpr bool operator==(const BoneWeight& o) const {
        return boneIndex0 == o.boneIndex0 && boneIndex1 == o.boneIndex1 && boneIndex2 == o.boneIndex2 &&
               boneIndex3 == o.boneIndex3 && weight0 == o.weight0 && weight1 == o.weight1 && weight2 == o.weight2 &&
               weight3 == o.weight3;
    }
    constexpr bool operator!=(const BoneWeight& o) const { return !(*this == o); }
};

// An axis-aligned box by centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}
    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
    // Grows the box to hold the point.
    void Encapsulate(const Vector3& p);
    void SetMinMax(const Vector3& lo, const Vector3& hi) {
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }
};

enum class IndexFormat : uint8_t { UInt16 = 0, UInt32 = 1 };

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : m_Name(std::move(name)) {}
    Mesh(const Mesh&) = default;
    Mesh& operator=(const Mesh&) = default;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // The most vertices a format can address.
    static int64_t MaxVertices(IndexFormat format);
    IndexFormat indexFormat() const { return m_IndexFormat; }
    bool SetIndexFormat(IndexFormat format);

    int vertexCount() const { return static_cast<int>(m_Vertices.size()); }
    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    const std::vector<Vector3>& normals() const { return m_Normals; }
    const std::vector<Vector4>& tangents() const { return m_Tangents; }
    const std::vector<Color>& colors() const { return m_Colors; }
    const std::vector<Vector2>& uv() const { return m_Uv[0]; }
    const std::vector<Vector2>& uv2() const { return m_Uv[1]; }
    const std::vector<Vector2>& uv3() const { return m_Uv[2]; }
    // Texture coordinate set 0, 1 or 2 (uv, uv2, uv3).
    const std::vector<Vector2>& GetUVs(int channel) const;
    const std::vector<BoneWeight>& boneWeights() const { return m_BoneWeights; }
    const std::vector<Matrix4x4>& bindposes() const { return m_Bindposes; }

    bool SetVertices(std::vector<Vector3> v);
    bool SetNormals(std::vector<Vector3> v);
    bool SetTangents(std::vector<Vector4> v);
    bool SetColors(std::vector<Color> v);
    bool SetUVs(int channel, std::vector<Vector2> v);
    bool SetUV(std::vector<Vector2> v) { return SetUVs(0, std::move(v)); }
    bool SetUV2(std::vector<Vector2> v) { return SetUVs(1, std::move(v)); }
    bool SetUV3(std::vector<Vector2> v) { return SetUVs(2, std::move(v)); }
    bool SetBoneWeights(std::vector<BoneWeight> v);
    void SetBindposes(std::vector<Matrix4x4> poses) { m_Bindposes = std::move(poses); }

    // ---- sub-meshes ----
    int subMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
    // Grows with empty sub-meshes or drops the last ones.
    void SetSubMeshCount(int count);
    // A copy of a sub-mesh's indices (empty and an error for a bad index).
    std::vector<int> GetTriangles(int subMesh) const;
    // The sub-mesh's indices without a copy (empty for a bad index).
    const std::vector<int>& Triangles(int subMesh) const;
    // Every sub-mesh's indices, one after the other.
    std::vector<int> triangles() const;
    bool SetTriangles(std::vector<int> indices, int subMesh);

    // ---- bounds ----
    const Bounds& bounds() const { return m_Bounds; }
    void SetBounds(const Bounds& b) { m_Bounds = b; }
    // The box around the positions (zero size at the origin without any).
    void RecalculateBounds();

    // Empties every stream and sub-mesh (the name and index format stay).
    void Clear();

    // ---- stored form ----
    static std::shared_ptr<Mesh> FromJson(const nlohmann::json& j, std::string name, std::string& error);
    static std::shared_ptr<Mesh> Decode(std::span<const uint8_t> bytes, std::string name, std::string& error);
    nlohmann::json ToJson() const;

private:
    bool CheckStream(size_t size, const char* stream) const;

    std::string m_Name;
    IndexFormat m_IndexFormat = IndexFormat::UInt16;
    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector4> m_Tangents;
    std::vector<Color> m_Colors;
    std::vector<Vector2> m_Uv[3];
    std::vector<BoneWeight> m_BoneWeights;
    std::vector<Matrix4x4> m_Bindposes;
    std::vector<std::vector<int>> m_SubMeshes;
    Bounds m_Bounds;
};

// One input of a mesh combine: a mesh, one of its sub-meshes and a transform.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform = Matrix4x4::identity();
};

}  // namespace engine
