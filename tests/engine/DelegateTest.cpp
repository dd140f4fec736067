/*
 * Checks delegates and delegate chains: when two handlers count as the same, how a call reaches
 * its target, and what a chain does when it is changed, copied or interrupted by an exception. The
 * tests build small targets, call through a delegate and then read the counters or logs the
 * handlers left behind. Equality carries much of the weight, because RemoveLast finds its entry by
 * comparing delegates. The last test uses real engine objects and App::Step, so its includes stand
 * beside it.
 */
#include "engine/Delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Delegate;
using engine::DelegateChain;

// Shared by the whole test program, so a test that counts FreeA calls must set it to zero first.
int g_FreeCalls = 0;
void FreeA() { ++g_FreeCalls; }
void FreeB() {}
int Twice(int v) { return 2 * v; }

struct Counter {
    int calls = 0;
    int last = 0;
    void Hit() { ++calls; }
    // Has the same signature as Hit, so delegates to the two differ in nothing but the method.
    void Other() {}
    void Take(int v) {
        ++calls;
        last = v;
    }
    int Peek() const { return calls; }
};

// A base with data of its own: it takes the front of Screen and pushes the Listener part to a
// later address.
struct Padding {
    virtual ~Padding() = default;
    int pad = 0;
};
struct Listener {
    virtual ~Listener() = default;
    // Grows only when the override is missed, since Screen's version does not call this one.
    virtual void OnEvent() { ++base; }
    int base = 0;
};
// Listener is not the first base, so a Listener* differs from the object's address.
struct Screen : Padding, Listener {
    void OnEvent() override { ++derived; }
    int derived = 0;
};

TEST(DelegateTest, IdentityOfMemberAndFreeHandlers) {
    Counter a, b;
    EXPECT_EQ(Delegate<void()>(&a, &Counter::Hit), Delegate<void()>(&a, &Counter::Hit));
    EXPECT_NE(Delegate<void()>(&a, &Counter::Hit), Delegate<void()>(&b, &Counter::Hit));
    EXPECT_NE(Delegate<void()>(&a, &Counter::Hit), Delegate<void()>(&a, &Counter::Other));
    // A function name decays to its address, so both spellings give the same pointer.
    EXPECT_EQ(Delegate<void()>(&FreeA), Delegate<void()>(FreeA));
    EXPECT_NE(Delegate<void()>(&FreeA), Delegate<void()>(&FreeB));
    EXPECT_NE(Delegate<void()>(&FreeA), Delegate<void()>(&a, &Counter::Hit));
    EXPECT_EQ(Delegate<void()>(&a, &Counter::Hit).Target(), &a);
    // A free function has no object behind it, hence the null target.
    EXPECT_EQ(Delegate<void()>(&FreeA).Target(), nullptr);
    EXPECT_EQ(Delegate<void()>(), Delegate<void()>());
    EXPECT_NE(Delegate<void()>(), Delegate<void()>(&FreeA));
}

TEST(DelegateTest, SameObjectThroughBaseAndDerivedPointerIsOneTarget) {
    Screen s;
    Listener* asListener = &s;
    Delegate<void()> viaBase(asListener, &Listener::OnEvent);
    // The object comes in as a Screen* here and as a Listener* above. Comparing those raw
    // addresses would find two different targets.
    Delegate<void()> viaDerived(&s, &Listener::OnEvent);
    EXPECT_EQ(viaBase, viaDerived);
    viaBase();  // virtual dispatch reaches the override
    EXPECT_EQ(s.derived, 1);
    EXPECT_EQ(s.base, 0);
}

TEST(DelegateTest, CallsPassArgumentsAndReturnResults) {
    Counter c;
    Delegate<void(int)> take(&c, &Counter::Take);
    take(7);
    EXPECT_EQ(c.last, 7);
    Delegate<int()> peek(&c, &Counter::Peek);
    // Peek returns 1 because take(7) raised calls from 0, which also shows that a const method can
    // be bound.
    EXPECT_EQ(peek(), 1);
    Delegate<int(int)> twice(&Twice);
    EXPECT_EQ(twice(21), 42);
}

TEST(DelegateTest, CallableDelegatesEqualOnlyTheirCopies) {
    int hits = 0;
    // Each call builds a new callable with the same code and the same capture.
    auto make = [&] { return Delegate<void()>::FromCallable([&hits] { ++hits; }); };
    Delegate<void()> d1 = make();
    Delegate<void()> copy = d1;
    EXPECT_EQ(d1, copy);
    // Equal code and captures are not enough, so whoever wants to remove a callable from a chain
    // later must keep the delegate or a copy of it.
    EXPECT_NE(d1, make());
    copy();
    EXPECT_EQ(hits, 1);
}

TEST(DelegateTest, SharedTargetIsHeldWeaklyAndGoneTargetIsSkipped) {
    auto c = std::make_shared<Counter>();
    Delegate<void()> d(c, &Counter::Hit);
    // Equality looks at the object and the method, not at whether the target was given as a
    // shared_ptr or as a raw pointer.
    EXPECT_EQ(d, Delegate<void()>(c.get(), &Counter::Hit));
    d();
    EXPECT_EQ(c->calls, 1);
    std::weak_ptr<Counter> watch = c;
    c.reset();
    // c was the only owner. If d kept the counter alive, watch would not have expired.
    EXPECT_TRUE(watch.expired());
    d();  // does nothing
    // The bool tells that a handler was set, not that its target still exists.
    EXPECT_TRUE(static_cast<bool>(d));
}

struct FakeRef {
    Counter* p = nullptr;
    Counter* get() const { return p; }
};

TEST(DelegateTest, HandleWithGetIsReadAtCallTime) {
    Counter c;
    auto holder = std::make_shared<FakeRef>(FakeRef{&c});
    // get() goes through the shared holder, so clearing holder->p later is seen even by a copy of
    // this handle.
    struct Indirect {
        std::shared_ptr<FakeRef> h;
        Counter* get() const { return h->p; }
    } handle{holder};
    Delegate<void(int)> d(handle, &Counter::Take);
    EXPECT_EQ(d, Delegate<void(int)>(&c, &Counter::Take));
    d(3);
    EXPECT_EQ(c.last, 3);
    holder->p = nullptr;  // the object is gone
    // get() now gives null, so the call is skipped and last stays 3 instead of becoming 9.
    d(9);
    EXPECT_EQ(c.last, 3);
}

TEST(DelegateTest, ChainCallsInOrderAndRemovesLastAppearance) {
    std::vector<std::string> log;
    struct Named {
        std::vector<std::string>* log;
        std::string name;
        void Say() { log->push_back(name); }
    };
    Named a{&log, "a"}, b{&log, "b"};
    Delegate<void()> da(&a, &Named::Say), db(&b, &Named::Say);

    DelegateChain<void()> chain;
    EXPECT_TRUE(chain.Empty());
    chain.Append(da);
    chain.Append(db);
    // A second entry for a, built anew but equal to da; the chain keeps duplicates.
    chain.Append(Delegate<void()>(&a, &Named::Say));
    chain();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    // Takes the third entry of a, b, a and leaves a, b. Removing the first match would leave b, a.
    EXPECT_TRUE(chain.RemoveLast(Delegate<void()>(&a, &Named::Say)));
    log.clear();
    chain();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    EXPECT_TRUE(chain.RemoveLast(da));
    log.clear();
    chain();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));

    // No entry for a is left, so the result is false and the chain keeps its one handler.
    EXPECT_FALSE(chain.RemoveLast(da));
    EXPECT_EQ(chain.Count(), 1u);
    EXPECT_TRUE(chain.RemoveLast(db));
    EXPECT_TRUE(chain.Empty());
}

TEST(DelegateTest, RemovingTheMiddleKeepsOrder) {
    std::string order;
    // ch is captured by value because it ends with this call, while order is shared by all the
    // handlers.
    auto mk = [&](char ch) { return Delegate<void()>::FromCallable([&order, ch] { order += ch; }); };
    auto a = mk('a'), b = mk('b'), c = mk('c');
    DelegateChain<void()> chain(a);
    chain.Append(b);
    chain.Append(c);
    chain.RemoveLast(b);
    chain();
    EXPECT_EQ(order, "ac");
}

TEST(DelegateTest, ChainChangedDuringCallTakesEffectNextCall) {
    DelegateChain<void(int)> chain;
    std::vector<int> seen;
    Delegate<void(int)> second = Delegate<void(int)>::FromCallable([&](int v) { seen.push_back(100 + v); });
    Delegate<void(int)> first;
    // The captures are references, so this handler edits the very chain that is calling it.
    first = Delegate<void(int)>::FromCallable([&](int v) {
        seen.push_back(v);
        chain.RemoveLast(second);  // takes effect next time
        chain.Append(second);
    });
    chain.Append(first);
    chain.Append(second);
    chain(1);
    // second was removed and appended again while first ran, yet this call still runs it exactly
    // once: 1, then 100 + 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 101}));
    seen.clear();
    chain(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 102}));
    EXPECT_EQ(chain.Count(), 2u);
}

// A chain changed while a copy shares its list leaves the copy as it was;
// a lone handler that adds to its own chain while it runs (the list then
// grows where it is) finishes its call, and the next call reaches both.
TEST(DelegateTest, CopiesKeepTheirHandlersAndALoneHandlerMayGrowItsChain) {
    Counter a, b, c;
    const Delegate<void()> da(&a, &Counter::Hit), db(&b, &Counter::Hit), dc(&c, &Counter::Hit);
    DelegateChain<void()> chain(da);
    chain.Append(db);
    const DelegateChain<void()> copy = chain;
    chain.Append(dc);
    // chain now holds db and dc, while copy still holds da and db.
    chain.RemoveLast(da);
    copy();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(c.calls, 0) << "added after the copy";
    chain();
    EXPECT_EQ(a.calls, 1) << "removed after the copy";
    EXPECT_EQ(c.calls, 1);

    struct Grower {
        DelegateChain<void()>* chain;
        Delegate<void()> more;
        int calls = 0;
        void Run() {
            ++calls;
            // Only the first run appends. Sixteen entries make it likely that the list has to
            // reallocate while this handler is running.
            for (int k = 0; k < 16 && calls == 1; ++k) chain->Append(more);
        }
    };
    DelegateChain<void()> own;
    Grower grower{&own, dc};
    own.Append(Delegate<void()>(&grower, &Grower::Run));
    own();
    EXPECT_EQ(grower.calls, 1);
    EXPECT_EQ(c.calls, 1) << "added during the call: next time";
    own();
    EXPECT_EQ(grower.calls, 2);
    // One call from chain() earlier plus the 16 appended entries; the count below is those 16 plus
    // the grower itself.
    EXPECT_EQ(c.calls, 17);
    EXPECT_EQ(own.Count(), 17u);
}

TEST(DelegateTest, ThrowingHandlerStopsTheChain) {
    int after = 0;
    DelegateChain<void()> chain;
    chain.Append(Delegate<void()>::FromCallable([] { throw std::runtime_error("boom"); }));
    chain.Append(Delegate<void()>::FromCallable([&] { ++after; }));
    // The exception leaves through the chain's call, and the handlers behind the throwing one do
    // not run.
    EXPECT_THROW(chain(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(DelegateTest, ValueArgumentsAreCopiedIntoEachHandler) {
    DelegateChain<void(std::vector<int>)> chain;
    std::vector<int> seenSizes;
    // Clears its own copy. If the argument were moved into the first handler, the second would
    // record 0 instead of 3.
    chain.Append(Delegate<void(std::vector<int>)>::FromCallable([&](std::vector<int> v) {
        seenSizes.push_back(static_cast<int>(v.size()));
        v.clear();
    }));
    chain.Append(Delegate<void(std::vector<int>)>::FromCallable(
        [&](std::vector<int> v) { seenSizes.push_back(static_cast<int>(v.size())); }));
    std::vector<int> value{1, 2, 3};
    chain(value);
    EXPECT_EQ(seenSizes, (std::vector<int>{3, 3}));
    EXPECT_EQ(value.size(), 3u);
}

TEST(DelegateTest, FreeFunctionDelegateCalls) {
    g_FreeCalls = 0;
    DelegateChain<void()> chain{Delegate<void()>(&FreeA)};
    // A plain function pointer converts to a delegate here, and the duplicate makes FreeA run
    // twice.
    chain.Append(&FreeA);
    chain();
    EXPECT_EQ(g_FreeCalls, 2);
}

}  // namespace

#include "engine/App.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace {

struct Receiver : engine::Component {
    int hits = 0;
    // Static, so it can still be read once the component is destroyed, when hits no longer can.
    static int s_Calls;
    void OnNote() {
        ++hits;
        ++s_Calls;
    }
};
int Receiver::s_Calls = 0;

TEST(DelegateTest, ComponentTargetIsKeptThroughARefAndSkippedOnceDestroyed) {
    Receiver::s_Calls = 0;
    auto receiver = engine::SceneObject::Create("Receiver")->AddComponent<Receiver>();
    engine::Delegate<void()> d(receiver.get(), &Receiver::OnNote);
    EXPECT_EQ(d, engine::Delegate<void()>(receiver.get(), &Receiver::OnNote));
    d();
    EXPECT_EQ(receiver->hits, 1);
    // The delegate was built from a raw pointer, yet it must skip the call both right after this
    // and again after a full step.
    engine::Object::DestroyImmediate(receiver->gameObject());
    d();
    EXPECT_EQ(Receiver::s_Calls, 1);
    engine::App::Step(0.02f);
    d();
    EXPECT_EQ(Receiver::s_Calls, 1);
}

}  // namespace
