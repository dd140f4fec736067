// The animator keeps parameters by name hash, runs the state machine of its
// controller (transitions, clip events, state behaviours) with the frame, and
// finds its controller in the loaded bundles; particle systems play their
// durations.
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <functional>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleFile.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

using namespace engine;

TEST(AnimatorTest, ParametersByNameHash) {
    // The hash is CRC-32 of the name, the same in every run.
    EXPECT_EQ(Animator::StringToHash("ActionID"), Animator::StringToHash("ActionID"));
    // 0xCBF43926 is the published check value of CRC-32 for these nine digits. Its top bit is set,
    // so the hash is compared as unsigned; as an int it is negative.
    EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("123456789")), 0xCBF43926u);
    Ref<Animator> a = SceneObject::Create("m")->AddComponent<Animator>();
    const int action = Animator::StringToHash("ActionID"), trigger = Animator::StringToHash("Trigger");
    // No controller is set, so no parameters are declared: an unknown one reads as 0 and the
    // setters below create theirs. Names and hashes reach the same entry.
    EXPECT_EQ(a->GetInteger(action), 0);
    a->SetInteger(action, 201);
    a->SetFloat("Battle", 1.0f);
    a->SetTrigger(trigger);
    EXPECT_EQ(a->GetInteger("ActionID"), 201);
    EXPECT_FLOAT_EQ(a->GetFloat(Animator::StringToHash("Battle")), 1.0f);
    EXPECT_TRUE(a->IsTriggerSet(trigger));
    // Setting a trigger that is already set still counts, and the reset clears the flag but not
    // the count, which is why the count below is 2.
    a->SetTrigger(trigger);
    a->ResetTrigger(trigger);
    EXPECT_FALSE(a->IsTriggerSet(trigger));
    EXPECT_EQ(a->TriggerCount(trigger), 2);
}

TEST(AnimatorTest, StatesPlayFromTheirNormalisedTimeAndMoveOn) {
    Camera::RegisterComponents();  // enters engine.Animator for templates
    auto tpl = nlohmann::json::parse(R"({"name": "m", "components": [{"type": "engine.Animator", "applyRootMotion": true,
        "controller": {"name": "char", "layers": [[{"name": "stand01", "clip": "stand01", "length": 2},
                                                  {"name": "battle01", "clip": "battle01", "length": 1.5, "tag": "battle"},
                                                  {"name": "empty"}]]}}]})");
    Ref<Animator> a = ObjectTemplate::Instantiate(tpl)->GetComponent<Animator>();
    ASSERT_TRUE(a && a->runtimeAnimatorController);
    EXPECT_TRUE(a->applyRootMotion);
    EXPECT_EQ(a->layerCount(), 1);
    EXPECT_EQ(a->CurrentStateName(0), "stand01");  // a layer starts at its first state
    // The start is a fraction of the state's length, not seconds: 0.5 of 1.5 s is 0.75 s into the
    // clip.
    a->Play("battle01", 0, 0.5f);
    // A step of no time: it lets the animator work through the Play without moving the clip on.
    a->Update(0.0f);
    ASSERT_EQ(a->GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_EQ(a->GetCurrentAnimatorClipInfo(0)[0].clip->name(), "battle01");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorClipInfo(0)[0].clip->length(), 1.5f);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("battle01"));
    EXPECT_TRUE(info.IsTag("battle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    // 0.75 s of a 1.5 s clip adds 0.5 to the normalised time.
    a->Update(0.75f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    // A state without a clip plays none; an unknown one changes nothing.
    a->Play("empty");
    // No Update ran since the Play, yet the new state is already the one read here.
    EXPECT_TRUE(a->GetCurrentAnimatorClipInfo(0).empty());
    a->Play("nowhere");
    EXPECT_EQ(a->CurrentStateName(0), "empty");
    EXPECT_TRUE(Log::HasCaptured(LogType::Warning, "Animator.Play: no state nowhere on layer 0 of m(Clone)"));
    // A layer the controller does not have gives an empty list, not an error.
    EXPECT_TRUE(a->GetCurrentAnimatorClipInfo(3).empty());
}

// ---------------------------------------------------------------- the state machine

static std::vector<std::string>& Reports() {
    // Shared by all the behaviour instances, so the entries of both layers stand in the order they
    // happened. MakeFighter clears it.
    static std::vector<std::string> r;
    return r;
}

// Writes a line such as "enter 0 Base Layer.idle" for each state entered or left. The controller's
// JSON refers to the class by its name, and Register is given no other name, so renaming the class
// means changing the JSON too.
class AnimTestReporting : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
        Reports().push_back("enter " + std::to_string(layer) + " " + Name(info));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override {
        Reports().push_back("exit " + std::to_string(layer) + " " + Name(info));
    }
    // The state info carries hashes, not text, so the name is found by hashing the paths the tests
    // expect. A state missing from this list is reported as "?"; a new state in kController that
    // reports needs its path added here.
    static std::string Name(const AnimatorStateInfo& info) {
        for (const char* n : {"Base Layer.idle", "Base Layer.attack", "Base Layer.spin", "Base Layer.hurt", "Move.walk",
                              "Move.none"})
            if (info.fullPathHash == Animator::StringToHash(n)) return n;
        return "?";
    }
};

// Overrides nothing; it gives the lookup by type a second class to tell apart from the reporting
// one.
class AnimTestOther : public StateMachineBehaviour {};


namespace {

// Records the events the clips call and the state behaviours' reports.
class AnimProbe : public Component {
public:
    std::vector<std::string> calls;
    // Clip events name their target as text, so each method has to be registered under the name
    // the JSON uses before an event can reach it. The parameter type decides which of the event's
    // values arrives: "int" for Hit, "float" for Slow, "string" for Say.
    void Awake() override {
        RegisterMethod("Begin", &AnimProbe::Begin);
        RegisterMethod("Hit", &AnimProbe::Hit);
        RegisterMethod("Slow", &AnimProbe::Slow);
        RegisterMethod("Say", &AnimProbe::Say);
        RegisterMethod("End", &AnimProbe::End);
    }
    void Begin() { calls.push_back("Begin"); }
    void Hit(int percent) { calls.push_back("Hit " + std::to_string(percent)); }
    // std::to_string gives "0.250000"; the first four characters make it "0.25".
    void Slow(float f) { calls.push_back("Slow " + std::to_string(f).substr(0, 4)); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }
    // Notes the call before deactivating, so the record is there even when the object goes
    // inactive in the middle of the animator's step.
    void End() {
        calls.push_back("End");
        if (stopOnEnd) gameObject()->SetActive(false);
    }
    bool stopOnEnd = false;
};

const char* kController = R"({"name": "fighter",
  "parameters": [{"name": "ActionID", "type": "int"}, {"name": "Trigger", "type": "trigger"},
                 {"name": "Interrupt", "type": "trigger"}, {"name": "Battle", "type": "float", "default": 1}],
  "clips": [{"name": "attack", "length": 1.0, "events": [
              {"time": 0.9, "function": "End"}, {"time": 0.0, "function": "Begin"},
              {"time": 0.3, "function": "Hit", "int": 40}, {"time": 0.5, "function": "Say", "string": "se_a;se_b"},
              {"time": 0.55, "function": "Slow", "float": 0.25}]},
            {"name": "spin", "length": 0.5, "loop": true, "events": [{"time": 0.25, "function": "Begin"}]}],
  "layers": [
    {"behaviours": ["AnimTestReporting"],
     "anyState": [{"to": "attack", "conditions": [["ActionID", "Equals", 201], ["Trigger", "If"]]},
                  {"to": "hurt", "conditions": [["Interrupt", "If"]], "canTransitionToSelf": false}],
     "states": [
       {"name": "idle", "clip": "idle", "length": 2, "loop": true, "tag": "battle", "behaviours": ["AnimTestOther"],
        "transitions": [{"to": "spin", "conditions": [["ActionID", "Equals", 5]]}]},
       {"name": "attack", "clip": "attack", "transitions": [{"to": "idle", "exitTime": 1}]},
       {"name": "spin", "clip": "spin", "speed": 2,
        "transitions": [{"to": "idle", "exitTime": 0.5, "conditions": [["Battle", "Less", 0.5]]}]},
       {"name": "hurt", "clip": "hurt", "length": 0.4, "transitions": [{"to": "idle", "exitTime": 1}]}]},
    {"name": "Move", "states": [
       {"name": "none", "transitions": [{"to": "walk", "conditions": [["ActionID", "Equals", 302]]}]},
       {"name": "walk", "clip": "walk", "length": 1, "loop": true, "behaviours": ["AnimTestReporting"],
        "transitions": [{"to": "none", "conditions": [["ActionID", "NotEqual", 302]]}]}]}]})";

// Both components sit on one object, which is how the clip events of the animator find the probe's
// methods.
struct Fighter {
    Ref<Animator> animator;
    Ref<AnimProbe> probe;
};

Fighter MakeFighter() {
    // A static local, so the two classes are registered once however many fighters are made, and
    // before the first controller that names them is parsed.
    static const bool registered = [] {
        StateMachineBehaviour::Register<AnimTestReporting>();
        StateMachineBehaviour::Register<AnimTestOther>();
        return true;
    }();
    (void)registered;
    // Making another fighter in the same test drops the reports so far.
    Reports().clear();
    std::string error;
    Ref<SceneObject> o = SceneObject::Create("fighter");
    Fighter f{o->AddComponent<Animator>(), o->AddComponent<AnimProbe>()};
    f.animator->runtimeAnimatorController = RuntimeAnimatorController::FromJson(nlohmann::json::parse(kController), error);
    // An EXPECT, since gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one. The parser's reason is printed on failure.
    EXPECT_TRUE(f.animator->runtimeAnimatorController) << error;
    return f;
}

}  // namespace

TEST(AnimatorTest, TransitionsFollowConditionsTriggersAndExitTimes) {
    Fighter f = MakeFighter();
    Animator& a = *f.animator;
    // An eighth is exact in binary, so eight steps sum to exactly 1.0 and the exit time of attack
    // is met in a known step.
    const float dt = 0.125f;
    App::Step(dt);
    EXPECT_EQ(a.CurrentStateName(0), "idle");
    EXPECT_EQ(a.CurrentStateName(1), "none");
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("battle"));
    // The trigger alone is not enough: the action id must match; it stays set.
    a.SetTrigger("Trigger");
    App::Step(dt);
    EXPECT_EQ(a.CurrentStateName(0), "idle");
    EXPECT_TRUE(a.IsTriggerSet(Animator::StringToHash("Trigger")));
    a.SetInteger("ActionID", 201);
    // One step both takes the transition and plays the new state for its 0.125 s; of the 1 s clip
    // that is the 0.125 read below.
    App::Step(dt);
    EXPECT_EQ(a.CurrentStateName(0), "attack");
    EXPECT_FALSE(a.IsTriggerSet(Animator::StringToHash("Trigger")));  // read by the transition
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.attack"));
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);  // it played this frame
    // Back to idle in the frame that reaches its exit time.
    App::StepFrames(6, dt);
    EXPECT_EQ(a.CurrentStateName(0), "attack");
    App::Step(dt);
    EXPECT_EQ(a.CurrentStateName(0), "idle");
    // From any state, but not to itself when it may not.
    a.SetTrigger("Interrupt");
    App::Step(dt);
    EXPECT_EQ(a.CurrentStateName(0), "hurt");
    // The transition may not lead from hurt to hurt, so it is passed over and its trigger is not
    // used up.
    a.SetTrigger("Interrupt");
    App::Step(dt);
    EXPECT_EQ(a.CurrentStateName(0), "hurt");
    EXPECT_TRUE(a.IsTriggerSet(Animator::StringToHash("Interrupt")));
    // The move layer runs beside the base layer.
    a.SetInteger("ActionID", 302);
    App::Step(dt);
    EXPECT_EQ(a.CurrentStateName(1), "walk");
    // walk leaves as soon as ActionID differs from 302; it has no exit time to wait for.
    a.SetInteger("ActionID", 0);
    App::Step(dt);
    EXPECT_EQ(a.CurrentStateName(1), "none");
}

TEST(AnimatorTest, ExitTimesBelowOneInALoopingStateCountWithinTheLoop) {
    Fighter f = MakeFighter();
    Animator& a = *f.animator;
    const float dt = 0.03125f;  // an eighth of the spin's loop at its speed of 2
    a.SetInteger("ActionID", 5);
    App::Step(dt);
    EXPECT_EQ(a.CurrentStateName(0), "spin");  // taken at once and played an eighth
    // Keeps idle from going straight back to spin once the exit is taken.
    a.SetInteger("ActionID", 0);
    // Battle is 1 (its default): the exit condition does not hold.
    App::StepFrames(7, dt);
    EXPECT_EQ(a.CurrentStateName(0), "spin");
    // The exit time of 0.5 was first passed in step 4, while Battle still blocked it. Eight steps
    // have now played one whole loop, and the next chance is at 1.5: step 11 stands at 1.375 and
    // step 12 reaches it.
    a.SetFloat("Battle", 0.0f);
    // At the start of the second loop: half way into it comes four eighths later.
    App::StepFrames(3, dt);
    EXPECT_EQ(a.CurrentStateName(0), "spin");
    App::Step(dt);
    EXPECT_EQ(a.CurrentStateName(0), "idle");
}

namespace {

// Sets the animator's "Mode" to `armTo` when its clip's event calls it.
class ModeSetter : public Component {
public:
    // 0 is also the value Mode starts with, so the first call of the event writes no change.
    int armTo = 0;
    void Awake() override { RegisterMethod("Arm", &ModeSetter::Arm); }
    // Runs from inside the animator's own step, so the parameter changes while that step is under
    // way.
    void Arm() { GetComponent<Animator>()->SetInteger("Mode", armTo); }
};

}  // namespace

TEST(AnimatorTest, AfterFramesWithNothingReadyATransitionIsTakenAsSoonAsItsParametersOrStateLetIt) {
    std::string error;
    Ref<SceneObject> o = SceneObject::Create("waiter");
    Ref<Animator> a = o->AddComponent<Animator>();
    Ref<ModeSetter> setter = o->AddComponent<ModeSetter>();
    // Three kinds of wait are set up here: wait and armed depend on Mode, fast on Speed and go on
    // its exit time. The entries under anyState can be taken from the other states as well, so
    // Speed above 3 or the Go trigger interrupts them.
    a->runtimeAnimatorController = RuntimeAnimatorController::FromJson(nlohmann::json::parse(R"({"name": "waiter",
      "parameters": [{"name": "Mode", "type": "int"}, {"name": "Go", "type": "trigger"},
                     {"name": "Speed", "type": "float", "default": 2}],
      "clips": [{"name": "tick", "length": 1.0, "loop": true, "events": [{"time": 0.5, "function": "Arm"}]}],
      "layers": [{"anyState": [{"to": "fast", "conditions": [["Speed", "Greater", 3]]},
                               {"to": "go", "conditions": [["Go", "If"]], "canTransitionToSelf": false}],
        "states": [
          {"name": "wait", "clip": "tick", "transitions": [{"to": "armed", "conditions": [["Mode", "Equals", 7]]}]},
          {"name": "armed", "length": 1, "transitions": [{"to": "wait", "conditions": [["Mode", "NotEqual", 7]]}]},
          {"name": "fast", "length": 1, "transitions": [{"to": "wait", "conditions": [["Speed", "Less", 3]]}]},
          {"name": "go", "length": 1, "transitions": [{"to": "wait", "exitTime": 1}]}]}]})"),
                                                                  error);
    ASSERT_TRUE(a->runtimeAnimatorController) << error;
    const float dt = 0.125f;
    // The clip's event at half a second sets Mode to 0 (no change for the
    // conditions), then to 7: the transition is taken in the step that set it.
    App::StepFrames(4, dt);
    EXPECT_EQ(a->CurrentStateName(0), "wait");
    setter->armTo = 7;
    // Four steps reached 0.5 s; these seven stop at 1.375 s, still short of the event in the
    // second loop at 1.5 s. The single step after them reaches it, and the event sets Mode to 7.
    App::StepFrames(7, dt);
    EXPECT_EQ(a->CurrentStateName(0), "wait");
    App::Step(dt);
    EXPECT_EQ(a->CurrentStateName(0), "armed");
    // Each way a parameter is written, after frames in which nothing was ready.
    struct Case {
        const char* what;
        // The one write tried in this case; `then` is the state expected one step later and `what`
        // names the case in a failure.
        std::function<void(Animator&)> write;
        const char* then;
    };
    // The cases run in order on one animator, each starting in the state the one before left:
    // armed, armed, wait, fast, wait, wait, go. Moving or removing one changes what the next
    // begins with.
    const Case cases[] = {
        {"the same value again", [](Animator& x) { x.SetInteger("Mode", 7); }, "armed"},
        {"another value", [](Animator& x) { x.SetInteger("Mode", 1); }, "wait"},
        {"a number above the threshold", [](Animator& x) { x.SetFloat("Speed", 4.0f); }, "fast"},
        {"the number back below it", [](Animator& x) { x.SetFloat("Speed", 2.0f); }, "wait"},
        {"a trigger set and reset", [](Animator& x) { x.SetTrigger("Go"), x.ResetTrigger("Go"); }, "wait"},
        {"a trigger set", [](Animator& x) { x.SetTrigger("Go"); }, "go"},
    };
    // From here the clip's event may fire again while in wait. Writing 1, the value the second
    // case sets, keeps Mode away from 7, which would lead to armed in the middle of another case.
    setter->armTo = 1;
    for (const Case& c : cases) {
        // Lets steps pass in which no transition is ready, so that the write below has to be
        // noticed after the animator has been idling.
        App::StepFrames(3, dt);
        c.write(*a);
        App::Step(dt);
        EXPECT_EQ(a->CurrentStateName(0), c.then) << c.what;
    }
    // A trigger set again in a state it may not go to from itself stays set,
    // and takes the transition as soon as its exit time leads to another.
    a->SetTrigger("Go");
    // The step that entered go already played 0.125 s of its 1 s, so seven more end it. The
    // trigger left set then leads from wait back to go one step later.
    App::StepFrames(7, dt);
    EXPECT_EQ(a->CurrentStateName(0), "wait");
    App::Step(dt);
    EXPECT_EQ(a->CurrentStateName(0), "go");
    EXPECT_FALSE(a->IsTriggerSet(Animator::StringToHash("Go")));
    // Played to a state directly: its own conditions are read at once.
    a->SetInteger("Mode", 7);
    // Speed is 2, below the 3 that fast asks for, so the first step goes to wait. Mode is 7
    // already, yet armed comes only with the next step: the layer takes one transition per step
    // here.
    a->Play("fast");
    App::Step(dt);
    EXPECT_EQ(a->CurrentStateName(0), "wait");
    App::Step(dt);
    EXPECT_EQ(a->CurrentStateName(0), "armed");
}

TEST(AnimatorTest, ClipEventsCallMethodsByNameInTimeOrderWithTheirArguments) {
    Fighter f = MakeFighter();
    Animator& a = *f.animator;
    App::Step(0.1f);
    a.SetInteger("ActionID", 201);
    a.SetTrigger("Trigger");
    // 0.8 s of the 1 s clip passes the events at 0, 0.3, 0.5 and 0.55. The one at 0 counts too, as
    // the state is entered at its start.
    App::StepFrames(4, 0.2f);  // enters at once; plays 0.8 s
    EXPECT_EQ(f.probe->calls, (std::vector<std::string>{"Begin", "Hit 40", "Say se_a;se_b", "Slow 0.25"}));
    App::Step(0.2f);
    EXPECT_EQ(f.probe->calls.back(), "End");
    EXPECT_EQ(f.probe->calls.size(), 5u);
    // ActionID is still 201, but the trigger was used up, so attack does not start over.
    App::StepFrames(3, 0.2f);  // past its end, nothing fires again
    EXPECT_EQ(f.probe->calls.size(), 5u);
    // A looping clip fires again every loop (0.25 s of a 0.5 s clip at speed 2: every 0.25 s).
    f.probe->calls.clear();
    a.SetInteger("ActionID", 5);
    // 1 s of play is four loops of 0.25 s, and the event in the middle of the clip fires once in
    // each.
    App::StepFrames(10, 0.1f);
    EXPECT_EQ(f.probe->calls, (std::vector<std::string>(4, "Begin")));
    // Events off: none fire.
    f.probe->calls.clear();
    // The state machine goes on playing spin; the 0.5 s below would otherwise bring two more
    // calls.
    a.fireEvents = false;
    App::StepFrames(5, 0.1f);
    EXPECT_TRUE(f.probe->calls.empty());
}

TEST(AnimatorTest, AnEventWithoutReceiverIsLoggedAndOneThatStopsTheAnimatorEndsTheStep) {
    Fighter f = MakeFighter();
    Animator& a = *f.animator;
    f.probe->stopOnEnd = true;
    a.Play("attack", 0, 0.85f);
    // Moves from 0.85 to 0.95 and so passes the event at 0.9. Those before the starting point are
    // not made up for, which is why "End" stands alone.
    a.Update(0.1f);  // "End" deactivates the object
    EXPECT_EQ(f.probe->calls, (std::vector<std::string>{"End"}));
    f.probe->SetEnabled(false);
    Ref<SceneObject> bare = SceneObject::Create("bare");
    Ref<Animator> b = bare->AddComponent<Animator>();
    // A controller can be shared: the playing state belongs to each animator, so this one starts
    // its own attack.
    b->runtimeAnimatorController = a.runtimeAnimatorController;
    b->Play("attack", 0, 0.2f);
    // From 0.2 to 0.4 passes Hit at 0.3 alone. The object has no component that registered it, so
    // the call is logged as an error and the animator carries on.
    b->Update(0.2f);
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "Animator of bare: the event Hit has no receiver"));
}

TEST(AnimatorTest, StateBehavioursReportEnterAndExitAndLayerEntriesServeEveryState) {
    Fighter f = MakeFighter();
    Animator& a = *f.animator;
    // One instance of each entry per animator; the layer's entry comes first.
    ASSERT_NE(a.GetBehaviour<AnimTestReporting>(), nullptr);
    // Two entries name this class: one on the base layer, which serves its four states, and one on
    // walk.
    EXPECT_EQ(a.GetBehaviours<AnimTestReporting>().size(), 2u);
    EXPECT_NE(a.GetBehaviour<AnimTestOther>(), nullptr);
    App::Step(0.1f);
    a.SetInteger("ActionID", 201);
    a.SetTrigger("Trigger");
    // The first step enters attack and plays 0.1 s. Ten would bring it to its end, but 0.1 is not
    // exact in binary, so the eleventh leaves room for rounding.
    App::StepFrames(11, 0.1f);
    a.SetInteger("ActionID", 302);
    App::Step(0.1f);
    a.SetInteger("ActionID", 0);
    App::Step(0.1f);
    // A state's exit is reported before the next one's entry. The state none has no behaviour and
    // neither does its layer, so entering or leaving it leaves no line, while walk reports both.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"enter 0 Base Layer.idle", "exit 0 Base Layer.idle",
                                                   "enter 0 Base Layer.attack", "exit 0 Base Layer.attack",
                                                   "enter 0 Base Layer.idle", "enter 1 Move.walk", "exit 1 Move.walk"}));
    // Another animator on the same controller has instances of its own.
    Fighter g = MakeFighter();
    // Instances may keep state per animator, so they must not be shared along with the controller.
    // Making g also cleared Reports(), so the list has to be compared before it.
    EXPECT_NE(g.animator->GetBehaviour<AnimTestReporting>(), a.GetBehaviour<AnimTestReporting>());
}

TEST(AnimatorTest, DeclaredParametersAreTheOnlyOnesAndDisablingStartsAfresh) {
    Fighter f = MakeFighter();
    Animator& a = *f.animator;
    const int battle = Animator::StringToHash("Battle"), loop = Animator::StringToHash("Loop");
    EXPECT_FLOAT_EQ(a.GetFloat(battle), 1.0f);  // its default
    EXPECT_TRUE(a.HasParameter(battle));
    // Once a controller declares parameters, setting another one does not create it: the value is
    // dropped, reads give false, and the warning shows the hash, since a hash does not lead back
    // to a name.
    a.SetBool(loop, true);
    EXPECT_FALSE(a.HasParameter(loop));
    EXPECT_FALSE(a.GetBool(loop));
    EXPECT_TRUE(Log::HasCaptured(LogType::Warning, "Animator of fighter: parameter " + std::to_string(loop) +
                                                       " does not exist"));
    // Moves the state, a float, an int and a trigger away from their defaults, so the reset below
    // has something to undo.
    a.SetFloat(battle, 0.0f);
    a.SetInteger("ActionID", 201);
    a.SetTrigger("Trigger");
    App::Step(0.1f);
    EXPECT_EQ(a.CurrentStateName(0), "attack");
    // Disabled, it stands still; enabled again, it begins from its first state with its defaults.
    a.SetEnabled(false);
    App::Step(0.1f);
    // Already back at the start while still disabled; enabling is not needed to see the reset.
    EXPECT_EQ(a.CurrentStateName(0), "idle");
    EXPECT_FLOAT_EQ(a.GetFloat(battle), 1.0f);
    EXPECT_EQ(a.GetInteger("ActionID"), 0);
    a.SetEnabled(true);
    App::Step(0.1f);
    EXPECT_EQ(a.CurrentStateName(0), "idle");
    // 0.1 s of the 2 s idle. The step taken while disabled does not count, or this would be 0.1.
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f);
}

TEST(AnimatorTest, MalformedControllersAreRefusedWithTheReason) {
    // Pairs of a controller text and the exact reason expected. The reasons are compared word for
    // word, so rewording a message in the parser means changing it here.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"layers": [{"states": [{"name": "a", "transitions": [{"to": "b"}]}]}]})",
         "a transition goes to b, which the layer does not have"},
        {R"({"layers": [[{"name": "a", "transitions": [{"to": "a", "conditions": [["x", "Bigger", 1]]}]}]]})",
         "a condition is [parameter, If|IfNot|Greater|Less|Equals|NotEqual, threshold]"},
        {R"({"parameters": [{"name": "x", "type": "vector"}]})", "parameter x has the unknown type vector"},
        {R"({"clips": [{"name": "c", "length": 1, "events": [{"function": "f"}]}]})",
         "an event needs its time and function"},
        {R"({"layers": [{"name": "L"}]})", "layer L has no states"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        // Bad content does not throw: the result is null and the reason goes into `error`, which
        // is new for each case so that no earlier message can pass for this one.
        EXPECT_EQ(RuntimeAnimatorController::FromJson(nlohmann::json::parse(text), error), nullptr) << text;
        EXPECT_EQ(error, reason);
    }
}

TEST(AnimatorTest, ATemplateNamesAControllerOfALoadedBundle) {
    Camera::RegisterComponents();
    BundleContents shared;
    // The asset is the JSON text as bytes, without the closing zero. It is stored as
    // "fighter.controller" but asked for as "fighter", both by the template and by LoadAsset.
    shared.entries.push_back({"fighter.controller", AssetKind::AnimatorController, "", -1,
                              std::vector<uint8_t>(kController, kController + std::strlen(kController))});
    BundleContents model;
    const std::string tpl = R"({"name": "m", "components": [{"type": "engine.Animator", "controller": "fighter"}],
                                "children": [{"name": "c", "components": [{"type": "engine.Animator", "controller": "elsewhere"}]}]})";
    model.entries.push_back({"m.prefab", AssetKind::Template, "", -1, std::vector<uint8_t>(tpl.begin(), tpl.end())});
    std::string error;
    // Has to be loaded before the template is instantiated, since the name is looked up in the
    // bundles loaded at that time. The template itself does not say which bundle holds the
    // controller.
    auto dependency = AssetBundle::LoadFromMemory(AssetBundleFile::Write(shared), "fighter_animator", error);
    ASSERT_TRUE(dependency) << error;
    auto bundle = AssetBundle::LoadFromMemory(AssetBundleFile::Write(model), "m", error);
    ASSERT_TRUE(bundle) << error;
    auto t = bundle->LoadAsset("m", AssetKind::Template).As<const nlohmann::json>();
    ASSERT_TRUE(t);
    Ref<SceneObject> a = ObjectTemplate::Instantiate(*t), b = ObjectTemplate::Instantiate(*t);
    auto controller = dependency->LoadAsset("fighter", AssetKind::AnimatorController).As<RuntimeAnimatorController>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->name(), "fighter");
    // Compared by pointer: both copies of the template share the bundle's one controller object
    // and do not parse their own.
    EXPECT_EQ(a->GetComponent<Animator>()->runtimeAnimatorController, controller);
    EXPECT_EQ(b->GetComponent<Animator>()->runtimeAnimatorController, controller);
    // Two clips are declared, attack and spin; idle, hurt and walk are there because states name
    // them.
    EXPECT_EQ(controller->animationClips().size(), 5u);
    // A name that no loaded bundle holds is a controller by that name only.
    Ref<Animator> named = a->transform()->Find("c")->gameObject()->GetComponent<Animator>();
    EXPECT_EQ(named->runtimeAnimatorController->name(), "elsewhere");
    // Such a controller has no layers, so there is nothing to play, but the name can still be
    // read.
    EXPECT_EQ(named->layerCount(), 0);
}

// ---------------------------------------------------------------- particle systems

TEST(ParticleSystemTest, PlaysItsDurationOnScaledTimeAndLoopsWhenAsked) {
    // The component types have to be registered before a template can name them.
    RegisterRenderComponents();
    auto tpl = nlohmann::json::parse(R"({"name": "fx", "children": [
        {"name": "once", "components": [{"type": "engine.ParticleSystem", "duration": 1.5, "startRotation": 0.5}]},
        {"name": "loop", "components": [{"type": "engine.ParticleSystem", "duration": 1.0, "loop": true}]},
        {"name": "idle", "components": [{"type": "engine.ParticleSystem", "playOnAwake": false}]}]})");
    Ref<SceneObject> fx = ObjectTemplate::Instantiate(tpl);
    auto systems = fx->GetComponentsInChildren<ParticleSystem>();
    // An ASSERT, since the indices below would run past the end of a shorter list. The systems
    // come in the order of the children: once, loop, idle.
    ASSERT_EQ(systems.size(), 3u);
    EXPECT_FLOAT_EQ(systems[0]->main.startRotation, 0.5f);
    EXPECT_TRUE(systems[0]->isPlaying());
    EXPECT_FALSE(systems[2]->isPlaying());
    // At half speed a frame of 1 s moves the systems on by 0.5 s. Two frames give 1 s, short of
    // the 1.5 s duration, and four give 2 s, past it.
    Time::SetTimeScale(0.5f);
    App::StepFrames(2, 1.0f);  // 1 s of scaled time
    EXPECT_TRUE(systems[0]->isPlaying());
    App::StepFrames(2, 1.0f);
    EXPECT_FALSE(systems[0]->isPlaying());
    // The time stops at the duration and does not run on to the 2 s that have passed.
    EXPECT_FLOAT_EQ(systems[0]->time(), 1.5f);
    EXPECT_TRUE(systems[1]->isPlaying());
    // Deactivating stops them; becoming active again starts them anew.
    fx->SetActive(false);
    EXPECT_FALSE(systems[1]->isPlaying());
    fx->SetActive(true);
    EXPECT_TRUE(systems[0]->isPlaying());
    // The first play came when the object was made, the second with the activation, which also
    // puts the time back to 0.
    EXPECT_EQ(systems[0]->playCount(), 2);
    EXPECT_FLOAT_EQ(systems[0]->time(), 0.0f);
}
