/*
 * Gathers forces between fixed steps and turns them into one velocity change and one move per
 * step, until the body falls asleep.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void Rigidbody::SetKinematic(bool kinematic) {
    m_Kinematic = kinematic;
    m_Sleeping = false;
    if (kinematic) {
        m_Velocity = Vector3::zero();
        m_Pending = Vector3::zero();
    }
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (m_Kinematic) return;
    m_Velocity = v;
    m_Sleeping = false;
}

void Rigidbody::AddForce(const Vector3& force) {
    if (m_Kinematic) return;
    m_Sleeping = false;
    m_Pending += force;
    m_Forces.push_back(force);
}

void Rigidbody::FixedUpdate() {
    if (m_Kinematic || m_Sleeping) return;
    const float step = Time::fixedDeltaTime();
    if (mass > 0.0f) m_Velocity += m_Pending * (step / mass);
    m_Pending = Vector3::zero();
    m_Velocity /= 1.0f + drag * step;
    if (m_Velocity.SqrMagnitude() > 0.0f) transform()->SetPosition(transform()->position() + m_Velocity * step);
    // Tested after the move, so the step that ends in sleep still moves the object. At the default
    // threshold of 0.005 this means a speed below 0.1.
    if (0.5f * m_Velocity.SqrMagnitude() < sleepThreshold) {
        m_Velocity = Vector3::zero();
        m_Sleeping = true;
    }
}

}  // namespace engine
