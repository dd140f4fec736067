#include "engine/physics/Collider.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/App.h"
#include "engine/ComponentRegistry.h"
#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

struct PhysicsState {
    std::vector<Ref<Collider>> active;  // switched on, in that order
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

void ReadFloat(const nlohmann::json& fields, const char* key, float& out) {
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

void Collider::OnEnable() { State().active.emplace_back(this); }

void Collider::OnDisable() {
    auto& active = State().active;
    active.erase(std::remove_if(active.begin(), active.end(),
                                [this](const Ref<Collider>& c) { return !c || c.get() == this; }),
                 active.end());
    m_inside.clear();
}

void Collider::FixedUpdate() {
    if (!isTrigger) return;
    const ColliderShape mine = WorldShape();
    std::vector<Ref<Collider>> now;
    for (const Ref<Collider>& other : State().active) {
        if (!other || other.get() == this || other->isTrigger) continue;
        if (other->gameObject() == gameObject() || !other->isActiveAndEnabled()) continue;
        if (ColliderShape::Distance(mine, other->WorldShape()) <= 0.0f) now.push_back(other);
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
    s.radius = radius * std::max(MaxAbs(scale.x, scale.y), std::fabs(scale.z));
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
    s.radius = radius * MaxAbs(scale.x, scale.z);
    const float halfLine = std::max(0.0f, height * std::fabs(scale.y) * 0.5f - s.radius);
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
    s.half = Vector3(std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), std::fabs(size.z * scale.z)) * 0.5f;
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
    std::vector<Ref<Collider>> hits;
    for (const Ref<Collider>& c : State().active) {
        if (!c || !c->isActiveAndEnabled()) continue;
        const int layer = c->gameObject()->layer();
        if ((layerMask & (1 << layer)) == 0) continue;
        if (ColliderShape::Distance(probe, c->WorldShape()) <= 0.0f) hits.push_back(c);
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
