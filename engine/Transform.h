#pragma once
// engine::Transform: a scene object's place in the tree. Every scene object
// has exactly one, as its first component; game code passes "the transform of
// an object" around as Transform* (for the call) or Ref<Transform>.
//
// Holds the parent, the children in sibling order, and the local position,
// rotation and scale; world values are computed through the parents
// (position = parent.position + parent.rotation * (parent.lossyScale * local)).
// A subtype (e.g. a UI rect transform) can replace it with AddComponent<T>().
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Matrix4x4.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {

namespace detail {
// Counts the takings of the moved list (Transform::TakeMoved): a transform
// noted under the current count is in the list.
inline uint64_t g_movedTakes = 1;
}  // namespace detail

class Transform : public Component {
public:
    Transform() { isTransform_ = true; }
    // Copies the local placement only; the copy has no parent or children.
    Transform(const Transform& other);
    ~Transform() override;

    // ---- tree ----
    Ref<Transform> parent() const { return Ref<Transform>(parent_); }
    // Moves under `parent` (null: to the root of its scene). With
    // worldPositionStays the world placement is kept, else the local one.
    // A parent inside its own subtree is a logged error and nothing changes.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Ref<Transform> root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null (and a logged error) when out of range.
    Ref<Transform> GetChild(int index) const;
    std::vector<Ref<Transform>> children() const;
    // Index among its siblings (for roots: among its scene's roots).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    // The transform at a slash path below this one ("a/b/c"), or null. Empty
    // path segments are skipped; ".." goes to the parent.
    Ref<Transform> Find(std::string_view path) const;
    // First descendant (depth-first, sibling order) with that name, or null.
    Ref<Transform> FindInDescendants(std::string_view name) const;

    // ---- local placement ----
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        if (layoutNode_ && !(p == localPosition_)) detail::PlacementChanged();
        localPosition_ = p;
        Moved();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& r) {
        if (layoutNode_ && !(r == localRotation_)) detail::PlacementChanged();
        localRotation_ = r;
        Moved();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        if (layoutNode_ && !(s == localScale_)) detail::PlacementChanged();
        localScale_ = s;
        Moved();
    }

    // ---- world placement ----
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& r);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    // Product of the local scales up the tree (ignores skew).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
        SetPosition(p);
        SetRotation(r);
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    // Local point -> world point, and back.
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    // Local direction -> world direction (rotation only), and back.
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const {
        return Quaternion::Inverse(rotation()) * world;
    }
    // Local vector -> world vector (rotation and scale, no translation), and back.
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;
    // Local space -> world space (parent chain of translation, rotation and
    // scale), and its inverse.
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    // Moves by `delta` in world space, or in its own axes when `relativeToSelf`.
    void Translate(const Vector3& delta, bool relativeToSelf = false);

    // ---- moves the physics hears of ----
    // A watched transform (one at or above a switched-on collider; it stays
    // watched) notes each change of its placement or parent in the list of
    // moved transforms, once until the list is taken; the physics takes the
    // list before each query and places again the colliders at and below them
    // (the transform keeps where its object's colliders are in the physics).
    // Watch marks the transform and its parents.
    void Watch();
    bool watched() const { return watched_; }
    // The moved transforms noted since the last call, each once; the list is
    // empty after it.
    static void TakeMoved(std::vector<Transform*>& into);

    // Whether this is the transform of a UI layout node (a rect transform).
    bool layoutNode() const { return layoutNode_; }

protected:
    // A node of a UI layout (a rect transform): a change of its placement is
    // counted for the layouts (detail::g_layoutChanges).
    bool layoutNode_ = false;

private:
    friend struct detail::World;
    friend class SceneObject;
    friend struct BroadPhase;
    void Moved() {
        if (watched_ && movedIn_ != detail::g_movedTakes) NoteMoved();
    }
    void NoteMoved();
    // Attached under a new parent by the world: the parents become watched
    // when this one is, and the move is noted.
    void Attached();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    bool watched_ = false;
    // Its place in the list of moved transforms, which holds it while
    // `movedIn_` is the current taking (taking the list touches none of them).
    int32_t movedAt_ = -1;
    uint64_t movedIn_ = 0;
    // The physics' entry of the first switched-on collider of this object
    // (the others linked from it), UINT32_MAX when none: a move places them
    // again from here, without looking the object up.
    uint32_t colliderSlot_ = UINT32_MAX;
};

}  // namespace engine
