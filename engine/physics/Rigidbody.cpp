#include "engine/physics/Rigidbody.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void Rigidbody::SetKinematic(bool kinematic) {
    m_Kinematic = kinematic;
    if (kinematic) {
        m_Velocity = Vector3::zero();
        m_Pending = Vector3::zero();
    }
}

void Rigidbody::AddForce(const Vector3& force) {
    if (m_Kinematic) return;
    m_Pending += force;
    m_Forces.push_back(force);
}

void Rigidbody::FixedUpdate() {
    if (m_Kinematic) return;
    const float step = Time::fixedDeltaTime();
    if (mass > 0.0f) m_Velocity += m_Pending * (step / mass);
    m_Pending = Vector3::zero();
    m_Velocity /= 1.0f + drag * step;
    if (m_Velocity.SqrMagnitude() > 0.0f) transform()->SetPosition(transform()->position() + m_Velocity * step);
}

}  // namespace engine
