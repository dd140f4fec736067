/*
 * Shakes the main camera vertically: PlayShake records its position, and the routine writes that
 * position plus a noise offset every frame until the duration is over, then restores it.
 */
#include "presentation/staging/cameras/CameraShake.h"

#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"

void CameraShake::PlayShake() {
    // A request during a shake is dropped, since recording again would take a displaced position
    // as the origin.
    if (m_Shaking) return;
    engine::Ref<engine::Camera> main = engine::Camera::main();
    if (!main) return;
    m_OriginCamPos = main->transform()->position();
    m_Shaking = true;
    StopAllRoutines();
    StartRoutine(Shake());
}

engine::Routine CameraShake::Shake() {
    float elapsed = 0.0f;
    const float randomStart = engine::Random::Range(-1000.0f, 1000.0f);
    while (elapsed < m_Duration) {
        elapsed += engine::Time::deltaTime();
        const float pc = elapsed / m_Duration;
        // Full strength for the first half, then a linear fade: 0.5 at three quarters of the time
        // and 0 at the end.
        const float damper = 1.0f - engine::Mathf::Clamp01(2.0f * pc - 1.0f);
        const float alpha = randomStart + m_Speed * pc;
        // Maps noise from 0..1 to -1..1, so the camera moves both up and down.
        const float y = (2.0f * engine::Random::PerlinNoise(0.0f, alpha) - 1.0f) * m_Magnitude * damper;
        if (engine::Ref<engine::Camera> main = engine::Camera::main())
            main->transform()->SetPosition(m_OriginCamPos + engine::Vector3(0.0f, y, 0.0f));
        co_await engine::NextFrame{};
    }
    m_Shaking = false;
    if (engine::Ref<engine::Camera> main = engine::Camera::main()) main->transform()->SetPosition(m_OriginCamPos);
}
