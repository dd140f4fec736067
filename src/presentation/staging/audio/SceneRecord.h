#pragma once
// SceneRecord: what the cutscene player saves when a cutscene starts and puts
// back when it ends: the origin camera's world pose and the audio manager's
// status (whose snapshot it transitions back to over 1 s, which also brings
// the main audio group back).
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "presentation/staging/audio/EAudioMgrStatusName.h"

namespace engine {
class Camera;
}

class SceneRecord {
public:
    engine::Vector3 m_camOriPos;
    engine::Quaternion m_camOriRotation;
    EAudioMgrStatusName m_oriAudioStatus = EAudioMgrStatusName::Global;

    const engine::Ref<engine::Camera>& OriginCam() const { return m_OriginCam; }
    void SetOriginCam(engine::Ref<engine::Camera> camera) { m_OriginCam = std::move(camera); }

    void Reset();
    void RecordScene();
    void ResumeScene();

private:
    engine::Ref<engine::Camera> m_OriginCam;
};
