#pragma once
// Colliders and trigger volumes.
//
// A collider is a shape on its object: a sphere, a capsule (upright, along the
// object's up axis) or a box, each with a local centre, scaled and turned with
// the object. Nothing collides: colliders answer overlap queries
// (Physics::OverlapSphere) and trigger volumes report what enters and leaves
// them.
//
// A collider marked `isTrigger` is a trigger volume. In every fixed step it
// compares the colliders (not triggers, not on its own object) that overlap it
// with those of the step before: a collider that came in sends
// OnTriggerEnter, one that went out OnTriggerExit. Each is sent to every
// enabled component that is a TriggerReceiver, on the trigger's object (given
// the other collider) and on the other's object (given the trigger), in that
// order. A collider that was switched off, deactivated or destroyed while
// inside is forgotten without an exit, and so is every collider a trigger held
// when the trigger itself goes off. Queries and steps see the colliders in the
// order they were switched on.
//
// A broad phase keeps the switched-on colliders in a grid of square cells
// over x and z by the bounds of their shapes, one grid for triggers and one
// for the others, so a query or a trigger's step measures only the shapes in
// the cells its own bounds meet; the results are the same as measuring every
// collider, in the same order. A collider is placed again when a transform at
// or above it moves (Transform's moved list) and when a shape value (the
// fields below, `isTrigger` included) is set; its world shape is kept from
// that placing, beside its switch-on count, in a dense list the queries
// measure without reaching the collider or its transforms; a placing that
// leaves the world shape as it was changes nothing. A trigger's step asks
// the broad phase again only when its own shape changed since its last step
// or a collider that is not a trigger joined, left or changed its shape where
// the trigger's bounds reach; otherwise what it holds stays, and so do its
// notices (none). The colliders
// are also listed by their objects' tags (read when switched on and again
// after SceneObject::SetTag), for OverlapSphereWithTag.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {

class Collider;

// A collider value the broad phase hears of when it is set; reads as the value.
template <class T>
class ShapeValue {
public:
    ShapeValue() = default;
    ShapeValue(const T& v) : v_(v) {}  // NOLINT: reads and is set like the value
    ShapeValue(const ShapeValue&) = default;
    ShapeValue& operator=(const ShapeValue& other) { return *this = other.v_; }
    ShapeValue& operator=(const T& v);
    operator const T&() const { return v_; }  // NOLINT
    const T& value() const { return v_; }

private:
    T v_{};
};

// Implemented by components that want trigger notices.
class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

// A shape in world space: a point, a segment or a box "core" grown by a radius.
struct ColliderShape {
    enum class Core { Point, Segment, Box };
    Core core = Core::Point;
    Vector3 a;          // point, segment start, box centre
    Vector3 b;          // segment end
    Quaternion rotation = Quaternion::identity();  // box
    Vector3 half;       // box half extents
    float radius = 0.0f;

    // The point of the core nearest to p.
    Vector3 ClosestCorePoint(const Vector3& p) const;
    // Distance between the two shapes' surfaces; 0 or less when they touch.
    static float Distance(const ColliderShape& s, const ColliderShape& t);
};

class Collider : public Component {
public:
    ShapeValue<bool> isTrigger = false;
    ShapeValue<Vector3> center;

    // The shape in world space, from the object's transform.
    virtual ColliderShape WorldShape() const = 0;
    // The point of the collider (surface or inside) nearest to p.
    Vector3 ClosestPoint(const Vector3& p) const;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Deserialize(const nlohmann::json& fields) override;

    // Colliders inside this trigger after the last step.
    const std::vector<Ref<Collider>>& Inside() const { return m_inside; }

private:
    friend struct BroadPhase;
    std::vector<Ref<Collider>> m_inside;
    // Broad phase: its entry there (the switch-on count, the world shape of
    // its last placing), the cells its bounds covered when last placed (x0,
    // z0, x1, z1) and which grid holds it.
    uint32_t m_slot = UINT32_MAX;
    int32_t m_cells[4] = {0, 0, -1, -1};
    int8_t m_grid = -1;  // -1 none, 0 others, 1 triggers
    bool m_wide = false;  // in its grid's list of shapes too wide for cells
    // A trigger's step: its shape changed since its last query; the count of
    // changes to the others' grid at that query.
    bool m_shapeMoved = true;
    uint64_t m_seenOthers = 0;
};

class SphereCollider : public Collider {
public:
    ShapeValue<float> radius = 0.5f;
    ColliderShape WorldShape() const override;
    void Deserialize(const nlohmann::json& fields) override;
};

class CapsuleCollider : public Collider {
public:
    ShapeValue<float> radius = 0.5f;
    ShapeValue<float> height = 2.0f;
    ColliderShape WorldShape() const override;
    void Deserialize(const nlohmann::json& fields) override;
};

class BoxCollider : public Collider {
public:
    ShapeValue<Vector3> size = Vector3::one();
    ColliderShape WorldShape() const override;
    void Deserialize(const nlohmann::json& fields) override;
};

class Physics {
public:
    static constexpr int DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
    // Every switched-on collider (triggers included) on a layer of the mask
    // whose shape meets the sphere, in the order they were switched on.
    static std::vector<Ref<Collider>> OverlapSphere(const Vector3& position, float radius,
                                                    int layerMask = DefaultRaycastLayers);
    // What OverlapSphere finds on objects with the tag, in the same order.
    // Colliders are kept by their objects' tags too, so a tag few objects
    // carry is looked up without walking the cells.
    static std::vector<Ref<Collider>> OverlapSphereWithTag(const Vector3& position, float radius, std::string_view tag,
                                                           int layerMask = DefaultRaycastLayers);
    // The colliders currently switched on, in that order.
    static std::vector<Ref<Collider>> ActiveColliders();
    // Enters the collider types under their names for object templates.
    static void RegisterComponents();
    // Where the broad phase's cells are laid: their side.
    static constexpr float kCellSize = 4.0f;
};

namespace detail {
// A shape value was set: every collider is placed again before the next query.
void ColliderShapesChanged();
}  // namespace detail

template <class T>
ShapeValue<T>& ShapeValue<T>::operator=(const T& v) {
    v_ = v;
    detail::ColliderShapesChanged();
    return *this;
}

}  // namespace engine
