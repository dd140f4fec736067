/*
 * Moves one factor between 0 and 1 and writes the value interpolated from it to the node. Update
 * and ResetToBeginning both go through Sample, which stores the factor and applies it at once;
 * Play only sets the direction and enables the component.
 */
#include "engine/ui/UITweener.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void UITweener::Play(bool forward) {
    m_Forward = forward;
    SetEnabled(true);
}

void UITweener::ResetToBeginning() { Sample(m_Forward ? 0.0f : 1.0f); }

float UITweener::value() const { return from + (to - from) * m_Factor; }

void UITweener::Sample(float factor) {
    m_Factor = Mathf::Clamp01(factor);
    const float v = value();
    if (kind == Kind::Scale) {
        transform()->SetLocalScale({v, v, v});
    } else if (kind == Kind::Alpha) {
        Ref<CanvasGroup> g = GetComponent<CanvasGroup>();
        if (!g) g = AddComponent<CanvasGroup>();
        if (g) g->alpha = v;
    }
}

void UITweener::Update() {
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A duration of zero or less gives a full step, so the tween ends in its first Update. With
    // duration 0.5 and dt 0.1 the step is 0.2.
    const float step = duration > 0.0f ? dt / duration : 1.0f;
    const float next = m_Factor + (m_Forward ? step : -step);
    const bool done = m_Forward ? next >= 1.0f : next <= 0.0f;
    Sample(next);
    if (!done) return;
    // Disabled before the listeners run, so one that calls Play again leaves the tween enabled.
    SetEnabled(false);
    onFinished.Invoke();
}

void UITweener::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("duration"); it != fields.end() && it->is_number()) duration = it->get<float>();
    if (auto it = fields.find("from"); it != fields.end() && it->is_number()) from = it->get<float>();
    if (auto it = fields.find("to"); it != fields.end() && it->is_number()) to = it->get<float>();
    if (auto it = fields.find("ignoreTimeScale"); it != fields.end() && it->is_boolean())
        ignoreTimeScale = it->get<bool>();
    if (auto it = fields.find("kind"); it != fields.end() && it->is_string()) {
        const std::string k = it->get<std::string>();
        // An unknown name becomes None; a missing field keeps the current kind.
        kind = k == "Scale" ? Kind::Scale : k == "Alpha" ? Kind::Alpha : Kind::None;
    }
}

}  // namespace engine
