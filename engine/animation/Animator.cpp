#include "engine/animation/Animator.h"

#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : name) c = table[(c ^ ch) & 0xFFu] ^ (c >> 8);
    return static_cast<int>(c ^ 0xFFFFFFFFu);
}

bool AnimatorStateInfo::IsName(std::string_view name) const { return shortNameHash == Animator::StringToHash(name); }
bool AnimatorStateInfo::IsTag(std::string_view tag) const { return tagHash == Animator::StringToHash(tag); }

// ---------------------------------------------------------------- controller

const AnimatorState* RuntimeAnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(m_Layers.size())) return nullptr;
    for (const AnimatorState& s : m_Layers[static_cast<size_t>(layer)])
        if (s.name == name) return &s;
    return nullptr;
}

std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromJson(const nlohmann::json& j,
                                                                               std::string& error) {
    if (j.is_string()) return std::make_shared<RuntimeAnimatorController>(j.get<std::string>());
    if (!j.is_object()) {
        error = "a controller is its name or an object";
        return nullptr;
    }
    auto c = std::make_shared<RuntimeAnimatorController>(j.value("name", std::string()));
    if (auto layers = j.find("layers"); layers != j.end()) {
        if (!layers->is_array()) {
            error = "the layers of a controller are a list";
            return nullptr;
        }
        for (const auto& layer : *layers) {
            if (!layer.is_array()) {
                error = "a layer is a list of states";
                return nullptr;
            }
            std::vector<AnimatorState> states;
            for (const auto& s : layer) {
                if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                    error = "a state needs its name";
                    return nullptr;
                }
                AnimatorState state;
                state.name = s["name"].get<std::string>();
                state.tag = s.value("tag", std::string());
                if (auto clip = s.find("clip"); clip != s.end() && clip->is_string()) {
                    auto length = s.find("length");
                    const float seconds = length != s.end() && length->is_number() ? length->get<float>() : 1.0f;
                    if (seconds <= 0.0f) {
                        error = "clip " + clip->get<std::string>() + " needs a length above 0";
                        return nullptr;
                    }
                    state.clip = std::make_shared<AnimationClip>(clip->get<std::string>(), seconds);
                }
                states.push_back(std::move(state));
            }
            c->m_Layers.push_back(std::move(states));
        }
    }
    return c;
}

// ---------------------------------------------------------------- parameters

void Animator::SetFloat(int id, float value) {
    Param& p = m_Params[id];
    p.kind = ParamKind::Float;
    p.f = value;
}

float Animator::GetFloat(int id) const {
    auto it = m_Params.find(id);
    return it == m_Params.end() ? 0.0f : it->second.f;
}

void Animator::SetInteger(int id, int value) {
    Param& p = m_Params[id];
    p.kind = ParamKind::Int;
    p.i = value;
}

int Animator::GetInteger(int id) const {
    auto it = m_Params.find(id);
    return it == m_Params.end() ? 0 : it->second.i;
}

void Animator::SetBool(int id, bool value) {
    Param& p = m_Params[id];
    p.kind = ParamKind::Bool;
    p.b = value;
}

bool Animator::GetBool(int id) const {
    auto it = m_Params.find(id);
    return it != m_Params.end() && it->second.b;
}

void Animator::SetTrigger(int id) {
    Param& p = m_Params[id];
    p.kind = ParamKind::Trigger;
    p.b = true;
    ++p.triggers;
}

void Animator::ResetTrigger(int id) {
    auto it = m_Params.find(id);
    if (it != m_Params.end() && it->second.kind == ParamKind::Trigger) it->second.b = false;
}

bool Animator::IsTriggerSet(int id) const {
    auto it = m_Params.find(id);
    return it != m_Params.end() && it->second.kind == ParamKind::Trigger && it->second.b;
}

int Animator::TriggerCount(int id) const {
    auto it = m_Params.find(id);
    return it == m_Params.end() ? 0 : it->second.triggers;
}

// ---------------------------------------------------------------- states

void Animator::SyncLayers() {
    if (m_LayersOf == runtimeAnimatorController) return;
    m_LayersOf = runtimeAnimatorController;
    m_Layers.clear();
    if (!m_LayersOf) return;
    for (const auto& layer : m_LayersOf->layers()) m_Layers.push_back({layer.empty() ? -1 : 0, 0.0f});
}

const AnimatorState* Animator::StateOf(int layer) const {
    if (!m_LayersOf || m_LayersOf != runtimeAnimatorController) {
        // Not yet stepped with this controller: its layers start at their first state.
        if (!runtimeAnimatorController || layer < 0 ||
            layer >= static_cast<int>(runtimeAnimatorController->layers().size()))
            return nullptr;
        const auto& states = runtimeAnimatorController->layers()[static_cast<size_t>(layer)];
        return states.empty() ? nullptr : &states.front();
    }
    if (layer < 0 || layer >= static_cast<int>(m_Layers.size())) return nullptr;
    const int s = m_Layers[static_cast<size_t>(layer)].state;
    return s < 0 ? nullptr : &m_LayersOf->layers()[static_cast<size_t>(layer)][static_cast<size_t>(s)];
}

int Animator::layerCount() const {
    return runtimeAnimatorController ? static_cast<int>(runtimeAnimatorController->layers().size()) : 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    SyncLayers();
    if (layer < 0) layer = 0;
    const AnimatorState* state = m_LayersOf ? m_LayersOf->FindState(layer, stateName) : nullptr;
    if (!state) {
        Log::Warning("Animator.Play: no state " + std::string(stateName) + " on layer " + std::to_string(layer) +
                     (gameObject() ? " of " + gameObject()->name() : std::string()));
        return;
    }
    const auto& states = m_LayersOf->layers()[static_cast<size_t>(layer)];
    m_Layers[static_cast<size_t>(layer)] = {static_cast<int>(state - states.data()), normalizedTime};
}

void Animator::Update(float deltaTime) {
    SyncLayers();
    for (size_t l = 0; l < m_Layers.size(); ++l) {
        const AnimatorState* s = StateOf(static_cast<int>(l));
        if (s && s->clip && s->clip->length() > 0.0f)
            m_Layers[l].normalizedTime += deltaTime * speed / s->clip->length();
    }
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    const AnimatorState* s = StateOf(layer);
    if (!s || !s->clip) return {};
    return {AnimatorClipInfo{s->clip, 1.0f}};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateOf(layer);
    if (!s) return info;
    info.shortNameHash = StringToHash(s->name);
    info.tagHash = StringToHash(s->tag);
    info.length = s->clip ? s->clip->length() : 0.0f;
    if (m_LayersOf == runtimeAnimatorController && layer < static_cast<int>(m_Layers.size()))
        info.normalizedTime = m_Layers[static_cast<size_t>(layer)].normalizedTime;
    return info;
}

std::string Animator::CurrentStateName(int layer) const {
    const AnimatorState* s = StateOf(layer);
    return s ? s->name : std::string();
}

void Animator::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("controller"); it != fields.end()) {
        std::string error;
        runtimeAnimatorController = RuntimeAnimatorController::FromJson(*it, error);
        if (!runtimeAnimatorController)
            Log::Error("Animator" + (gameObject() ? " of " + gameObject()->name() : std::string()) + ": " + error);
    }
    if (auto it = fields.find("applyRootMotion"); it != fields.end() && it->is_boolean())
        applyRootMotion = it->get<bool>();
    if (auto it = fields.find("fireEvents"); it != fields.end() && it->is_boolean()) fireEvents = it->get<bool>();
}

}  // namespace engine
