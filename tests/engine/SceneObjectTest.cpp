/*
 * Covers the scene object itself: its names and layers, active state, lookups, destruction and
 * being kept across loads. The tests build small trees with Child and then check what a change to
 * one object does to its parents and children. Object::Destroy needs an App::Step to take effect,
 * while DestroyImmediate and SetActive show their results at once.
 */
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

using namespace engine;

namespace {
Ref<SceneObject> Child(const char* name, const Ref<SceneObject>& parent) {
    return SceneObject::Create(name, parent->transform());
}
}  // namespace

TEST(SceneObjectTest, NameTagLayerAndIds) {
    Ref<SceneObject> a = SceneObject::Create("A");
    Ref<SceneObject> b = SceneObject::Create();
    EXPECT_EQ(a->name(), "A");
    EXPECT_EQ(b->name(), "New Game Object");
    EXPECT_EQ(a->tag(), "Untagged");
    a->SetTag("Player");
    EXPECT_TRUE(a->CompareTag("Player"));
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    // The object and its transform are separate engine objects, each with its own id.
    EXPECT_NE(a->GetInstanceID(), a->transform()->GetInstanceID());
    a->SetLayer(5);
    EXPECT_EQ(a->layer(), 5);
    a->SetLayer("Water");
    EXPECT_EQ(a->layer(), 4);
    Layers::SetName(10, "Actors");
    a->SetLayer("Actors");
    EXPECT_EQ(a->layer(), 10);
    // Layers run from 0 to 31, one for each bit of a 32-bit mask. Both 32 and the unknown name are
    // refused with an error, and the layer stays at 10.
    a->SetLayer(32);
    a->SetLayer("NoSuchLayer");
    EXPECT_EQ(a->layer(), 10);
    EXPECT_EQ(Log::CountCaptured(LogType::Error), 2);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(Layers::NameToLayer("CutScene"), 8);
    EXPECT_EQ(Layers::NameToLayer("UnSceneBlack"), 9);
    // Default is layer 0 and UI is layer 5, which gives 1 + 32 = 33; the unknown name adds no bit.
    EXPECT_EQ(Layers::GetMask({"Default", "UI", "nope"}), 0b100001);
}

TEST(SceneObjectTest, ActiveSelfAndInHierarchy) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> mid = Child("Mid", root);
    Ref<SceneObject> leaf = Child("Leaf", mid);
    EXPECT_TRUE(leaf->activeInHierarchy());
    mid->SetActive(false);
    // activeSelf is the object's own flag and isn't touched by a parent. activeInHierarchy also
    // needs every ancestor to be active.
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_FALSE(mid->activeInHierarchy());
    EXPECT_TRUE(root->activeInHierarchy());
    leaf->SetActive(false);
    mid->SetActive(true);
    // Turning mid back on doesn't revive leaf, whose own flag was cleared in the meantime.
    EXPECT_FALSE(leaf->activeInHierarchy());
    leaf->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());
}

TEST(SceneObjectTest, FindByPathAndDepthFirst) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> a = Child("a", root);
    Ref<SceneObject> b = Child("b", a);
    Ref<SceneObject> c = Child("c", b);
    Ref<SceneObject> x = Child("x", root);
    Ref<SceneObject> c2 = Child("c", x);
    EXPECT_TRUE(root->FindChild("a/b/c") == c);
    EXPECT_TRUE(root->FindChild("x/c") == c2);
    EXPECT_TRUE(root->FindChild("a") == a);
    // Each part of a path must name a direct child of the one before. c sits below b, so skipping
    // b finds nothing.
    EXPECT_FALSE(root->FindChild("a/c"));
    EXPECT_FALSE(root->FindChild("nothing/b"));
    // The two dots step up from b to a, and the path then goes down again through b to c.
    EXPECT_TRUE(b->transform()->Find("../b/c") == c->transform());
    // Depth-first in sibling order: the c under a/b comes before the c under x.
    EXPECT_TRUE(root->FindInDescendants("c") == c);
    // The search covers descendants only, not the object it starts from.
    EXPECT_FALSE(root->FindInDescendants("Root"));
    b->SetActive(false);
    EXPECT_TRUE(root->FindChild("a/b/c") == c);  // paths see inactive objects
    EXPECT_TRUE(root->FindInDescendants("c") == c);
}

TEST(SceneObjectTest, StaticFindByNameSeesActiveLoadedObjectsOnly) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> a = Child("Target", root);
    EXPECT_TRUE(SceneObject::FindByName("Target") == a);
    EXPECT_TRUE(SceneObject::FindByName("Root/Target") == a);
    EXPECT_TRUE(SceneObject::FindByName("/Root/Target") == a);
    // The parts must run from parent to child, so the reversed path has no match even though both
    // names exist.
    EXPECT_FALSE(SceneObject::FindByName("Target/Root"));
    root->SetActive(false);
    // An inactive root hides the child too, although the child's own flag is still set.
    EXPECT_FALSE(SceneObject::FindByName("Target"));
    root->SetActive(true);
    Object::DontDestroyOnLoad(root);
    // Kept objects are outside the active scene but can still be found by name.
    EXPECT_TRUE(SceneObject::FindByName("Root/Target") == a);
    Object::DestroyImmediate(a);
    EXPECT_FALSE(SceneObject::FindByName("Target"));
}

TEST(SceneObjectTest, DeferredDestroyHappensAtTheEndOfTheFrame) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> child = Child("Child", root);
    Object::Destroy(root);
    EXPECT_TRUE(root);
    // Until the frame ends, an object marked for destruction is still alive and can be found, and
    // so can its children.
    EXPECT_TRUE(SceneObject::FindByName("Child"));
    App::Step(0.1f);
    EXPECT_FALSE(root);
    EXPECT_FALSE(child);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST(SceneObjectTest, DestroyImmediateTakesChildrenAndDetaches) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> a = Child("a", root);
    Ref<SceneObject> b = Child("b", root);
    Ref<SceneObject> deep = Child("deep", a);
    Object::DestroyImmediate(a);
    EXPECT_FALSE(a);
    EXPECT_FALSE(deep);
    EXPECT_EQ(root->transform()->childCount(), 1);
    // The child list closes up when a goes, so b moves from index 1 to index 0.
    EXPECT_TRUE(root->transform()->GetChild(0) == b->transform());
    Object::DestroyImmediate(a);  // already gone: nothing happens
    Object::DestroyImmediate(nullptr);
    EXPECT_EQ(Log::CountCaptured(LogType::Error), 0);
}

TEST(SceneObjectTest, KeptObjectsLiveInTheKeptScene) {
    Ref<SceneObject> keep = SceneObject::Create("Keep");
    Ref<SceneObject> child = Child("Child", keep);
    EXPECT_FALSE(keep->IsKept());
    Object::DontDestroyOnLoad(child);  // not a root: refused
    EXPECT_TRUE(Log::HasCaptured(LogType::Warning, "DontDestroyOnLoad"));
    // A component may be passed in place of its object; the object that owns it is kept, and its
    // children move along with it.
    Object::DontDestroyOnLoad(keep->transform());
    EXPECT_TRUE(keep->IsKept());
    EXPECT_TRUE(child->IsKept());
    EXPECT_EQ(keep->scene().name(), "DontDestroyOnLoad");
    EXPECT_TRUE(keep->scene() == SceneManager::GetKeptScene());
    // The root has left the active scene, not just been marked, so none remain there.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}
