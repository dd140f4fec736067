#pragma once
// engine::Animator: the animator component with its controller asset.
//
// The stand-in keeps: the controller (its name, and per layer the states with
// the clip each plays); parameters by name hash (StringToHash), made on first
// use: floats, integers, bools and triggers (a trigger stays set until it is
// reset); the state each layer plays and how far, moved on by Update(seconds)
// and set by Play; whether animation events fire and root motion applies.
// Transitions between states are not there yet.
//
// Template fields: "controller": "name" (a controller known by name only) or
// {"name", "layers": [[{"name": "battle01", "clip": "battle01", "length": 1.5,
// "tag": "battle"}, ...], ...]} (the first state of a layer is where it
// starts); "applyRootMotion", "fireEvents": bool.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

namespace engine {

// An animation clip, known by name and length.
class AnimationClip {
public:
    AnimationClip(std::string name, float length) : m_Name(std::move(name)), m_Length(length) {}
    const std::string& name() const { return m_Name; }
    float length() const { return m_Length; }

private:
    std::string m_Name;
    float m_Length = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    std::shared_ptr<AnimationClip> clip;  // null: the state plays nothing
};

// An animator controller asset: its name (its resource path) and its states.
class RuntimeAnimatorController {
public:
    explicit RuntimeAnimatorController(std::string name) : m_Name(std::move(name)) {}
    const std::string& name() const { return m_Name; }

    std::vector<std::vector<AnimatorState>>& layers() { return m_Layers; }
    const std::vector<std::vector<AnimatorState>>& layers() const { return m_Layers; }
    // The state of that name on the layer, or null.
    const AnimatorState* FindState(int layer, std::string_view name) const;

    // The template form above; null with the reason for a malformed one.
    static std::shared_ptr<RuntimeAnimatorController> FromJson(const nlohmann::json& j, std::string& error);

private:
    std::string m_Name;
    std::vector<std::vector<AnimatorState>> m_Layers;
};

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 1.0f;
};

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int tagHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

class Animator : public Component {
public:
    // The id of a parameter, state or tag name (a CRC-32 of the name).
    static int StringToHash(std::string_view name);

    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
    bool applyRootMotion = false;
    bool fireEvents = true;
    float speed = 1.0f;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

    // ---- parameters ----
    void SetFloat(int id, float value);
    float GetFloat(int id) const;
    void SetInteger(int id, int value);
    int GetInteger(int id) const;
    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    void SetTrigger(int id);
    void ResetTrigger(int id);
    // Whether a trigger is set (not yet reset).
    bool IsTriggerSet(int id) const;
    // How often SetTrigger was called for the id.
    int TriggerCount(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }

    // ---- states ----
    int layerCount() const;
    // Plays the state on the layer from the normalised time (0 the start,
    // 1 the end); an unknown state is a logged warning and changes nothing.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    // Moves every layer on by the seconds (times speed).
    void Update(float deltaTime);
    // The clip the layer's current state plays (empty when none).
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The name of the layer's current state (empty when none).
    std::string CurrentStateName(int layer) const;

    void Deserialize(const nlohmann::json& fields) override;

private:
    enum class ParamKind { Float, Int, Bool, Trigger };
    struct Param {
        ParamKind kind = ParamKind::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
        int triggers = 0;
    };
    struct LayerState {
        int state = -1;  // index into the controller's layer, -1 for none
        float normalizedTime = 0.0f;
    };
    // The layers follow the controller they were made for.
    void SyncLayers();
    const AnimatorState* StateOf(int layer) const;

    std::unordered_map<int, Param> m_Params;
    std::vector<LayerState> m_Layers;
    std::shared_ptr<RuntimeAnimatorController> m_LayersOf;
};

}  // namespace engine
