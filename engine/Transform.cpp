/*
 * Keeps parent and child links consistent and works out world placement from local values by
 * walking parent_ upward on each call, with no cached result. World setters convert into the
 * parent's space and end in the local setters, which note the move. Watched transforms enter
 * themselves in one process-wide list, and count as listed while movedIn_ equals
 * detail::g_movedTakes; TakeMoved empties the list and raises that count, which ends all those
 * marks at once. SetParent finishes its links and placement before it runs component callbacks.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

namespace {
// Divides per axis and gives 0 where the divisor is 0, so a parent flattened on one axis yields a
// finite local value instead of infinity or NaN.
Vector3 DivideSafe(const Vector3& a, const Vector3& b) {
    return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f, b.z != 0.0f ? a.z / b.z : 0.0f};
}

// Skips null and dead transforms, so SetParent can pass the old and new parent without checking
// them.
void NotifyChildrenChanged(Transform* t) {
    if (!t || !t->IsAlive()) return;
    for (const Ref<Component>& r : t->gameObject()->GetAllComponents())
        if (Component* c = r.get())
            detail::Guarded(c, "OnTransformChildrenChanged", [c] { c->OnTransformChildrenChanged(); });
}

// Gathers the components of the whole subtree before calling any of them, so a callback that
// changes the tree cannot disturb the walk.
void NotifyParentChanged(SceneObject* root) {
    std::vector<SceneObject*> subtree;
    detail::World::CollectSubtree(root, subtree);
    std::vector<Ref<Component>> comps;
    for (SceneObject* o : subtree)
        for (const Ref<Component>& r : o->GetAllComponents()) comps.push_back(r);
    // The Ref is resolved just before its call, so a component destroyed by an earlier callback is
    // skipped.
    for (Ref<Component>& r : comps)
        if (Component* c = r.get()) detail::Guarded(c, "OnTransformParentChanged", [c] { c->OnTransformParentChanged(); });
}
}  // namespace

// The default constructor does not run for a copy, so isTransform_ is set again here. The watch
// and list fields keep their initial values: a copy starts unwatched and in no list.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {
    isTransform_ = true;
    layoutNode_ = other.layoutNode_;
}

namespace {
// The watched transforms moved since the physics last took them.
// Set once the list is torn down at the end of the process: a transform
// freed after it leaves nothing.
bool g_movedListGone = false;
// Its destructor raises the flag that ~Transform tests, which must stay readable after the list
// itself is gone.
struct MovedTransforms {
    std::vector<Transform*> list;
    ~MovedTransforms() { g_movedListGone = true; }
};
// The list is built on first use. The lambda's result is constructed directly in the static, so no
// temporary is destroyed and the flag stays false.
std::vector<Transform*>& MovedList() {
    static MovedTransforms moved = [] {
        // On a reset the list is passed to TakeMoved as its own target, which drops the entries
        // and still advances the count.
        App::RegisterReset([] { Transform::TakeMoved(MovedList()); });
        return MovedTransforms{};
    }();
    return moved.list;
}
}  // namespace

// Removes this transform from the list in constant time by moving the last entry into its slot.
// With [A, B, C], destroying B puts C at 1, sets C's movedAt_ to 1 and leaves [A, C]. If this is
// the last entry, the assignments change nothing and only the pop counts.
Transform::~Transform() {
    if (movedIn_ != detail::g_movedTakes || g_movedListGone) return;
    std::vector<Transform*>& moved = MovedList();
    const auto at = static_cast<size_t>(movedAt_);
    moved[at] = moved.back();
    moved[at]->movedAt_ = movedAt_;
    moved.pop_back();
}

// Call only when not yet listed, as Moved() checks; a second entry would overwrite movedAt_ and
// leave the first one behind on destruction.
void Transform::NoteMoved() {
    std::vector<Transform*>& moved = MovedList();
    movedAt_ = static_cast<int32_t>(moved.size());
    movedIn_ = detail::g_movedTakes;
    moved.push_back(this);
}

// Marks the whole chain up to the root, because a move of any ancestor also moves this transform
// in the world.
void Transform::Watch() {
    for (Transform* t = this; t != nullptr; t = t->parent_) t->watched_ = true;
}

// The new ancestors may not be watched yet, so the mark is spread upward again before the move is
// noted.
void Transform::Attached() {
    if (!watched_) return;
    Watch();
    Moved();
}

// Appends to whatever `into` already holds. The pointers are raw, and destroying a transform no
// longer removes it from a list already taken, so use them before that can happen.
void Transform::TakeMoved(std::vector<Transform*>& into) {
    std::vector<Transform*>& moved = MovedList();
    if (moved.empty()) return;  // nothing noted under this taking: it goes on
    if (&into != &moved) {
        // Swapping hands over the buffer without copying; the clear below then works on the
        // caller's empty vector.
        if (into.empty()) into.swap(moved);
        else into.insert(into.end(), moved.begin(), moved.end());
    }
    moved.clear();
    ++detail::g_movedTakes;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (!IsAlive()) return;
    // A dead parent counts as null, so the object goes to the scene root, or stays put if it is
    // already there.
    if (parent && !parent->IsAlive()) parent = nullptr;
    if (parent == parent_) return;
    // Refuses a cycle, which would make every upward walk endless. IsChildOf is true for the
    // transform itself, so parenting to itself is refused too.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot set the parent of '" + name() + "': the new parent '" + parent->name() +
                   "' is inside its own subtree.");
        return;
    }
    auto& w = detail::World::Get();
    Vector3 worldPos;
    Quaternion worldRot;
    Vector3 worldScale;
    // World values are read while parent_ still points to the old parent, since they are computed
    // through it.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    Transform* oldParent = parent_;
    int oldScene = 0;
    if (oldParent) {
        auto& ch = oldParent->children_;
        ch.erase(std::remove(ch.begin(), ch.end(), this), ch.end());
        // The scene is taken from the root above the old parent, so a detached child returns to
        // the scene its old tree belongs to.
        oldScene = detail::World::RootOf(oldParent->object_)->sceneHandle_;
    } else {
        oldScene = object_->sceneHandle_;
        w.DetachRoot(object_);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else {
        // Back to the root of the scene it was in.
        w.AttachRoot(object_, oldScene ? oldScene : w.TargetSceneForNewRoots());
    }
    // Solves for the local values that give the saved world values under the new parent. With
    // world x 10, an unrotated parent at 4 and scale 2, local x becomes (10 - 4) / 2 = 3.
    if (worldPositionStays) {
        if (parent) {
            Quaternion pr = parent->rotation();
            Vector3 ps = parent->lossyScale();
            localPosition_ = DivideSafe(Quaternion::Inverse(pr) * (worldPos - parent->position()), ps);
            localRotation_ = Quaternion::Inverse(pr) * worldRot;
            localScale_ = DivideSafe(worldScale, ps);
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // The fields above were written without the setters, so the move is noted here. This also
    // covers the case where the local values stayed and the world placement changed.
    Attached();
    detail::LayoutChanged();
    // The Ref is tested after UpdateActive, so the parent callbacks are skipped if the object is
    // gone by then.
    Ref<SceneObject> self(object_);
    w.UpdateActive(object_);
    if (self) NotifyParentChanged(object_);
    NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(parent);
}

Ref<Transform> Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return Ref<Transform>(const_cast<Transform*>(t));
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        Log::Error("Transform child out of bounds: index " + std::to_string(index) + " of " +
                   std::to_string(children_.size()) + " under '" + name() + "'.");
        return {};
    }
    return Ref<Transform>(children_[index]);
}

// Returns a snapshot, so the caller may reparent or reorder children while looping over it.
std::vector<Ref<Transform>> Transform::children() const {
    std::vector<Ref<Transform>> out;
    out.reserve(children_.size());
    for (Transform* c : children_) out.emplace_back(c);
    return out;
}

namespace {
// Points at the scene's own root list, not a copy, so SetSiblingIndex reorders the scene through
// it. Null without an object or a found scene.
std::vector<SceneObject*>* SiblingRoots(const Transform* t) {
    if (!t->gameObject()) return nullptr;
    auto* s = detail::World::Get().FindScene(t->gameObject()->scene().handle());
    return s ? &s->roots : nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& ch = parent_->children_;
        return static_cast<int>(std::find(ch.begin(), ch.end(), this) - ch.begin());
    }
    if (auto* roots = SiblingRoots(this)) {
        auto it = std::find(roots->begin(), roots->end(), object_);
        if (it != roots->end()) return static_cast<int>(it - roots->begin());
    }
    // A root that is in no scene list reports 0, the same as a first sibling.
    return 0;
}

// The index is the final position, counted after the item is taken out. In [A, B, C], moving A to
// 1 gives [B, A, C], and moving it to 5 clamps to 2 and gives [B, C, A]. Roots have no parent, so
// no children callback runs for them.
void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return false;
        list.erase(it);
        int i = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + i, item);
        detail::LayoutChanged();
        return true;
    };
    if (parent_) {
        if (move(parent_->children_, this)) NotifyChildrenChanged(parent_);
    } else if (auto* roots = SiblingRoots(this)) {
        move(*roots, object_);
    }
}

void Transform::SetAsLastSibling() {
    // The size is one past the last index; the clamp after removal turns it into the last place.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
    else if (auto* roots = SiblingRoots(this)) SetSiblingIndex(static_cast<int>(roots->size()));
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Takes the first child with a matching name at each level and does not go back: if two children
// are named "a" and only the second holds "b", "a/b" gives null. "a//b/../c" visits a, b, a, c.
Ref<Transform> Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        std::string_view part = path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        if (part == "..") {
            cur = cur->parent_;
            // Going above the root fails the whole search.
            if (!cur) return {};
        } else if (!part.empty()) {
            const Transform* next = nullptr;
            for (const Transform* c : cur->children_)
                if (c->object_->name() == part) {
                    next = c;
                    break;
                }
            if (!next) return {};
            cur = next;
        }
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    // A path that is empty or only slashes names nothing and gives null, while "a/.." may return
    // this transform.
    if (cur == this && path.find_first_not_of('/') == std::string_view::npos) return {};
    return Ref<Transform>(const_cast<Transform*>(cur));
}

// Searches a child's whole subtree before its next sibling; this transform's own name is not
// tested.
Ref<Transform> Transform::FindInDescendants(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->object_->name() == name) return Ref<Transform>(c);
        if (Ref<Transform> r = c->FindInDescendants(name)) return r;
    }
    return {};
}

// Each step carries p from one ancestor's space into the space above: scale, then rotate, then
// shift. Local x 3 under an unrotated parent at 4 with scale 2 gives 4 + 2 * 3 = 10.
Vector3 Transform::position() const {
    Vector3 p = localPosition_;
    for (const Transform* t = parent_; t; t = t->parent_)
        p = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, p);
    return p;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    Quaternion r = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_) r = t->localRotation_ * r;
    return r;
}

// Cancels the parent's world rotation, so that parent rotation times the local one gives r again.
void Transform::SetRotation(const Quaternion& r) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * r : r);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(t->localScale_, s);
    return s;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    for (const Transform* t = parent_; t; t = t->parent_)
        p = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, p);
    return p;
}

// Undoes shift, rotation and scale in that order, using the accumulated rotation and the per-axis
// scale product. An axis with zero scale gives 0.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 rel = Quaternion::Inverse(rotation()) * (world - position());
    return DivideSafe(rel, lossyScale());
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    Vector3 v = localRotation_ * Vector3::Scale(localScale_, local);
    for (const Transform* t = parent_; t; t = t->parent_) v = t->localRotation_ * Vector3::Scale(t->localScale_, v);
    return v;
}

// Undoes the levels from the root down, the reverse of TransformVector, and at each level removes
// rotation before scale.
Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    Vector3 v = world;
    std::vector<const Transform*> chain;
    for (const Transform* t = this; t; t = t->parent_) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        v = DivideSafe(Quaternion::Inverse((*it)->localRotation_) * v, (*it)->localScale_);
    return v;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // Parents multiply from the left, so the innermost transform applies to a point first.
    for (const Transform* t = parent_; t; t = t->parent_)
        m = Matrix4x4::TRS(t->localPosition_, t->localRotation_, t->localScale_) * m;
    return m;
}

// The delta is turned by the world rotation but not scaled, so its length stays in world units.
void Transform::Translate(const Vector3& delta, bool relativeToSelf) {
    SetPosition(position() + (relativeToSelf ? rotation() * delta : delta));
}

}  // namespace engine
