// Named methods: SendMessage and the Invoke timers.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

using namespace engine;

// Named (not anonymous): component types need program-wide unique names.
namespace message_test {
// Writes each call into got, so tests can check the order, the argument and the time. The
// constructor ties each name to a method, since calls by string find only what was registered.
struct Receiver : Component {
    std::vector<std::string> got;
    Receiver() {
        RegisterMethod("OnPermission", &Receiver::OnPermission);
        RegisterMethod("Tick", &Receiver::Tick);
        RegisterMethod("ByValue", &Receiver::ByValue);
    }
    void OnPermission(const std::string& arg) { got.push_back("perm:" + arg); }
    void Tick() { got.push_back("tick@" + std::to_string(Time::time())); }
    // Takes its argument by value where OnPermission takes a const reference; both forms can be
    // registered.
    void ByValue(std::string arg) { got.push_back("value:" + arg); }
};
struct Second : Component {
    int calls = 0;
    // The registered string decides, not the C++ name. Hit has no parameter, so the argument sent
    // with the message is dropped.
    Second() { RegisterMethod("OnPermission", &Second::Hit); }
    void Hit() { ++calls; }
};
}  // namespace message_test
using namespace message_test;

TEST(MessageTest, SendMessageReachesEveryComponentWithTheMethod) {
    Ref<SceneObject> o = SceneObject::Create("Permission");
    Ref<Receiver> r = o->AddComponent<Receiver>();
    Ref<Second> s = o->AddComponent<Second>();
    s->SetEnabled(false);  // disabled components still receive messages
    EXPECT_TRUE(SceneObject::SendMessageTo("Permission", "OnPermission", "granted"));
    // The result is the number of components reached; Second did not register this name.
    EXPECT_EQ(o->SendMessage("ByValue", "x"), 1);
    EXPECT_EQ(r->got, (std::vector<std::string>{"perm:granted", "value:x"}));
    EXPECT_EQ(s->calls, 1);
    EXPECT_EQ(o->SendMessage("Nothing"), 0);
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "SendMessage Nothing has no receiver!"));
    // This option keeps the miss quiet, which is why the count below stays at 1.
    EXPECT_EQ(o->SendMessage("Nothing", {}, SendMessageOptions::DontRequireReceiver), 0);
    EXPECT_EQ(Log::CountCaptured(LogType::Error, "has no receiver"), 1);
    EXPECT_FALSE(SceneObject::SendMessageTo("Nobody", "OnPermission", ""));
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "'Nobody'"));
}

TEST(MessageTest, InvokeOnceAndRepeating) {
    Ref<Receiver> r = SceneObject::Create("R")->AddComponent<Receiver>();
    r->Invoke("Tick", 0.25f);
    EXPECT_TRUE(r->IsInvoking("Tick"));
    // 0.2 is short of the 0.25 delay; the next step brings the total to 0.3 and the call runs.
    App::Step(0.2f);
    EXPECT_TRUE(r->got.empty());
    App::Step(0.1f);
    ASSERT_EQ(r->got.size(), 1u);
    // A single call leaves the pending list once it has run.
    EXPECT_FALSE(r->IsInvoking());
    r->got.clear();
    r->InvokeRepeating("Tick", 0.0f, 1.0f);
    App::Step(0.1f);
    App::Step(2.5f);  // due at 1.3 and 2.3 as well
    // One call in the short step and two in the long one: a step that passes several due times
    // makes each of those calls.
    EXPECT_EQ(r->got.size(), 3u);
    r->CancelInvoke("Tick");
    EXPECT_FALSE(r->IsInvoking());
    App::Step(5.0f);
    EXPECT_EQ(r->got.size(), 3u);
    r->Invoke("NoSuchMethod", 0.0f);
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "NoSuchMethod couldn't be called"));
    // With a rate of 0 the next due time would never move on, so the request is refused and
    // nothing stays pending.
    r->InvokeRepeating("Tick", 0.0f, 0.0f);
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "repeat rate"));
    EXPECT_FALSE(r->IsInvoking());
}

TEST(MessageTest, PendingCallsStopWhenDisabledDeactivatedOrDestroyed) {
    Ref<SceneObject> o = SceneObject::Create("R");
    Ref<Receiver> r = o->AddComponent<Receiver>();
    r->InvokeRepeating("Tick", 0.1f, 0.1f);
    r->SetEnabled(false);
    EXPECT_FALSE(r->IsInvoking());
    r->SetEnabled(true);
    r->Invoke("Tick", 0.1f);
    o->SetActive(false);
    EXPECT_FALSE(r->IsInvoking());
    o->SetActive(true);
    r->Invoke("Tick", 0.1f);
    r->Invoke("Tick", 0.2f);
    // Without a name it drops both pending calls.
    r->CancelInvoke();
    EXPECT_FALSE(r->IsInvoking());
    r->Invoke("Tick", 0.1f);
    Object::Destroy(o);
    // The call was due after 0.1, so these steps pass its time once the object has been marked for
    // destruction.
    App::Step(1.0f);
    App::Step(1.0f);
    // The Ref reads as false once its object is gone, though r itself is still in scope.
    EXPECT_FALSE(r);
    EXPECT_EQ(Log::CountCaptured(LogType::Exception), 0);
}
