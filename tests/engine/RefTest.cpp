/*
 * Checks that a Ref tracks the life of its object: it reads as null once the object is destroyed,
 * yet still remembers which object it pointed to. Equality, ReferenceEquals and HasTarget answer
 * different questions after destruction, and the tests keep them apart.
 */
#include "engine/Ref.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

using namespace engine;

// Named (not anonymous): component types need program-wide unique names.
namespace ref_test {
struct Marker : Component {};
}  // namespace ref_test
using namespace ref_test;

TEST(RefTest, ReadsNullOnceDestroyedAndKeepsIdentity) {
    Ref<SceneObject> a = SceneObject::Create("A");
    Ref<SceneObject> b = SceneObject::Create("B");
    Ref<SceneObject> a2 = a;
    EXPECT_TRUE(a);
    EXPECT_TRUE(a == a2);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(ReferenceEquals(a, a2));
    Object::DestroyImmediate(a);
    EXPECT_FALSE(a);
    EXPECT_TRUE(a == nullptr);
    EXPECT_EQ(a.get(), nullptr);
    // HasTarget tells a Ref whose object was destroyed from one that never had an object; both
    // test false and both throw on access.
    EXPECT_TRUE(a.HasTarget());
    // Destroyed objects compare equal to null and to each other, but only the
    // same object is the same reference.
    Object::DestroyImmediate(b);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(ReferenceEquals(a, b));
    EXPECT_TRUE(a.SameObject(a2));
    EXPECT_THROW((void)a->name(), MissingReferenceError);
    Ref<SceneObject> empty;
    EXPECT_FALSE(empty.HasTarget());
    EXPECT_THROW((void)empty->name(), MissingReferenceError);
}

TEST(RefTest, ConvertsAlongTheClassTreeAndHashesByIdentity) {
    Ref<SceneObject> o = SceneObject::Create("O");
    Ref<Marker> m = o->AddComponent<Marker>();
    Ref<Component> asBase = m;
    EXPECT_TRUE(asBase == m);
    EXPECT_TRUE(asBase.As<Marker>() == m);
    // A cast to a type the object doesn't have gives an empty Ref and does not throw.
    EXPECT_FALSE(asBase.As<Transform>());
    Marker* raw = m;
    EXPECT_EQ(raw, m.get());
    EXPECT_TRUE(m == raw);
    // Both components sit on one scene object but are separate entries, since identity belongs to
    // the component.
    std::unordered_set<Ref<Component>> set{asBase, Ref<Component>(o->transform())};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.count(Ref<Component>(m)), 1u);
    Object::DestroyImmediate(m);
    // asBase was never passed to DestroyImmediate, but it refers to the same component and so
    // reads null too.
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(o);
}
