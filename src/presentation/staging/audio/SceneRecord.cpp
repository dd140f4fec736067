/*
 * Saves and restores a camera pose and an audio status. SetOriginCam must come before RecordScene,
 * or ResumeScene would apply a pose that was never recorded.
 */
#include "presentation/staging/audio/SceneRecord.h"

#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "presentation/staging/audio/AudioMgr.h"

void SceneRecord::Reset() {
    // Without a camera, recording and resuming skip the pose and handle the audio status alone.
    m_OriginCam = nullptr;
    m_camOriPos = engine::Vector3();
    m_camOriRotation = engine::Quaternion::identity();
    m_oriAudioStatus = EAudioMgrStatusName::Global;
}

void SceneRecord::RecordScene() {
    if (m_OriginCam) {
        m_camOriPos = m_OriginCam->transform()->position();
        m_camOriRotation = m_OriginCam->transform()->rotation();
    }
    if (AudioMgr* mgr = AudioMgr::getInstance()) m_oriAudioStatus = mgr->Status();
}

void SceneRecord::ResumeScene() {
    if (m_OriginCam) m_OriginCam->transform()->SetPositionAndRotation(m_camOriPos, m_camOriRotation);
    if (AudioMgr::isValid()) AudioMgr::StatusChange(m_oriAudioStatus, false, 1.0f);
}
