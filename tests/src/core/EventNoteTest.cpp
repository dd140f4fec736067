/*
 * Tests a static event hub: handlers are added under a text key and run when the key is raised
 * through Invoke, which returns false if there are none. A key has two separate chains, one for
 * handlers without a value and one for handlers taking a single value, whose type is fixed by the
 * first handler added. A raise runs the handlers in add order, over the chain as it stood when the
 * raise began. Subscriptions are shared state, so each test relies on finding its keys empty.
 */
#include "core/EventNote.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventKeys.h"
#include "engine/App.h"
#include "engine/Log.h"

namespace {

constexpr std::string_view K = "TEST_KEY";

// A subscriber in the usual form: handlers are member functions, and every Add
// and Remove builds a fresh handler from `this` and the same function.
struct Subscriber {
    // Borrowed from the fixture, which must keep the vector alive as long as handlers may run.
    std::vector<std::string>* log;
    std::string name;
    void OnNote() { log->push_back(name); }
    // Records name and value together, such as "a:5", so one vector shows both the order of the
    // calls and what they received.
    void OnInt(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void OnFloat(float) { log->push_back(name + ":f"); }
    void OnBool(bool v) { log->push_back(name + (v ? ":true" : ":false")); }
    void OnText(std::string v) { log->push_back(name + ":" + v); }
    // Unsubscribes from inside the raise that is running it. It logs first, so the test can see
    // that it ran.
    void RemoveSelf() {
        log->push_back(name);
        EventNote::Remove(K, EventNote::Message<>(this, &Subscriber::RemoveSelf));
    }
};

class EventNoteTest : public ::testing::Test {
protected:
    // Declared before the subscribers that point to it, so it is built first and destroyed last.
    std::vector<std::string> log;
    Subscriber a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
};

TEST_F(EventNoteTest, RaiseAddRaiseRemoveRaise) {
    // Raising a key nobody has subscribed to is no error; it just returns false.
    EXPECT_FALSE(EventNote::Invoke(K));
    EventNote::Add(K, EventNote::Message<>(&a, &Subscriber::OnNote));
    EXPECT_TRUE(EventNote::Invoke(K));
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EventNote::Remove(K, EventNote::Message<>(&a, &Subscriber::OnNote));
    EXPECT_EQ(EventNote::HandlerCount(K), 0u);
    EXPECT_FALSE(EventNote::Invoke(K));
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(EventNoteTest, DuplicateHandlerRunsPerAppearanceAndOneRemovalLeavesOne) {
    EventNote::Add(K, EventNote::Message<int>(&a, &Subscriber::OnInt));
    EventNote::Add(K, EventNote::Message<int>(&a, &Subscriber::OnInt));
    EXPECT_TRUE(EventNote::Invoke(K, 5));
    // Equal handlers are not merged: two additions mean two calls for one raise.
    EXPECT_EQ(log, (std::vector<std::string>{"a:5", "a:5"}));
    EventNote::Remove(K, EventNote::Message<int>(&a, &Subscriber::OnInt));
    // Value handlers have a count of their own; HandlerCount covers those without a value.
    EXPECT_EQ(EventNote::ValueHandlerCount(K), 1u);
    log.clear();
    EventNote::Invoke(K, 6);
    EXPECT_EQ(log, (std::vector<std::string>{"a:6"}));
}

TEST_F(EventNoteTest, HandlersRunInAddOrderAndRemovingTheMiddleKeepsIt) {
    for (Subscriber* s : {&a, &b, &c}) EventNote::Add(K, EventNote::Message<>(s, &Subscriber::OnNote));
    EventNote::Invoke(K);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EventNote::Remove(K, EventNote::Message<>(&b, &Subscriber::OnNote));
    log.clear();
    EventNote::Invoke(K);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}

TEST_F(EventNoteTest, RemoveDropsTheLastAppearance) {
    EventNote::Add(K, EventNote::Message<>(&a, &Subscriber::OnNote));
    EventNote::Add(K, EventNote::Message<>(&b, &Subscriber::OnNote));
    EventNote::Add(K, EventNote::Message<>(&a, &Subscriber::OnNote));
    EventNote::Remove(K, EventNote::Message<>(&a, &Subscriber::OnNote));
    EventNote::Invoke(K);
    // The chain was a, b, a. Dropping the last a leaves a, b, whereas dropping the first would
    // have left b, a.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventNoteTest, HandlerRemovingItselfDuringRaiseIsFollowedByTheRestThenGone) {
    EventNote::Add(K, EventNote::Message<>(&a, &Subscriber::RemoveSelf));
    EventNote::Add(K, EventNote::Message<>(&b, &Subscriber::OnNote));
    EXPECT_TRUE(EventNote::Invoke(K));
    // The removal does not disturb the raise under way: b still runs, and a is missing from the
    // next raise on.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    EventNote::Invoke(K);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(EventNoteTest, HandlerAddedDuringRaiseRunsFromTheNextRaise) {
    struct Adder {
        Subscriber* late;
        void Go() { EventNote::Add(K, EventNote::Message<>(late, &Subscriber::OnNote)); }
    } adder{&b};
    EventNote::Add(K, EventNote::Message<>(&adder, &Adder::Go));
    EventNote::Invoke(K);
    EXPECT_TRUE(log.empty());
    // This raise runs the handler added by the first one, once. The adder also runs again and adds
    // a second copy, which stays out of this raise as well.
    EventNote::Invoke(K);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(EventNoteTest, ValueTypeMismatchFailsAndKeepsTheChain) {
    EventNote::Add(K, EventNote::Message<int>(&a, &Subscriber::OnInt));
    // The int handler fixed the type, so the float one is refused and the chain keeps its single
    // entry.
    EXPECT_THROW(EventNote::Add(K, EventNote::Message<float>(&b, &Subscriber::OnFloat)), EventNoteTypeMismatch);
    EXPECT_EQ(EventNote::ValueHandlerCount(K), 1u);
    // The float is not converted to int; the raise fails before a handler runs, which is why the
    // log stays empty.
    EXPECT_THROW(EventNote::Invoke(K, 1.5f), EventNoteTypeMismatch);
    EXPECT_TRUE(log.empty());
    // Even removal checks the type, so a wrong type is reported instead of passing as an unknown
    // handler.
    EXPECT_THROW(EventNote::Remove(K, EventNote::Message<float>(&b, &Subscriber::OnFloat)), EventNoteTypeMismatch);
    EXPECT_EQ(EventNote::ValueHandlerCount(K), 1u);
    EXPECT_TRUE(EventNote::Invoke(K, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"a:2"}));
    // The failure is a logic error that names the key.
    try {
        EventNote::Invoke(K, 1.5f);
        FAIL();
    } catch (const std::logic_error& e) {
        // find returns npos if the key is missing from the message.
        EXPECT_NE(std::string(e.what()).find("TEST_KEY"), std::string::npos);
    }
}

TEST_F(EventNoteTest, NoValueAndOneValueHandlersOfOneKeyNeverMeet) {
    EventNote::Add(K, EventNote::Message<>(&a, &Subscriber::OnNote));
    EventNote::Add(K, EventNote::Message<bool>(&b, &Subscriber::OnBool));
    // A raise without a value does not reach the bool handler, not even with a default value.
    EventNote::Invoke(K);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    log.clear();
    EventNote::Invoke(K, true);
    EXPECT_EQ(log, (std::vector<std::string>{"b:true"}));
}

TEST_F(EventNoteTest, FailingHandlerStopsTheRaiseAndReachesTheCaller) {
    struct Thrower {
        void Go() { throw std::runtime_error("handler failed"); }
    } thrower;
    EventNote::Add(K, EventNote::Message<>(&a, &Subscriber::OnNote));
    EventNote::Add(K, EventNote::Message<>(&thrower, &Thrower::Go));
    EventNote::Add(K, EventNote::Message<>(&c, &Subscriber::OnNote));
    // The handler's own exception leaves Invoke unchanged in type. The first handler has already
    // run and the third is skipped.
    EXPECT_THROW(EventNote::Invoke(K), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // A failing handler is not unsubscribed, so the next raise would meet it again.
    EXPECT_EQ(EventNote::HandlerCount(K), 3u);
}

TEST_F(EventNoteTest, RemovingUnknownHandlersOrKeysChangesNothing) {
    // Removing under a key that was never added has no effect, for both kinds of handler.
    EventNote::Remove(K, EventNote::Message<>(&a, &Subscriber::OnNote));
    EventNote::Remove(K, EventNote::Message<int>(&a, &Subscriber::OnInt));
    EventNote::Add(K, EventNote::Message<>(&a, &Subscriber::OnNote));
    EventNote::Remove(K, EventNote::Message<>(&b, &Subscriber::OnNote));
    EXPECT_EQ(EventNote::HandlerCount(K), 1u);
}

TEST_F(EventNoteTest, KeysAreExactCaseSensitiveTexts) {
    EventNote::Add(K, EventNote::Message<>(&a, &Subscriber::OnNote));
    // Keys are neither case-folded nor trimmed: the next call differs by just a trailing space and
    // finds nothing.
    EXPECT_FALSE(EventNote::Invoke("test_key"));
    EXPECT_FALSE(EventNote::Invoke("TEST_KEY "));
    // A temporary string works too, so keys are matched by their content and not by the address of
    // a constant.
    EXPECT_TRUE(EventNote::Invoke(std::string("TEST_KEY")));
}

TEST_F(EventNoteTest, TextValuesTravelAsStdString) {
    EventNote::Add(EventKeys::MESSAGE_SHOW, EventNote::Message<std::string>(&a, &Subscriber::OnText));
    // The literal has to arrive as std::string to match the handler's type; taken as a char
    // pointer it would be a mismatch. The same goes for the string_view below.
    EXPECT_TRUE(EventNote::Invoke(EventKeys::MESSAGE_SHOW, "hello"));
    EXPECT_TRUE(EventNote::Invoke(EventKeys::MESSAGE_SHOW, std::string_view("world")));
    EXPECT_EQ(log, (std::vector<std::string>{"a:hello", "a:world"}));
}

TEST_F(EventNoteTest, SharedObjectsReachEveryHandlerAsTheSameObject) {
    struct Box {
        int value = 0;
    };
    auto box = std::make_shared<Box>();
    // The parameter copies the shared_ptr and not the Box, so both runs increment the same object
    // and the value ends at 2.
    auto bump = EventNote::Message<std::shared_ptr<Box>>::FromCallable([](std::shared_ptr<Box> b) { ++b->value; });
    EventNote::Add(K, bump);
    EventNote::Add(K, bump);
    EventNote::Invoke(K, box);
    EXPECT_EQ(box->value, 2);
}

TEST_F(EventNoteTest, EmptyHandlerIsRefusedWithAnError) {
    // A default-built Message has nothing to call. It is logged and dropped instead of thrown on,
    // so it never enters the chain.
    EventNote::Add(K, EventNote::Message<>());
    EXPECT_EQ(EventNote::HandlerCount(K), 0u);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "empty handler for key TEST_KEY"));
}

TEST_F(EventNoteTest, WorldResetForgetsEverySubscription) {
    EventNote::Add(K, EventNote::Message<>(&a, &Subscriber::OnNote));
    EventNote::Add(K, EventNote::Message<int>(&a, &Subscriber::OnInt));
    engine::App::ResetWorld();
    EXPECT_FALSE(EventNote::Invoke(K));
    // The value type went with the handlers, so this is an absent key.
    EXPECT_FALSE(EventNote::Invoke(K, 1));
    // After the reset the key may take another value type.
    EventNote::Add(K, EventNote::Message<float>(&a, &Subscriber::OnFloat));
    EXPECT_TRUE(EventNote::Invoke(K, 1.0f));
}

// Does nothing when run; the test needs just a function whose address identifies the handler.
void FreeHandler() {}

TEST_F(EventNoteTest, FreeFunctionHandlerCanBeMadeOnceOrAgain) {
    static const EventNote::Message<> kHandler(&FreeHandler);
    EventNote::Add(K, kHandler);
    // A second Message built from the same function equals the stored one, so the original need
    // not be kept for removal.
    EventNote::Remove(K, EventNote::Message<>(&FreeHandler));
    EXPECT_EQ(EventNote::HandlerCount(K), 0u);
}

// "EVENT_ZOOM_OUT" has a no-value subscriber (camera manager) and a float one
// (follow camera): each raise reaches only its own kind.
// A constant key keeps its emptied chain; to every caller it is as absent as
// a key never added.
TEST_F(EventNoteTest, EmptiedConstantKeyActsAsAbsent) {
    // Typed as EventKey, where K is a string_view, so the calls below use the constant form of key
    // that this test is about.
    static constexpr EventKey kKept = "TEST_KEPT_KEY";
    // Both rounds use the same key. Round 0 ends with a float chain and round 1 begins with an int
    // handler, so a type left behind by the emptied chain would make that Add throw.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        log.clear();
        EventNote::Add(kKept, EventNote::Message<>(&a, &Subscriber::OnNote));
        EventNote::Add(kKept, EventNote::Message<int>(&a, &Subscriber::OnInt));
        EventNote::Remove(kKept, EventNote::Message<>(&a, &Subscriber::OnNote));
        EventNote::Remove(kKept, EventNote::Message<int>(&a, &Subscriber::OnInt));
        EXPECT_EQ(EventNote::HandlerCount(kKept), 0u);
        EXPECT_EQ(EventNote::ValueHandlerCount(kKept), 0u);
        EXPECT_FALSE(EventNote::Invoke(kKept));
        EXPECT_FALSE(EventNote::Invoke(kKept, 1));
        // An absent key has no type: another one raises nothing and fails nothing.
        EXPECT_FALSE(EventNote::Invoke(kKept, 1.5f));
        EXPECT_NO_THROW(EventNote::Remove(kKept, EventNote::Message<float>(&b, &Subscriber::OnFloat)));
        EXPECT_TRUE(log.empty());
        // The next first handler fixes the type again, and handlers run in add order.
        const bool asFloat = round == 0;
        if (asFloat) EventNote::Add(kKept, EventNote::Message<float>(&b, &Subscriber::OnFloat));
        else EventNote::Add(kKept, EventNote::Message<int>(&b, &Subscriber::OnInt));
        // Added as c and then a, the reverse of the fixture's order, so the log below can only
        // come from the order of these calls.
        EventNote::Add(kKept, EventNote::Message<>(&c, &Subscriber::OnNote));
        EventNote::Add(kKept, EventNote::Message<>(&a, &Subscriber::OnNote));
        EXPECT_TRUE(EventNote::Invoke(kKept));
        if (asFloat) {
            // Types must match exactly: an int is not widened to float, although the language
            // would allow it.
            EXPECT_THROW(EventNote::Invoke(kKept, 3), EventNoteTypeMismatch);
            EXPECT_TRUE(EventNote::Invoke(kKept, 2.0f));
        } else {
            EXPECT_THROW(EventNote::Invoke(kKept, 2.0f), EventNoteTypeMismatch);
            EXPECT_TRUE(EventNote::Invoke(kKept, 3));
        }
        // The raise without a value logs c and a, the failed raise logs nothing, and the matching
        // one adds b's entry last.
        EXPECT_EQ(log, (std::vector<std::string>{"c", "a", asFloat ? "b:f" : "b:3"}));
        // Everything added in this round is taken out again, so the next one starts from emptied
        // chains.
        EventNote::Remove(kKept, EventNote::Message<>(&c, &Subscriber::OnNote));
        EventNote::Remove(kKept, EventNote::Message<>(&a, &Subscriber::OnNote));
        if (asFloat) EventNote::Remove(kKept, EventNote::Message<float>(&b, &Subscriber::OnFloat));
        else EventNote::Remove(kKept, EventNote::Message<int>(&b, &Subscriber::OnInt));
        // The counts are unsigned, so their sum is 0 only if both are.
        EXPECT_EQ(EventNote::HandlerCount(kKept) + EventNote::ValueHandlerCount(kKept), 0u);
    }
}

TEST_F(EventNoteTest, ZoomOutRaisedWithAndWithoutValue) {
    EventNote::Add(EventKeys::EVENT_ZOOM_OUT, EventNote::Message<>(&a, &Subscriber::OnNote));
    EventNote::Add(EventKeys::EVENT_ZOOM_OUT, EventNote::Message<float>(&b, &Subscriber::OnFloat));
    EventNote::Invoke(EventKeys::EVENT_ZOOM_OUT);
    EventNote::Invoke(EventKeys::EVENT_ZOOM_OUT, 0.5f);
    // Two raises leave exactly two entries; the raise with a value does not also run the handler
    // without one.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b:f"}));
}

}  // namespace
