// The process-wide holders: Resettable<T> and the service holder over it, and
// the refresh road.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/RefreshBroadcast.h"
#include "core/Resettable.h"
#include "core/Service.h"
#include "engine/App.h"

namespace {

// The value type held by Resettable<Counter>. A new one starts at 0 with no vector, so both fields
// tell a fresh value from a used one. OnReset writes through the pointer because the Counter
// itself is replaced by the reset and could not be asked afterwards.
struct Counter {
    int value = 0;
    std::vector<int>* resets = nullptr;  // told of OnReset, when set
    void OnReset() {
        if (resets != nullptr) resets->push_back(value);
    }
};

class IGreeter {
public:
    static constexpr std::string_view kProvider = "a greeter of the test";
    virtual ~IGreeter() = default;
    virtual std::string Greet() { return "neutral"; }
};

class LoudGreeter : public IGreeter {
public:
    std::string Greet() override { return "hello"; }
};

}  // namespace

TEST(Resettable, OneValuePerTypeFreshWithEveryWorld) {
    std::vector<int> resets;
    Resettable<Counter>::Get().value = 5;
    // The holder outlives this test while the vector does not, so the reset below also serves to
    // drop the pointer before the vector goes out of scope.
    Resettable<Counter>::Get().resets = &resets;
    EXPECT_EQ(Resettable<Counter>::Get().value, 5);
    engine::App::ResetWorld();
    EXPECT_EQ(resets, (std::vector<int>{5})) << "its OnReset ran first";
    EXPECT_EQ(Resettable<Counter>::Get().value, 0);
    EXPECT_EQ(Resettable<Counter>::Get().resets, nullptr);
}

TEST(Service, NeutralUntilWiredAndUnwiredWithTheWorld) {
    EXPECT_EQ(Service<IGreeter>::Provider(), "a greeter of the test");
    EXPECT_FALSE(Service<IGreeter>::IsWired());
    EXPECT_EQ(Service<IGreeter>::Find(), nullptr);
    // Get can be called with nothing wired and then answers with the base class behaviour, while
    // Find gives null. Code that must tell the two states apart needs Find or IsWired.
    EXPECT_EQ(Service<IGreeter>::Get().Greet(), "neutral");

    Service<IGreeter>::Wire(std::make_shared<LoudGreeter>());
    EXPECT_EQ(Service<IGreeter>::Get().Greet(), "hello");
    ASSERT_NE(Service<IGreeter>::Find(), nullptr);

    LoudGreeter kept;  // one that outlives its wiring
    // Wiring over an existing service replaces it, with no Unwire in between. This form takes a
    // plain pointer to a stack object, so it has to be unwired before the test ends.
    Service<IGreeter>::Wire(&kept);
    EXPECT_EQ(Service<IGreeter>::Find(), &kept);
    Service<IGreeter>::Unwire();
    EXPECT_EQ(Service<IGreeter>::Get().Greet(), "neutral");

    Service<IGreeter>::Wire(std::make_shared<LoudGreeter>());
    engine::App::ResetWorld();
    EXPECT_FALSE(Service<IGreeter>::IsWired());
}

TEST(RefreshBroadcast, ListenersHearEachCodeOnceInOrder) {
    std::vector<std::string> heard;
    const auto a = RefreshBroadcast::Listener::FromCallable(
        [&](TzUI::ERefresh r) { heard.push_back("a" + std::to_string(static_cast<int>(r))); });
    const auto b = RefreshBroadcast::Listener::FromCallable(
        [&](TzUI::ERefresh r) { heard.push_back("b" + std::to_string(static_cast<int>(r))); });
    RefreshBroadcast::Raise(TzUI::ERefresh::eER_Menu_Key);  // nobody listens
    RefreshBroadcast::Listen(a);
    RefreshBroadcast::Listen(b);
    // A second Listen with the same listener adds nothing and keeps its place: the next Raise
    // gives one "a4", still ahead of "b4".
    RefreshBroadcast::Listen(a);  // already listening
    RefreshBroadcast::Raise(TzUI::ERefresh::eER_Menu_Key);
    EXPECT_EQ(heard, (std::vector<std::string>{"a4", "b4"}));
    RefreshBroadcast::StopListening(a);
    RefreshBroadcast::Raise(TzUI::ERefresh::eER_Create_Name);
    EXPECT_EQ(heard, (std::vector<std::string>{"a4", "b4", "b7"}));
    // Listener b is still registered here, so the count staying at 3 shows that the reset dropped
    // it.
    engine::App::ResetWorld();
    RefreshBroadcast::Raise(TzUI::ERefresh::eER_Create_Name);
    EXPECT_EQ(heard.size(), 3u);
}
