/*
 * Checks the links between subjects and observers, which are kept on both sides: each subject
 * lists its observers, and a global map knows the subjects of each observer. Detaching an observer
 * from one subject detaches it from all of them and calls its release handler several times. That
 * count depends on where the detaching starts: one per subject from a subject, one more from the
 * global call. The tests also change links in the middle of a notification or release, and let
 * either side go out of scope first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IDotNetObserver.h"
#include "core/ISubject.h"
#include "engine/App.h"

namespace {

struct Data : ISubject {
    std::string name;
    explicit Data(std::string n) : name(std::move(n)) {}
};

// Records the name of each notifying subject and counts releases. The two hooks let a test change
// the links from inside a callback.
struct View : IDotNetObserver {
    std::vector<std::string> seen;
    int released = 0;
    std::function<void(ISubject*)> onNotify;
    std::function<void()> onRelease;
    void Notify(ISubject* data) override {
        // Valid only because the subjects in these tests are all Data; another kind of subject
        // would make this cast wrong.
        seen.push_back(static_cast<Data*>(data)->name);
        if (onNotify) onNotify(data);
    }
    void ReleaseResource() override {
        ++released;
        if (onRelease) onRelease();
    }
};

TEST(ObserverTest, AddingTwiceNotifiesOnce) {
    auto s = std::make_shared<Data>("s");
    auto v = std::make_shared<View>();
    s->AddObserver(v.get());
    s->AddObserver(v.get());
    s->NotifyAll();
    EXPECT_EQ(v->seen, (std::vector<std::string>{"s"}));
    // The second add must leave no duplicate on the observer's side either.
    EXPECT_EQ(ISubject::SubjectsOf(v.get()).size(), 1u);
}

TEST(ObserverTest, DetachFromThreeSubjectsReleasesFourTimes) {
    auto s1 = std::make_shared<Data>("1"), s2 = std::make_shared<Data>("2"), s3 = std::make_shared<Data>("3");
    auto v = std::make_shared<View>();
    for (auto& s : {s1, s2, s3}) s->AddObserver(v.get());
    EXPECT_EQ(ISubject::SubjectsOf(v.get()), (std::vector<ISubject*>{s1.get(), s2.get(), s3.get()}));

    ISubject::RemoveGlobalSubjectRef(v.get());
    // Three subjects plus one, because the detaching starts from the global call. By the same
    // count one subject gives 2 and two give 3.
    EXPECT_EQ(v->released, 4);
    EXPECT_FALSE(ISubject::IsObserving(v.get()));
    for (auto& s : {s1, s2, s3}) EXPECT_TRUE(s->Observers().empty());

    ISubject::RemoveGlobalSubjectRef(v.get());
    // The observer is no longer known, so a repeated call releases nothing and the count stays at
    // 4.
    EXPECT_EQ(v->released, 4);
}

TEST(ObserverTest, RemoveObserverFromOneSubjectDetachesFromAll) {
    auto s1 = std::make_shared<Data>("1"), s2 = std::make_shared<Data>("2"), s3 = std::make_shared<Data>("3");
    auto v = std::make_shared<View>();
    for (auto& s : {s1, s2, s3}) s->AddObserver(v.get());
    s2->RemoveObserver(v.get());
    EXPECT_EQ(v->released, 3);  // one per subject when it starts from a subject
    for (auto& s : {s1, s2, s3}) EXPECT_TRUE(s->Observers().empty());
    EXPECT_FALSE(ISubject::IsObserving(v.get()));
}

TEST(ObserverTest, RemovingAnObserverThatIsNotThereChangesNothing) {
    auto s1 = std::make_shared<Data>("1"), s2 = std::make_shared<Data>("2");
    auto v = std::make_shared<View>();
    s1->AddObserver(v.get());
    // The observer does watch s1, so this shows that a removal from a subject it never joined does
    // not start the detaching from all.
    s2->RemoveObserver(v.get());
    EXPECT_EQ(v->released, 0);
    EXPECT_EQ(s1->Observers(), (std::vector<IDataObserver*>{v.get()}));
    EXPECT_TRUE(ISubject::IsObserving(v.get()));
}

TEST(ObserverTest, NotifyAllWithoutObserversDoesNothing) {
    Data s("s");
    s.NotifyAll();
    EXPECT_TRUE(s.Observers().empty());
}

// A subject never observed removes, notifies and lists nothing; once its
// last observer is gone it is as one never observed.
TEST(ObserverTest, ASubjectNeverObservedOrNoLongerObservedHasNothingToRemove) {
    auto v = std::make_shared<View>();
    Data never("never");
    never.RemoveObserver(v.get());
    never.RemoveAllObserver();
    never.NotifyAll();
    EXPECT_TRUE(never.Observers().empty());
    EXPECT_FALSE(ISubject::IsObserving(v.get()));
    Data once("once");
    once.AddObserver(v.get());
    once.NotifyAll();
    EXPECT_EQ(v->seen, std::vector<std::string>{"once"});
    once.RemoveAllObserver();
    once.NotifyAll();
    EXPECT_EQ(v->seen, std::vector<std::string>{"once"});
    EXPECT_TRUE(once.Observers().empty());
    // The emptied subject must take an observer again as a new one would.
    once.AddObserver(v.get());
    EXPECT_EQ(once.Observers(), (std::vector<IDataObserver*>{v.get()}));
    once.RemoveObserver(v.get());
}

TEST(ObserverTest, ObserverRemovingItselfDuringNotifyMakesTheNextOneSkipped) {
    auto s = std::make_shared<Data>("s");
    auto a = std::make_shared<View>(), b = std::make_shared<View>(), c = std::make_shared<View>();
    for (auto& v : {a, b, c}) s->AddObserver(v.get());
    // The list is a, b, c. While index 0 is visited a leaves and the list becomes b, c, so index 1
    // is now c and b is passed over. The next round starts at index 0 and reaches b.
    a->onNotify = [&](ISubject* data) { data->RemoveObserver(a.get()); };
    s->NotifyAll();
    EXPECT_EQ(a->seen.size(), 1u);
    EXPECT_TRUE(b->seen.empty());  // shifted into the index just visited
    EXPECT_EQ(c->seen.size(), 1u);
    s->NotifyAll();
    EXPECT_EQ(b->seen.size(), 1u);
}

TEST(ObserverTest, ObserverAddedDuringNotifyIsReachedInTheSameRound) {
    auto s = std::make_shared<Data>("s");
    auto a = std::make_shared<View>(), late = std::make_shared<View>();
    s->AddObserver(a.get());
    a->onNotify = [&](ISubject* data) {
        data->AddObserver(late.get());
        a->onNotify = nullptr;
    };
    // The walk has to read the current length at each step: a is at index 0, and late is appended
    // at index 1 before the loop ends.
    s->NotifyAll();
    EXPECT_EQ(late->seen.size(), 1u);
}

TEST(ObserverTest, RemoveAllObserverRemovesEveryObserver) {
    auto s = std::make_shared<Data>("s"), other = std::make_shared<Data>("o");
    auto a = std::make_shared<View>(), b = std::make_shared<View>();
    s->AddObserver(a.get());
    s->AddObserver(b.get());
    // The second subject shows that emptying one subject also detaches its observers elsewhere.
    other->AddObserver(a.get());
    s->RemoveAllObserver();
    EXPECT_TRUE(s->Observers().empty());
    EXPECT_TRUE(other->Observers().empty());  // a was detached from everything
    EXPECT_FALSE(ISubject::IsObserving(a.get()));
    EXPECT_FALSE(ISubject::IsObserving(b.get()));
}

TEST(ObserverTest, MapKeepsObserverAndSubjectsAliveUntilDetached) {
    std::weak_ptr<View> watchView;
    std::weak_ptr<Data> watchData;
    View* raw = nullptr;
    {
        auto s = std::make_shared<Data>("s");
        auto v = std::make_shared<View>();
        s->AddObserver(v.get());
        // Weak pointers watch the objects without keeping them alive, so after the block the map
        // is the only owner left.
        watchView = v;
        watchData = s;
        raw = v.get();
    }
    EXPECT_FALSE(watchView.expired());
    EXPECT_FALSE(watchData.expired());
    // The raw pointer is still valid here because the map owns the view. Detaching drops the last
    // owners of both view and subject, so raw must not be used afterwards.
    ISubject::RemoveGlobalSubjectRef(raw);
    EXPECT_TRUE(watchView.expired());
    EXPECT_TRUE(watchData.expired());
}

TEST(ObserverTest, ReleaseResourceMayDetachItselfAgain) {
    auto s1 = std::make_shared<Data>("1"), s2 = std::make_shared<Data>("2");
    auto v = std::make_shared<View>();
    s1->AddObserver(v.get());
    s2->AddObserver(v.get());
    // Detaching is called again from inside each release. The total must stay at two subjects plus
    // one, so the nested calls neither add releases nor loop forever.
    v->onRelease = [&] { ISubject::RemoveGlobalSubjectRef(v.get()); };
    ISubject::RemoveGlobalSubjectRef(v.get());
    EXPECT_EQ(v->released, 3);
    EXPECT_FALSE(ISubject::IsObserving(v.get()));
}

TEST(ObserverTest, DiscardingAStackSubjectDetachesItsObservers) {
    auto other = std::make_shared<Data>("o");
    auto v = std::make_shared<View>();
    {
        // Lives on the stack, so its destructor at the end of the block has to undo the links; no
        // shared owner can keep it.
        Data local("local");
        local.AddObserver(v.get());
        other->AddObserver(v.get());
    }
    // One release per subject, as when the detaching starts from a subject; the link to the other
    // subject goes too.
    EXPECT_EQ(v->released, 2);
    EXPECT_FALSE(ISubject::IsObserving(v.get()));
    EXPECT_TRUE(other->Observers().empty());
}

TEST(ObserverTest, DiscardingAPlainObserverDetachesItWithoutRelease) {
    auto s = std::make_shared<Data>("s");
    {
        View local;  // not owned by a shared_ptr, so the map cannot keep it
        s->AddObserver(&local);
        EXPECT_TRUE(ISubject::IsObserving(&local));
    }
    EXPECT_TRUE(s->Observers().empty());
    // A pointer left in the list would now refer to a dead stack object, and this call would use
    // it.
    s->NotifyAll();
}

TEST(ObserverTest, DestructionOperationDetaches) {
    auto s = std::make_shared<Data>("s");
    auto v = std::make_shared<View>();
    s->AddObserver(v.get());
    v->OnDestroy();
    // One subject plus one, the same count as for the global call.
    EXPECT_EQ(v->released, 2);
    EXPECT_TRUE(s->Observers().empty());
}

TEST(ObserverTest, CopiedSubjectHasNoObservers) {
    auto s = std::make_shared<Data>("s");
    auto v = std::make_shared<View>();
    s->AddObserver(v.get());
    // Copying takes the data but not the observers, so v stays linked to the original alone.
    Data copy(*s);
    EXPECT_TRUE(copy.Observers().empty());
    EXPECT_EQ(s->Observers().size(), 1u);
}

TEST(ObserverTest, WorldResetForgetsTheMap) {
    auto s = std::make_shared<Data>("s");
    std::weak_ptr<View> watch;
    {
        auto v = std::make_shared<View>();
        s->AddObserver(v.get());
        watch = v;
    }
    // The map held the last owning pointer to the view, so forgetting the map destroys it.
    engine::App::ResetWorld();
    EXPECT_TRUE(watch.expired());
    s->NotifyAll();  // the stale link is skipped
    // The entry itself remains and reads as null, so code that walks this list after a reset must
    // expect null entries.
    EXPECT_EQ(s->Observers(), (std::vector<IDataObserver*>{nullptr}));
}

}  // namespace
