#pragma once
// engine::NavMeshObstacle: an obstacle on the navigation mesh, a box (default)
// or an upright capsule around `center`, moved, turned and scaled with its
// object. With `carving` it cuts its footprint out of the walkable ground
// while switched on, and again wherever it is moved or turned to (checked once
// a frame); without, it is recorded only (agents do not steer around it).
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

class NavMeshObstacle : public Component {
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    bool carving = false;
    Vector3 center;
    Vector3 size = Vector3::one();  // box
    float radius = 0.5f;            // capsule
    float height = 2.0f;            // capsule

    // Whether the ground point under p (ignoring height) lies in the footprint.
    bool Covers(const Vector3& p) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    Vector3 m_pos;
    Quaternion m_rot;
    Vector3 m_scale;
    bool m_lastCarving = false;
};

}  // namespace engine
