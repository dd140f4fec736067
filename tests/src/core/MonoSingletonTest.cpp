/*
 * Checks how a component type keeps a single registered instance: creation on first use, rejection
 * of a second one, finalising, and re-creation after loss. Each probe type replaces different
 * handlers, so the tests can tell which step registers, finalises or clears the slot. Instances
 * live in the engine's world, so deferred destruction needs a frame step before its effects are
 * checked. The counters are static and outlive the components they count.
 */
#include "core/MonoSingleton.h"

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace core_test {

struct SingletonProbe : MonoSingleton<SingletonProbe> {
    static int s_Inits;
    static int s_Finals;
    void OnInitialize() override { ++s_Inits; }
    void OnFinalize() override {
        ++s_Finals;
        // The base call empties the slot. A finaliser without it leaves the slot pointing at the
        // old component, as StickyProbe shows.
        MonoSingleton<SingletonProbe>::OnFinalize();
    }
};
int SingletonProbe::s_Inits = 0;
int SingletonProbe::s_Finals = 0;

// Replaces the creation handler: only disables itself, so it registers at the
// first use of instance().
struct LazyProbe : MonoSingleton<LazyProbe> {
    static int s_Inits;
    void Awake() override { SetEnabled(false); }
    void OnInitialize() override { ++s_Inits; }
};
int LazyProbe::s_Inits = 0;

// Replaces the destruction handler: destroying it does not finalise it; quitting does.
struct KeepProbe : MonoSingleton<KeepProbe> {
    static int s_Finals;
    void OnInitialize() override {}
    // The empty body stands in for the base handler, so destruction never reaches OnFinalize by
    // this way.
    void OnDestroy() override {}
    void OnFinalize() override {
        ++s_Finals;
        MonoSingleton<KeepProbe>::OnFinalize();
    }
};
int KeepProbe::s_Finals = 0;

// Its finalisation does not clear the slot.
struct StickyProbe : MonoSingleton<StickyProbe> {
    static int s_Inits;
    void OnInitialize() override { ++s_Inits; }
    void OnFinalize() override {}
};
int StickyProbe::s_Inits = 0;

// No test may call instance() on this type, since one check relies on it never having been
// created.
struct UnusedProbe : MonoSingleton<UnusedProbe> {
    void OnInitialize() override {}
};

}  // namespace core_test

namespace {

using namespace core_test;
using engine::Log;
using engine::LogType;

class MonoSingletonTest : public ::testing::Test {
protected:
    // Static counters keep their values from test to test, so exact counts such as 1 or 2 hold
    // only after this reset.
    void SetUp() override {
        SingletonProbe::s_Inits = SingletonProbe::s_Finals = 0;
        LazyProbe::s_Inits = 0;
        KeepProbe::s_Finals = 0;
        StickyProbe::s_Inits = 0;
    }
};

TEST_F(MonoSingletonTest, FirstUseCreatesAnObjectNamedAfterTheTypeAndLogsOnce) {
    SingletonProbe* first = SingletonProbe::instance();
    ASSERT_NE(first, nullptr);
    // The name includes the namespace, so moving or renaming the probe changes this string and the
    // log text below.
    EXPECT_EQ(first->gameObject()->name(), "core_test.SingletonProbe");
    EXPECT_EQ(SingletonProbe::s_Inits, 1);
    EXPECT_TRUE(SingletonProbe::IsValid());
    EXPECT_EQ(SingletonProbe::instance(), first);
    EXPECT_EQ(SingletonProbe::s_Inits, 1);
    // Two calls to instance() have run by now; one log line shows that only creation logs.
    EXPECT_EQ(Log::CountCaptured(LogType::Log, "<color=magenta>Init MonoSingleton core_test.SingletonProbe</color>"), 1);
    EXPECT_FALSE(first->gameObject()->IsKept());
}

TEST_F(MonoSingletonTest, SecondComponentDestroysItsWholeObjectAtOnce) {
    SingletonProbe* first = SingletonProbe::instance();
    auto other = engine::SceneObject::Create("Other");
    auto child = engine::SceneObject::Create("Child", other->transform());
    auto second = other->AddComponent<SingletonProbe>();
    // The handle is already empty when AddComponent returns, with no frame step: the duplicate
    // woke, found the slot taken and destroyed its whole object, child included.
    EXPECT_FALSE(second);
    EXPECT_FALSE(other);
    EXPECT_FALSE(child);
    EXPECT_TRUE(Log::HasCaptured(LogType::Warning, "MonoSingleton::Initialize() DestroyImmediate() Die Other"));
    EXPECT_EQ(SingletonProbe::instance(), first);
    EXPECT_EQ(SingletonProbe::s_Inits, 1);
    // Dropping a duplicate must not finalise, or it would clear the slot of the component that is
    // still registered.
    EXPECT_EQ(SingletonProbe::s_Finals, 0);
}

TEST_F(MonoSingletonTest, IsValidOnAnUnusedTypeIsFalseAndCreatesNothing) {
    EXPECT_FALSE(UnusedProbe::IsValid());
    // Asking for validity must not create an instance, so neither the object nor the creation log
    // may exist.
    EXPECT_FALSE(engine::SceneObject::FindByName("core_test.UnusedProbe"));
    EXPECT_FALSE(Log::HasCaptured(LogType::Log, "Init MonoSingleton"));
}

TEST_F(MonoSingletonTest, AfterTheRegisteredComponentIsDestroyedAFreshOneIsMade) {
    SingletonProbe* first = SingletonProbe::instance();
    engine::Object::Destroy(first->gameObject());
    // The component is destroyed and finalised in this step, not in the Destroy call.
    engine::App::Step(0.02f);
    EXPECT_EQ(SingletonProbe::s_Finals, 1);
    EXPECT_FALSE(SingletonProbe::IsValid());
    SingletonProbe* fresh = SingletonProbe::instance();
    ASSERT_NE(fresh, nullptr);
    // One initialisation for the first component and one for its replacement.
    EXPECT_EQ(SingletonProbe::s_Inits, 2);
    EXPECT_EQ(Log::CountCaptured(LogType::Log, "Init MonoSingleton core_test.SingletonProbe"), 2);
}

TEST_F(MonoSingletonTest, ReInitInstanceOnTheRegisteredDoesNothingOnAnotherDestroysIt) {
    SingletonProbe* first = SingletonProbe::instance();
    first->ReInitInstance();
    EXPECT_EQ(SingletonProbe::s_Inits, 1);

    // An inactive object's component has not woken, so it is not registered yet.
    auto sleeper = engine::SceneObject::Create("Sleeper");
    // This must come before AddComponent. On an active object the component would wake at once and
    // be destroyed as a duplicate, leaving nothing to call ReInitInstance on.
    sleeper->SetActive(false);
    auto second = sleeper->AddComponent<SingletonProbe>();
    ASSERT_TRUE(second);
    // Runs the same registration that waking would have run. The slot belongs to another
    // component, so this one's object is destroyed immediately.
    second->ReInitInstance();
    EXPECT_FALSE(sleeper);
    EXPECT_TRUE(Log::HasCaptured(LogType::Warning, "MonoSingleton::Initialize() DestroyImmediate() Die Sleeper"));
    EXPECT_EQ(SingletonProbe::instance(), first);
}

TEST_F(MonoSingletonTest, ExistingActiveComponentIsFoundBeforeOneIsCreated) {
    auto holder = engine::SceneObject::Create("Holder");
    auto lazy = holder->AddComponent<LazyProbe>();
    // The component is present but its own Awake did not register it, so the slot is still empty
    // until instance() searches the scene, adopts it and initialises it.
    EXPECT_FALSE(LazyProbe::IsValid());
    EXPECT_EQ(LazyProbe::s_Inits, 0);
    EXPECT_EQ(LazyProbe::instance(), lazy.get());
    EXPECT_EQ(LazyProbe::s_Inits, 1);
    EXPECT_FALSE(engine::SceneObject::FindByName("core_test.LazyProbe"));
}

TEST_F(MonoSingletonTest, OwnDestructionHandlerSkipsFinalisingButQuittingFinalises) {
    KeepProbe* keep = KeepProbe::instance();
    // Quitting finalises by a route of its own, since the type's OnDestroy does nothing.
    engine::App::Quit();
    EXPECT_EQ(KeepProbe::s_Finals, 1);
    EXPECT_FALSE(KeepProbe::IsValid());
    // A second finalising call finds the slot empty.
    KeepProbe::Destroyed(keep);
    EXPECT_EQ(KeepProbe::s_Finals, 1);
}

TEST_F(MonoSingletonTest, DestroyingATypeWithItsOwnDestructionHandlerDoesNotFinalise) {
    KeepProbe* keep = KeepProbe::instance();
    engine::Object::Destroy(keep->gameObject());
    engine::App::Step(0.02f);
    EXPECT_EQ(KeepProbe::s_Finals, 0);
    EXPECT_FALSE(KeepProbe::IsValid());  // the destroyed component counts as absent
}

TEST_F(MonoSingletonTest, FinaliserThatKeepsTheSlotStillLetsAFreshOneBeMade) {
    StickyProbe* first = StickyProbe::instance();
    engine::Object::Destroy(first->gameObject());
    engine::App::Step(0.02f);
    EXPECT_FALSE(StickyProbe::IsValid());
    // The slot still refers to the destroyed component here. It has to count as empty, otherwise
    // no second initialisation would happen.
    ASSERT_NE(StickyProbe::instance(), nullptr);
    EXPECT_EQ(StickyProbe::s_Inits, 2);
}

TEST_F(MonoSingletonTest, DestroyedComparesTheVeryObject) {
    SingletonProbe* first = SingletonProbe::instance();
    auto sleeper = engine::SceneObject::Create("Sleeper");
    sleeper->SetActive(false);
    auto other = sleeper->AddComponent<SingletonProbe>();
    // The slot holds a different component of the same type, so this call must leave it alone;
    // only the registered one may finalise.
    SingletonProbe::Destroyed(other.get());
    EXPECT_EQ(SingletonProbe::s_Finals, 0);
    SingletonProbe::Destroyed(first);
    EXPECT_EQ(SingletonProbe::s_Finals, 1);
    // The object of the first component still exists, so it is the finaliser that emptied the
    // slot, not the destruction.
    EXPECT_FALSE(SingletonProbe::IsValid());
}

TEST_F(MonoSingletonTest, WorldResetEmptiesTheSlot) {
    SingletonProbe::instance();
    engine::App::ResetWorld();
    EXPECT_FALSE(SingletonProbe::IsValid());
}

}  // namespace
