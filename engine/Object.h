#pragma once
// engine::Object: base of everything that lives in the scene graph (scene
// objects and components). Gives identity (instance id and the handle that
// Refs share) and the static operations of the object world: destroy,
// instantiate (clone or from a template), keep across scene loads, and find
// by type.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class SceneObject;
class Transform;
class Component;
namespace detail {
struct World;
struct CloneContext;
// How many times an object stopped being what its handle names (destroyed,
// freed, or its handle taken over): while it stays the same, every Ref that
// read an object before still reads it.
inline uint64_t g_objectsGone = 0;
// Counts the changes a layout may read (the tree, activation, components
// switched on or off, rectangles, texts and layout settings): the canvases
// lay out their groups again only when it moved since they last did.
inline uint64_t g_layoutChanges = 0;
// Counts the changes a rectangle's size may read (all of the above but a
// node's own placement): a rect transform keeps its rectangle while it stays.
inline uint64_t g_rectShapes = 1;
inline void LayoutChanged() {
    ++g_layoutChanges;
    ++g_rectShapes;
}
// A layout node's placement changed: the layouts read it, no rectangle does.
inline void PlacementChanged() { ++g_layoutChanges; }
}

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // Unique among the objects created since the world was last reset; kept
    // across scene loads; never reused.
    int GetInstanceID() const { return instanceId_; }
    // False once destroyed (a destroyed object's memory is only kept until
    // the end of the frame).
    bool IsAlive() const { return (state_ & kAlive) != 0; }

    // Destroys the object at the end of the current frame (before the next
    // frame when called between frames). A scene object takes its children
    // and components with it; a component goes alone. Null does nothing.
    static void Destroy(Object* object);
    // Destroys the object once `delaySeconds` of scaled time have passed (in
    // the routine stage of that frame, taking effect at its end); 0 or less
    // is Destroy(object).
    static void Destroy(Object* object, float delaySeconds);
    // Destroys at once: OnDisable and OnDestroy run before this returns.
    static void DestroyImmediate(Object* object);
    // Moves a root scene object (or the object of a component) to the kept
    // scene, so single scene loads leave it alone.
    static void DontDestroyOnLoad(Object* object);

    // Copies a scene object with its children and components. Without a parent
    // the copy is a root of the active scene at the original's world placement;
    // with one it keeps the original's local placement under that parent.
    // The copy's name ends in "(Clone)". Refs held by copied components that
    // point into the original tree point into the copy.
    static Ref<SceneObject> Instantiate(SceneObject* original, Transform* parent = nullptr);
    // Copies the component's scene object and returns the matching component.
    template <class T>
    static Ref<T> Instantiate(T* original, Transform* parent = nullptr);
    template <class T>
    static Ref<T> Instantiate(const Ref<T>& original, Transform* parent = nullptr) {
        return Instantiate(original.get(), parent);
    }
    // Builds a scene object tree from an object template (see ObjectTemplate.h);
    // the root's name ends in "(Clone)".
    static Ref<SceneObject> Instantiate(const nlohmann::json& objectTemplate, Transform* parent = nullptr);

    // First component of type T on an object active in the hierarchy, among
    // the loaded scenes (objects in creation order), or null.
    template <class T>
    static Ref<T> FindObjectOfType();
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfType();

    detail::ObjectHandle* handle() const { return handle_; }

    // Scene objects, components and their handles come from one pool, on
    // huge pages where the system allows it (engine/BlockPool.h), one after
    // the other as they are made: an object's parts lie together, and a
    // frame walking many objects does not wait on each one's page.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }

protected:
    // What the frame's stages read of every object first, in one byte beside
    // its vtable pointer (in the same 16 bytes, so in the same cache line):
    // whether the handle still names it, and for a component whether its
    // OnEnable has run and whether it has started (no other bits).
    static constexpr uint8_t kAlive = 1;
    static constexpr uint8_t kEnableCalled = 2;
    static constexpr uint8_t kStarted = 4;
    uint8_t state_ = kAlive;

    Object();
    // A copy is a new object: new id, new handle.
    Object(const Object&);

private:
    friend struct detail::World;
    friend struct detail::CloneContext;
    void AdoptHandle(detail::ObjectHandle* handle);
    void MarkDestroyed();

    int instanceId_;
    detail::ObjectHandle* handle_;
};

}  // namespace engine
