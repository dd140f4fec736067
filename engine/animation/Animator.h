#pragma once
// engine::Animator: the animator component with its controller asset.
//
// A controller (RuntimeAnimatorController) holds parameters and layers; a
// layer holds states, transitions from any state and the behaviours that
// serve every state of the layer; a state plays a clip and holds its own
// transitions and behaviours. Clips have a length, a loop flag and timed
// events that call a method by name on the animator's object (no argument,
// an int, a float or a text, as the method takes it).
//
// Each frame (the animation stage, after the routines and before
// LateUpdate, on scaled time) every enabled animator on an active object
// steps each layer:
//   1. a layer that has not begun enters its first state;
//   2. the first transition that is ready is taken: the layer's transitions
//      from any state first, then the current state's, in their order. A
//      transition is ready when every condition holds (If / IfNot on a bool
//      or trigger, Greater / Less / Equals / NotEqual on a number) and, when
//      it has an exit time, the state has played that far (normalised time;
//      below 1 in a looping state: that far into the current loop). One
//      without conditions and exit time is never taken; one from any state
//      to the state playing is taken only when it may go to itself. Taking
//      it resets the triggers its conditions read, leaves the state (the
//      behaviours' OnStateExit) and enters the destination from its start
//      (OnStateEnter); taken at once (no blending);
//   3. the current state moves on by the frame time x animator
//      speed x state speed, firing the clip's events whose time it passes (a
//      state's first step includes time 0; a looping clip fires them again
//      every loop, at most 64 loops a step), in time order; an event that
//      changes the layer's state, or stops the animator, ends the step;
//   4. unless 2 took one, a transition that has become ready meanwhile (its
//      exit time reached, a parameter set by an event) is taken as in 2.
// So a layer takes at most one transition a frame.
// Parameters: a controller that declares parameters has only those (a set of
// an undeclared one is a logged warning and does nothing; reads give 0), with
// their defaults; without a declared list they are made on first use.
// Triggers stay set until a transition reads them or ResetTrigger.
// Disabling the animator (or deactivating its object) puts its layers and
// parameters back to the start: the next step begins from the first states.
//
// Controller form (templates give it inline, or the name of an animator
// asset that the template's bundle or a loaded bundle holds; a name that
// none holds is a controller with that name only):
//   {"name", "parameters": [{"name", "type": "float|int|bool|trigger",
//    "default"}], "clips": [{"name", "length", "loop", "events": [{"time",
//    "function", "int" | "float" | "string"}]}], "layers": [layer, ...]}
//   layer: [state, ...] or {"name", "behaviours": [type, ...],
//    "anyState": [transition, ...], "states": [state, ...]}; the first layer
//    is called "Base Layer" unless named; its first state is where it starts
//   state: {"name", "tag", "speed", "clip" (a clip of "clips", or a new one
//    with the state's "length", "loop" and "events"), "behaviours",
//    "transitions"}
//   transition: {"to", "conditions": [[parameter, "If|IfNot|Greater|Less|
//    Equals|NotEqual", threshold], ...], "exitTime", "canTransitionToSelf"}
// Template fields besides: "applyRootMotion", "fireEvents": bool.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Component.h"

namespace engine {

class Animator;

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

// An animation clip: name, length, loop flag and its events in time order.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false, std::vector<AnimationEvent> events = {});
    const std::string& name() const { return m_Name; }
    float length() const { return m_Length; }
    bool isLooping() const { return m_Loop; }
    const std::vector<AnimationEvent>& events() const { return m_Events; }

private:
    std::string m_Name;
    float m_Length = 0.0f;
    bool m_Loop = false;
    std::vector<AnimationEvent> m_Events;
};

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;  // the hash of "<layer name>.<state name>"
    int tagHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

// A behaviour on the states of a controller: one instance per animator for
// each entry (a layer's entry serves every state of the layer).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }

    // Behaviour types by full name (program wiring; survives world resets).
    template <class T>
    static void Register() {
        RegisterType(TypeName<T>(), [] { return std::shared_ptr<StateMachineBehaviour>(std::make_shared<T>()); });
    }
    static void RegisterType(std::string name, std::function<std::shared_ptr<StateMachineBehaviour>()> make);
    static std::shared_ptr<StateMachineBehaviour> Create(std::string_view name);
};

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameterHash = 0;
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    int destination = -1;  // state index on the layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = true;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    std::shared_ptr<AnimationClip> clip;  // null: the state plays nothing (and lasts 1 s)
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<std::string> behaviours;
    int nameHash = 0, fullPathHash = 0, tagHash = 0;
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    std::vector<std::string> behaviours;
};

// An animator controller asset: its name (its resource path), parameters and layers.
class RuntimeAnimatorController {
public:
    explicit RuntimeAnimatorController(std::string name) : m_Name(std::move(name)) {}
    const std::string& name() const { return m_Name; }

    std::vector<AnimatorControllerLayer>& layers() { return m_Layers; }
    const std::vector<AnimatorControllerLayer>& layers() const { return m_Layers; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return m_Parameters; }
    // The declared parameter of that id, or null.
    const AnimatorControllerParameter* FindParameter(int id) const;
    // The state of that name on the layer, or null.
    const AnimatorState* FindState(int layer, std::string_view name) const;
    // Every clip the states play, each once.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

    // The form above; null with the reason for a malformed one.
    static std::shared_ptr<RuntimeAnimatorController> FromJson(const nlohmann::json& j, std::string& error);

private:
    std::string m_Name;
    std::vector<AnimatorControllerLayer> m_Layers;
    std::vector<AnimatorControllerParameter> m_Parameters;
};

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 1.0f;
};

enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

class Animator : public Component {
public:
    static constexpr FrameList kFrameList = FrameList::Animators;

    // The id of a parameter, state or tag name (a CRC-32 of the name).
    static int StringToHash(std::string_view name);

    Animator() = default;
    // A copy keeps the controller, settings and parameters, and begins its
    // layers afresh (with behaviours of its own).
    Animator(const Animator& other);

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
    // Whether the parameter exists (declared, or made by a set).
    bool HasParameter(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }

    // ---- states ----
    int layerCount() const;
    // Changes the layer to the state at once (leaving the current one, entering
    // this one at the normalised time); an unknown state is a logged warning
    // and changes nothing.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    // One step of every layer by the seconds (see above). The frame calls it.
    // It is the animator's own step, not the component's per-frame hook,
    // which an animator leaves as the component has it (it does nothing).
    using Component::Update;
    void Update(float deltaTime);
    // The clip the layer's current state plays (empty when none).
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The name of the layer's current state (empty when none).
    std::string CurrentStateName(int layer) const;

    // The first behaviour instance of type T (layers in order, each layer's
    // own entries before its states'), or null.
    template <class T>
    T* GetBehaviour() {
        SyncLayers();
        for (auto& b : m_Behaviours)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() {
        SyncLayers();
        std::vector<T*> out;
        for (auto& b : m_Behaviours)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    // The frame's animation stage.
    static void StepAll(float deltaTime);

    void OnDisable() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    struct Param {
        AnimatorControllerParameterType kind = AnimatorControllerParameterType::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
        int triggers = 0;
    };
    struct LayerRun {
        int state = -1;  // index into the layer's states, -1 before it begins
        float time = 0.0f;  // seconds into the state
        bool fresh = true;  // the state has not stepped yet
        unsigned change = 0;  // counts the state changes
        // No transition without an exit time was ready at that state change
        // count and parameter change count (see ReadyTransition); whether the
        // transitions checked then have any with an exit time.
        bool timelessNotReady = false;
        bool checkedExitTimes = true;
        unsigned checkedChange = 0;
        unsigned checkedParams = 0;
        // Behaviour instances: the layer's own, then per state.
        std::vector<std::shared_ptr<StateMachineBehaviour>> layerBehaviours;
        std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>> stateBehaviours;
    };
    // The layers and behaviours follow the controller they were made for.
    void SyncLayers();
    void ResetRun();
    Param* Writable(int id, AnimatorControllerParameterType kind);
    const AnimatorState* StateOf(int layer) const;
    AnimatorStateInfo InfoOf(int layer, const AnimatorState& s, float time) const;
    bool Holds(const AnimatorCondition& c) const;
    const AnimatorStateTransition* ReadyTransition(int layer);
    void ChangeState(int layer, int state, float normalizedTime);
    // The layer's own and the state's behaviours told of entering or leaving.
    void TellBehaviours(int layer, bool entering);
    void StepLayer(int layer, float deltaTime);
    bool TakeTransition(int layer);
    void FireEvent(const AnimationEvent& e);
    bool Running() const;

    // The parameters set so far, by id, in the order they were first set: an
    // animator has few, so a walk of this list finds one sooner than a hash
    // look-up would.
    using Params = std::vector<std::pair<int, Param>>;
    static Param* FindIn(Params& params, int id);
    static const Param* FindIn(const Params& params, int id);
    Params m_Params;
    // Counts the changes of what a condition reads: a parameter made, its kind
    // or value changed, the parameters put back to their defaults.
    unsigned m_ParamChanges = 0;
    template <class T>
    void Write(T& field, T value);
    std::vector<LayerRun> m_Layers;
    std::vector<std::shared_ptr<StateMachineBehaviour>> m_Behaviours;
    std::shared_ptr<RuntimeAnimatorController> m_LayersOf;
};

}  // namespace engine
