/*
 * Checks how world placement, parent links and sibling order of transforms follow from one
 * another, and what is reported when they change. The tests build small trees with
 * SceneObject::Create, change them through a Transform, and read the result back in local and in
 * world terms. The reparenting test collects callbacks in one process-wide list, and the last test
 * drains the static list of moved transforms, so both empty their list before the part they
 * measure. Freed objects leave the tree in App::Step, not at the call to Destroy.
 */
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

using namespace engine;

// Named (not anonymous): component types need program-wide unique names.
namespace transform_test {
// Compares within 1e-4, since chained rotations and scales do not give exact floats. A failure is
// reported at the line in here, not at the caller's, so both vectors are printed to tell the check
// apart.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_TRUE(Vector3::Approximately(a, b, 1e-4f))
        << "(" << a.x << "," << a.y << "," << a.z << ") vs (" << b.x << "," << b.y << "," << b.z << ")";
}

// One list for all watchers that lives until the program ends; a test has to clear it before the
// steps it wants to read.
std::vector<std::string>& Notes() {
    static std::vector<std::string> n;
    return n;
}
struct Watcher : Component {
    void OnTransformParentChanged() override { Notes().push_back(name() + ".parent"); }
    void OnTransformChildrenChanged() override { Notes().push_back(name() + ".children"); }
};
}  // namespace transform_test
using namespace transform_test;

// The parent sits at x 10, turned 90 degrees about y, at scale 2. The child's local (0,0,1) is
// scaled to (0,0,2), turned to (2,0,0), then moved to (12,0,0): scale, rotation, translation in
// that order.
TEST(TransformTest, WorldPlacementGoesThroughParents) {
    Ref<SceneObject> p = SceneObject::Create("P");
    Ref<SceneObject> c = SceneObject::Create("C", p->transform());
    Transform* pt = p->transform();
    Transform* ct = c->transform();
    pt->SetLocalPosition({10, 0, 0});
    pt->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    pt->SetLocalScale({2, 2, 2});
    ct->SetLocalPosition({0, 0, 1});
    ExpectNear(ct->position(), {12, 0, 0});
    EXPECT_TRUE(Quaternion::Approximately(ct->rotation(), Quaternion::Euler(0, 90, 0)));
    ExpectNear(ct->lossyScale(), {2, 2, 2});
    ExpectNear(ct->forward(), Vector3::right());
    ExpectNear(pt->TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(pt->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    // The way back undoes the parent in reverse: (10,4,0) less (10,0,0) is (0,4,0), which the turn
    // about y leaves alone, and half of it is (0,2,0).
    ct->SetPosition({10, 4, 0});
    ExpectNear(ct->localPosition(), {0, 2, 0});
    ExpectNear(ct->position(), {10, 4, 0});
    ct->SetRotation(Quaternion::identity());
    EXPECT_TRUE(Quaternion::Approximately(ct->localRotation(), Quaternion::Euler(0, -90, 0)));
    // A distance of 1 in the world: the parent's scale of 2 does not stretch it. The child's world
    // rotation is identity here, so its own axes and the world's agree.
    ct->Translate({1, 0, 0});
    ExpectNear(ct->position(), {11, 4, 0});
    ct->SetLocalEulerAngles({0, 45, 0});
    ExpectNear(ct->localEulerAngles(), {0, 45, 0});
}

TEST(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    Ref<SceneObject> p = SceneObject::Create("P");
    p->transform()->SetLocalPosition({5, 0, 0});
    p->transform()->SetLocalScale({2, 1, 1});
    Ref<SceneObject> a = SceneObject::Create("A");
    a->transform()->SetLocalPosition({7, 1, 0});
    // By default the world position is kept and the local one worked out anew: (7 - 5) / 2 = 1 in
    // x.
    a->transform()->SetParent(p->transform());
    ExpectNear(a->transform()->position(), {7, 1, 0});
    ExpectNear(a->transform()->localPosition(), {1, 1, 0});
    Ref<SceneObject> b = SceneObject::Create("B");
    b->transform()->SetLocalPosition({1, 0, 0});
    // With false the local position is kept instead, so the object jumps in the world: 5 + 2 * 1 =
    // 7.
    b->transform()->SetParent(p->transform(), false);
    ExpectNear(b->transform()->localPosition(), {1, 0, 0});
    ExpectNear(b->transform()->position(), {7, 0, 0});
    a->transform()->SetParent(nullptr);
    ExpectNear(a->transform()->position(), {7, 1, 0});
    EXPECT_TRUE(a->scene() == SceneManager::GetActiveScene());
    // P and A are the roots; B still hangs under P. The count holds only if the scene had no other
    // roots when the test began.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 2);
}

TEST(TransformTest, ParentInsideOwnSubtreeIsRefused) {
    Ref<SceneObject> a = SceneObject::Create("A");
    Ref<SceneObject> b = SceneObject::Create("B", a->transform());
    // B is a child of A, so this would close a loop and cut both off from the scene. The call logs
    // an error and leaves the tree as it was.
    a->transform()->SetParent(b->transform());
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "own subtree"));
    EXPECT_FALSE(a->transform()->parent());
    a->transform()->SetParent(a->transform());
    EXPECT_FALSE(a->transform()->parent());
    EXPECT_TRUE(b->transform()->IsChildOf(a->transform()));
    EXPECT_TRUE(b->transform()->root() == a->transform());
}

TEST(TransformTest, SiblingOrderOfChildrenAndRoots) {
    Ref<SceneObject> p = SceneObject::Create("P");
    Ref<SceneObject> a = SceneObject::Create("a", p->transform());
    Ref<SceneObject> b = SceneObject::Create("b", p->transform());
    Ref<SceneObject> c = SceneObject::Create("c", p->transform());
    auto names = [&] {
        std::string s;
        for (const Ref<Transform>& t : p->transform()->children()) s += t->name();
        return s;
    };
    EXPECT_EQ(names(), "abc");
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    // The index counts after the child is taken out: "cab" without c is "ab", and c put at 1 gives
    // "acb".
    c->transform()->SetSiblingIndex(1);
    EXPECT_EQ(names(), "acb");
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(names(), "cba");
    // An index past the end is clamped to the last place.
    b->transform()->SetSiblingIndex(99);
    EXPECT_EQ(names(), "cab");
    EXPECT_TRUE(p->transform()->GetChild(0) == c->transform());
    EXPECT_FALSE(p->transform()->GetChild(3));
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "out of bounds"));
    Ref<SceneObject> q = SceneObject::Create("Q");
    // Roots have sibling indices too, in the order of the scene's root list; P is 0.
    EXPECT_EQ(q->transform()->GetSiblingIndex(), 1);
    q->transform()->SetAsFirstSibling();
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootObjects()[0] == q);
}

TEST(TransformTest, ReparentingChangesActivityAndNotifies) {
    Ref<SceneObject> off = SceneObject::Create("Off");
    off->SetActive(false);
    Ref<SceneObject> on = SceneObject::Create("On");
    Ref<SceneObject> x = SceneObject::Create("X");
    on->AddComponent<Watcher>();
    off->AddComponent<Watcher>();
    x->AddComponent<Watcher>();
    Notes().clear();
    x->transform()->SetParent(off->transform());
    EXPECT_FALSE(x->activeInHierarchy());
    // The moved object hears first, then the parent it left, then the one it joined.
    x->transform()->SetParent(on->transform());
    EXPECT_TRUE(x->activeInHierarchy());
    // Inactive objects still hear about their tree changing.
    EXPECT_EQ(Notes(), (std::vector<std::string>{"X.parent", "Off.children", "X.parent", "Off.children", "On.children"}));
}

TEST(TransformTest, AWatchedTransformsMovesAreListedOnceUntilTakenAndItsFreeingLeavesTheList) {
    std::vector<Transform*> taken;
    // The list is shared by all transforms, so whatever stands in it from before is drained first.
    Transform::TakeMoved(taken);
    Ref<SceneObject> a = SceneObject::Create("A"), b = SceneObject::Create("B"), c = SceneObject::Create("C");
    Ref<SceneObject> quiet = SceneObject::Create("Quiet");
    for (Transform* t : {a->transform(), b->transform(), c->transform()}) t->Watch();
    taken.clear();
    a->transform()->SetPosition(Vector3(1, 0, 0));
    b->transform()->SetPosition(Vector3(2, 0, 0));
    a->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    c->transform()->SetLocalScale(Vector3(2, 2, 2));
    // Not watched, so its move must not show up below.
    quiet->transform()->SetPosition(Vector3(3, 0, 0));
    Transform::TakeMoved(taken);
    using List = std::vector<Transform*>;
    EXPECT_EQ(taken, (List{a->transform(), b->transform(), c->transform()}));
    Transform::TakeMoved(taken);  // nothing moved since: nothing added
    EXPECT_EQ(taken.size(), 3u);
    // Noted again after the taking, added after what the list given holds.
    b->transform()->SetPosition(Vector3(4, 0, 0));
    a->transform()->SetPosition(Vector3(5, 0, 0));
    b->transform()->SetPosition(Vector3(6, 0, 0));
    // Starts with an entry of its own to show that TakeMoved appends and does not replace. B moved
    // before A, and its second move adds nothing, hence the order B, A.
    List more = {quiet->transform()};
    Transform::TakeMoved(more);
    EXPECT_EQ(more, (List{quiet->transform(), b->transform(), a->transform()}));
    // A transform freed while listed leaves the list; the one last in it takes its place.
    a->transform()->SetPosition(Vector3(7, 0, 0));
    b->transform()->SetPosition(Vector3(8, 0, 0));
    c->transform()->SetPosition(Vector3(9, 0, 0));
    Object::Destroy(b.get());
    // Destroy takes effect by the end of this step. The list holds plain pointers, so an entry for
    // B left in it would dangle.
    App::Step(0.02f);
    ASSERT_FALSE(b);
    taken.clear();
    Transform::TakeMoved(taken);
    EXPECT_EQ(taken, (List{a->transform(), c->transform()}));
}
