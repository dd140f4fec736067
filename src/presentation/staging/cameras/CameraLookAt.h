#pragma once
// CameraLookAt: keeps its camera turned toward a target node, late in every
// frame, and gives the camera a field of view of 80 each time it is enabled.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

class CameraLookAt : public engine::Component {
public:
    static constexpr float FIELD_OF_VIEW = 80.0f;

    engine::Ref<engine::Transform> m_CameraLookTarget;

    void OnEnable() override;
    void LateUpdate() override;
};
