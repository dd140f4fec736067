/*
 * Checks helpers that work on a scene tree and on shared engine services: look-up by path or name,
 * component replacement, random draws, clock time, event messages, sound lists and layers. Many
 * tests build a small tree of named objects and compare which node a look-up returns. Handles turn
 * false once their object is destroyed, which is how the deferred removals are checked after a
 * frame step. Random draws and clock values come from engine state that the tests set themselves
 * where exact results matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/CvLibUtil.h"
#include "core/DisableQuery.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/TransformExtension.h"
#include "core/UtilText.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;

struct Marker : engine::Component {};

// root
//   a
//     deep
//   b
//     x
//       target
Ref<SceneObject> BuildTree() {
    auto root = SceneObject::Create("root");
    auto a = SceneObject::Create("a", root->transform());
    SceneObject::Create("deep", a->transform());
    auto b = SceneObject::Create("b", root->transform());
    auto x = SceneObject::Create("x", b->transform());
    // The only Marker in the tree, so a component look-up on another node must come back empty.
    SceneObject::Create("target", x->transform())->AddComponent<Marker>();
    return root;
}

TEST(CvLibSceneTest, ChildPeerAndComponentByPath) {
    auto root = BuildTree();
    auto b = CvLib::Util::GetChild(root.get(), "b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name(), "b");
    EXPECT_EQ(CvLib::Util::GetChild(root->transform(), "b/x/target")->name(), "target");
    EXPECT_FALSE(CvLib::Util::GetChild(root.get(), "b/nothing"));
    // The cast picks the overload, since a bare null would fit several. A null start gives an
    // empty handle.
    EXPECT_FALSE(CvLib::Util::GetChild(static_cast<SceneObject*>(nullptr), "b"));

    auto a = CvLib::Util::GetChild(root.get(), "a");
    // The path is resolved from the parent of a, so "b/x" means root/b/x.
    EXPECT_EQ(CvLib::Util::GetPeer(a.get(), "b/x")->name(), "x");
    EXPECT_FALSE(CvLib::Util::GetPeer(root.get(), "a"));  // a root has no peers
    EXPECT_FALSE(CvLib::Util::GetPeer(static_cast<Transform*>(nullptr), "a"));

    EXPECT_TRUE(CvLib::Util::GetComponent<Marker>(root.get(), "b/x/target"));
    EXPECT_TRUE(CvLib::Util::GetComponent<Marker>(b->transform(), "x/target"));
    // The node a/deep exists, so the empty result comes from the missing component and not from a
    // wrong path.
    EXPECT_FALSE(CvLib::Util::GetComponent<Marker>(root.get(), "a/deep"));
    EXPECT_FALSE(CvLib::Util::GetComponent<Marker>(static_cast<engine::Component*>(nullptr), "x"));
}

TEST(CvLibSceneTest, AddComponentReplacesTheOldOnesAtTheEndOfTheFrame) {
    auto node = SceneObject::Create("node");
    auto old1 = node->AddComponent<Marker>();
    auto old2 = node->AddComponent<Marker>();
    auto fresh = CvLib::Util::AddComponent<Marker>(node.get());
    ASSERT_TRUE(fresh);
    // A new component is made even though two exist, and until the step below all three sit on the
    // node.
    EXPECT_FALSE(fresh.SameObject(old1));
    EXPECT_FALSE(fresh.SameObject(old2));
    engine::App::Step(0.02f);
    EXPECT_FALSE(old1);
    EXPECT_FALSE(old2);
    EXPECT_EQ(node->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(node->GetComponent<Marker>().get(), fresh.get());
    EXPECT_FALSE(CvLib::Util::AddComponent<Marker>(static_cast<SceneObject*>(nullptr)));
}

TEST(CvLibSceneTest, ClearChildDestroysEveryChild) {
    auto root = BuildTree();
    auto a = CvLib::Util::GetChild(root.get(), "a");
    auto b = CvLib::Util::GetChild(root.get(), "b");
    CvLib::Util::ClearChild(root->transform());
    engine::App::Step(0.02f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(root);
    // The children are still attached until the step has run, so a count taken right after
    // ClearChild could not be relied on.
    EXPECT_EQ(root->transform()->childCount(), 0);
    CvLib::Util::ClearChild(nullptr);
}

TEST(CvLibSceneTest, TypeByFullName) {
    // The look-up by name goes through the registry, so the type is registered first; an unknown
    // name gives null.
    engine::ComponentRegistry::Register<Marker>();
    const engine::ComponentType* type = CvLib::Util::GetType(engine::TypeName<Marker>());
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->type, std::type_index(typeid(Marker)));
    EXPECT_EQ(CvLib::Util::GetType("NoSuchClass"), nullptr);
}

TEST(CvLibRandomTest, RangesFromTheEngineSource) {
    // The upper bound is exclusive for integers, so the range from 3 to 4 can only give 3.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(CvLib::Util::GetRandom(3, 4), 3);
    EXPECT_EQ(CvLib::Util::GetRandomf(1.0f, 1.0f), 1.0f);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int v = CvLib::Util::GetRandom(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        seen.insert(v);
    }
    // With even draws, the chance that 200 of them miss one of three values is negligible, so a
    // failure here points to the range.
    EXPECT_EQ(seen.size(), 3u);
    // The same seed gives the same draws.
    engine::Random::InitState(7);
    const int first = CvLib::Util::GetRandom(0, 1000000);
    engine::Random::InitState(7);
    // Equal draws after equal seeds show that the helper uses the engine's generator and not one
    // of its own.
    EXPECT_EQ(CvLib::Util::GetRandom(0, 1000000), first);
}

TEST(CvLibTimeTest, EpochTimeFromTheDeviceClock) {
    engine::Clock::SetUnixMilliseconds(1700000000123);
    EXPECT_EQ(CvLib::Util::GetTimeTotalMilliseconds(), 1700000000123);
    // The seconds keep the milliseconds as a fraction: 1700000000123 ms reads as 1700000000.123 s.
    EXPECT_DOUBLE_EQ(CvLib::Util::GetTimeTotalSeconds(), 1700000000.123);
    engine::Clock::SetUtc(1970, 1, 1, 0, 0, 2);
    // Two seconds after the start of 1970 in UTC is 2000 ms.
    EXPECT_EQ(CvLib::Util::GetTimeTotalMilliseconds(), 2000);
}

TEST(TransformExtensionTest, FindChildByRecursiveSearchesDepthFirst) {
    auto root = BuildTree();
    auto hit = TransformExtension::FindChildByRecursive(root->transform(), "target");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->parent()->gameObject()->name(), "x");
    EXPECT_EQ(TransformExtension::FindChildByRecursive(root->transform(), "b")->gameObject()->name(), "b");
    // A path is tried at each node on the way down: root has no child x, but b does, so "x/target"
    // matches there.
    EXPECT_EQ(TransformExtension::FindChildByRecursive(root->transform(), "x/target")->gameObject()->name(), "target");
    EXPECT_FALSE(TransformExtension::FindChildByRecursive(root->transform(), "missing"));
    EXPECT_FALSE(TransformExtension::FindChildByRecursive(nullptr, "a"));
}

// The one-walk look-up of many names finds what the search of each name
// finds: a name at a shallower level of a later branch loses to one in an
// earlier branch, a child beats a deeper node, the first of two siblings wins.
TEST(TransformExtensionTest, FindChildrenByRecursiveFindsWhatEachSearchFinds) {
    auto root = BuildTree();
    auto a = root->transform()->Find("a");
    SceneObject::Create("target", a->Find("deep").get());       // root/a/deep/target: earlier branch, deeper
    SceneObject::Create("x", a.get());                            // root/a/x: a second "x", earlier branch
    SceneObject::Create("deep", root->transform());               // root/deep: a child of the root
    SceneObject::Create("b", root->transform());                  // root/b twice: the first wins
    const std::vector<std::string> names = {"target", "deep", "x", "b", "x/target", "b/x", "missing", "", "..",
                                            "deep", "target"};
    const auto hits = TransformExtension::FindChildrenByRecursive(root->transform(), names);
    // Results line up with the names by position. Repeated names, the empty one, ".." and those
    // not found each keep their place, so callers can index by name.
    ASSERT_EQ(hits.size(), names.size());
    for (std::size_t k = 0; k < names.size(); ++k)
        EXPECT_EQ(hits[k], TransformExtension::FindChildByRecursive(root->transform(), names[k])) << names[k];
    // Branch a is searched to its end before b, so a/deep/target wins over b/x/target.
    EXPECT_EQ(hits[0]->parent()->gameObject()->name(), "deep") << "the earlier branch's, though deeper";
    EXPECT_EQ(hits[1]->parent(), root->transform()) << "the root's own child";
    EXPECT_FALSE(hits[6]);
    // A null root still gives one empty result per name, so indexing the result needs no special
    // case.
    EXPECT_EQ(TransformExtension::FindChildrenByRecursive(nullptr, names).size(), names.size());
}

TEST(TransformExtensionTest, ResetPosAndRotate) {
    auto node = SceneObject::Create("node");
    node->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    node->transform()->SetLocalRotation(engine::Quaternion(0.0f, 0.7071068f, 0.0f, 0.7071068f));
    node->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    TransformExtension::ResetPosAndRotate(node->transform());
    EXPECT_EQ(node->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(node->transform()->localRotation(), engine::Quaternion::identity());
    // Only position and rotation are reset; the scale of 2 must survive.
    EXPECT_EQ(node->transform()->localScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
}

TEST(DisableQueryTest, TravelsOnTheBusAsASharedObject) {
    auto tip = SceneObject::Create("tip");
    std::shared_ptr<DisableQuery> received;
    EventNote::Add(EventKeys::TIME_TO_DISABLE_TIP,
                   EventNote::Message<std::shared_ptr<DisableQuery>>::FromCallable(
                       [&](std::shared_ptr<DisableQuery> q) { received = q; }));
    auto query = std::make_shared<DisableQuery>(tip->transform(), 1.5f);
    EXPECT_TRUE(EventNote::Invoke(EventKeys::TIME_TO_DISABLE_TIP, query));
    // Compares the pointers, so the handler must have received the very object that was sent and
    // not a copy.
    ASSERT_EQ(received, query);
    EXPECT_EQ(received->Obj.get(), tip->transform());
    EXPECT_FLOAT_EQ(received->DisableTime, 1.5f);
}

}  // namespace

TEST(UtilSoundListTest, BlankEntriesAreDroppedAndOneNameIsDrawn) {
    // Splitting gives "a", an empty piece, a single space, "b" and " c". The blank pieces are
    // dropped, but the leading space of " c" stays, so names are not trimmed.
    EXPECT_EQ(Util::GetRandomSndList("a;; ;b; c"), (std::vector<std::string>{"a", "b", " c"}));
    // One name is left after the blanks are dropped, so the draw has a certain result.
    EXPECT_EQ(Util::RandomOneSnd(" ;se_roar;"), "se_roar");
    std::set<std::string> drawn;
    // With even draws, the chance that 64 of them miss one of the three names is below one in ten
    // billion.
    for (int i = 0; i < 64; ++i) drawn.insert(Util::RandomOneSnd("a;b;c"));
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b", "c"}));
    // With nothing to draw from, the result is an empty string and an error is logged that quotes
    // the whole list in brackets.
    EXPECT_EQ(Util::RandomOneSnd("; ;"), "");
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "RandomOneSnd failed! [; ;]"));
}

TEST(UtilSoundListTest, SetLayerRecursivelyReachesInactiveObjects) {
    Ref<SceneObject> root = SceneObject::Create("root");
    Ref<SceneObject> child = SceneObject::Create("child", root->transform());
    Ref<SceneObject> leaf = SceneObject::Create("leaf", child->transform());
    // Switches off the middle object, so the walk must pass through an inactive node to reach the
    // leaf below it.
    child->SetActive(false);
    Util::SetLayerRecursively(root.get(), 9);
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(child->layer(), 9);
    EXPECT_EQ(leaf->layer(), 9);
}
