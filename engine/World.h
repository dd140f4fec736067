#pragma once
// Engine-internal: the object world behind SceneObject, Component, scenes and
// the frame stages. Not for game code.
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace engine::detail {

struct SceneData {
    int handle = 0;
    std::string name;
    std::vector<SceneObject*> roots;
};

// Maps the handles of an original tree to those of its copy (see Ref.h).
struct CloneContext {
    std::unordered_map<ObjectHandle*, ObjectHandle*> map;  // original -> copy (null: not made yet)
    ObjectHandle* Remap(ObjectHandle* h);
    void Bind(Object* original, Object* copy);
    ~CloneContext();
};

struct Timer {
    Ref<Component> owner;
    std::string method;
    double due = 0.0;
    double rate = 0.0;
    bool repeat = false;
    bool cancelled = false;
};

struct World {
    static constexpr int KeptSceneHandle = 1;
    World() { activeScene = NewScene(""); }  // the start-up scene, unnamed like an unsaved one

    // The components of each frame list (ComponentType::frameList), attach
    // order; declared before the objects, so they outlive them.
    std::array<std::vector<Component*>, static_cast<size_t>(FrameList::Count)> frameLists;
    std::vector<std::unique_ptr<SceneObject>> objects;  // creation order; null once gone
    // The components (other than transforms) whose type has the stage, creation order.
    std::vector<Component*> fixedUpdaters;
    std::vector<Component*> updaters;
    std::vector<uint8_t> updateRests;  // beside updaters: 1 while that component rests (SetUpdateRest)
    std::vector<Component*> lateUpdaters;
    std::vector<Component*> guiDrawers;  // whose type has its own OnGUI
    // While a stage walks its list (fixed updates, updates, late updates),
    // the components attached meanwhile join those three lists after it, so
    // that the list walked does not move (they have not started: they could
    // not run in that stage).
    bool walkingStage = false;
    std::vector<Component*> attachedDuringStage;
    std::vector<Component*> pendingStart;
    // Whether a component joined pendingStart or was enabled since the last
    // start stage: only then can a waiting component start, so only then is
    // the list walked.
    bool startsReady = false;
    std::vector<std::unique_ptr<Object>> graveyard;     // destroyed, freed after the destroy stage
    std::vector<Ref<Object>> pendingDestroy;
    std::vector<Timer> timers;
    std::vector<std::pair<Ref<Object>, double>> delayedDestroys;  // object, scaled time due
    std::vector<SceneData> scenes;  // loaded, in load order
    SceneData kept{KeptSceneHandle, "DontDestroyOnLoad", {}};
    int activeScene = 0;
    int buildingScene = 0;  // while a scene is built, new roots go there
    int nextSceneHandle = 2;
    int nextInstanceId = 1;
    bool dirty = false;

    static World& Get() {
        static World world;
        return world;
    }
    // Tears everything down without lifecycle calls and starts over.
    static void Reset();

    // ---- scenes ----
    SceneData* FindScene(int handle);
    int NewScene(std::string name);  // appends a loaded scene, returns its handle
    int TargetSceneForNewRoots();

    // ---- objects ----
    // A detached object (no scene, no parent: inactive in the hierarchy) with a transform.
    SceneObject* NewObject(std::string name);
    void AttachRoot(SceneObject* o, int sceneHandle, int index = -1);
    // Puts a detached object last under `parent`.
    static void LinkChild(Transform* parent, SceneObject* child);
    void DetachRoot(SceneObject* o);
    static SceneObject* RootOf(const SceneObject* o);
    static void CollectSubtree(SceneObject* o, std::vector<SceneObject*>& out);
    // Recomputes "active in hierarchy" below o and runs the transitions.
    void UpdateActive(SceneObject* o);
    void UpdateActiveMany(const std::vector<SceneObject*>& roots);
    // Attaches a made component without any lifecycle call.
    Component* Attach(SceneObject* o, std::unique_ptr<Component> c, const ComponentType& type);
    Transform* ReplaceTransform(SceneObject* o, std::unique_ptr<Component> t, const ComponentType& type);
    // Awake/OnEnable of a component just attached, if its object is active.
    void Wake(Component* c);
    void EnableNow(Component* c);
    void DisableNow(Component* c);

    void DestroyObjectNow(SceneObject* o);
    void DestroyComponentNow(Component* c);
    void QueueDestroy(Object* o);
    // The destroys queued; the frame lists without the components gone (a
    // frame with neither returns at one check each).
    void ProcessDestroyQueue() {
        if (!pendingDestroy.empty()) DestroyQueued();
    }
    void Compact() {
        if (dirty) CompactLists();
    }
    void DestroyQueued();
    void CompactLists();

    SceneObject* Clone(SceneObject* original, Transform* parent, const Component* want, Component** found);

    // ---- templates ----
    struct PendingFields {
        Ref<Component> component;
        const nlohmann::json* fields;
    };
    SceneObject* BuildTemplate(const nlohmann::json& node, SceneObject* parent, std::vector<PendingFields>& fields);
    void ReadFields(std::vector<PendingFields>& fields);

    // The components of a frame list on objects active in the hierarchy, in
    // the order Object::FindObjectsOfType gives (objects in creation order,
    // then each object's components in order); with `keep` (which calls no
    // Loaded of its own), only those it keeps.
    std::vector<Component*> Loaded(FrameList list, bool (*keep)(const Component*) = nullptr) const;

    // ---- stages ----
    void JoinStageLists(Component* c);
    // For a component whose Update has nothing to do until it is told
    // something: while it rests, the update walk passes its place in the
    // order by without reading the component; woken (rest false), it is
    // called there again (in the walk under way, if its place is still
    // ahead). False when it is not in the update order.
    bool SetUpdateRest(Component* c, bool rest);
    template <class F>
    void WalkStage(const std::vector<Component*>& list, const char* what, F call, const uint8_t* rests = nullptr);
    void RunStarts() {
        if (startsReady && !pendingStart.empty()) StartPending();
    }
    void StartPending();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunOnGUI();
    void RunTimers() {
        if (!timers.empty() || !delayedDestroys.empty()) RunDueTimers();
    }
    void RunDueTimers();
    void BroadcastQuit();
    void BroadcastPause(bool paused);
    void ShutdownAll();

    // ---- routine bookkeeping on components ----
    static void CountRoutine(Component* c, int delta) { c->routineCount_ += delta; }
    static void ClearRoutineCount(Component* c) { c->routineCount_ = 0; }

    // ---- timers ----
    void CancelTimers(Component* c, std::string_view method, bool all);
};

// Runs one lifecycle call; an exception is logged with the component's type name.
template <class F>
void Guarded(Component* c, const char* what, F&& f);
void LogComponentException(const Component* c, const char* what, const char* message);

template <class F>
void Guarded(Component* c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogComponentException(c, what, e.what());
    } catch (...) {
        LogComponentException(c, what, "unknown exception");
    }
}

// ---- routines (Routine.cpp) ----
struct RoutineControl {
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(uint64_t id);
    static void StopAllOf(Component* owner);
    static bool IsRunning(uint64_t id);
    static void RunStage(bool endOfFrame);
    static void Reset();
    static int Count();
};

// ---- async operations (AsyncOperation.cpp) ----
struct AsyncControl {
    static void StepAll();
    // Whether a tracked operation not done moves on by itself at its next step.
    static bool AnyStepsOnByItself();
    static void Reset();
};

// ---- scenes (SceneManager.cpp) ----
struct SceneControl {
    static void ProcessPending();
    // Whether a scene load waits for the next frame's start.
    static bool HasPending();
    static void Reset();
};

}  // namespace engine::detail
