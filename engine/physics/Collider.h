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
#include <vector>

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {

class Collider;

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
    bool isTrigger = false;
    Vector3 center;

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
    std::vector<Ref<Collider>> m_inside;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ColliderShape WorldShape() const override;
    void Deserialize(const nlohmann::json& fields) override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    ColliderShape WorldShape() const override;
    void Deserialize(const nlohmann::json& fields) override;
};

class BoxCollider : public Collider {
public:
    Vector3 size = Vector3::one();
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
    // The colliders currently switched on, in that order.
    static std::vector<Ref<Collider>> ActiveColliders();
    // Enters the collider types under their names for object templates.
    static void RegisterComponents();
};

}  // namespace engine
