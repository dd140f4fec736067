#pragma once
// SceneCameraTrigger: the trigger volumes on a camera path's children. The
// field's avatar passing one raises "CHANGE_PATH" with the path's number, on
// which the field camera (presentation/staging/cameras/SceneCamera) switches
// between its default offset and that path.
#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/physics/Collider.h"

// A trigger volume on a camera path's node: the avatar passing it switches the
// field camera between its default offset and that path.
class SceneCameraTrigger : public engine::Component, public engine::TriggerReceiver {
public:
    enum class ETriggerType { eTT_Gate = 0, eTT_Box = 1 };
    engine::Vector3 m_enterPoint;
    ETriggerType m_triggerType = ETriggerType::eTT_Gate;

    int GetPathNo() const;
    static bool IsPlayerCollider(const engine::Collider& collider);
    bool PointsAtSameSide(const engine::Vector3& a, const engine::Vector3& b) const;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Deserialize(const nlohmann::json& fields) override;
};
