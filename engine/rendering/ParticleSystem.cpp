/*
 * Keeps an emitter's playback clock: starting sets it to zero, an update advances it only while
 * playing, and a system that does not loop ends with the clock held at exactly its duration.
 */
#include "engine/rendering/ParticleSystem.h"

#include <nlohmann/json.hpp>

#include "engine/Time.h"

namespace engine {

void ParticleSystem::Play() {
    m_Playing = true;
    m_Time = 0.0f;
    ++m_PlayCount;
}

void ParticleSystem::Stop() { m_Playing = false; }

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() { m_Playing = false; }

void ParticleSystem::Update() {
    if (!m_Playing) return;
    m_Time += Time::deltaTime();
    if (!main.loop && m_Time >= main.duration) {
        m_Time = main.duration;
        m_Playing = false;
    }
}

// A key that is missing or of another JSON type leaves its setting unchanged, so the defaults
// survive a partial template.
void ParticleSystem::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("duration"); it != fields.end() && it->is_number()) main.duration = it->get<float>();
    if (auto it = fields.find("loop"); it != fields.end() && it->is_boolean()) main.loop = it->get<bool>();
    if (auto it = fields.find("playOnAwake"); it != fields.end() && it->is_boolean()) main.playOnAwake = it->get<bool>();
    if (auto it = fields.find("startRotation"); it != fields.end() && it->is_number())
        main.startRotation = it->get<float>();
}

}  // namespace engine
