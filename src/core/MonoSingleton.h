#pragma once
// Base of the managers that exist at most once as components on scene objects.
//
//   class QueryDB : public MonoSingleton<QueryDB> { void OnInitialize() override; ... };
//   QueryDB* db = QueryDB::instance();
//
// instance() is the registered component, else an active one found in the loaded
// scenes, else a component on a new scene object named after T; OnInitialize runs
// once per registration. A later component of the same type destroys its whole
// scene object at once. OnFinalize runs when the registered component is
// destroyed or the application quits (by default it clears the slot). The base
// does not keep its object across scene loads.
//
// The base handles creation (Awake: Initialize(this)), destruction (OnDestroy:
// Destroyed(this)) and quitting (OnApplicationQuit: Destroyed(this)). A concrete
// type that overrides one of these replaces the base handler of that event.
//
// Main thread only.
#include "core/Resettable.h"
#include "core/UtilText.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/TypeName.h"
#include "engine/text/Format.h"

template <class T>
class MonoSingleton : public engine::Component {
public:
    // The registered component, found or created on demand (null only if the
    // found or created component destroyed itself).
    static T* instance() {
        if (T* registered = ms_Instance().get()) return registered;
        engine::Log::Info(Util::ColorMagenta(engine::Format("Init MonoSingleton {0}", engine::TypeName<T>())));
        engine::Ref<T> found = engine::Object::FindObjectOfType<T>();
        if (!found) found = engine::SceneObject::Create(engine::TypeName<T>())->template AddComponent<T>();
        Initialize(found.get());
        return ms_Instance().get();
    }

    // True when a registered component exists; never finds or creates one.
    static bool IsValid() { return ms_Instance().get() != nullptr; }

    // Registers the component, or destroys its scene object at once when another
    // component is registered already.
    static void Initialize(T* _instance) {
        if (_instance == nullptr) return;
        engine::Ref<T>& slot = ms_Instance();
        if (slot.get() == nullptr) {
            slot = _instance;
            static_cast<MonoSingleton<T>*>(_instance)->OnInitialize();
        } else if (slot.get() != _instance) {
            engine::SceneObject* object = _instance->gameObject();
            engine::Log::Warning("MonoSingleton::Initialize() DestroyImmediate() Die " +
                                 (object != nullptr ? object->name() : std::string()));
            engine::Object::DestroyImmediate(object);
        }
    }

    // OnFinalize of `_instance` when it is the very component registered (alive or not).
    static void Destroyed(T* _instance) {
        if (_instance == nullptr) return;
        engine::Ref<T>& slot = ms_Instance();
        if (slot.HasTarget() && slot.handle() == _instance->handle())
            static_cast<MonoSingleton<T>*>(_instance)->OnFinalize();
    }

    void ReInitInstance() { Initialize(static_cast<T*>(this)); }

protected:
    // The type's set-up, run once when this component becomes the registered one.
    virtual void OnInitialize() = 0;
    // Runs when the registered component is destroyed or the application quits.
    virtual void OnFinalize() { ms_Instance() = nullptr; }

    void Awake() override { Initialize(static_cast<T*>(this)); }
    void OnDestroy() override { Destroyed(static_cast<T*>(this)); }
    void OnApplicationQuit() override { Destroyed(static_cast<T*>(this)); }

    // The registered component of T (reads null once it is destroyed).
    static engine::Ref<T>& ms_Instance() { return Resettable<InstanceSlot>::Get().slot; }

private:
    struct InstanceSlot {
        engine::Ref<T> slot;
    };
};
