#pragma once
// SceneCamera: the field camera that follows the player's avatar. The camera
// manager creates it once on the object "SceneCam" when the stage registers
// its scene camera, sets the camera and the target, turns following on and
// calls Init, which places the camera above and behind the target at once;
// it passes the avatar's movement on to MoveSignal.
//
// What is built here is that binding. The per-frame follow (the default
// offset, riding camera paths, eased switches and the path triggers) comes
// with the field world.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class Points;

class SceneCamera : public engine::Component {
public:
    static constexpr int DEFAULT_PATH = -1;

    engine::Ref<engine::Camera> m_camera;
    std::vector<engine::Ref<Points>> m_paths;
    int m_selectedPath = DEFAULT_PATH;
    float m_currentProgress = 0.0f;
    engine::Ref<engine::SceneObject> m_target;
    bool m_lookTarget = false;
    engine::Vector3 m_targetVelocity;
    engine::Vector3 m_currentPosition;
    engine::Vector3 m_currentRotation;
    float m_currentFOV = 60.0f;
    int m_prevPath = DEFAULT_PATH;
    float m_prevProgress = 0.0f;
    int m_progressCounter = 0;

    bool StartFollow() const { return m_startFollow; }
    void SetStartFollow(bool follow) { m_startFollow = follow; }

    // Forgets the previous path and progress and places the camera on its target.
    void Init();
    // The registration placement: target + (0, 10, -5), looking down 60 degrees, field of view 60.
    void LocateToTarget();
    // The avatar moved by `movement` this frame.
    void MoveSignal(const engine::Vector3& movement);

private:
    bool m_startFollow = true;
};
