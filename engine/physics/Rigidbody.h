#pragma once
// Rigidbody: a physics body on its object. Nothing collides; the body keeps
// the state a real one would have and moves its object in the fixed steps:
// forces added since the last step change the velocity by force / mass x
// step, drag slows it (v / (1 + drag x step)), and the object moves by the
// velocity. A kinematic body takes no forces and keeps no velocity.
// Sleep: a body whose energy of motion per mass (speed squared / 2) is below
// `sleepThreshold` after a step goes to sleep: it stops dead (velocity zero)
// and stays so until a force or a velocity wakes it. So a push that drag
// slows ends at rest in a bounded number of steps, not ever more slowly.
// Every force the body took is recorded for tests (`forces()`).
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/physics/Collider.h"  // the capsule of a body

namespace engine {

class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;  // recorded only: the stand-in applies no gravity
    int constraints = 0;
    float sleepThreshold = 0.005f;

    bool isKinematic() const { return m_Kinematic; }
    // Making a body kinematic stops it.
    void SetKinematic(bool kinematic);
    const Vector3& velocity() const { return m_Velocity; }
    void SetVelocity(const Vector3& v);
    // Asleep: at rest until woken (a kinematic body counts as awake).
    bool IsSleeping() const { return m_Sleeping; }
    // Ignored while kinematic.
    void AddForce(const Vector3& force);
    const std::vector<Vector3>& forces() const { return m_Forces; }

    void FixedUpdate() override;

private:
    bool m_Kinematic = false;
    bool m_Sleeping = false;
    Vector3 m_Velocity;
    Vector3 m_Pending;
    std::vector<Vector3> m_Forces;
};

}  // namespace engine
