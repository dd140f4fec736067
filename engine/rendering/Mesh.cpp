/*
 * Holds a mesh as parallel per-vertex streams plus one index list per sub-mesh, and converts it to
 * and from JSON. The vertex count governs the rest: each per-vertex stream is empty or exactly
 * that long, and each index lies below it. Callers therefore set vertices first, then the streams,
 * the sub-mesh count and the triangles. The setters check before they store, so a refused call
 * leaves the mesh as it was. Bounds are not updated by the setters; RecalculateBounds must follow
 * a change of vertices.
 */
#include "engine/rendering/Mesh.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {

// Widens the box just enough to hold p, axis by axis: a box from 0 to 2 on x given a point at 3
// becomes 0 to 3. Both corners are read before SetMinMax replaces them.
void Bounds::Encapsulate(const Vector3& p) {
    Vector3 lo = min(), hi = max();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    SetMinMax(lo, hi);
}

// With 16 bits the highest index in use is 65534. The 32-bit limit is that of a signed int,
// because the index lists hold ints.
int64_t Mesh::MaxVertices(IndexFormat format) {
    return format == IndexFormat::UInt16 ? 65535 : std::numeric_limits<int32_t>::max();
}

// Switching to 16 bits is refused while the mesh has too many vertices, for example 70000; the old
// format then stays.
bool Mesh::SetIndexFormat(IndexFormat format) {
    if (static_cast<int64_t>(m_Vertices.size()) > MaxVertices(format)) {
        Log::Error("Mesh " + m_Name + ": " + std::to_string(m_Vertices.size()) +
                   " vertices cannot be addressed by 16-bit indices");
        return false;
    }
    m_IndexFormat = format;
    return true;
}

// A channel outside 0 to 2 yields a shared empty list, so the returned reference is valid in
// either case.
const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
    static const std::vector<Vector2> none;
    return channel >= 0 && channel < 3 ? m_Uv[channel] : none;
}

// The gate for the per-vertex setters. Size 0 passes because an empty list is how a stream is
// removed.
bool Mesh::CheckStream(size_t size, const char* stream) const {
    if (size == 0 || size == m_Vertices.size()) return true;
    Log::Error("Mesh " + m_Name + ": " + stream + " has " + std::to_string(size) + " entries for " +
               std::to_string(m_Vertices.size()) + " vertices");
    return false;
}

bool Mesh::SetVertices(std::vector<Vector3> v) {
    if (static_cast<int64_t>(v.size()) > MaxVertices(m_IndexFormat)) {
        Log::Error("Mesh " + m_Name + ": " + std::to_string(v.size()) + " vertices are more than its " +
                   (m_IndexFormat == IndexFormat::UInt16 ? "16" : "32") + "-bit indices can address (" +
                   std::to_string(MaxVertices(m_IndexFormat)) + ")");
        return false;
    }
    // A new count makes the old streams the wrong length and may leave indices past the end, so
    // all of them are emptied. The number of sub-meshes stays, as do the bind poses, which are not
    // per vertex. With an unchanged count everything is kept, so moving vertices does not require
    // setting the rest again.
    if (v.size() != m_Vertices.size()) {
        m_Normals.clear();
        m_Tangents.clear();
        m_Colors.clear();
        for (auto& uv : m_Uv) uv.clear();
        m_BoneWeights.clear();
        for (auto& s : m_SubMeshes) s.clear();
    }
    m_Vertices = std::move(v);
    return true;
}

bool Mesh::SetNormals(std::vector<Vector3> v) {
    if (!CheckStream(v.size(), "normals")) return false;
    m_Normals = std::move(v);
    return true;
}

bool Mesh::SetTangents(std::vector<Vector4> v) {
    if (!CheckStream(v.size(), "tangents")) return false;
    m_Tangents = std::move(v);
    return true;
}

bool Mesh::SetColors(std::vector<Color> v) {
    if (!CheckStream(v.size(), "colors")) return false;
    m_Colors = std::move(v);
    return true;
}

bool Mesh::SetUVs(int channel, std::vector<Vector2> v) {
    static const char* const names[] = {"uv", "uv2", "uv3"};
    // Must come before names[channel], which has just three entries.
    if (channel < 0 || channel > 2) {
        Log::Error("Mesh " + m_Name + ": no texture coordinate set " + std::to_string(channel));
        return false;
    }
    if (!CheckStream(v.size(), names[channel])) return false;
    m_Uv[channel] = std::move(v);
    return true;
}

bool Mesh::SetBoneWeights(std::vector<BoneWeight> v) {
    if (!CheckStream(v.size(), "boneWeights")) return false;
    m_BoneWeights = std::move(v);
    return true;
}

// Growing adds empty sub-meshes and keeps the existing ones; shrinking drops those at the end with
// their triangles. A negative count acts as 0.
void Mesh::SetSubMeshCount(int count) { m_SubMeshes.resize(static_cast<size_t>(std::max(count, 0))); }

// Returns a reference without copying and answers a bad index with an empty list, silently.
// GetTriangles copies and logs an error instead. The reference should not be held across a change
// of the sub-mesh count, which may move or destroy the lists.
const std::vector<int>& Mesh::Triangles(int subMesh) const {
    static const std::vector<int> none;
    return subMesh >= 0 && subMesh < subMeshCount() ? m_SubMeshes[static_cast<size_t>(subMesh)] : none;
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("Mesh " + m_Name + ": no sub-mesh " + std::to_string(subMesh));
        return {};
    }
    return m_SubMeshes[static_cast<size_t>(subMesh)];
}

// Joins the lists in sub-mesh order; the result no longer shows where one sub-mesh ends.
std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& s : m_SubMeshes) all.insert(all.end(), s.begin(), s.end());
    return all;
}

// The sub-mesh must already exist, so SetSubMeshCount comes first.
bool Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("Mesh " + m_Name + ": no sub-mesh " + std::to_string(subMesh) + " to set triangles of");
        return false;
    }
    const int n = vertexCount();
    // All indices are checked before the move, so one bad index leaves the old list in place. With
    // 4 vertices, 3 is accepted and 4 is refused.
    for (int i : indices)
        if (i < 0 || i >= n) {
            Log::Error("Mesh " + m_Name + ": sub-mesh " + std::to_string(subMesh) + " refers to vertex " +
                       std::to_string(i) + " of " + std::to_string(n));
            return false;
        }
    m_SubMeshes[static_cast<size_t>(subMesh)] = std::move(indices);
    return true;
}

void Mesh::RecalculateBounds() {
    if (m_Vertices.empty()) {
        m_Bounds = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: vertices at x 2 and 5 give 2 to
    // 5, not 0 to 5.
    Vector3 lo = m_Vertices.front(), hi = m_Vertices.front();
    for (const Vector3& p : m_Vertices) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    m_Bounds.SetMinMax(lo, hi);
}

// Name and index format survive. The sub-mesh count drops to 0, so it has to be set again before
// SetTriangles.
void Mesh::Clear() {
    m_Vertices.clear();
    m_Normals.clear();
    m_Tangents.clear();
    m_Colors.clear();
    for (auto& uv : m_Uv) uv.clear();
    m_BoneWeights.clear();
    m_Bindposes.clear();
    m_SubMeshes.clear();
    m_Bounds = Bounds();
}

// ---------------------------------------------------------------- stored form

namespace {

using nlohmann::json;

// A flat number array of `width` numbers per entry; false with the reason.
bool Numbers(const json& j, const char* key, size_t width, std::vector<float>& out, std::string& error) {
    // FromJson passes the same buffer for each key, so a missing key must leave it empty rather
    // than holding the previous stream.
    out.clear();
    auto it = j.find(key);
    if (it == j.end()) return true;
    // Seven numbers at width 3 are refused, as the last entry would be incomplete.
    if (!it->is_array() || it->size() % width != 0) {
        error = std::string(key) + " must be a flat list of " + std::to_string(width) + " numbers per entry";
        return false;
    }
    out.reserve(it->size());
    for (const json& v : *it) {
        if (!v.is_number()) {
            error = std::string(key) + " holds something that is not a number";
            return false;
        }
        out.push_back(v.get<float>());
    }
    return true;
}

// Turns each run of width floats into one T; make receives a pointer to the first float of the
// run.
template <class T, class Make>
std::vector<T> Group(const std::vector<float>& f, size_t width, Make make) {
    std::vector<T> out;
    out.reserve(f.size() / width);
    for (size_t i = 0; i + width <= f.size(); i += width) out.push_back(make(&f[i]));
    return out;
}

}  // namespace

// Builds the mesh in dependency order: index format, vertices, per-vertex streams, bind poses,
// sub-meshes, bounds. Any error returns null with the reason and discards the partial mesh.
std::shared_ptr<Mesh> Mesh::FromJson(const json& j, std::string name, std::string& error) {
    if (!j.is_object()) {
        error = "a mesh is a JSON object";
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>(std::move(name));
    if (auto it = j.find("name"); it != j.end() && it->is_string()) mesh->SetName(it->get<std::string>());
    if (auto it = j.find("indexFormat"); it != j.end()) {
        // The type test comes first because get<int>() throws on a value that is not a number. The
        // format has to be known before SetVertices, which checks the count against it.
        if (!it->is_number_integer() || (it->get<int>() != 16 && it->get<int>() != 32)) {
            error = "indexFormat is 16 or 32";
            return nullptr;
        }
        mesh->m_IndexFormat = it->get<int>() == 32 ? IndexFormat::UInt32 : IndexFormat::UInt16;
    }
    std::vector<float> f;
    if (!Numbers(j, "vertices", 3, f, error)) return nullptr;
    auto v3 = [](const float* p) { return Vector3(p[0], p[1], p[2]); };
    auto v2 = [](const float* p) { return Vector2(p[0], p[1]); };
    auto v4 = [](const float* p) { return Vector4(p[0], p[1], p[2], p[3]); };
    std::string setError;
    auto fail = [&](const std::string& what) {
        error = what;
        return nullptr;
    };
    if (!mesh->SetVertices(Group<Vector3>(f, 3, v3))) return fail("too many vertices for the index format");
    const size_t n = mesh->m_Vertices.size();
    // Compares the stream now in f with the vertex count, so it must run after Numbers has filled
    // f; the || in the calls below ensures that. An empty stream passes as absent.
    auto sized = [&](const char* key, size_t width) {
        if (!f.empty() && f.size() / width != n) {
            error = std::string(key) + " has " + std::to_string(f.size() / width) + " entries for " +
                    std::to_string(n) + " vertices";
            return false;
        }
        return true;
    };
    if (!Numbers(j, "normals", 3, f, error) || !sized("normals", 3)) return nullptr;
    mesh->m_Normals = Group<Vector3>(f, 3, v3);
    if (!Numbers(j, "tangents", 4, f, error) || !sized("tangents", 4)) return nullptr;
    mesh->m_Tangents = Group<Vector4>(f, 4, v4);
    if (!Numbers(j, "colors", 4, f, error) || !sized("colors", 4)) return nullptr;
    mesh->m_Colors = Group<Color>(f, 4, [](const float* p) { return Color(p[0], p[1], p[2], p[3]); });
    static const char* const uvKeys[] = {"uv", "uv2", "uv3"};
    for (int c = 0; c < 3; ++c) {
        if (!Numbers(j, uvKeys[c], 2, f, error) || !sized(uvKeys[c], 2)) return nullptr;
        mesh->m_Uv[c] = Group<Vector2>(f, 2, v2);
    }
    if (!Numbers(j, "boneWeights", 8, f, error) || !sized("boneWeights", 8)) return nullptr;
    // Each entry is four bone indices, then their four weights: 0, 1, 0, 0, 0.75, 0.25, 0, 0 ties
    // a vertex to bone 0 by 0.75 and to bone 1 by 0.25.
    for (size_t i = 0; i + 8 <= f.size(); i += 8) {
        BoneWeight w;
        int* idx[] = {&w.boneIndex0, &w.boneIndex1, &w.boneIndex2, &w.boneIndex3};
        for (int k = 0; k < 4; ++k) {
            // The indices arrive as floats, so a round trip through int finds fractions: 1.5
            // becomes 1 and no longer matches.
            if (f[i + k] < 0.0f || f[i + k] != static_cast<float>(static_cast<int>(f[i + k])))
                return fail("a bone index is not a whole number of 0 or more");
            *idx[k] = static_cast<int>(f[i + k]);
        }
        w.weight0 = f[i + 4];
        w.weight1 = f[i + 5];
        w.weight2 = f[i + 6];
        w.weight3 = f[i + 7];
        mesh->m_BoneWeights.push_back(w);
    }
    // Not passed to sized, because the number of matrices does not depend on the number of
    // vertices.
    if (!Numbers(j, "bindposes", 16, f, error)) return nullptr;
    for (size_t i = 0; i + 16 <= f.size(); i += 16) {
        Matrix4x4 m;
        std::copy(f.begin() + static_cast<std::ptrdiff_t>(i), f.begin() + static_cast<std::ptrdiff_t>(i + 16), m.m);
        mesh->m_Bindposes.push_back(m);
    }
    if (auto it = j.find("subMeshes"); it != j.end()) {
        if (!it->is_array()) return fail("subMeshes is a list of index lists");
        mesh->SetSubMeshCount(static_cast<int>(it->size()));
        for (size_t s = 0; s < it->size(); ++s) {
            const json& list = (*it)[s];
            if (!list.is_array()) return fail("subMeshes is a list of index lists");
            std::vector<int> indices;
            indices.reserve(list.size());
            for (const json& i : list) {
                // Compared as 64-bit, since 4294967296 narrowed to int would become 0 and look
                // valid.
                if (!i.is_number_integer() || i.get<int64_t>() < 0 || i.get<int64_t>() >= static_cast<int64_t>(n))
                    return fail("sub-mesh " + std::to_string(s) + " refers to a vertex the mesh does not have");
                indices.push_back(i.get<int>());
            }
            // Stored directly, as the loop above has made the same checks as SetTriangles.
            mesh->m_SubMeshes[s] = std::move(indices);
        }
    }
    // Bounds are not part of the stored form, so they are derived from the vertices here.
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Decode(std::span<const uint8_t> bytes, std::string name, std::string& error) {
    auto j = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded()) {
        error = "not a JSON object";
        return nullptr;
    }
    return FromJson(j, std::move(name), error);
}

// Writes the form FromJson reads. Empty streams are left out, and a missing key loads as an empty
// stream.
json Mesh::ToJson() const {
    json j = json::object();
    j["name"] = m_Name;
    j["indexFormat"] = m_IndexFormat == IndexFormat::UInt32 ? 32 : 16;
    auto flat = [&](const char* key, auto& stream, auto put) {
        if (stream.empty()) return;
        json a = json::array();
        for (const auto& e : stream) put(a, e);
        j[key] = std::move(a);
    };
    flat("vertices", m_Vertices, [](json& a, const Vector3& v) { a.push_back(v.x), a.push_back(v.y), a.push_back(v.z); });
    flat("normals", m_Normals, [](json& a, const Vector3& v) { a.push_back(v.x), a.push_back(v.y), a.push_back(v.z); });
    flat("tangents", m_Tangents,
         [](json& a, const Vector4& v) { a.push_back(v.x), a.push_back(v.y), a.push_back(v.z), a.push_back(v.w); });
    flat("colors", m_Colors,
         [](json& a, const Color& c) { a.push_back(c.r), a.push_back(c.g), a.push_back(c.b), a.push_back(c.a); });
    static const char* const uvKeys[] = {"uv", "uv2", "uv3"};
    for (int c = 0; c < 3; ++c)
        flat(uvKeys[c], m_Uv[c], [](json& a, const Vector2& v) { a.push_back(v.x), a.push_back(v.y); });
    // Indices come before weights, in the order FromJson expects. They share one float array, so
    // they are converted to float.
    flat("boneWeights", m_BoneWeights, [](json& a, const BoneWeight& w) {
        for (float x : {float(w.boneIndex0), float(w.boneIndex1), float(w.boneIndex2), float(w.boneIndex3), w.weight0,
                        w.weight1, w.weight2, w.weight3})
            a.push_back(x);
    });
    flat("bindposes", m_Bindposes, [](json& a, const Matrix4x4& m) {
        for (float x : m.m) a.push_back(x);
    });
    // A sub-mesh without triangles is still written, as an empty list, so the count and the
    // positions of the others survive a reload.
    if (!m_SubMeshes.empty()) {
        json s = json::array();
        for (const auto& list : m_SubMeshes) s.push_back(list);
        j["subMeshes"] = std::move(s);
    }
    return j;
}

}  // namespace engine
