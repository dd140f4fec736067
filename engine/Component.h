#pragma once
// engine::Component: behaviour attached to a scene object.
//
// Lifecycle, in the engine's order (each call is guarded: an exception thrown
// from it is logged with the component's type name and the frame goes on):
//   Awake        once, when added to (or instantiated on) an object active in
//                the hierarchy, else when the object first becomes active
//   OnEnable     after Awake and whenever it becomes enabled and active
//   Start        once, before its first Update, in the first frame stepped
//                after it was added (a scene loaded at the start of a frame
//                starts in that frame)
//   FixedUpdate  per fixed step; Update, LateUpdate per frame (after Start)
//   OnDisable    when disabled, deactivated or about to be destroyed
//   OnDestroy    when destroyed (only if it was awoken)
//   OnApplicationQuit, OnApplicationPause(bool)
//
// Components are made only by the engine (AddComponent, templates, clones);
// keep them through Ref<T>. A component type is copyable if it is copy-
// constructible; Instantiate copies it that way.
#include <nlohmann/json_fwd.hpp>

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class SceneObject;
class Transform;
struct ComponentType;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// What a call by name passes to the method: a method taking text reads
// `text` (none reads as empty), one taking an int or a float reads its value.
struct MethodArgument {
    const std::string* text = nullptr;
    int intParameter = 0;
    float floatParameter = 0.0f;
};

class Component : public Object {
public:
    ~Component() override;

    // ---- lifecycle (override what the type needs) ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // The immediate-mode GUI pass (engine/gui/GUI.h), once per frame after the late updates.
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // The object's parent changed / its list of children changed.
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    // Reads this component's own fields from its entry in an object template
    // (the JSON object that also holds "type"). Runs after the whole template
    // tree exists and before any Awake.
    virtual void Deserialize(const nlohmann::json& fields) { (void)fields; }

    // ---- the object it belongs to ----
    SceneObject* gameObject() const { return object_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object is active in the hierarchy (OnEnable has run).
    bool isActiveAndEnabled() const { return EnableCalled(); }

    // Full type name, "::" shown as "." ("TzUI.MainUI").
    const std::string& GetTypeName() const;

    // ---- components of the same object and its tree (see SceneObject) ----
    template <class T>
    Ref<T> AddComponent();
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;

    // ---- routines ----
    // Runs the routine at once up to its first wait, then steps it once per
    // frame in the routine stage. Not started (logged error, empty handle) when
    // the object is inactive. Stopped when the object is destroyed or
    // deactivated (not when only this component is disabled).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // ---- named methods, messages and timers ----
    // Registers a method callable by name (SendMessage, Invoke, animation
    // events). The method takes nothing, a text (by value or by const
    // reference), an int or a float; the call's argument is read for it.
    template <class T, class... Args>
    void RegisterMethod(std::string name, void (T::*method)(Args...));
    bool HasMethod(std::string_view name) const;
    // Calls the named method; false when there is none.
    bool CallMethod(std::string_view name, const std::string& argument = {});
    bool CallMethod(std::string_view name, const MethodArgument& argument);

    // Sends a message to every component of this object (see SceneObject::SendMessage).
    void SendMessage(std::string_view method, std::string_view argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // Calls a registered method of this component after `delay` seconds of
    // scaled time; repeating every `rate` seconds after that. Pending calls are
    // dropped when the component is disabled, deactivated or destroyed.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

protected:
    Component();
    // Copies what the type declares; the copy belongs to no object yet.
    Component(const Component& other);

private:
    friend struct detail::World;
    friend class SceneObject;
    friend class Transform;
    using MethodThunk = void (*)(Component&, const void* member, const MethodArgument& argument);
    static const std::string& TextOf(const MethodArgument& a);
    // The argument of a registered method's parameter type A.
    template <class A>
    static decltype(auto) ReadArgument(const MethodArgument& a);
    struct Method {
        std::string name;
        MethodThunk thunk;
        // The member function pointer, stored in raw form.
        alignas(void*) unsigned char member[2 * sizeof(void*)];
    };
    void AddMethod(std::string name, MethodThunk thunk, const void* member, size_t size);

    // Whether OnEnable has run and whether Start has run are kept in the
    // object's state byte (Object::state_), beside its alive flag, so that a
    // frame stage decides whether to call a component from one byte.
    bool EnableCalled() const { return (state_ & kEnableCalled) != 0; }
    void SetEnableCalled(bool on) {
        state_ = static_cast<uint8_t>(on ? state_ | kEnableCalled : state_ & ~kEnableCalled);
    }
    bool Started() const { return (state_ & kStarted) != 0; }
    void SetStarted() { state_ = static_cast<uint8_t>(state_ | kStarted); }
    // Alive, enabled and active (OnEnable has run) and started: the stages
    // call its Update, LateUpdate, FixedUpdate and OnGUI.
    // (The byte holds no other bits.)
    bool Runs() const { return state_ == (kAlive | kEnableCalled | kStarted); }

    bool enabled_ = true;
    bool awoken_ = false;
    bool startQueued_ = false;
    bool isTransform_ = false;
    int routineCount_ = 0;
    int invokeCount_ = 0;
    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::vector<Method> methods_;
};

template <class A>
decltype(auto) Component::ReadArgument(const MethodArgument& a) {
    using P = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<P, std::string>) return TextOf(a);
    else if constexpr (std::is_same_v<P, int>) return a.intParameter;
    else if constexpr (std::is_same_v<P, float>) return a.floatParameter;
    else static_assert(sizeof(P) == 0, "a named method takes nothing, a text, an int or a float");
}

template <class T, class... Args>
void Component::RegisterMethod(std::string name, void (T::*method)(Args...)) {
    static_assert(sizeof...(Args) <= 1, "a named method takes at most one argument");
    using M = void (T::*)(Args...);
    static_assert(sizeof(M) <= sizeof(Method::member));
    AddMethod(std::move(name),
              [](Component& c, const void* m, const MethodArgument& a) {
                  M mp;
                  std::memcpy(&mp, m, sizeof(M));
                  (static_cast<T&>(c).*mp)(ReadArgument<Args>(a)...);
              },
              &method, sizeof(M));
}

}  // namespace engine

// The template members above need SceneObject; it is defined there.
#include "engine/SceneObject.h"
