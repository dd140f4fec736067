/*
 * Moves an object over the navigation mesh, by single steps or along a planned path. Ground points
 * are the object's position less baseOffset, and SetGroundPosition adds it back. Placement and
 * plan each remember the mesh version they were made on, so after a new bake the next use snaps
 * the object or plans again. SetDestination fills m_path and sets m_corner; Update advances that
 * index as corners are passed. An agent without work rests from the update stage, so a call that
 * gives it work must go through Wake.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

namespace {

float Flat(const Vector3& d) { return std::sqrt(d.x * d.x + d.z * d.z); }

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Quaternion::Angle(from, to);
    // The zero test covers a negative maxDegrees, where equal rotations would divide by zero
    // below. A 90 degree turn with 2.4 allowed slerps by 2.4 / 90, about 0.027.
    if (angle <= maxDegrees || angle == 0.0f) return to;
    return Quaternion::SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace

Vector3 NavMeshAgent::Ground() const {
    Vector3 p = transform()->position();
    p.y -= baseOffset;
    return p;
}

void NavMeshAgent::SetGroundPosition(const Vector3& ground) {
    if (!updatePosition) return;
    transform()->SetPosition(Vector3(ground.x, ground.y + baseOffset, ground.z));
}

// Snaps the object once per mesh version. While placed on an unchanged mesh it returns at once,
// even if other code has moved the object since; a failed try leaves m_placed false, so the next
// call searches again.
bool NavMeshAgent::Place() {
    const int version = NavMesh::Version();
    if (m_placed && m_placedVersion == version) return true;
    m_placedVersion = version;
    const Vector3 at = Ground();
    NavMeshHit hit;
    m_placed = NavMesh::SamplePosition(at, hit, std::max(height, 1.0f));
    if (m_placed) {
        SetGroundPosition(hit.position);
        m_warned = false;
    }
    return m_placed;
}

bool NavMeshAgent::isOnNavMesh() { return isActiveAndEnabled() && Place(); }

void NavMeshAgent::OnEnable() {
    m_placed = false;
    m_velocity = Vector3::zero();
    m_path.ClearCorners();
    m_corner = 0;
    Place();
}

bool NavMeshAgent::Move(const Vector3& offset) {
    if (!isActiveAndEnabled() || !Place()) {
        if (!m_warned) {
            Log::Error("\"Move\" can only be called on an active agent that has been placed on a NavMesh (" +
                       gameObject()->name() + ")");
            m_warned = true;
        }
        return false;
    }
    const Vector3 at = Ground();
    float h = at.y;
    const Vector3 full(at.x + offset.x, at.y, at.z + offset.z);
    if (NavMesh::GroundHeight(full, h, m_ground)) {
        SetGroundPosition(Vector3(full.x, h, full.z));
        return true;
    }
    // Slide along the open axis, the longer part of the step first.
    const Vector3 alongX(at.x + offset.x, at.y, at.z), alongZ(at.x, at.y, at.z + offset.z);
    // For a blocked step of x 0.3 and z 0.1 the point 0.3 along x is tried first, then 0.1 along
    // z; equal parts start with x.
    const bool xFirst = std::fabs(offset.x) >= std::fabs(offset.z);
    for (const Vector3& p : xFirst ? std::vector<Vector3>{alongX, alongZ} : std::vector<Vector3>{alongZ, alongX})
        if (NavMesh::GroundHeight(p, h)) {
            SetGroundPosition(Vector3(p.x, h, p.z));
            return true;
        }
    // Blocked both ways the object stays put, yet the result is true: it tells that the agent is
    // on the mesh, not that it moved.
    return true;
}

// Drops path and velocity even when p is off the mesh; the object then goes to p itself, without
// baseOffset. On success the version is noted, so Place does not snap again.
bool NavMeshAgent::Warp(const Vector3& p) {
    NavMeshHit hit;
    ResetPath();
    m_velocity = Vector3::zero();
    if (!NavMesh::SamplePosition(p, hit, std::max(height, 1.0f))) {
        transform()->SetPosition(p);
        m_placed = false;
        return false;
    }
    SetGroundPosition(hit.position);
    m_placed = true;
    m_placedVersion = NavMesh::Version();
    return true;
}

void NavMeshAgent::ResetPath() {
    m_path.ClearCorners();
    m_corner = 0;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) {
    if (!isActiveAndEnabled() || !Place()) {
        path.ClearCorners();
        return false;
    }
    return NavMesh::CalculatePath(Ground(), target, areaMask, path);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled() || !Place()) return false;
    const int version = NavMesh::Version();
    // The distance is compared squared, so 1e-6 is 0.001 * 0.001. An agent refused above keeps its
    // old plan, while failed planning below drops it.
    if (hasPath() && m_pathVersion == version && (target - m_destination).SqrMagnitude() < 1e-6f) return true;
    m_destination = target;
    m_pathVersion = version;
    if (!NavMesh::CalculatePath(Ground(), target, areaMask, m_path)) {
        ResetPath();
        return false;
    }
    // Corner 0 is the start of the path. With a single corner the index is already at the end, and
    // remainingDistance gives 0.
    m_corner = 1;
    Wake();
    return true;
}

void NavMeshAgent::Wake() {
    if (!m_resting) return;
    m_resting = false;
    detail::World::Get().SetUpdateRest(this, false);
}

void NavMeshAgent::SetVelocity(const Vector3& v) {
    m_velocity = v;
    // A resting agent's Update would only set the velocity to zero: a zero
    // (to the bit) leaves it resting.
    auto zero = [](float f) { return std::bit_cast<uint32_t>(f) == 0u; };
    // Negative zero has its sign bit set, so it counts as a velocity here and wakes the agent.
    if (!(zero(v.x) && zero(v.y) && zero(v.z))) Wake();
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    m_stopped = stopped;
    if (stopped) m_velocity = Vector3::zero();
    else Wake();
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) return 0.0f;
    const auto& c = m_path.corners;
    Vector3 at = Ground();
    float total = 0.0f;
    for (size_t i = m_corner; i < c.size(); ++i) {
        total += Flat(c[i] - at);
        at = c[i];
    }
    return total;
}

Vector3 NavMeshAgent::steeringTarget() const {
    if (hasPath() && m_corner < m_path.corners.size()) return m_path.corners[m_corner];
    return Ground();
}

void NavMeshAgent::Update() {
    if (!hasPath() || m_stopped) {
        m_velocity = Vector3::zero();
        // Nothing to do until a path, a start or a velocity.
        m_resting = detail::World::Get().SetUpdateRest(this, true);
        return;
    }
    if (!Place()) return;
    if (m_pathVersion != NavMesh::Version()) {
        const Vector3 keep = m_destination;
        m_path.ClearCorners();
        if (!SetDestination(keep)) return;
    }
    const float dt = Time::deltaTime();
    const float remaining = remainingDistance();
    if (remaining <= stoppingDistance || dt <= 0.0f) {
        if (remaining <= stoppingDistance) m_velocity = Vector3::zero();
        return;
    }
    float current = m_velocity.Magnitude();
    // The clamp stops at speed from either side: with speed 3.5, acceleration 8 and a 0.05 s
    // frame, 3.3 becomes 3.5 rather than 3.7, and 5 becomes 4.6.
    current = current < speed ? std::min(speed, current + acceleration * dt) : std::max(speed, current - acceleration * dt);
    if (current <= 0.0f) {
        m_velocity = Vector3::zero();
        return;
    }
    float travel = std::min(current * dt, remaining - stoppingDistance);
    Vector3 at = Ground();
    Vector3 dir;
    const auto& c = m_path.corners;
    // One frame may pass several corners: with 0.5 to travel and a corner 0.2 away, 0.3 is left
    // for the next leg. A corner at the agent's own place is passed without changing dir.
    while (travel > 0.0f && m_corner < c.size()) {
        const Vector3 to = c[m_corner];
        const Vector3 d(to.x - at.x, 0.0f, to.z - at.z);
        const float len = Flat(d);
        if (len > 0.0f) dir = d / len;
        if (len <= travel) {
            at = to;
            travel -= len;
            ++m_corner;
        } else {
            at = Vector3(at.x + dir.x * travel, at.y, at.z + dir.z * travel);
            travel = 0.0f;
        }
    }
    float h = at.y;
    if (NavMesh::GroundHeight(at, h, m_ground)) at.y = h;
    SetGroundPosition(at);
    m_velocity = dir * current;
    if (updateRotation && angularSpeed > 0.0f && dir.SqrMagnitude() > 0.0f) {
        const Quaternion goal = Quaternion::LookRotation(dir);
        transform()->SetRotation(RotateTowards(transform()->rotation(), goal, angularSpeed * dt));
    }
}

// A key that is absent or not a number leaves its field as it was.
void NavMeshAgent::Deserialize(const nlohmann::json& fields) {
    auto read = [&fields](const char* key, float& out) {
        if (auto it = fields.find(key); it != fields.end() && it->is_number()) out = it->get<float>();
    };
    read("speed", speed);
    read("angularSpeed", angularSpeed);
    read("acceleration", acceleration);
    read("stoppingDistance", stoppingDistance);
    read("radius", radius);
    read("height", height);
    read("baseOffset", baseOffset);
}

}  // namespace engine
