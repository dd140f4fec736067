#pragma once
// CameraShake: shakes the main camera up and down for a short time with
// damped noise (full strength for the first half, then down to nothing), and
// puts it back where it was. A shake asked for during a shake is ignored.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

class CameraShake : public engine::Component {
public:
    float m_Duration = 0.15f;
    float m_Speed = 0.8f;
    float m_Magnitude = 0.4f;

    bool Shaking() const { return m_Shaking; }
    const engine::Vector3& OriginCamPos() const { return m_OriginCamPos; }
    void SetOriginCamPos(const engine::Vector3& position) { m_OriginCamPos = position; }

    void PlayShake();

private:
    engine::Routine Shake();
    bool m_Shaking = false;
    engine::Vector3 m_OriginCamPos;
};
