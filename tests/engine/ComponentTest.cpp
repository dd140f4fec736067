/*
 * Steps small worlds frame by frame and compares the exact order of the callbacks their components
 * receive. The probes write into one shared list, which the fixture empties before each test and
 * Take() empties between expectations. Awake, OnEnable, OnDisable and immediate destruction act
 * inside the call that causes them, while Start, the update stages and deferred destruction need
 * App::Step. Later tests cover component look-ups, type names, and components that rest from the
 * update stage.
 */
#include "engine/Component.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "engine/App.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

using namespace engine;

// Named (not anonymous): component types need program-wide unique names.
namespace component_test {
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Each entry uses the tag held at the moment of the call. Awake and OnEnable on an active object
// run inside AddComponent, so they are logged as "R" even if the caller sets a tag right after.
struct Recorder : Component {
    std::string tagName = "R";
    void Note(const char* what) { Calls().push_back(tagName + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override {
        if (recordFixed) Note("FixedUpdate");
    }
    // Off by default because the number of fixed steps in a frame depends on its length and on the
    // fixed delta, which would blur the lists of tests about other stages.
    bool recordFixed = false;
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct Other : Component {};
struct Derived : Recorder {};

// The object is gone before AddComponent returns, so the caller's result must already be a null
// Ref.
struct SelfDestroyingInAwake : Component {
    void Awake() override { Object::DestroyImmediate(gameObject()); }
};

struct Throws : Component {
    void Awake() override { throw std::runtime_error("bad awake"); }
    void Update() override { throw std::runtime_error("bad update"); }
};

// The flag limits this to one addition; without it each frame would add another Recorder.
struct AddsInUpdate : Component {
    bool added = false;
    void Update() override {
        if (!added) {
            added = true;
            AddComponent<Recorder>()->tagName = "late";
        }
    }
};

class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override { Calls().clear(); }
};

// Copies the list and then empties it, so each expectation sees just the calls made since the one
// before. A bare Take() drops the calls made during set-up.
std::vector<std::string> Take() {
    std::vector<std::string> c = Calls();
    Calls().clear();
    return c;
}

using V = std::vector<std::string>;
}  // namespace component_test
using namespace component_test;

TEST_F(ComponentTest, LifecycleRunsInEngineOrder) {
    Ref<SceneObject> o = SceneObject::Create("O");
    Ref<Recorder> r = o->AddComponent<Recorder>();
    r->recordFixed = true;
    EXPECT_EQ(Take(), (V{"R.Awake", "R.OnEnable"}));
    Time::SetFixedDeltaTime(0.05f);
    App::Step(0.05f);
    EXPECT_EQ(Take(), (V{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
    App::Step(0.01f);  // not enough scaled time for a fixed step
    EXPECT_EQ(Take(), (V{"R.Update", "R.LateUpdate"}));
    App::Step(0.14f);  // 0.15 accumulated: three fixed steps
    EXPECT_EQ(Take(), (V{"R.FixedUpdate", "R.FixedUpdate", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
    // OnDisable comes from this call, not from the frame: the step that follows adds nothing.
    r->SetEnabled(false);
    App::Step(0.01f);
    EXPECT_EQ(Take(), (V{"R.OnDisable"}));
    r->SetEnabled(true);
    // The destruction is deferred, so the component still gets its Update and LateUpdate in the
    // next frame, then OnDisable and OnDestroy. Start is not repeated after the component is
    // enabled again.
    Object::Destroy(o);
    App::Step(0.01f);
    EXPECT_EQ(Take(), (V{"R.OnEnable", "R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
    EXPECT_FALSE(r);
}

// A frame with no component to step moves the fixed time on as a frame that
// steps one does, frame by frame, over frames of uneven lengths.
TEST_F(ComponentTest, FixedTimeMovesOnAlikeWithAndWithoutAComponentToStep) {
    // With a fixed delta of 0.02, 0.5 is worth 25 steps, 0.0 adds nothing, and 0.013 or 0.001
    // alone is less than one step and has to be carried over.
    const float frames[] = {0.5f, 0.013f, 0.07f, 1.0f / 30.0f, 0.02f, 0.5f, 0.0f, 0.119f, 0.5f, 0.001f};
    // Resets the world before the run so that both start from the same time, and after it so that
    // nothing stays behind. The fixed time is noted after each frame, so a drift shows at the
    // frame where it begins.
    const auto play = [&frames](bool withComponent) {
        App::ResetWorld();
        Time::SetFixedDeltaTime(0.02f);
        Ref<SceneObject> o = SceneObject::Create("O");
        if (withComponent) o->AddComponent<Recorder>();
        std::vector<float> fixedTimes;
        for (int round = 0; round < 20; ++round)
            for (float frame : frames) {
                App::Step(frame);
                EXPECT_FALSE(Time::inFixedTimeStep());
                fixedTimes.push_back(Time::fixedTime());
            }
        App::ResetWorld();
        return fixedTimes;
    };
    const std::vector<float> stepped = play(true);
    // Floats are compared for equality on purpose: both runs must add up with the same rounding,
    // not just end up close.
    EXPECT_EQ(play(false), stepped);
    // Keeps the comparison from passing with two clocks that both stand still, or that cut the
    // long frames short.
    EXPECT_GT(stepped.back(), 35.0f);  // 20 rounds of 1.756 s
}

TEST_F(ComponentTest, InactiveObjectDefersAwakeAndDisabledComponentDefersStart) {
    Ref<SceneObject> o = SceneObject::Create("O");
    o->SetActive(false);
    Ref<Recorder> r = o->AddComponent<Recorder>();
    App::Step(0.1f);
    EXPECT_TRUE(Take().empty());
    // The component has not been awoken or enabled yet, so disabling it logs no OnDisable.
    r->SetEnabled(false);
    o->SetActive(true);
    EXPECT_EQ(Take(), (V{"R.Awake"}));  // awakes even while disabled
    App::Step(0.1f);
    EXPECT_TRUE(Take().empty());
    // OnEnable runs at once, but the Start put off until now waits for the next frame, where it
    // comes before Update.
    r->SetEnabled(true);
    App::Step(0.1f);
    EXPECT_EQ(Take(), (V{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
    // An object that never woke gets no OnDestroy.
    Ref<SceneObject> sleeping = SceneObject::Create("S");
    sleeping->SetActive(false);
    sleeping->AddComponent<Recorder>();
    Object::DestroyImmediate(sleeping);
    EXPECT_TRUE(Take().empty());
}

// The new component is awoken and enabled in the middle of the update stage, yet gets neither
// Update nor LateUpdate in that frame.
TEST_F(ComponentTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Ref<SceneObject> o = SceneObject::Create("O");
    o->AddComponent<AddsInUpdate>();
    App::Step(0.1f);
    // Awake runs inside AddComponent, before the caller can set anything.
    EXPECT_EQ(Take(), (V{"R.Awake", "R.OnEnable"}));
    App::Step(0.1f);
    EXPECT_EQ(Take(), (V{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(ComponentTest, DeactivationAndActivationWalkTheSubtree) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> child = SceneObject::Create("Child", root->transform());
    root->AddComponent<Recorder>()->tagName = "root";
    child->AddComponent<Recorder>()->tagName = "child";
    Take();
    root->SetActive(false);
    EXPECT_EQ(Take(), (V{"root.OnDisable", "child.OnDisable"}));
    // The child is already inactive through its parent, so this logs nothing. It does count when
    // the parent returns: only the root is enabled, and the child waits for its own
    // SetActive(true).
    child->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(Take(), (V{"root.OnEnable"}));
    child->SetActive(true);
    EXPECT_EQ(Take(), (V{"child.OnEnable"}));
}

TEST_F(ComponentTest, DestroyInOwnAwakeLeavesANullRef) {
    Ref<SceneObject> o = SceneObject::Create("O");
    Ref<SelfDestroyingInAwake> c = o->AddComponent<SelfDestroyingInAwake>();
    EXPECT_FALSE(c);
    EXPECT_FALSE(o);
    App::Step(0.1f);  // nothing left behind to trip over
}

TEST_F(ComponentTest, ExceptionsAreLoggedWithTheTypeNameAndTheFrameGoesOn) {
    Ref<SceneObject> o = SceneObject::Create("O");
    o->AddComponent<Throws>();
    o->AddComponent<Recorder>();
    App::Step(0.1f);
    // A throwing Awake does not take the component out of the world: its Update is still called
    // later and logs the second exception.
    EXPECT_TRUE(Log::HasCaptured(LogType::Exception, "Throws.Awake: bad awake"));
    EXPECT_TRUE(Log::HasCaptured(LogType::Exception, "Throws.Update: bad update"));
    EXPECT_EQ(Take(), (V{"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
    // Using a destroyed component through its Ref is caught the same way.
    struct UsesDead : Component {
        Ref<SceneObject> target;
        void Update() override { (void)target->name(); }
    };
    Ref<SceneObject> gone = SceneObject::Create("Gone");
    // The Ref is filled while the target is alive; after the destruction, reaching through it
    // throws instead of touching a dead object.
    o->AddComponent<UsesDead>()->target = gone;
    Object::DestroyImmediate(gone);
    App::Step(0.1f);
    App::Step(0.1f);
    // Two frames give two entries, so a component that throws stays in the update order.
    EXPECT_EQ(Log::CountCaptured(LogType::Exception, "UsesDead.Update: The object of type 'engine.SceneObject' has been destroyed"), 2);
}

TEST_F(ComponentTest, GetComponentFamily) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> mid = SceneObject::Create("Mid", root->transform());
    Ref<SceneObject> leaf = SceneObject::Create("Leaf", mid->transform());
    Ref<Recorder> r1 = root->AddComponent<Recorder>();
    Ref<Derived> d = root->AddComponent<Derived>();
    Ref<Other> midOther = mid->AddComponent<Other>();
    Ref<Other> leafOther = leaf->AddComponent<Other>();
    // The first match in the order of addition wins: Derived is a Recorder too, but was added
    // later.
    EXPECT_TRUE(root->GetComponent<Recorder>() == r1);
    EXPECT_TRUE(root->GetComponent<Derived>() == d);
    EXPECT_EQ(root->GetComponents<Recorder>().size(), 2u);  // base type finds subtypes
    EXPECT_TRUE(root->GetComponent<Transform>() == root->transform());
    EXPECT_FALSE(root->GetComponent<Other>());
    EXPECT_TRUE(r1->GetComponentInChildren<Other>() == midOther);
    EXPECT_EQ(root->GetComponentsInChildren<Other>().size(), 2u);
    EXPECT_TRUE(leaf->GetComponentInParent<Recorder>() == r1);
    // Deactivating the middle object hides the leaf as well, although the leaf's own switch is
    // still on. Passing true to the look-ups includes inactive objects.
    mid->SetActive(false);
    EXPECT_FALSE(root->GetComponentInChildren<Other>());
    EXPECT_TRUE(root->GetComponentInChildren<Other>(true) == midOther);
    EXPECT_EQ(root->GetComponentsInChildren<Other>().size(), 0u);
    EXPECT_EQ(root->GetComponentsInChildren<Other>(true).size(), 2u);
    // Just the root's own transform counts, since the other two objects are inactive at this
    // point.
    EXPECT_EQ(root->GetComponentsInChildren<Transform>().size(), 1u);
    mid->SetActive(true);
    EXPECT_TRUE(Object::FindObjectOfType<Other>() == midOther);
    EXPECT_EQ(Object::FindObjectsOfType<Other>().size(), 2u);
    Object::DestroyImmediate(midOther);
    EXPECT_TRUE(Object::FindObjectOfType<Other>() == leafOther);
    // The transform counts as a component, so one remains after the only other is destroyed.
    EXPECT_EQ(mid->componentCount(), 1);
    EXPECT_TRUE(root->GetComponent("Derived") == nullptr);  // local types have longer names
    // The look-up by string takes the full name as the component itself reports it.
    EXPECT_TRUE(root->GetComponent(d->GetTypeName()) == d);
}

namespace component_test {
// A polymorphic base unrelated to Component; MarkedRecorder combines it with Recorder, so type
// look-ups also meet a class with two bases.
struct Marked {
    virtual ~Marked() = default;
};
struct MarkedRecorder : Recorder, Marked {};
// Many types of their own, more than a type's answers are kept for.
template <int N>
struct Numbered : Component {};
// The fold over the comma operator adds the types from left to right, so Numbered<0> comes first
// and the highest number last.
template <int... N>
void AddNumbered(SceneObject& o, std::integer_sequence<int, N...>) {
    (o.AddComponent<Numbered<N>>(), ...);
}
}  // namespace component_test

TEST_F(ComponentTest, ALookUpByTypeFindsWhatACastFindsForEveryTypeMetAndAfterManyOthers) {
    Ref<SceneObject> o = SceneObject::Create("Many");
    AddNumbered(*o, std::make_integer_sequence<int, 40>());
    Ref<MarkedRecorder> marked = o->AddComponent<MarkedRecorder>();
    Ref<Derived> derived = o->AddComponent<Derived>();
    // Asked twice: the second time from what was kept.
    for (int round = 0; round < 2; ++round) {
        // Both MarkedRecorder and Derived are Recorders; the marked one was added first and has to
        // be the answer in both rounds.
        EXPECT_TRUE(o->GetComponent<Recorder>() == marked);
        EXPECT_TRUE(o->GetComponent<Derived>() == derived);
        EXPECT_TRUE(o->GetComponent<MarkedRecorder>() == marked);
        EXPECT_TRUE(o->GetComponent<Numbered<39>>() == o->GetComponent<Numbered<39>>());
        EXPECT_TRUE(o->GetComponent<Numbered<39>>());
        EXPECT_FALSE(o->GetComponent<Other>());
        EXPECT_EQ(o->GetComponents<Recorder>().size(), 2u);
        // 40 numbered types, MarkedRecorder, Derived and the transform make 43.
        EXPECT_EQ(o->GetComponents<Component>().size(), 43u);  // the transform too
        for (const Ref<Component>& c : o->GetComponents<Component>()) {
            // The cast is the yardstick: IsA must agree with it for exact types, subtypes and
            // unrelated types alike.
            EXPECT_EQ(detail::IsA<Recorder>(c.get()), dynamic_cast<const Recorder*>(c.get()) != nullptr)
                << c->GetTypeName();
            EXPECT_EQ(detail::IsA<Numbered<7>>(c.get()), dynamic_cast<const Numbered<7>*>(c.get()) != nullptr)
                << c->GetTypeName();
        }
    }
    // A null pointer is of no type, as with a cast.
    EXPECT_FALSE(detail::IsA<Recorder>(nullptr));
}

TEST_F(ComponentTest, DestroyedComponentsAreAbsentButPendingOnesStay) {
    Ref<SceneObject> o = SceneObject::Create("O");
    Ref<Other> a = o->AddComponent<Other>();
    // A deferred destruction leaves the component findable until the frame ends; code that
    // replaces one must expect to meet the old one.
    Object::Destroy(a);
    EXPECT_TRUE(o->GetComponent<Other>() == a);
    App::Step(0.1f);
    EXPECT_FALSE(o->GetComponent<Other>());
    EXPECT_FALSE(a);
    // A transform cannot be destroyed apart from its object: the call logs an error and the
    // transform stays.
    Object::DestroyImmediate(o->transform());
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "Transform"));
    EXPECT_TRUE(o->transform());
}

TEST_F(ComponentTest, FullTypeNamesUseDots) {
    EXPECT_EQ(TypeName<Transform>(), "engine.Transform");
    // A library type goes through the same conversion, whose spelling varies by platform, so only
    // the absence of "::" is checked.
    EXPECT_EQ(DisplayTypeName(typeid(std::string).name()).find("::"), std::string::npos);
    Ref<SceneObject> o = SceneObject::Create("O");
    EXPECT_EQ(o->transform()->GetTypeName(), "engine.Transform");
    EXPECT_EQ(ComponentRegistry::Find("engine.Transform")->type, typeid(Transform));
    EXPECT_EQ(ComponentRegistry::Find("no.Such"), nullptr);
    // An unknown name gives a null Ref and a logged error, not an exception.
    EXPECT_FALSE(o->AddComponent("no.Such"));
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "no.Such"));
}

TEST_F(ComponentTest, DestroyingDuringUpdateSkipsTheDestroyedAndKeepsTheFrameSafe) {
    struct Killer : Component {
        Ref<SceneObject> victim;
        void Update() override {
            Object::DestroyImmediate(victim);
            // The object goes while its own Update is still running, so the walk must cope with
            // losing both the current entry and one ahead of it.
            Object::DestroyImmediate(gameObject());
        }
    };
    Ref<SceneObject> k = SceneObject::Create("K");
    Ref<SceneObject> v = SceneObject::Create("V");
    k->AddComponent<Killer>()->victim = v;
    v->AddComponent<Recorder>()->tagName = "victim";
    Take();
    App::Step(0.1f);
    // The victim comes later in the update order and is gone before its turn.
    EXPECT_EQ(Take(), (V{"victim.Start", "victim.OnDisable", "victim.OnDestroy"}));
    EXPECT_FALSE(k);
    EXPECT_FALSE(v);
    App::Step(0.1f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ComponentTest, ReplacingComponentsWithDeferredDestroy) {
    Ref<SceneObject> o = SceneObject::Create("O");
    Ref<Other> a = o->AddComponent<Other>();
    Ref<Other> b = o->AddComponent<Other>();
    // Both old components are only marked here. The replacement joins them, so three are found
    // until the frame ends, and the mark must not spread to the new one.
    for (const Ref<Other>& old : o->GetComponents<Other>()) Object::Destroy(old);
    Ref<Other> fresh = o->AddComponent<Other>();
    EXPECT_EQ(o->GetComponents<Other>().size(), 3u);
    App::Step(0.1f);
    std::vector<Ref<Other>> left = o->GetComponents<Other>();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0] == fresh);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

namespace component_test {
// Rests from the update stage after an Update when asked; may wake another.
struct Rester : Component {
    bool restAfterUpdate = false;
    // Must refer to a Rester or be null, because Update casts it without a check.
    Ref<Component> wakes;
    void Update() override {
        Calls().push_back(name() + ".Update");
        if (wakes) static_cast<Rester*>(wakes.get())->Wake();
        // The rest is asked for from within the component's own Update, so that call still counts
        // and the component is first passed by in the next walk.
        if (restAfterUpdate) EXPECT_TRUE(detail::World::Get().SetUpdateRest(this, true));
    }
    void Wake() {
        // The flag has to be cleared too, or the next Update would send the component straight
        // back to rest.
        restAfterUpdate = false;
        detail::World::Get().SetUpdateRest(this, false);
    }
};
}  // namespace component_test

// A resting component is passed by in the update stage and keeps its place:
// woken, it is called where it was, in the walk under way when its place is
// still ahead, also after components before it were destroyed.
TEST_F(ComponentTest, AComponentRestingFromUpdateKeepsItsPlaceInTheOrder) {
    std::vector<Ref<Rester>> r;
    std::vector<Ref<SceneObject>> objects;
    for (const char* name : {"A", "B", "C", "D"}) {
        objects.push_back(SceneObject::Create(name));
        r.push_back(objects.back()->AddComponent<Rester>());
    }
    App::Step(0.01f);
    EXPECT_EQ(Take(), (V{"A.Update", "B.Update", "C.Update", "D.Update"}));
    r[1]->restAfterUpdate = true;
    r[3]->restAfterUpdate = true;
    App::Step(0.01f);
    EXPECT_EQ(Take(), (V{"A.Update", "B.Update", "C.Update", "D.Update"}));
    // B and D asked for rest during the previous walk, so this is the first one without them.
    App::Step(0.01f);
    EXPECT_EQ(Take(), (V{"A.Update", "C.Update"}));
    // Woken by a component before it in the same walk: called in this walk.
    r[0]->wakes = r[1];
    App::Step(0.01f);
    EXPECT_EQ(Take(), (V{"A.Update", "B.Update", "C.Update"}));
    // Unhooked so that A does not wake B again in each later frame.
    r[0]->wakes = nullptr;
    // Woken by one after it: from the next walk on.
    r[2]->wakes = r[1];
    r[1]->restAfterUpdate = true;
    // B runs and goes to rest, then C wakes it in the same walk. B's place has already been
    // passed, so it is not called a second time.
    App::Step(0.01f);
    EXPECT_EQ(Take(), (V{"A.Update", "B.Update", "C.Update"}));
    r[2]->wakes = nullptr;
    // Wake() cleared the flag, so it is set again. B's entry in the next walk proves that C's wake
    // took hold, and the walk after that passes B by.
    r[1]->restAfterUpdate = true;
    App::Step(0.01f);
    EXPECT_EQ(Take(), (V{"A.Update", "B.Update", "C.Update"}));
    App::Step(0.01f);
    EXPECT_EQ(Take(), (V{"A.Update", "C.Update"}));
    // Components before the resting ones go; the rest and the order stay.
    Object::Destroy(objects[0]);  // at the end of the frame
    App::Step(0.01f);
    EXPECT_EQ(Take(), (V{"A.Update", "C.Update"}));
    App::Step(0.01f);
    EXPECT_EQ(Take(), (V{"C.Update"}));
    // Woken in reverse, D before B, to show that the order comes from their places and not from
    // the time of waking.
    r[3]->Wake();
    r[1]->Wake();
    App::Step(0.01f);
    EXPECT_EQ(Take(), (V{"B.Update", "C.Update", "D.Update"}));
    // A resting component destroyed leaves the order like any other.
    r[1]->restAfterUpdate = true;
    App::Step(0.01f);
    Take();
    // B is at rest when it is destroyed. D, awake since its Wake(), must still be called after C
    // once B's place is gone.
    Object::Destroy(objects[1]);
    App::Step(0.01f);
    EXPECT_EQ(Take(), (V{"C.Update", "D.Update"}));
    EXPECT_FALSE(r[1]);
}
