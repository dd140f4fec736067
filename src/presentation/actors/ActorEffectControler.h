#pragma once
// ActorEffectControler: the timer of one spawned effect (added by the effect
// manager at every spawn, destroyed at the removal). Each frame on scaled
// time it moves a flying effect in a straight line from its start to its
// end, and when the lifetime has run out (a flying effect placed exactly at
// its end) raises "EFFECT_DESTROY" with itself, in every frame until the
// manager removes it, and once more when it is destroyed. A lifetime of -2
// never runs out (a flying one stands at its end: the flight is never
// divided by it); 0 or any other negative value runs out in the first
// frame. An unlimited (trigger) effect only counts its time. A looping
// effect stops and plays again every active particle system below it once
// more than its loop length has passed since the last replay.
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {
class Transform;
}

class ActorEffectControler : public engine::Component {
public:
    static constexpr float DEFUALT_EFFECT_DESTROY_TIME = 3.0f;

    bool m_flyMode = false;
    bool m_unlimitedTimeMode = false;
    engine::Vector3 m_StartPos;
    engine::Vector3 m_EndPos;
    float m_DestroyTimer = DEFUALT_EFFECT_DESTROY_TIME;
    float m_NowTimer = 0.0f;
    float m_effecResetTimer = 0.0f;
    float m_duration = 0.0f;
    bool m_isLoop = false;
    // The id the effect manager gave this spawn (0 before it is registered).
    int m_EffectID = 0;
    // Set while it is being destroyed (its last report).
    bool m_Destroying = false;

    // At a world position; ends after the timer.
    void SetEffect(float timer, const engine::Vector3& position);
    // Under the node at local position zero, keeping its world rotation.
    void SetEffect(float timer, engine::Transform* dummy);
    void SetFlyEffect(float timer, const engine::Vector3& start, const engine::Vector3& end);
    // At a world position, never ending by time.
    void SetTriggerEffect(const engine::Vector3& position);
    // The timer from 0 again, a flying effect back at its start, the object
    // switched off and on (its particles start again).
    void Restart();

    void Update() override;
    void OnDestroy() override;

private:
    void Report();
};
