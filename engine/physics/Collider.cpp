#include "engine/physics/Collider.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/App.h"
#include "engine/ComponentRegistry.h"
#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {
// Counts the shape values set; the broad phase places every collider again
// when it has changed since it last looked.
uint64_t g_shapesSet = 0;
}  // namespace

void detail::ColliderShapesChanged() { ++g_shapesSet; }

// The broad phase: two grids of cells over x and z (index 0: colliders that
// are not triggers, 1: triggers), each cell the colliders whose bounds meet
// it; a shape whose bounds cover too many cells, or are not finite, is kept
// in its grid's wide list and met by every query.
struct BroadPhase {
    static constexpr int kMostCells = 64;       // a shape over more is wide
    static constexpr int kMostQueryCells = 256;  // a query over more walks every collider

    struct Bounds {
        float x0, z0, x1, z1;
    };
    struct Grid {
        std::unordered_map<uint64_t, std::vector<Collider*>> cells;
        std::vector<Collider*> wide;
    };

    Grid grids[2];
    // The switched-on colliders of each object, to place again when a
    // transform moves.
    std::unordered_map<const SceneObject*, std::vector<Collider*>> byObject;
    uint64_t shapesSeen = 0;
    uint64_t nextOrder = 0;
    uint32_t query = 0;
    std::vector<Transform*> moved;  // room for the moved list

    static uint64_t Key(int32_t x, int32_t z) {
        return static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32 | static_cast<uint32_t>(z);
    }

    // Bounds over x and z of everything the shape reaches, with a margin
    // for the rounding of the distance measure.
    static Bounds BoundsOf(const ColliderShape& s) {
        Vector3 lo = s.a, hi = s.a;
        if (s.core == ColliderShape::Core::Segment) {
            lo = Vector3(std::min(s.a.x, s.b.x), 0.0f, std::min(s.a.z, s.b.z));
            hi = Vector3(std::max(s.a.x, s.b.x), 0.0f, std::max(s.a.z, s.b.z));
        } else if (s.core == ColliderShape::Core::Box) {
            const Vector3 ex = s.rotation * Vector3(s.half.x, 0.0f, 0.0f);
            const Vector3 ey = s.rotation * Vector3(0.0f, s.half.y, 0.0f);
            const Vector3 ez = s.rotation * Vector3(0.0f, 0.0f, s.half.z);
            const Vector3 e(std::fabs(ex.x) + std::fabs(ey.x) + std::fabs(ez.x), 0.0f,
                            std::fabs(ex.z) + std::fabs(ey.z) + std::fabs(ez.z));
            lo = s.a - e;
            hi = s.a + e;
        }
        const float far = std::max(std::max(std::fabs(lo.x), std::fabs(hi.x)), std::max(std::fabs(lo.z), std::fabs(hi.z)));
        const float grow = std::max(0.0f, s.radius) + 1e-3f + far * 1e-4f;
        return {lo.x - grow, lo.z - grow, hi.x + grow, hi.z + grow};
    }

    // The cells the bounds cover; false when they cannot be named (not
    // finite, too far) or are more than `most`.
    static bool CellsOf(const Bounds& b, int most, int32_t (&cells)[4]) {
        constexpr float kFar = 1e9f;
        if (!(b.x0 >= -kFar && b.z0 >= -kFar && b.x1 <= kFar && b.z1 <= kFar)) return false;  // NaN too
        cells[0] = static_cast<int32_t>(std::floor(b.x0 / Physics::kCellSize));
        cells[1] = static_cast<int32_t>(std::floor(b.z0 / Physics::kCellSize));
        cells[2] = static_cast<int32_t>(std::floor(b.x1 / Physics::kCellSize));
        cells[3] = static_cast<int32_t>(std::floor(b.z1 / Physics::kCellSize));
        const int64_t count = (int64_t{cells[2]} - cells[0] + 1) * (int64_t{cells[3]} - cells[1] + 1);
        return count <= most;
    }

    void Unplace(Collider* c) {
        if (c->m_grid < 0) return;
        Grid& g = grids[c->m_grid];
        auto drop = [c](std::vector<Collider*>& list) {
            const auto it = std::find(list.begin(), list.end(), c);
            if (it == list.end()) return;
            *it = list.back();
            list.pop_back();
        };
        if (c->m_wide) {
            drop(g.wide);
        } else {
            for (int32_t x = c->m_cells[0]; x <= c->m_cells[2]; ++x)
                for (int32_t z = c->m_cells[1]; z <= c->m_cells[3]; ++z) {
                    const auto it = g.cells.find(Key(x, z));
                    if (it == g.cells.end()) continue;
                    drop(it->second);
                    if (it->second.empty()) g.cells.erase(it);
                }
        }
        c->m_grid = -1;
    }

    void Place(Collider* c) {
        const int8_t grid = c->isTrigger ? 1 : 0;
        int32_t cells[4];
        const bool wide = !CellsOf(BoundsOf(c->WorldShape()), kMostCells, cells);
        if (c->m_grid == grid && c->m_wide == wide &&
            (wide || std::equal(std::begin(cells), std::end(cells), std::begin(c->m_cells))))
            return;
        Unplace(c);
        Grid& g = grids[grid];
        c->m_grid = grid;
        c->m_wide = wide;
        if (wide) {
            g.wide.push_back(c);
            return;
        }
        std::copy(std::begin(cells), std::end(cells), std::begin(c->m_cells));
        for (int32_t x = cells[0]; x <= cells[2]; ++x)
            for (int32_t z = cells[1]; z <= cells[3]; ++z) g.cells[Key(x, z)].push_back(c);
    }

    void Add(Collider* c) {
        c->m_order = ++nextOrder;
        c->m_grid = -1;  // a copy's placing is its original's
        c->m_wide = false;
        c->transform()->Watch();
        byObject[c->gameObject()].push_back(c);
        Place(c);
    }

    void Remove(Collider* c) {
        Unplace(c);
        const auto it = byObject.find(c->gameObject());
        if (it == byObject.end()) return;
        std::vector<Collider*>& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        if (list.empty()) byObject.erase(it);
    }

    // Places again the colliders at and below a moved transform.
    void PlaceBelow(Transform* t) {
        if (!t->IsAlive() || !t->watched()) return;
        if (const auto it = byObject.find(t->gameObject()); it != byObject.end())
            for (Collider* c : it->second) Place(c);
        for (int i = 0, n = t->childCount(); i < n; ++i)
            if (Ref<Transform> child = t->GetChild(i)) PlaceBelow(child.get());
    }

    // Brings the grids up to date with the moves and the shape values set
    // since the last query.
    void Sync(const std::vector<Ref<Collider>>& active) {
        moved.clear();
        Transform::TakeMoved(moved);
        if (shapesSeen != g_shapesSet) {
            shapesSeen = g_shapesSet;
            for (const Ref<Collider>& c : active)
                if (c) Place(c.get());
            return;
        }
        for (Transform* t : moved) PlaceBelow(t);
    }

    // The colliders of the grids asked for whose cells the probe's bounds
    // meet, in the order they were switched on; every switched-on collider
    // when the probe covers too many cells.
    void Candidates(const ColliderShape& probe, bool others, bool triggers, const std::vector<Ref<Collider>>& active,
                    std::vector<Collider*>& out) {
        Sync(active);
        out.clear();
        int32_t cells[4];
        if (!CellsOf(BoundsOf(probe), kMostQueryCells, cells)) {
            for (const Ref<Collider>& c : active)
                if (c) out.push_back(c.get());
            return;
        }
        const uint32_t stamp = ++query;
        auto take = [&](const std::vector<Collider*>& list) {
            for (Collider* c : list) {
                if (c->m_seen == stamp) continue;
                c->m_seen = stamp;
                out.push_back(c);
            }
        };
        for (int grid = 0; grid < 2; ++grid) {
            if (grid == 0 ? !others : !triggers) continue;
            Grid& g = grids[grid];
            take(g.wide);
            if (g.cells.empty()) continue;
            for (int32_t x = cells[0]; x <= cells[2]; ++x)
                for (int32_t z = cells[1]; z <= cells[3]; ++z)
                    if (const auto it = g.cells.find(Key(x, z)); it != g.cells.end()) take(it->second);
        }
        std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->m_order < b->m_order; });
    }
};

namespace {

struct PhysicsState {
    std::vector<Ref<Collider>> active;  // switched on, in that order
    BroadPhase broad;
    std::vector<Collider*> candidates;  // room for a query's candidates
};

PhysicsState& State() {
    static PhysicsState state = [] {
        App::RegisterReset([] { State() = PhysicsState{}; });
        return PhysicsState{};
    }();
    return state;
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    if (len2 <= 0.0f) return a;
    const float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

Vector3 ReadVector(const nlohmann::json& v, const Vector3& fallback) {
    if (!v.is_array() || v.size() < 3) return fallback;
    for (int i = 0; i < 3; ++i)
        if (!v[i].is_number()) return fallback;
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

void ReadFloat(const nlohmann::json& fields, const char* key, ShapeValue<float>& out) {
    if (auto it = fields.find(key); it != fields.end() && it->is_number()) out = it->get<float>();
}

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

void SendTo(SceneObject* object, bool enter, Collider& other) {
    if (object == nullptr || !object->IsAlive()) return;
    for (const Ref<Component>& c : object->GetComponents<Component>()) {
        if (!c || !c->isActiveAndEnabled()) continue;
        auto* receiver = dynamic_cast<TriggerReceiver*>(c.get());
        if (receiver == nullptr) continue;
        if (enter) receiver->OnTriggerEnter(other);
        else receiver->OnTriggerExit(other);
    }
}

}  // namespace

Vector3 ColliderShape::ClosestCorePoint(const Vector3& p) const {
    switch (core) {
    case Core::Point:
        return a;
    case Core::Segment:
        return ClosestOnSegment(a, b, p);
    case Core::Box: {
        const Vector3 local = Quaternion::Inverse(rotation) * (p - a);
        const Vector3 clamped(Mathf::Clamp(local.x, -half.x, half.x), Mathf::Clamp(local.y, -half.y, half.y),
                              Mathf::Clamp(local.z, -half.z, half.z));
        return a + rotation * clamped;
    }
    }
    return a;
}

float ColliderShape::Distance(const ColliderShape& s, const ColliderShape& t) {
    // Alternating projections between the two convex cores converge on their
    // nearest points; a handful of rounds is plenty for points, segments and boxes.
    Vector3 onT = t.ClosestCorePoint(s.a);
    Vector3 onS = s.ClosestCorePoint(onT);
    for (int round = 0; round < 8; ++round) {
        const Vector3 nextT = t.ClosestCorePoint(onS);
        const Vector3 nextS = s.ClosestCorePoint(nextT);
        const bool still = (nextT - onT).SqrMagnitude() < 1e-12f && (nextS - onS).SqrMagnitude() < 1e-12f;
        onT = nextT;
        onS = nextS;
        if (still) break;
    }
    return Vector3::Distance(onS, onT) - s.radius - t.radius;
}

Vector3 Collider::ClosestPoint(const Vector3& p) const {
    const ColliderShape shape = WorldShape();
    const Vector3 core = shape.ClosestCorePoint(p);
    const Vector3 d = p - core;
    const float m = d.Magnitude();
    if (m <= shape.radius) return p;
    return core + d * (shape.radius / m);
}

void Collider::OnEnable() {
    PhysicsState& s = State();
    s.active.emplace_back(this);
    s.broad.Add(this);
}

void Collider::OnDisable() {
    PhysicsState& s = State();
    auto& active = s.active;
    active.erase(std::remove_if(active.begin(), active.end(),
                                [this](const Ref<Collider>& c) { return !c || c.get() == this; }),
                 active.end());
    s.broad.Remove(this);
    m_inside.clear();
}

void Collider::FixedUpdate() {
    if (!isTrigger) return;
    PhysicsState& s = State();
    const ColliderShape mine = WorldShape();
    s.broad.Candidates(mine, true, false, s.active, s.candidates);
    std::vector<Ref<Collider>> now;
    for (Collider* other : s.candidates) {
        if (other == this || other->isTrigger) continue;
        if (other->gameObject() == gameObject() || !other->isActiveAndEnabled()) continue;
        if (ColliderShape::Distance(mine, other->WorldShape()) <= 0.0f) now.emplace_back(other);
    }
    std::vector<Ref<Collider>> before;
    before.swap(m_inside);
    m_inside = now;
    const Ref<Collider> self(this);
    auto held = [](const std::vector<Ref<Collider>>& list, const Collider* c) {
        return std::any_of(list.begin(), list.end(), [c](const Ref<Collider>& r) { return r.get() == c; });
    };
    for (const Ref<Collider>& gone : before) {
        if (!gone || !gone->isActiveAndEnabled() || held(now, gone.get())) continue;
        SendTo(gameObject(), false, *gone);
        if (!self) return;
        if (gone) SendTo(gone->gameObject(), false, *this);
        if (!self || !isActiveAndEnabled()) return;
    }
    for (const Ref<Collider>& came : now) {
        if (!came || held(before, came.get())) continue;
        SendTo(gameObject(), true, *came);
        if (!self) return;
        if (came) SendTo(came->gameObject(), true, *this);
        if (!self || !isActiveAndEnabled()) return;
    }
}

void Collider::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("isTrigger"); it != fields.end() && it->is_boolean()) isTrigger = it->get<bool>();
    if (auto it = fields.find("center"); it != fields.end()) center = ReadVector(*it, center);
}

ColliderShape SphereCollider::WorldShape() const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    ColliderShape s;
    s.core = ColliderShape::Core::Point;
    s.a = t->TransformPoint(center);
    s.radius = radius.value() * std::max(MaxAbs(scale.x, scale.y), std::fabs(scale.z));
    return s;
}

void SphereCollider::Deserialize(const nlohmann::json& fields) {
    Collider::Deserialize(fields);
    ReadFloat(fields, "radius", radius);
}

ColliderShape CapsuleCollider::WorldShape() const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    ColliderShape s;
    s.core = ColliderShape::Core::Segment;
    s.radius = radius.value() * MaxAbs(scale.x, scale.z);
    const float halfLine = std::max(0.0f, height.value() * std::fabs(scale.y) * 0.5f - s.radius);
    const Vector3 mid = t->TransformPoint(center);
    const Vector3 up = t->up();
    s.a = mid - up * halfLine;
    s.b = mid + up * halfLine;
    return s;
}

void CapsuleCollider::Deserialize(const nlohmann::json& fields) {
    Collider::Deserialize(fields);
    ReadFloat(fields, "radius", radius);
    ReadFloat(fields, "height", height);
}

ColliderShape BoxCollider::WorldShape() const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    ColliderShape s;
    s.core = ColliderShape::Core::Box;
    s.a = t->TransformPoint(center);
    s.rotation = t->rotation();
    const Vector3& sz = size;
    s.half = Vector3(std::fabs(sz.x * scale.x), std::fabs(sz.y * scale.y), std::fabs(sz.z * scale.z)) * 0.5f;
    return s;
}

void BoxCollider::Deserialize(const nlohmann::json& fields) {
    Collider::Deserialize(fields);
    if (auto it = fields.find("size"); it != fields.end()) size = ReadVector(*it, size);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask) {
    ColliderShape probe;
    probe.a = position;
    probe.radius = std::max(0.0f, radius);
    PhysicsState& s = State();
    s.broad.Candidates(probe, true, true, s.active, s.candidates);
    std::vector<Ref<Collider>> hits;
    for (Collider* c : s.candidates) {
        if (!c->isActiveAndEnabled()) continue;
        const int layer = c->gameObject()->layer();
        if ((layerMask & (1 << layer)) == 0) continue;
        if (ColliderShape::Distance(probe, c->WorldShape()) <= 0.0f) hits.emplace_back(c);
    }
    return hits;
}

std::vector<Ref<Collider>> Physics::ActiveColliders() {
    std::vector<Ref<Collider>> out;
    for (const Ref<Collider>& c : State().active)
        if (c) out.push_back(c);
    return out;
}

void Physics::RegisterComponents() {
    ComponentRegistry::Register<SphereCollider>();
    ComponentRegistry::Register<CapsuleCollider>();
    ComponentRegistry::Register<BoxCollider>();
}

}  // namespace engine
