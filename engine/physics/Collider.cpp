#include "engine/physics/Collider.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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
// are not triggers, 1: triggers), each cell the entries of the colliders
// whose bounds meet it; a shape whose bounds cover too many cells, or are not
// finite, is kept in its grid's wide list and met by every query. A slot
// holds what a query measures, as of the collider's last placing: its bounds
// and the last query that took it (`reach`, read for every candidate), and
// its world shape with its switch-on count (`entries`, read for those whose
// bounds meet the query's). The entries of one object's colliders are
// linked, from its first, whose slot the object's transform keeps. Each tag
// has an id and a list of the slots of the colliders whose objects carry it,
// in switch-on order; a tag on few colliders is looked up by its list.
struct BroadPhase {
    static constexpr int kMostCells = 64;       // a shape over more is wide
    static constexpr int kMostQueryCells = 256;  // a query over more walks every collider
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    static constexpr uint32_t kAnyTag = UINT32_MAX;
    static constexpr size_t kFewTagged = 64;  // a tag on more is looked for in the cells

    struct Bounds {
        float x0, z0, x1, z1;
    };
    struct Grid {
        std::unordered_map<uint64_t, std::vector<uint32_t>> cells;
        std::vector<uint32_t> wide;
    };
    struct Reach {
        Bounds bounds{};
        uint32_t seen = 0;  // the last query that took it
    };
    struct Entry {
        ColliderShape shape;
        uint64_t order = 0;
        Collider* collider = nullptr;
        SceneObject* object = nullptr;
        uint32_t next = kNoSlot;  // the next collider of its object
        uint32_t tag = 0;  // its object's tag as last read; the slot is in that tag's list
    };
    // A collider a query found, with its object.
    struct Hit {
        uint64_t order;
        Collider* collider;
        SceneObject* object;
    };

    Grid grids[2];
    std::vector<Reach> reach;
    std::vector<Entry> entries;
    std::vector<uint32_t> freeSlots;
    uint64_t shapesSeen = 0;
    uint64_t nextOrder = 0;
    uint32_t query = 0;
    std::vector<Transform*> moved;  // room for the moved list
    // The changes to the others' grid (a collider joining or leaving it, or
    // placed there with another shape): counted, the bounds of the last
    // kLoggedChanges kept (before and after a placing, each a change).
    static constexpr uint64_t kLoggedChanges = 32;
    uint64_t othersChanged = 0;
    Bounds othersChanges[kLoggedChanges]{};
    std::unordered_map<std::string, uint32_t> tagIds;
    std::vector<std::vector<uint32_t>> tagged;  // per tag id
    uint64_t tagsSeen = 0;  // SceneObject::TagChanges() when the tags were last read

    void NoteOthersChange(const Bounds& b) { othersChanges[othersChanged++ % kLoggedChanges] = b; }

    // Whether a change to the others' grid since `seen` (othersChanged as
    // it was then) may have changed what meets the bounds: one whose bounds
    // meet them, or one no longer kept.
    bool OthersChangedNear(uint64_t seen, const Bounds& b) const {
        if (othersChanged - seen > kLoggedChanges) return true;
        for (uint64_t k = seen; k != othersChanged; ++k)
            if (Meet(othersChanges[k % kLoggedChanges], b)) return true;
        return false;
    }

    // The same to the bit: placing it again would place it as it is.
    static bool SameShape(const ColliderShape& s, const ColliderShape& t) {
        auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
        auto same = [&bits](const Vector3& u, const Vector3& v) {
            return bits(u.x) == bits(v.x) && bits(u.y) == bits(v.y) && bits(u.z) == bits(v.z);
        };
        return s.core == t.core && same(s.a, t.a) && bits(s.radius) == bits(t.radius) && same(s.b, t.b) &&
               same(s.half, t.half) && bits(s.rotation.x) == bits(t.rotation.x) &&
               bits(s.rotation.y) == bits(t.rotation.y) && bits(s.rotation.z) == bits(t.rotation.z) &&
               bits(s.rotation.w) == bits(t.rotation.w);
    }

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

    // Whether two bounds meet. Bounds that do not meet cannot hold shapes
    // that touch: the margins of both are wider than the rounding of the
    // measure (and bounds that are not finite meet everything).
    static bool Meet(const Bounds& a, const Bounds& b) {
        return !(a.x0 > b.x1 || a.x1 < b.x0 || a.z0 > b.z1 || a.z1 < b.z0);
    }

    uint32_t TagId(const std::string& tag) {
        const auto [it, added] = tagIds.try_emplace(tag, static_cast<uint32_t>(tagged.size()));
        if (added) tagged.emplace_back();
        return it->second;
    }

    // Reads every collider's tag again when a tag was set since the last look.
    void Retag(const std::vector<Ref<Collider>>& active) {
        if (tagsSeen == SceneObject::TagChanges()) return;
        tagsSeen = SceneObject::TagChanges();
        for (std::vector<uint32_t>& list : tagged) list.clear();
        for (const Ref<Collider>& c : active) {
            if (!c || c->m_slot == kNoSlot) continue;
            Entry& e = entries[c->m_slot];
            e.tag = TagId(e.object->tag());
            tagged[e.tag].push_back(c->m_slot);
        }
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

    // Takes a slot out of a cell's (or the wide) list; the order there does
    // not count (queries sort what they find into switch-on order).
    static void DropSlot(std::vector<uint32_t>& list, uint32_t slot) {
        const auto it = std::find(list.begin(), list.end(), slot);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    }

    void Unplace(Collider* c) {
        if (c->m_grid < 0) return;
        Grid& g = grids[c->m_grid];
        const uint32_t slot = c->m_slot;
        if (c->m_wide) {
            DropSlot(g.wide, slot);
        } else {
            for (int32_t x = c->m_cells[0]; x <= c->m_cells[2]; ++x)
                for (int32_t z = c->m_cells[1]; z <= c->m_cells[3]; ++z) {
                    const auto it = g.cells.find(Key(x, z));
                    if (it == g.cells.end()) continue;
                    DropSlot(it->second, slot);
                    if (it->second.empty()) g.cells.erase(it);
                }
        }
        c->m_grid = -1;
    }

    // Moves a collider placed in cells of its grid to other cells of the
    // same grid: it leaves only the cells it no longer covers and joins only
    // those it did not cover (a step across a cell edge changes a row or a
    // column, not the whole rectangle).
    void Shift(Collider* c, const int32_t (&cells)[4]) {
        Grid& g = grids[c->m_grid];
        const uint32_t slot = c->m_slot;
        const int32_t(&was)[4] = c->m_cells;
        auto inside = [](const int32_t (&r)[4], int32_t x, int32_t z) {
            return x >= r[0] && x <= r[2] && z >= r[1] && z <= r[3];
        };
        for (int32_t x = was[0]; x <= was[2]; ++x)
            for (int32_t z = was[1]; z <= was[3]; ++z) {
                if (inside(cells, x, z)) continue;
                const auto it = g.cells.find(Key(x, z));
                if (it == g.cells.end()) continue;
                DropSlot(it->second, slot);
                if (it->second.empty()) g.cells.erase(it);
            }
        for (int32_t x = cells[0]; x <= cells[2]; ++x)
            for (int32_t z = cells[1]; z <= cells[3]; ++z)
                if (!inside(was, x, z)) g.cells[Key(x, z)].push_back(slot);
        std::copy(std::begin(cells), std::end(cells), std::begin(c->m_cells));
    }

    void Place(Collider* c) {
        Entry& entry = entries[c->m_slot];
        const ColliderShape shape = c->WorldShape();
        const int8_t grid = c->isTrigger ? 1 : 0;
        if (c->m_grid == grid && SameShape(shape, entry.shape)) return;  // a turn of a sphere, a move back and forth
        c->m_shapeMoved = true;
        entry.shape = shape;
        Bounds& bounds = reach[c->m_slot].bounds;
        if (c->m_grid == 0) NoteOthersChange(bounds);
        bounds = BoundsOf(entry.shape);
        if (grid == 0) NoteOthersChange(bounds);
        int32_t cells[4];
        const bool wide = !CellsOf(bounds, kMostCells, cells);
        if (c->m_grid == grid && c->m_wide == wide &&
            (wide || std::equal(std::begin(cells), std::end(cells), std::begin(c->m_cells))))
            return;
        if (c->m_grid == grid && !c->m_wide && !wide) {
            Shift(c, cells);
            return;
        }
        Unplace(c);
        Grid& g = grids[grid];
        c->m_grid = grid;
        c->m_wide = wide;
        if (wide) {
            g.wide.push_back(c->m_slot);
            return;
        }
        std::copy(std::begin(cells), std::end(cells), std::begin(c->m_cells));
        for (int32_t x = cells[0]; x <= cells[2]; ++x)
            for (int32_t z = cells[1]; z <= cells[3]; ++z) g.cells[Key(x, z)].push_back(c->m_slot);
    }

    void Add(Collider* c) {
        c->m_grid = -1;  // a copy's placing is its original's
        c->m_wide = false;
        if (freeSlots.empty()) {
            c->m_slot = static_cast<uint32_t>(entries.size());
            entries.emplace_back();
            reach.emplace_back();
        } else {
            c->m_slot = freeSlots.back();
            freeSlots.pop_back();
        }
        Entry& entry = entries[c->m_slot];
        entry.order = ++nextOrder;
        entry.collider = c;
        entry.object = c->gameObject();
        reach[c->m_slot].seen = 0;
        entry.tag = TagId(entry.object->tag());
        tagged[entry.tag].push_back(c->m_slot);  // the last switched on
        // Last in its object's list, so that its colliders are placed in
        // the order they were switched on.
        entry.next = kNoSlot;
        uint32_t* link = &c->transform()->colliderSlot_;
        while (*link != kNoSlot) link = &entries[*link].next;
        *link = c->m_slot;
        c->transform()->Watch();
        Place(c);
    }

    void Remove(Collider* c) {
        if (c->m_slot == kNoSlot) return;
        if (c->m_grid == 0) NoteOthersChange(reach[c->m_slot].bounds);
        Unplace(c);
        for (uint32_t* link = &c->transform()->colliderSlot_; *link != kNoSlot; link = &entries[*link].next)
            if (*link == c->m_slot) {
                *link = entries[c->m_slot].next;
                break;
            }
        std::vector<uint32_t>& sameTag = tagged[entries[c->m_slot].tag];
        if (const auto it = std::find(sameTag.begin(), sameTag.end(), c->m_slot); it != sameTag.end()) sameTag.erase(it);
        entries[c->m_slot].collider = nullptr;
        entries[c->m_slot].object = nullptr;
        entries[c->m_slot].next = kNoSlot;
        freeSlots.push_back(c->m_slot);
        c->m_slot = kNoSlot;
    }

    // Places again the colliders at and below a moved transform.
    void PlaceBelow(Transform* t) {
        if (!t->IsAlive() || !t->watched()) return;
        for (uint32_t slot = t->colliderSlot_; slot != kNoSlot; slot = entries[slot].next) Place(entries[slot].collider);
        for (int i = 0, n = t->childCount(); i < n; ++i)
            if (Ref<Transform> child = t->GetChild(i)) PlaceBelow(child.get());
    }

    // Brings the grids and the kept shapes up to date with the moves and the
    // shape values set since the last query.
    void Sync(const std::vector<Ref<Collider>>& active) {
        moved.clear();
        Transform::TakeMoved(moved);
        if (shapesSeen != g_shapesSet) {
            shapesSeen = g_shapesSet;
            for (const Ref<Collider>& c : active)
                if (c) Place(c.get());
            return;
        }
        // The moved transforms, their entries and their colliders lie apart
        // on the heap: each is fetched a few transforms ahead of its placing.
        const size_t n = moved.size();
        for (size_t i = 0; i < n; ++i) {
            if (i + 8 < n) {
                const char* t = reinterpret_cast<const char*>(moved[i + 8]);
                for (int line = 0; line < 3; ++line) __builtin_prefetch(t + 64 * line);
            }
            if (i + 4 < n) {
                const uint32_t slot = moved[i + 4]->colliderSlot_;
                if (slot < entries.size()) {
                    __builtin_prefetch(&entries[slot]);
                    __builtin_prefetch(reinterpret_cast<const char*>(&entries[slot]) + 64);
                    __builtin_prefetch(&reach[slot]);
                }
            }
            if (i + 2 < n) {
                const uint32_t slot = moved[i + 2]->colliderSlot_;
                if (slot < entries.size() && entries[slot].collider != nullptr) {
                    const char* c = reinterpret_cast<const char*>(entries[slot].collider);
                    for (int line = 0; line < 3; ++line) __builtin_prefetch(c + 64 * line);
                }
            }
            PlaceBelow(moved[i]);
        }
    }

    // The collider's world shape as of its last placing (current after Sync).
    const ColliderShape& ShapeOf(const Collider& c) const { return entries[c.m_slot].shape; }

    // The colliders of the grids asked for whose shapes meet the probe's
    // (ColliderShape::Distance(probe, shape) <= 0), in the order they were
    // switched on. Only the entries of the cells the probe's bounds meet are
    // measured; every switched-on collider when it covers too many cells.
    // With a tag id, only the colliders listed under it (current after Retag).
    void Overlapping(const ColliderShape& probe, bool others, bool triggers, const std::vector<Ref<Collider>>& active,
                     std::vector<Hit>& out, uint32_t tag = kAnyTag) {
        out.clear();
        int32_t cells[4];
        if (!CellsOf(BoundsOf(probe), kMostQueryCells, cells)) {
            for (const Ref<Collider>& r : active) {
                Collider* c = r.get();
                if (c == nullptr || c->m_grid < 0 || !(c->m_grid == 1 ? triggers : others)) continue;
                const Entry& e = entries[c->m_slot];
                if (tag != kAnyTag && e.tag != tag) continue;
                if (ColliderShape::Distance(probe, e.shape) <= 0.0f) out.push_back({e.order, c, e.object});
            }
            return;
        }
        const uint32_t stamp = ++query;
        const Bounds b = BoundsOf(probe);
        auto take = [&](const std::vector<uint32_t>& list) {
            for (uint32_t slot : list) {
                Reach& r = reach[slot];
                if (r.seen == stamp) continue;
                r.seen = stamp;
                if (!Meet(r.bounds, b)) continue;
                const Entry& e = entries[slot];
                if (tag != kAnyTag && e.tag != tag) continue;
                if (ColliderShape::Distance(probe, e.shape) <= 0.0f) out.push_back({e.order, e.collider, e.object});
            }
        };
        const int64_t queryCells = (int64_t{cells[2]} - cells[0] + 1) * (int64_t{cells[3]} - cells[1] + 1);
        for (int grid = 0; grid < 2; ++grid) {
            if (grid == 0 ? !others : !triggers) continue;
            Grid& g = grids[grid];
            take(g.wide);
            if (static_cast<int64_t>(g.cells.size()) < queryCells) {
                // Fewer cells hold something than the query covers: those.
                for (const auto& [key, list] : g.cells) {
                    const auto x = static_cast<int32_t>(static_cast<uint32_t>(key >> 32));
                    const auto z = static_cast<int32_t>(static_cast<uint32_t>(key));
                    if (x >= cells[0] && x <= cells[2] && z >= cells[1] && z <= cells[3]) take(list);
                }
                continue;
            }
            for (int32_t x = cells[0]; x <= cells[2]; ++x)
                for (int32_t z = cells[1]; z <= cells[3]; ++z)
                    if (const auto it = g.cells.find(Key(x, z)); it != g.cells.end()) take(it->second);
        }
        std::sort(out.begin(), out.end(), [](const Hit& a, const Hit& b) { return a.order < b.order; });
    }

    // Overlapping over both grids, only the colliders on objects with the
    // tag (current after Retag); a tag on few colliders measures its list,
    // which is in switch-on order already.
    void OverlappingTagged(const ColliderShape& probe, uint32_t tag, const std::vector<Ref<Collider>>& active,
                           std::vector<Hit>& out) {
        const std::vector<uint32_t>& list = tagged[tag];
        if (list.size() > kFewTagged) {
            Overlapping(probe, true, true, active, out, tag);
            return;
        }
        out.clear();
        const Bounds b = BoundsOf(probe);
        for (uint32_t slot : list) {
            if (!Meet(reach[slot].bounds, b)) continue;
            const Entry& e = entries[slot];
            if (ColliderShape::Distance(probe, e.shape) <= 0.0f) out.push_back({e.order, e.collider, e.object});
        }
    }
};

namespace {

struct PhysicsState {
    std::vector<Ref<Collider>> active;  // switched on, in that order
    BroadPhase broad;
    std::vector<BroadPhase::Hit> overlapping;  // room for a query's colliders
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
    s.broad.Sync(s.active);
    // What it holds stays as it is while it keeps its shape and nothing of
    // the others' grid changed where its bounds reach (a wide volume asks
    // every time).
    if (!m_shapeMoved && !m_wide && !s.broad.OthersChangedNear(m_seenOthers, s.broad.reach[m_slot].bounds)) return;
    m_shapeMoved = false;
    m_seenOthers = s.broad.othersChanged;
    const ColliderShape mine = s.broad.ShapeOf(*this);
    s.broad.Overlapping(mine, true, false, s.active, s.overlapping);
    std::vector<Ref<Collider>> now;
    for (const BroadPhase::Hit& hit : s.overlapping) {
        Collider* other = hit.collider;
        if (other == this || hit.object == gameObject()) continue;
        if (other->isTrigger || !other->isActiveAndEnabled()) continue;
        now.emplace_back(other);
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

namespace {

ColliderShape Probe(const Vector3& position, float radius) {
    ColliderShape probe;
    probe.a = position;
    probe.radius = std::max(0.0f, radius);
    return probe;
}

// The colliders a query found that are on and on a layer of the mask.
std::vector<Ref<Collider>> OnAndOnTheMask(const std::vector<BroadPhase::Hit>& found, int layerMask) {
    std::vector<Ref<Collider>> hits;
    hits.reserve(found.size());
    for (size_t i = 0; i < found.size(); ++i) {
        // The colliders and objects lie apart on the heap: the ones a few
        // places ahead are fetched while these are read.
        if (i + 4 < found.size()) {
            __builtin_prefetch(found[i + 4].collider);
            __builtin_prefetch(found[i + 4].object);
            __builtin_prefetch(reinterpret_cast<const char*>(found[i + 4].object) + 64);
        }
        Collider* c = found[i].collider;
        if (!c->isActiveAndEnabled()) continue;
        const int layer = found[i].object->layer();
        if ((layerMask & (1 << layer)) == 0) continue;
        hits.emplace_back(c);
    }
    return hits;
}

}  // namespace

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask) {
    PhysicsState& s = State();
    s.broad.Sync(s.active);
    s.broad.Overlapping(Probe(position, radius), true, true, s.active, s.overlapping);
    return OnAndOnTheMask(s.overlapping, layerMask);
}

std::vector<Ref<Collider>> Physics::OverlapSphereWithTag(const Vector3& position, float radius, std::string_view tag,
                                                         int layerMask) {
    PhysicsState& s = State();
    s.broad.Sync(s.active);
    s.broad.Retag(s.active);
    const auto id = s.broad.tagIds.find(std::string(tag));
    if (id == s.broad.tagIds.end()) return {};
    s.broad.OverlappingTagged(Probe(position, radius), id->second, s.active, s.overlapping);
    return OnAndOnTheMask(s.overlapping, layerMask);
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
