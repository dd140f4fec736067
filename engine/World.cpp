/*
 * Keeps the objects, components and scenes of the running world and moves them through their
 * lifecycle: attach, wake, start, per-stage calls, timers, destruction and cloning. Changes of the
 * active state go through UpdateActiveMany, which collects the affected objects before it calls
 * any component. Destruction takes two steps: objects and components are marked destroyed and
 * moved to the graveyard, and CompactLists later drops the raw pointers to them from the stage
 * lists and frees them. Component callbacks may add, disable or destroy things, so the code around
 * them works on copied lists or Refs and checks liveness again after each call. Stage lists hold
 * still while they are walked; components attached meanwhile join them afterwards.
 */
#include "engine/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine::detail {

// Writes one line of the form Type.call: message, for example Door.Start: bad key. A null
// component gives (component) in place of the type name.
void LogComponentException(const Component* c, const char* what, const char* message) {
    std::string text = c ? c->GetTypeName() : std::string("(component)");
    text += '.';
    text += what;
    text += ": ";
    text += message;
    Log::Exception(text);
}

// ---------------------------------------------------------------- clone map

ObjectHandle* CloneContext::Remap(ObjectHandle* h) {
    // A handle outside the tree being copied comes back unchanged, so a Ref to an outside object
    // still points to that object in the copy.
    auto it = map.find(h);
    if (it == map.end()) return h;
    if (!it->second) it->second = new ObjectHandle{};  // placeholder until the copy exists
    return it->second;
}

// Joins a finished copy to its original's entry. If a copied Ref already asked for the handle, the
// copy adopts the placeholder, so that Ref now reaches it; otherwise the copy's own handle is
// recorded for later Remap calls.
void CloneContext::Bind(Object* original, Object* copy) {
    auto it = map.find(original->handle());
    if (it == map.end()) return;
    if (it->second) {
        copy->AdoptHandle(it->second);
    } else {
        it->second = copy->handle();
        // The map takes a reference of its own here, which the destructor gives back.
        it->second->AddRef();
    }
}

CloneContext::~CloneContext() {
    // Entries that are still null had neither a placeholder nor a bound copy, so there is nothing
    // to release.
    for (auto& [from, to] : map)
        if (to) to->Release();
}

// Outside a copy step g_cloneContext is null and handles pass through untouched.
ObjectHandle* RemapForClone(ObjectHandle* handle) { return g_cloneContext ? g_cloneContext->Remap(handle) : handle; }

// ---------------------------------------------------------------- reset

void World::Reset() {
    World& w = Get();
    RoutineControl::Reset();
    AsyncControl::Reset();
    SceneControl::Reset();
    w.timers.clear();
    w.pendingDestroy.clear();
    w.pendingStart.clear();
    for (auto& list : w.frameLists) list.clear();
    w.fixedUpdaters.clear();
    w.updaters.clear();
    w.updateRests.clear();
    w.guiDrawers.clear();
    w.lateUpdaters.clear();
    w.attachedDuringStage.clear();
    // Objects go without lifecycle calls; handles read null first so that
    // destructors looking at Refs see the world as gone.
    for (auto& o : w.objects)
        if (o) {
            for (auto& c : o->components_) c->MarkDestroyed();
            o->MarkDestroyed();
        }
    // Swapped into a local first, so that w.objects is already empty while the destructors run.
    std::vector<std::unique_ptr<SceneObject>> objects;
    objects.swap(w.objects);
    objects.clear();
    w.graveyard.clear();
    w.scenes.clear();
    w.kept.roots.clear();
    w.activeScene = 0;
    w.buildingScene = 0;
    // Handle 1 belongs to the kept scene and 0 stands for no scene, so loaded scenes count from 2.
    w.nextSceneHandle = 2;
    w.nextInstanceId = 1;
    w.dirty = false;
    // The start-up scene: empty name, like an unsaved scene.
    w.activeScene = w.NewScene("");
}

// ---------------------------------------------------------------- scenes

SceneData* World::FindScene(int handle) {
    if (handle == KeptSceneHandle) return &kept;
    // The result points into the vector, so it holds only until a scene is added or removed; keep
    // the handle, not the pointer.
    for (auto& s : scenes)
        if (s.handle == handle) return &s;
    return nullptr;
}

int World::NewScene(std::string name) {
    SceneData s;
    s.handle = nextSceneHandle++;
    s.name = std::move(name);
    scenes.push_back(std::move(s));
    return scenes.back().handle;
}

// Prefers the scene being built, then the active one. If the active handle no longer names a
// scene, this also changes activeScene, to the first loaded scene or to a new unnamed one, so a
// valid scene handle comes back in each case.
int World::TargetSceneForNewRoots() {
    if (buildingScene && FindScene(buildingScene)) return buildingScene;
    if (!FindScene(activeScene)) {
        if (scenes.empty()) activeScene = NewScene("");
        else activeScene = scenes.front().handle;
    }
    return activeScene;
}

// ---------------------------------------------------------------- objects

SceneObject* World::NewObject(std::string name) {
    auto o = std::unique_ptr<SceneObject>(new SceneObject());
    o->name_ = std::move(name);
    auto t = std::make_unique<Transform>();
    o->transform_ = t.get();
    t->object_ = o.get();
    t->type_ = &ComponentRegistry::Of<Transform>();
    t->awoken_ = true;
    o->components_.push_back(std::move(t));
    // worldIndex_ is the object's slot in objects. Destruction finds the owning pointer through
    // it, and Loaded and RunOnGUI sort by it, so it must match the position the push below gives.
    o->worldIndex_ = static_cast<int>(objects.size());
    objects.push_back(std::move(o));
    return objects.back().get();
}

// An index that is negative or past the end appends: with 3 roots, index 1 inserts before the
// second, while -1 or 7 goes last. The active state is not updated here; that is left to the
// caller.
void World::AttachRoot(SceneObject* o, int sceneHandle, int index) {
    SceneData* s = FindScene(sceneHandle);
    if (!s) s = FindScene(TargetSceneForNewRoots());
    o->sceneHandle_ = s->handle;
    if (index < 0 || index > static_cast<int>(s->roots.size())) s->roots.push_back(o);
    else s->roots.insert(s->roots.begin() + index, o);
}

// Expects a child with no parent that is in no scene's root list, since neither link is undone
// here. Active flags stay as they were until UpdateActive runs.
void World::LinkChild(Transform* parent, SceneObject* child) {
    child->transform_->parent_ = parent;
    parent->children_.push_back(child->transform_);
    child->transform_->Attached();
    LayoutChanged();
}

void World::DetachRoot(SceneObject* o) {
    if (SceneData* s = FindScene(o->sceneHandle_)) {
        auto it = std::find(s->roots.begin(), s->roots.end(), o);
        if (it != s->roots.end()) s->roots.erase(it);
    }
    // With handle 0 and no parent, UpdateActiveMany counts the object as inactive.
    o->sceneHandle_ = 0;
}

SceneObject* World::RootOf(const SceneObject* o) {
    const Transform* t = o->transform_;
    while (t->parent_) t = t->parent_;
    return t->object_;
}

void World::CollectSubtree(SceneObject* o, std::vector<SceneObject*>& out) {
    // Depth-first, pre-order, sibling order.
    std::vector<SceneObject*> stack{o};
    while (!stack.empty()) {
        SceneObject* cur = stack.back();
        stack.pop_back();
        out.push_back(cur);
        const auto& ch = cur->transform_->children_;
        // Pushed in reverse because the stack pops the last entry first: children A, B, C go on as
        // C, B, A and come out as A, B, C.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->object_);
    }
}

void World::UpdateActive(SceneObject* root) { UpdateActiveMany({root}); }

void World::UpdateActiveMany(const std::vector<SceneObject*>& roots) {
    // First every flag below the roots, then the calls, so that each Awake
    // sees the whole tree in its new state.
    std::vector<SceneObject*> subtree;
    for (SceneObject* r : roots) CollectSubtree(r, subtree);
    std::vector<SceneObject*> on, off;
    // Parents come before their children in each collected subtree, so the parent's flag read
    // below is already the new one.
    for (SceneObject* o : subtree) {
        bool parentActive;
        if (Transform* p = o->transform_->parent_) parentActive = p->object_->activeInHierarchy_;
        else parentActive = o->sceneHandle_ != 0;
        // An object under destruction counts as inactive, so a callback that changes the tree
        // meanwhile cannot wake it again.
        bool now = o->activeSelf_ && parentActive && !o->destroying_ && o->IsAlive();
        if (now != o->activeInHierarchy_) {
            o->activeInHierarchy_ = now;
            LayoutChanged();
            (now ? on : off).push_back(o);
        }
    }
    // Objects going inactive are handled before those going active, so OnDisable calls come before
    // the Awake and OnEnable calls of the same change.
    for (SceneObject* o : off) {
        if (!o->IsAlive()) continue;
        std::vector<Component*> comps;
        // Copied because callbacks may attach or destroy components and so change components_. The
        // raw pointers stay valid, since destroyed components wait in the graveyard until
        // CompactLists.
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (!c->IsAlive()) continue;
            if (c->EnableCalled()) DisableNow(c);
            if (c->routineCount_ > 0) RoutineControl::StopAllOf(c);
        }
    }
    for (SceneObject* o : on) {
        if (!o->IsAlive()) continue;
        std::vector<Component*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            // A callback may have switched the object off again; its remaining components then
            // wait for the next activation.
            if (!o->activeInHierarchy_) break;
            if (c->IsAlive()) Wake(c);
        }
    }
}

// Takes ownership and enters the component in the lists its type asks for. Transforms join none of
// them, as they get no lifecycle calls.
Component* World::Attach(SceneObject* o, std::unique_ptr<Component> c, const ComponentType& type) {
    Component* raw = c.get();
    raw->object_ = o;
    raw->type_ = &type;
    o->components_.push_back(std::move(c));
    if (!raw->isTransform_) {
        if (type.frameList != FrameList::None) frameLists[static_cast<size_t>(type.frameList)].push_back(raw);
        // A push during a walk could reallocate the list being read, so the component is parked
        // until WalkStage ends.
        if (walkingStage) attachedDuringStage.push_back(raw);
        else JoinStageLists(raw);
        if (type.hasOnGUI) guiDrawers.push_back(raw);
        pendingStart.push_back(raw);
        startsReady = true;
        raw->startQueued_ = true;
    }
    return raw;
}

// Swaps in a transform of another type while the object, its parent and its children keep their
// links. Parent, children and local values move over before the old transform gives up its slot in
// components_.
Transform* World::ReplaceTransform(SceneObject* o, std::unique_ptr<Component> made, const ComponentType& type) {
    auto* t = static_cast<Transform*>(made.get());
    Transform* old = o->transform_;
    // The new transform takes over the old one's place, identity and links.
    t->parent_ = old->parent_;
    t->children_ = std::move(old->children_);
    old->children_.clear();
    t->localPosition_ = old->localPosition_;
    t->localRotation_ = old->localRotation_;
    t->localScale_ = old->localScale_;
    t->watched_ = old->watched_;
    t->colliderSlot_ = old->colliderSlot_;
    t->Moved();
    LayoutChanged();
    // Replacing in place keeps the position among the siblings.
    if (t->parent_) std::replace(t->parent_->children_.begin(), t->parent_->children_.end(), old, t);
    for (Transform* ch : t->children_) ch->parent_ = t;
    t->object_ = o;
    t->type_ = &type;
    t->awoken_ = true;
    // Refs to the old transform share this handle, so they reach the new one from here on.
    t->AdoptHandle(old->handle());
    t->instanceId_ = old->instanceId_;
    old->parent_ = nullptr;
    o->transform_ = t;
    for (auto& c : o->components_)
        if (c.get() == old) {
            // The old transform goes to the graveyard instead of being freed, so raw pointers to
            // it last until CompactLists.
            std::unique_ptr<Component> gone = std::move(c);
            c = std::move(made);
            graveyard.push_back(std::move(gone));
            break;
        }
    return t;
}

// Awake runs at most once per component, because awoken_ is set before the call. OnEnable runs at
// each change to enabled and active.
void World::Wake(Component* c) {
    SceneObject* o = c->object_;
    if (!o->activeInHierarchy_ || c->isTransform_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        Guarded(c, "Awake", [c] { c->Awake(); });
    }
    // Everything is read again because Awake may have destroyed or disabled the component or
    // switched its object off. EnableCalled prevents a second OnEnable if Awake already led to
    // one.
    if (c->IsAlive() && c->enabled_ && o->activeInHierarchy_ && !c->EnableCalled()) EnableNow(c);
}

void World::EnableNow(Component* c) {
    // Set before the callback, so that deactivating the object from inside OnEnable finds the flag
    // and runs the matching OnDisable.
    c->SetEnableCalled(true);
    startsReady = true;
    LayoutChanged();
    Guarded(c, "OnEnable", [c] { c->OnEnable(); });
}

void World::DisableNow(Component* c) {
    c->SetEnableCalled(false);
    LayoutChanged();
    // The count spares a walk over all timers when the component has none. The empty method name
    // is ignored because all is true.
    if (c->invokeCount_ > 0) CancelTimers(c, {}, true);
    Guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

// Works in phases over the whole subtree: flag, disable, OnDestroy, unlink, then mark dead. A
// later phase starts once the earlier one has covered every object, so an OnDestroy finds its
// relatives disabled but not yet marked destroyed by this call.
void World::DestroyObjectNow(SceneObject* root) {
    if (!root || !root->IsAlive() || root->destroying_) return;
    LayoutChanged();
    std::vector<SceneObject*> subtree;
    CollectSubtree(root, subtree);
    // Flagged before any callback, so a nested destroy of the same object returns at once.
    for (SceneObject* o : subtree) o->destroying_ = true;
    // Going inactive: OnDisable, routines and timers stop.
    for (SceneObject* o : subtree) {
        std::vector<Component*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (!c->IsAlive()) continue;
            if (c->EnableCalled()) DisableNow(c);
            if (c->routineCount_ > 0) RoutineControl::StopAllOf(c);
        }
        o->activeInHierarchy_ = false;
    }
    // OnDestroy goes to components that have had their Awake; one on an object that was never
    // active gets neither.
    for (SceneObject* o : subtree) {
        std::vector<Component*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps)
            if (c->IsAlive() && c->awoken_ && !c->isTransform_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    // Whatever was attached meanwhile goes too.
    subtree.clear();
    CollectSubtree(root, subtree);
    if (Transform* p = root->transform_->parent_) {
        auto& ch = p->children_;
        ch.erase(std::remove(ch.begin(), ch.end(), root->transform_), ch.end());
        root->transform_->parent_ = nullptr;
    } else {
        DetachRoot(root);
    }
    // Backwards through the pre-order list, so children are marked before their parents: root, A,
    // A1, B goes B, A1, A, root.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        SceneObject* o = *it;
        for (auto& c : o->components_) {
            // Callbacks may have started new timers or routines after the disabling phase, so both
            // are stopped once more.
            if (c->invokeCount_ > 0) CancelTimers(c.get(), {}, true);
            if (c->routineCount_ > 0) RoutineControl::StopAllOf(c.get());
            c->MarkDestroyed();
        }
        o->MarkDestroyed();
        o->activeInHierarchy_ = false;
        if (o->worldIndex_ >= 0 && o->worldIndex_ < static_cast<int>(objects.size()) &&
            objects[o->worldIndex_].get() == o) {
            // Leaves a null slot behind, so the worldIndex_ of the other objects stays right until
            // CompactLists closes the gaps.
            graveyard.push_back(std::move(objects[o->worldIndex_]));
        }
    }
    dirty = true;
}

void World::DestroyComponentNow(Component* c) {
    if (!c || !c->IsAlive()) return;
    LayoutChanged();
    SceneObject* o = c->object_;
    if (c->isTransform_) {
        Log::Error("Can't destroy the Transform component of '" + o->name_ +
                   "'. Destroy the scene object instead.");
        return;
    }
    if (c->EnableCalled()) DisableNow(c);
    if (c->routineCount_ > 0) RoutineControl::StopAllOf(c);
    if (c->invokeCount_ > 0) CancelTimers(c, {}, true);
    if (c->awoken_ && c->IsAlive()) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    // OnDisable or OnDestroy may have destroyed this component in a nested call, which then
    // already moved it to the graveyard.
    if (!c->IsAlive()) return;
    c->MarkDestroyed();
    auto& comps = o->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == c) {
            graveyard.push_back(std::move(*it));
            comps.erase(it);
            break;
        }
    dirty = true;
}

// Queued as a Ref, so an object that is queued twice, or destroyed before its turn, reads null
// later and is skipped.
void World::QueueDestroy(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    pendingDestroy.emplace_back(obj);
}

void World::DestroyQueued() {
    // Callbacks may queue further destroys; they land in the emptied queue and are taken in the
    // next round. The limit of 1000 rounds ends a chain that keeps queuing, and what remains waits
    // for the next call.
    for (int guard = 0; guard < 1000 && !pendingDestroy.empty(); ++guard) {
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroy);
        for (Ref<Object>& r : batch) {
            Object* obj = r.get();
            if (!obj) continue;
            if (auto* so = dynamic_cast<SceneObject*>(obj)) DestroyObjectNow(so);
            else if (auto* c = dynamic_cast<Component*>(obj)) DestroyComponentNow(c);
        }
    }
}

// Drops the raw pointers to dead components first and frees the graveyard last; in the other order
// the liveness checks would read freed memory.
void World::CompactLists() {
    dirty = false;
    auto dead = [](Component* c) { return !c->IsAlive(); };
    for (std::vector<Component*>* list : {&fixedUpdaters, &lateUpdaters, &guiDrawers})
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
    // updaters and updateRests must stay in step, so both shift together: A, B (dead), C with
    // rests 0, 0, 1 become A, C with 0, 1.
    size_t kept = 0;
    for (size_t i = 0; i < updaters.size(); ++i) {
        Component* c = updaters[i];
        if (dead(c)) continue;
        updaters[kept] = c;
        updateRests[kept] = updateRests[i];
        ++kept;
    }
    updaters.resize(kept);
    updateRests.resize(kept);
    for (auto& list : frameLists) list.erase(std::remove_if(list.begin(), list.end(), dead), list.end());
    pendingStart.erase(std::remove_if(pendingStart.begin(), pendingStart.end(), dead), pendingStart.end());
    objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
    // Closing the gaps moves objects forward, so their slots are numbered anew; the relative order
    // stays.
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->worldIndex_ = static_cast<int>(i);
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [](const Timer& t) { return t.cancelled || !t.owner; }),
                 timers.end());
    graveyard.clear();
}

// ---------------------------------------------------------------- cloning

SceneObject* World::Clone(SceneObject* original, Transform* parent, const Component* want, Component** found) {
    if (found) *found = nullptr;
    if (!original || !original->IsAlive()) {
        Log::Error("The object to instantiate is null.");
        return nullptr;
    }
    CloneContext ctx;
    std::vector<SceneObject*> subtree;
    CollectSubtree(original, subtree);
    for (SceneObject* o : subtree) {
        // Every handle of the tree is entered before the first copy is made. That is how Remap
        // tells a Ref to a part not copied yet from a Ref that leads outside.
        ctx.map.emplace(o->handle(), nullptr);
        for (auto& c : o->components_) ctx.map.emplace(c->handle(), nullptr);
    }
    std::unordered_map<const SceneObject*, SceneObject*> copies;
    // Pass 1: the objects and their transforms.
    for (SceneObject* o : subtree) {
        SceneObject* co = NewObject(o->name_);
        co->activeSelf_ = o->activeSelf_;
        co->layer_ = o->layer_;
        co->tag_ = o->tag_;
        ctx.Bind(o, co);
        Transform* src = o->transform_;
        const ComponentType* tt = src->type_;
        // A transform of a derived type is copied by its own type's function and then takes the
        // place of the plain one from NewObject.
        if (tt && tt->type != typeid(Transform) && tt->copy) {
            g_cloneContext = &ctx;
            std::unique_ptr<Component> made = tt->copy(*src);
            g_cloneContext = nullptr;
            ReplaceTransform(co, std::move(made), *tt);
        }
        Transform* t = co->transform_;
        // Bound after a possible replacement, so the entry leads to the transform that stays.
        ctx.Bind(src, t);
        t->localPosition_ = src->localPosition_;
        t->localRotation_ = src->localRotation_;
        t->localScale_ = src->localScale_;
        if (o != original) {
            // The parent's copy already exists, because the subtree lists parents before children.
            SceneObject* cp = copies.at(src->parent_->object_);
            t->parent_ = cp->transform_;
            cp->transform_->children_.push_back(t);
        }
        copies.emplace(o, co);
    }
    // Pass 2: the other components, Refs into the original redirected to the copy.
    for (SceneObject* o : subtree) {
        SceneObject* co = copies.at(o);
        std::vector<Component*> comps;
        for (auto& c : o->components_)
            if (!c->isTransform_) comps.push_back(c.get());
        for (Component* c : comps) {
            const ComponentType* type = c->type_ ? c->type_ : ComponentRegistry::Find(typeid(*c));
            if (!type) continue;
            std::unique_ptr<Component> made;
            if (type->copy) {
                // Set only around the copy call, so Refs made in other steps are not redirected.
                g_cloneContext = &ctx;
                try {
                    made = type->copy(*c);
                } catch (const std::exception& e) {
                    LogComponentException(c, "copy", e.what());
                }
                g_cloneContext = nullptr;
            }
            // Reached when the type has no copy function, or when copying threw or gave null. The
            // new component then takes over just the enabled state and methods_; its other fields
            // keep the values create gives them.
            if (!made) {
                if (!type->copy)
                    Log::Warning("Component " + type->name + " on '" + o->name_ +
                                 "' cannot be copied; the copy gets a new one.");
                made = type->create();
                made->enabled_ = c->enabled_;
                made->methods_ = c->methods_;
            }
            Component* nc = Attach(co, std::move(made), *type);
            ctx.Bind(c, nc);
            if (found && c == want) *found = nc;
        }
    }
    SceneObject* root = copies.at(original);
    root->name_ += "(Clone)";
    Transform* rt = root->transform_;
    if (parent && parent->IsAlive()) {
        // Under a parent the copied local values stay as they are, so the copy sits relative to
        // the new parent as the original did to its own.
        rt->parent_ = parent;
        parent->children_.push_back(rt);
        rt->Attached();
        LayoutChanged();
    } else {
        // Without a parent, local equals world, so the original's world position and rotation are
        // used. Scale stays the copied local value.
        rt->localPosition_ = original->transform_->position();
        rt->localRotation_ = original->transform_->rotation();
        AttachRoot(root, TargetSceneForNewRoots());
    }
    // An Awake or OnEnable below may destroy the copy; the Ref then reads null, and so does the
    // result.
    Ref<SceneObject> keep(root);
    // No lifecycle call runs before this point, so each Awake finds the full copy with its Refs
    // redirected.
    UpdateActive(root);
    if (parent && parent->IsAlive()) {
        for (auto& c : parent->object_->components_)
            if (c->IsAlive()) Guarded(c.get(), "OnTransformChildrenChanged", [&c] { c->OnTransformChildrenChanged(); });
    }
    if (found && *found && !(*found)->IsAlive()) *found = nullptr;
    return keep.get();
}

// ---------------------------------------------------------------- stages

std::vector<Component*> World::Loaded(FrameList list, bool (*keep)(const Component*)) const {
    struct Placed {
        int object;
        int index;
        Component* c;
    };
    // Kept between calls (the walk calls out to nothing but `keep`): no
    // allocation for the frame's walks.
    thread_local std::vector<Placed> placed;
    placed.clear();
    for (Component* c : frameLists[static_cast<size_t>(list)]) {
        if (!c->IsAlive() || (keep && !keep(c))) continue;
        SceneObject* o = c->object_;
        if (!o || !o->IsAlive() || !o->activeInHierarchy_) continue;
        // The position among the object's components, found by walking them, is the second sort
        // key.
        int index = 0;
        while (index < static_cast<int>(o->components_.size()) && o->components_[index].get() != c) ++index;
        placed.push_back({o->worldIndex_, index, c});
    }
    // Frame lists are in attach order, so sorting is needed: a component added late to object 2
    // still comes before those of object 5.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.object != b.object ? a.object < b.object : a.index < b.index;
    });
    std::vector<Component*> out;
    out.reserve(placed.size());
    for (const Placed& p : placed) out.push_back(p.c);
    return out;
}

void World::StartPending() {
    // Cleared before the calls, so that a component attached or enabled by a Start sets it again
    // for the next stage.
    startsReady = false;
    std::vector<Component*> batch;
    batch.swap(pendingStart);
    std::vector<Component*> keep;
    for (size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i];
        if (!c->IsAlive() || c->Started()) continue;
        // A disabled component keeps waiting; EnableNow sets startsReady, which gets the list
        // walked again.
        if (!c->EnableCalled()) {
            keep.push_back(c);
            continue;
        }
        // Marked before the call, so Start is not repeated even if it throws.
        c->SetStarted();
        Guarded(c, "Start", [c] { c->Start(); });
    }
    // Components added during this stage start next frame.
    keep.insert(keep.end(), pendingStart.begin(), pendingStart.end());
    pendingStart.swap(keep);
}

bool World::SetUpdateRest(Component* c, bool rest) {
    // The update order is the order the components joined it, which is
    // mostly the order of their instance ids: looked up by those first.
    const int id = c->GetInstanceID();
    size_t lo = 0, hi = updaters.size();
    // Finds the first id not below the one sought. With ids 3, 5, 9 and id 5, mid is 1, then 0,
    // and lo ends at 1.
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (updaters[mid]->GetInstanceID() < id) lo = mid + 1;
        else hi = mid;
    }
    // Components can join out of id order, for instance after waiting for a walk to end, so a miss
    // falls back to a plain search.
    if (lo == updaters.size() || updaters[lo] != c) {
        lo = static_cast<size_t>(std::find(updaters.begin(), updaters.end(), c) - updaters.begin());
        if (lo == updaters.size()) return false;
    }
    updateRests[lo] = rest ? 1 : 0;
    return true;
}

void World::JoinStageLists(Component* c) {
    const ComponentType& type = *c->type_;
    if (type.hasFixedUpdate) fixedUpdaters.push_back(c);
    if (type.hasUpdate) {
        updaters.push_back(c);
        // One entry for each updater, starting awake; the two vectors are indexed alike.
        updateRests.push_back(0);
    }
    if (type.hasLateUpdate) lateUpdaters.push_back(c);
}

namespace {
// The loop of a stage walk, in a function of its own that starts a 64-byte
// line: where the loop lies against those lines changes its cost by about a
// cycle per component, so it does not move with the code linked before it.
template <class R, class F>
[[gnu::noinline, gnu::aligned(64)]] void CallEach(Component* const* list, size_t n, const uint8_t* rests,
                                                  const char* what, R runs, F call) {
    for (size_t i = 0; i < n; ++i) {
        // Read afresh at each step, so a rest set or lifted by an earlier component in the same
        // walk counts at once.
        if (rests != nullptr && rests[i] != 0) continue;
        // The components lie apart on the heap: the one a few places ahead
        // is fetched while this one runs.
        if (n - i > 3 && (rests == nullptr || rests[i + 3] == 0)) {
            // The check above keeps i + 3 inside the list: with n = 5, i = 1 still fetches entry 4
            // and i = 2 fetches nothing. Four lines of 64 bytes cover the first 256 bytes of the
            // component.
            const char* ahead = reinterpret_cast<const char*>(list[i + 3]);
            for (int line = 0; line < 4; ++line) __builtin_prefetch(ahead + 64 * line);
        }
        Component* c = list[i];
        // Asked right before the call, so a component disabled or destroyed earlier in this walk
        // is passed over.
        if (runs(c)) Guarded(c, what, [c, &call] { call(c); });
    }
}
}  // namespace

// Calls `call` on each component of the list that runs (alive, enabled and
// active, started) and does not rest (`rests` beside the list, if given), in
// list order; the list does not move meanwhile.
template <class F>
void World::WalkStage(const std::vector<Component*>& list, const char* what, F call, const uint8_t* rests) {
    if (list.empty()) return;  // nothing runs, so nothing is attached meanwhile
    walkingStage = true;
    CallEach(list.data(), list.size(), rests, what, [](const Component* c) { return c->Runs(); }, call);
    walkingStage = false;
    if (attachedDuringStage.empty()) return;
    std::vector<Component*> attached;
    // walkingStage is already false here, so the parked components can join the lists directly, in
    // the order they were attached.
    attached.swap(attachedDuringStage);
    for (Component* c : attached) JoinStageLists(c);
}

void World::RunUpdate() {
    WalkStage(updaters, "Update", [](Component* c) { c->Update(); }, updateRests.data());
}

void World::RunLateUpdate() {
    WalkStage(lateUpdaters, "LateUpdate", [](Component* c) { c->LateUpdate(); });
}

void World::RunOnGUI() {
    // Objects in creation order, each one's components in order; what a pass
    // adds is drawn from the next pass on. Only the types with an OnGUI of
    // their own take part (few: the frame does not walk every component).
    if (guiDrawers.empty()) return;
    struct Placed {
        int object;
        size_t index;
        Ref<Component> c;
    };
    std::vector<Placed> pass;
    pass.reserve(guiDrawers.size());
    for (Component* c : guiDrawers) {
        if (!c->Runs()) continue;
        const SceneObject* o = c->object_;
        size_t index = 0;
        while (index < o->components_.size() && o->components_[index].get() != c) ++index;
        // Held as a Ref because an earlier OnGUI in this pass may destroy a later component.
        pass.push_back({o->worldIndex_, index, Ref<Component>(c)});
    }
    std::sort(pass.begin(), pass.end(), [](const Placed& a, const Placed& b) {
        return a.object != b.object ? a.object < b.object : a.index < b.index;
    });
    for (const Placed& p : pass) {
        Component* c = p.c.get();
        // Tested again, as an earlier OnGUI may have destroyed or disabled this one since the pass
        // was gathered.
        if (c == nullptr || !c->Started() || !c->EnableCalled()) continue;
        Guarded(c, "OnGUI", [c] { c->OnGUI(); });
    }
}

void World::RunFixedUpdate() {
    WalkStage(fixedUpdaters, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
}

void World::BroadcastQuit() {
    // Gathered as Refs before any call, since a callback may attach or destroy. Components on
    // inactive objects and disabled ones are told as well.
    std::vector<Ref<Component>> all;
    for (auto& o : objects)
        if (o && o->IsAlive())
            for (auto& c : o->components_)
                if (!c->isTransform_) all.emplace_back(c.get());
    for (Ref<Component>& r : all)
        if (Component* c = r.get()) Guarded(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}

void World::BroadcastPause(bool paused) {
    // Unlike the quit call, this leaves out objects that are inactive in the hierarchy; a disabled
    // component on an active object is still told.
    std::vector<Ref<Component>> all;
    for (auto& o : objects)
        if (o && o->IsAlive() && o->activeInHierarchy_)
            for (auto& c : o->components_)
                if (!c->isTransform_) all.emplace_back(c.get());
    for (Ref<Component>& r : all)
        if (Component* c = r.get()) Guarded(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

void World::RunDueTimers() {
    double now = Time::timeAsDouble();
    if (!delayedDestroys.empty()) {
        std::vector<std::pair<Ref<Object>, double>> due;
        for (auto it = delayedDestroys.begin(); it != delayedDestroys.end();) {
            // Entries whose object is already gone are dropped. The due ones are only queued here,
            // and the destroy stage carries them out.
            if (!it->first || it->second <= now) {
                if (it->first) due.push_back(*it);
                it = delayedDestroys.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& d : due) QueueDestroy(d.first.get());
    }
    // Fixed before the calls, so timers added by a callback first run at the next pass.
    size_t n = timers.size();
    for (size_t i = 0; i < n; ++i) {
        // Index access: calls may add timers (and grow the vector).
        if (timers[i].cancelled) continue;
        int guard = 0;
        while (!timers[i].cancelled && timers[i].due <= now) {
            // The owner and, below, the method name are copied out, because a callback that adds a
            // timer can move the vector's contents.
            Ref<Component> owner = timers[i].owner;
            Component* c = owner.get();
            if (!c) {
                timers[i].cancelled = true;
                break;
            }
            std::string method = timers[i].method;
            if (timers[i].repeat) {
                // Advances from the due time, not from now, so missed calls are made up: due 1.0,
                // rate 0.5 and now 2.2 give three calls and leave due at 2.5.
                timers[i].due += timers[i].rate;
            } else {
                timers[i].cancelled = true;
                // Counted down before the call, so a method that sets its own timer again finds a
                // correct count.
                --c->invokeCount_;
            }
            Guarded(c, method.c_str(), [c, &method] { c->CallMethod(method); });
            // The limit of 10000 calls keeps a zero or tiny rate from holding the frame here; the
            // timer stays and goes on at the next pass.
            if (!timers[i].repeat || ++guard >= 10000) break;
        }
    }
    if (!timers.empty()) {
        timers.erase(std::remove_if(timers.begin(), timers.end(),
                                    [](const Timer& t) { return t.cancelled || !t.owner; }),
                     timers.end());
    }
}

void World::CancelTimers(Component* c, std::string_view method, bool all) {
    for (Timer& t : timers) {
        if (t.cancelled || t.owner.get() != c) continue;
        if (!all && t.method != method) continue;
        // Marks without erasing, so the indexes RunDueTimers uses stay valid when a callback
        // cancels timers; the entries are removed at the end of that pass or in CompactLists.
        t.cancelled = true;
        --c->invokeCount_;
    }
}

// Roots are gathered as Refs first, because each destroy edits the root lists. A root already
// destroyed by an earlier callback reads null, and DestroyObjectNow returns on it.
void World::ShutdownAll() {
    std::vector<Ref<SceneObject>> roots;
    for (auto& s : scenes)
        for (SceneObject* o : s.roots) roots.emplace_back(o);
    for (SceneObject* o : kept.roots) roots.emplace_back(o);
    for (Ref<SceneObject>& r : roots) DestroyObjectNow(r.get());
    // Carries out what the OnDestroy calls above queued, before the graveyard is freed.
    ProcessDestroyQueue();
    Compact();
}

}  // namespace engine::detail
