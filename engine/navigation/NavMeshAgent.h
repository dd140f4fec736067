#pragma once
// engine::NavMeshAgent: moves its object over the navigation mesh.
//
// When switched on the agent is placed on the mesh: its object goes to the
// walkable point nearest to it within the agent's height (or 1), else the
// agent is off the mesh and tries again at its next use. Two ways to move:
// - Move(offset): the object steps by the offset at once, keeping to the
//   walkable ground (a blocked step slides along the blocked axis, else stays);
// - a destination: SetDestination plans a path (NavMesh::CalculatePath) and
//   every frame, in its Update, the agent runs along the corners at up to
//   `speed`, its speed changing by at most `acceleration` per second, and
//   stops where the remaining distance is `stoppingDistance` or less (no
//   braking before). With `angularSpeed` above 0 it turns toward where it
//   runs at that many degrees per second. A new destination within 1/1000 of
//   the planned one, on an unchanged mesh, keeps the plan.
// Moves keep the object's height on the ground plus `baseOffset`. Off the
// mesh nothing moves, and one error says so until the agent is placed.
// Without a path, or stopped, its Update only keeps the velocity at zero:
// it then rests from the update stage until a path, a start or a velocity
// is given.
#include <vector>

#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;
    bool updatePosition = true;
    bool updateRotation = true;
    int areaMask = NavMesh::AllAreas;

    bool isOnNavMesh();
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return m_destination; }
    // Moves by the offset now, keeping to the walkable ground; false off the mesh.
    bool Move(const Vector3& offset);
    // Puts the object on the walkable point nearest to p and drops the path.
    bool Warp(const Vector3& p);
    void ResetPath();
    bool CalculatePath(const Vector3& target, NavMeshPath& path);

    bool hasPath() const { return !m_path.corners.empty(); }
    bool isStopped() const { return m_stopped; }
    void SetIsStopped(bool stopped);
    const Vector3& velocity() const { return m_velocity; }
    // Setting the velocity gives the agent that speed now (zero stops it).
    void SetVelocity(const Vector3& v);
    // Distance left along the path; 0 without one.
    float remainingDistance() const;
    NavMeshPathStatus pathStatus() const { return m_path.status; }
    const std::vector<Vector3>& pathCorners() const { return m_path.corners; }
    // The corner the agent runs toward; its position without a path.
    Vector3 steeringTarget() const;

    void OnEnable() override;
    void Update() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    bool Place();
    void SetGroundPosition(const Vector3& ground);
    Vector3 Ground() const;

    bool m_placed = false;
    int m_placedVersion = -1;
    bool m_warned = false;
    bool m_stopped = false;
    Vector3 m_destination;
    Vector3 m_velocity;
    NavMeshPath m_path;
    size_t m_corner = 0;  // index of the corner being run to
    int m_pathVersion = -1;
    NavMeshGroundCell m_ground;  // the cell under its last step
    bool m_resting = false;  // resting from the update stage
    void Wake();
};

}  // namespace engine
