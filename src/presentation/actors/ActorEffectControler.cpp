/*
 * Runs one effect's clock and position. A Set call chooses the mode and starts the clock at 0;
 * Update then advances it, moves a flying effect and raises the destroy event through Report. It
 * never destroys the effect itself: removal is left to whoever hears that event.
 */
#include "presentation/actors/ActorEffectControler.h"

#include "core/EventNote.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/rendering/ParticleSystem.h"
#include "presentation/actors/EffectManager.h"

void ActorEffectControler::SetEffect(float timer, const engine::Vector3& position) {
    m_DestroyTimer = timer;
    m_NowTimer = 0.0f;
    transform()->SetPosition(position);
    m_flyMode = false;
    m_unlimitedTimeMode = false;
}

void ActorEffectControler::SetEffect(float timer, engine::Transform* dummy) {
    m_DestroyTimer = timer;
    m_NowTimer = 0.0f;
    // Read before the parent changes, because the node's own rotation would otherwise be added to
    // the effect's; it is written back once the effect hangs below the node.
    const engine::Quaternion rotation = transform()->rotation();
    transform()->SetParent(dummy, false);
    transform()->SetLocalPosition(engine::Vector3::zero());
    transform()->SetRotation(rotation);
    m_flyMode = false;
    m_unlimitedTimeMode = false;
}

void ActorEffectControler::SetFlyEffect(float timer, const engine::Vector3& start, const engine::Vector3& end) {
    transform()->SetPosition(start);
    m_StartPos = start;
    m_EndPos = end;
    m_flyMode = true;
    m_NowTimer = 0.0f;
    m_DestroyTimer = timer;
    m_unlimitedTimeMode = false;
}

void ActorEffectControler::SetTriggerEffect(const engine::Vector3& position) {
    m_DestroyTimer = DEFUALT_EFFECT_DESTROY_TIME;
    m_NowTimer = 0.0f;
    transform()->SetPosition(position);
    m_flyMode = false;
    m_unlimitedTimeMode = true;
}

void ActorEffectControler::Restart() {
    m_NowTimer = 0.0f;
    if (m_flyMode) transform()->SetPosition(m_StartPos);
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void ActorEffectControler::Report() {
    EventNote::Invoke(EffectManager::EFFECT_DESTROY, engine::Ref<ActorEffectControler>(this));
}

void ActorEffectControler::Update() {
    const float dt = engine::Time::deltaTime();
    m_NowTimer += dt;
    // Leaves before the loop part as well, so a trigger effect is not replayed from here.
    if (m_unlimitedTimeMode) return;
    if (m_flyMode) {
        // Tested before the clock is compared, since any clock value from 0 up is already above -2
        // and would end the flight at once.
        if (m_DestroyTimer == -2.0f) {
            // Lives until removed: it stands at its end (the lifetime is no flight time).
            transform()->SetPosition(m_EndPos);
        } else if (m_NowTimer >= m_DestroyTimer) {
            transform()->SetPosition(m_EndPos);
            Report();
            // The report may lead to this component's removal, so its members are read again only
            // if it is still alive.
            if (!IsAlive()) return;
        } else {
            // The timer is above 0 and below the lifetime here, so the lifetime is above 0.
            transform()->SetPosition(engine::Vector3::Lerp(m_StartPos, m_EndPos, m_NowTimer / m_DestroyTimer));
        }
    } else if (m_NowTimer >= m_DestroyTimer && m_DestroyTimer != -2.0f) {
        Report();
        if (!IsAlive()) return;
    }
    if (!m_isLoop) return;
    m_effecResetTimer += dt;
    if (m_effecResetTimer <= m_duration) return;
    // The excess is dropped: with a loop length of 2 and frames of 0.3, the replay comes at 2.1
    // and the count restarts at 0.
    m_effecResetTimer = 0.0f;
    for (const auto& particles : GetComponentsInChildren<engine::ParticleSystem>(false)) {
        particles->Stop();
        particles->Play();
    }
}

void ActorEffectControler::OnDestroy() {
    m_Destroying = true;
    Report();
}
