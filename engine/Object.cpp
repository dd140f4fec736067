/*
 * Ties each object to a handle through which Refs reach it, and hands the work on the scene graph
 * to World. Destroying an object empties its handle while its memory may live on, so Refs stop
 * seeing it at once. Each place that changes what a handle names also raises g_objectsGone, which
 * tells holders of a cached pointer to read again. The static operations check their argument,
 * then queue, delay, clone or search through World.
 */
#include "engine/Object.h"

#include <nlohmann/json.hpp>

#include "engine/BlockPool.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace detail {
namespace {
// Kept for the life of the program: objects are freed at its very end too.
BlockPool& ObjectPool() {
    static BlockPool* pool = new BlockPool(kSanitizedHeap ? 0 : 4096, BlockPool::kHugePage, BlockPool::Pages::Huge);
    return *pool;
}
}  // namespace

void* ObjectHandle::operator new(std::size_t size) { return ObjectPool().Take(size); }
void ObjectHandle::operator delete(void* p, std::size_t size) noexcept { ObjectPool().Give(p, size); }

ObjectHandle* HandleOf(const Object* object) { return object->handle(); }

void ThrowMissing(const std::string& typeName, bool destroyed) {
    if (destroyed)
        throw MissingReferenceError("The object of type '" + typeName +
                                    "' has been destroyed but you are still trying to access it.");
    throw MissingReferenceError("Object reference not set to an instance of an object (" + typeName + ").");
}
}  // namespace detail

void* Object::operator new(std::size_t size) { return detail::ObjectPool().Take(size); }
// The virtual destructor makes size that of the most derived type, even when deleting through an
// Object pointer, so the pool gets the same size that Take was given.
void Object::operator delete(void* p, std::size_t size) noexcept { detail::ObjectPool().Give(p, size); }

Object::Object() : instanceId_(detail::World::Get().nextInstanceId++), handle_(new detail::ObjectHandle{}) {
    handle_->object = this;
}

// Delegating to the default constructor copies nothing from the source, state bits included: the
// copy starts alive, not yet enabled and not started.
Object::Object(const Object&) : Object() {}

Object::~Object() {
    // The handle may already be empty after MarkDestroyed, or name another object after
    // AdoptHandle; then it must not be cleared or counted again.
    if (handle_->object == this) {
        handle_->object = nullptr;
        ++detail::g_objectsGone;
    }
    handle_->Release();
}

void Object::AdoptHandle(detail::ObjectHandle* handle) {
    if (handle == handle_) return;
    // The new handle is held before the old one is let go. From here on, Refs that share the
    // adopted handle read this object, while Refs to its former handle read null.
    handle->AddRef();
    handle->object = this;
    if (handle_->object == this) handle_->object = nullptr;
    handle_->Release();
    handle_ = handle;
    ++detail::g_objectsGone;
}

void Object::MarkDestroyed() {
    handle_->object = nullptr;
    ++detail::g_objectsGone;
    state_ = static_cast<uint8_t>(state_ & ~kAlive);
}

void Object::Destroy(Object* object) { detail::World::Get().QueueDestroy(object); }

void Object::Destroy(Object* object, float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        Destroy(object);
        return;
    }
    if (!object || !object->IsAlive()) return;
    // The entry holds a Ref, so an object destroyed earlier by other means is simply no longer
    // there when its time comes. A delay of 2.5 asked for at time 10 is due at 12.5.
    detail::World::Get().delayedDestroys.emplace_back(Ref<Object>(object), Time::timeAsDouble() + delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    auto& w = detail::World::Get();
    if (auto* so = dynamic_cast<SceneObject*>(object)) w.DestroyObjectNow(so);
    else if (auto* c = dynamic_cast<Component*>(object)) w.DestroyComponentNow(c);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || !object->IsAlive()) return;
    SceneObject* so = dynamic_cast<SceneObject*>(object);
    // A component stands for its scene object; anything that is neither ends at the null check
    // below.
    if (!so)
        if (auto* c = dynamic_cast<Component*>(object)) so = c->gameObject();
    if (!so) return;
    if (so->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + so->name() + "' has a parent.");
        return;
    }
    auto& w = detail::World::Get();
    if (so->sceneHandle_ == detail::World::KeptSceneHandle) return;
    w.DetachRoot(so);
    w.AttachRoot(so, detail::World::KeptSceneHandle);
}

Ref<SceneObject> Object::Instantiate(SceneObject* original, Transform* parent) {
    return Ref<SceneObject>(detail::World::Get().Clone(original, parent, nullptr, nullptr));
}

Ref<SceneObject> Object::Instantiate(const nlohmann::json& objectTemplate, Transform* parent) {
    return ObjectTemplate::Instantiate(objectTemplate, parent, true);
}

namespace detail {
SceneObject* InstantiateObject(SceneObject* original, Transform* parent, const Component* want, Component** found) {
    return World::Get().Clone(original, parent, want, found);
}

Component* FindFirstLoadedComponent(bool (*test)(const Component*)) {
    for (auto& o : World::Get().objects) {
        // Slots can be empty or hold objects already destroyed, so both are checked before the
        // hierarchy is asked.
        if (!o || !o->IsAlive() || !o->activeInHierarchy()) continue;
        if (Component* c = o->FindComponent(test)) return c;
    }
    return nullptr;
}

void FindLoadedComponents(bool (*test)(const Component*), std::vector<Component*>& out) {
    for (auto& o : World::Get().objects) {
        if (!o || !o->IsAlive() || !o->activeInHierarchy()) continue;
        o->CollectComponents(test, out);
    }
}
}  // namespace detail

}  // namespace engine
