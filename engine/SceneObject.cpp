/*
 * Creates scene objects, changes their state, looks up components and objects, and delivers
 * messages by method name. Ownership, tree links and activation live in detail::World, which the
 * calls here go through, so Awake and similar callbacks can run inside Create, SetActive and
 * AddComponentOfType. The typed templates in the header come down to the TypeTest functions here,
 * which return raw pointers for the caller to wrap in Ref at once. Scene membership is stored on
 * root objects alone and is read by climbing to the root.
 */
#include "engine/SceneObject.h"

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

namespace {
// Shared by all objects and never set back here, so compare it with an earlier reading instead of
// expecting a start from zero.
uint64_t g_tagChanges = 0;
}  // namespace

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Transform* parent) {
    auto& w = detail::World::Get();
    SceneObject* o = w.NewObject(std::move(name));
    // A null or already destroyed parent is not an error: the object becomes a root instead.
    if (parent && parent->IsAlive()) {
        detail::World::LinkChild(parent, o);
    } else {
        w.AttachRoot(o, w.TargetSceneForNewRoots());
    }
    // Must follow the linking, because the active state depends on the parents; a new object
    // starts with activeInHierarchy_ false.
    w.UpdateActive(o);
    return Ref<SceneObject>(o);
}

void SceneObject::SetActive(bool active) {
    // Compares the object's own flag, so activating a child under an inactive parent still records
    // the wish even though it stays inactive in the hierarchy.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (IsAlive()) detail::World::Get().UpdateActive(this);
}

void SceneObject::SetTag(std::string tag) {
    // Setting the same tag again leaves the counter alone, so holders of tag lists don't search
    // again for nothing.
    if (tag == tag_) return;
    tag_ = std::move(tag);
    ++g_tagChanges;
}

uint64_t SceneObject::TagChanges() { return g_tagChanges; }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) {
        Log::Error("A scene object can only be in one layer. The layer needs to be in the range [0...31] (got " +
                   std::to_string(layer) + " for '" + name_ + "').");
        return;
    }
    layer_ = layer;
}

void SceneObject::SetLayer(std::string_view layerName) {
    int l = Layers::NameToLayer(layerName);
    if (l < 0) {
        Log::Error("Unknown layer '" + std::string(layerName) + "' for '" + name_ + "'.");
        return;
    }
    layer_ = l;
}

Scene SceneObject::scene() const {
    // Children's own sceneHandle_ is not kept up to date, hence the climb to the root.
    return Scene(detail::World::RootOf(this)->sceneHandle_);
}

bool SceneObject::IsKept() const { return detail::World::RootOf(this)->sceneHandle_ == detail::World::KeptSceneHandle; }

Component* SceneObject::AddComponentOfType(const ComponentType& type) {
    if (!IsAlive()) {
        Log::Error("Can't add component " + type.name + ": the scene object has been destroyed.");
        return nullptr;
    }
    auto& w = detail::World::Get();
    if (type.isTransform) {
        // An object has exactly one transform, so asking for its present type, or for plain
        // Transform when it holds a subtype, returns the existing one. Any other transform type
        // replaces it.
        if (type.type == typeid(*transform_)) return transform_;
        if (type.type == typeid(Transform)) return transform_;
        return w.ReplaceTransform(this, type.create(), type);
    }
    Component* c = w.Attach(this, type.create(), type);
    // Waking can run Awake, which may destroy the component; the Ref then reads null, where the
    // raw pointer would dangle.
    Ref<Component> keep(c);
    w.Wake(c);
    return keep.get();
}

Ref<Component> SceneObject::AddComponent(std::string_view typeName) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) {
        Log::Error("Can't add component '" + std::string(typeName) + "' to '" + name_ +
                   "': no component type of that name.");
        return {};
    }
    return Ref<Component>(AddComponentOfType(*type));
}

Ref<Component> SceneObject::GetComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->GetTypeName() == typeName) return Ref<Component>(c.get());
    return {};
}

std::vector<Ref<Component>> SceneObject::GetAllComponents() const {
    std::vector<Ref<Component>> out;
    for (auto& c : components_) out.emplace_back(c.get());
    return out;
}

Component* SceneObject::FindComponent(TypeTest test) const {
    for (auto& c : components_)
        if (test(c.get())) return c.get();
    return nullptr;
}

// Appends to out without clearing it, which lets CollectInChildren gather a whole subtree into one
// vector.
void SceneObject::CollectComponents(TypeTest test, std::vector<Component*>& out) const {
    for (auto& c : components_)
        if (test(c.get())) out.push_back(c.get());
}

Component* SceneObject::FindInChildren(TypeTest test, bool includeInactive) const {
    // Stops the whole branch: nothing below an inactive object can be active in the hierarchy.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (Component* c = FindComponent(test)) return c;
    for (Transform* ch : transform_->children_)
        if (Component* c = ch->object_->FindInChildren(test, includeInactive)) return c;
    return nullptr;
}

void SceneObject::CollectInChildren(TypeTest test, bool includeInactive, std::vector<Component*>& out) const {
    if (!includeInactive && !activeInHierarchy_) return;
    CollectComponents(test, out);
    for (Transform* ch : transform_->children_) ch->object_->CollectInChildren(test, includeInactive, out);
}

Component* SceneObject::FindInParent(TypeTest test, bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent_) {
        const SceneObject* o = t->object_;
        // Goes on climbing instead of stopping, since an inactive object can still have active
        // parents.
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (Component* c = o->FindComponent(test)) return c;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    Ref<Transform> t = transform_->Find(path);
    return t ? Ref<SceneObject>(t->gameObject()) : Ref<SceneObject>();
}

Ref<SceneObject> SceneObject::FindInDescendants(std::string_view name) const {
    Ref<Transform> t = transform_->FindInDescendants(name);
    return t ? Ref<SceneObject>(t->gameObject()) : Ref<SceneObject>();
}

Ref<SceneObject> SceneObject::FindByName(std::string_view nameOrPath) {
    auto& w = detail::World::Get();
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        // "/Root/a/b" and "Root/a/b" both give root "Root" and rest "a/b"; "/Root" leaves rest
        // empty and means the root itself.
        if (!path.empty() && path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        auto tryScene = [&](detail::SceneData& s) -> Ref<SceneObject> {
            for (SceneObject* r : s.roots) {
                if (r->name_ != rootName || !r->IsAlive()) continue;
                Ref<SceneObject> found = rest.empty() ? Ref<SceneObject>(r) : r->FindChild(rest);
                // An inactive match doesn't end the search: another root of the same name may hold
                // an active object at that path.
                if (found && found->activeInHierarchy()) return found;
            }
            return {};
        };
        for (auto& s : w.scenes)
            if (Ref<SceneObject> f = tryScene(s)) return f;
        // The kept scene is searched last, so a match in a loaded scene wins.
        return tryScene(w.kept);
    }
    for (auto& o : w.objects)
        if (o && o->IsAlive() && o->activeInHierarchy_ && o->name_ == nameOrPath) return Ref<SceneObject>(o.get());
    return {};
}

int SceneObject::SendMessage(std::string_view method, std::string_view argument, SendMessageOptions options) {
    std::string arg(argument);
    MethodArgument a;
    // Points at the local copy, so the argument text is valid only during the call.
    a.text = &arg;
    return SendMessageWithArgument(method, a, options);
}

int SceneObject::SendMessageWithArgument(std::string_view method, const MethodArgument& argument,
                                         SendMessageOptions options) {
    // A snapshot, because a called method may add or destroy components: added ones don't get this
    // message, destroyed ones read null and are skipped.
    std::vector<Ref<Component>> comps = GetAllComponents();
    int received = 0;
    for (Ref<Component>& r : comps) {
        Component* c = r.get();
        if (!c || !c->HasMethod(method)) continue;
        // Counted before the call, so the result tells how many components had the method, not how
        // their calls ended.
        ++received;
        detail::Guarded(c, std::string(method).c_str(), [c, method, &argument] { c->CallMethod(method, argument); });
    }
    if (received == 0 && options == SendMessageOptions::RequireReceiver)
        Log::Error("SendMessage " + std::string(method) + " has no receiver!");
    return received;
}

bool SceneObject::SendMessageTo(std::string_view objectName, std::string_view method, std::string_view argument) {
    Ref<SceneObject> o = FindByName(objectName);
    if (!o) {
        Log::Error("SendMessage: no active scene object named '" + std::string(objectName) + "' to receive " +
                   std::string(method) + ".");
        return false;
    }
    // Uses the default RequireReceiver, so an object without a matching method logs an error as
    // well as giving false.
    return o->SendMessage(method, argument) > 0;
}

}  // namespace engine
