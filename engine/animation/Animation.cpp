/*
 * Keeps a list of named clips and runs one clock for the clip being played. Play copies the clip's
 * length and loop flag into the player, so Update needs no lookup and a later AddClip under the
 * same name leaves the run in progress as it was. Start plays the default clip only when nothing
 * is playing yet. Deserialize merges into the values already held: absent or mistyped fields keep
 * what was there.
 */
#include "engine/animation/Animation.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Time.h"

namespace engine {

void Animation::AddClip(std::string_view name, float length, bool loop) {
    for (AnimationClipInfo& info : clips)
        if (info.name == name) {
            info.length = length;
            info.loop = loop;
            return;
        }
    clips.push_back({std::string(name), length, loop});
}

const AnimationClipInfo* Animation::GetClip(std::string_view name) const {
    for (const AnimationClipInfo& info : clips)
        if (info.name == name) return &info;
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    const AnimationClipInfo* info = GetClip(name);
    if (info == nullptr) return false;
    // The overload without arguments passes a view of clip itself, so name must not be read after
    // this assignment.
    clip = info->name;
    m_Length = info->length;
    m_Loop = info->loop;
    m_Time = 0.0f;
    m_Playing = true;
    m_Played.push_back(clip);
    return true;
}

void Animation::Start() {
    if (playOnAwake && !m_Playing) Play();
}

void Animation::Update() {
    if (!m_Playing) return;
    m_Time += Time::deltaTime();
    if (m_Time < m_Length) return;
    const bool loop = wrapMode == WrapMode::Default ? m_Loop : wrapMode == WrapMode::Loop;
    // A length of 0 would make the subtraction below endless, so such a clip ends at once even
    // when it loops. With length 0.5, a time of 1.25 comes back to 0.25.
    if (loop && m_Length > 0.0f) {
        while (m_Time >= m_Length) m_Time -= m_Length;
        return;
    }
    m_Time = m_Length;
    m_Playing = false;
}

void Animation::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("clips"); it != fields.end() && it->is_array()) {
        for (const nlohmann::json& entry : *it) {
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
            float length = 1.0f;
            if (auto l = entry.find("length"); l != entry.end() && l->is_number()) length = l->get<float>();
            bool loop = false;
            if (auto l = entry.find("loop"); l != entry.end() && l->is_boolean()) loop = l->get<bool>();
            AddClip(entry["name"].get<std::string>(), length, loop);
        }
    }
    if (auto it = fields.find("clip"); it != fields.end() && it->is_string()) clip = it->get<std::string>();
    if (auto it = fields.find("playOnAwake"); it != fields.end() && it->is_boolean()) playOnAwake = it->get<bool>();
    if (auto it = fields.find("wrapMode"); it != fields.end() && it->is_number_integer()) {
        const int mode = it->get<int>();
        if (mode >= 0 && mode <= 2) wrapMode = static_cast<WrapMode>(mode);
    }
}

void RegisterAnimationComponents() {
    static const bool done = [] {
        ComponentRegistry::Register<Animation>();
        return true;
    }();
    (void)done;
}

}  // namespace engine
