#pragma once
// engine::ParticleSystem: a particle emitter as the headless engine keeps it.
// Nothing is drawn; the system keeps what callers read and set: the main
// module's duration, loop flag and start rotation (radians), whether it
// plays, how long it has played, and how often it was started.
//
// A system with playOnAwake starts when its object becomes active; it plays
// on scaled time (its Update), and one that does not loop stops by itself
// once it has played its duration. Play restarts it from 0; Stop stops it.
//
// Template fields: "duration" (seconds, default 5), "loop", "playOnAwake"
// (default true), "startRotation" (radians).
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = false;
        bool playOnAwake = true;
        float startRotation = 0.0f;
    };
    MainModule main;

    bool isPlaying() const { return m_Playing; }
    float time() const { return m_Time; }
    int playCount() const { return m_PlayCount; }
    void Play();
    void Stop();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    bool m_Playing = false;
    float m_Time = 0.0f;
    int m_PlayCount = 0;
};

}  // namespace engine
