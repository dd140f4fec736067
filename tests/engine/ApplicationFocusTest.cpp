// The application's focus: it starts focused, and each change of state (not a
// repeat) reaches the components of active objects that take it, in object
// order; other components and inactive objects hear nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ApplicationFocus.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace {

using namespace engine;

// The list outlives a test, so each test clears it first; a leftover entry would break the exact
// comparisons.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Deriving from the handler interface beside Component is what gets a component told; Deaf below
// lacks it.
struct FocusProbe : Component, IApplicationFocusHandler {
    void OnApplicationFocus(bool focused) override {
        Calls().push_back(gameObject()->name() + (focused ? ":Focus" : ":Blur"));
    }
};

struct Deaf : Component {};

TEST(ApplicationFocusTest, ChangesReachTheHandlersOfActiveObjectsInOrder) {
    Calls().clear();
    EXPECT_TRUE(ApplicationFocus::IsFocused()) << "an application starts focused";
    SceneObject::Create("first")->AddComponent<FocusProbe>();
    Ref<SceneObject> inactive = SceneObject::Create("inactive");
    // The object is switched off before the component is added, so its handler never belongs to an
    // active object.
    inactive->SetActive(false);
    inactive->AddComponent<FocusProbe>();
    SceneObject::Create("deaf")->AddComponent<Deaf>();
    SceneObject::Create("second")->AddComponent<FocusProbe>();
    ApplicationFocus::Set(true);  // no change
    EXPECT_TRUE(Calls().empty());
    ApplicationFocus::Set(false);
    // The repeated false must add nothing: two real changes times two active handlers make the
    // four entries expected below.
    ApplicationFocus::Set(false);
    EXPECT_FALSE(ApplicationFocus::IsFocused());
    ApplicationFocus::Set(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first:Blur", "second:Blur", "first:Focus", "second:Focus"}));
}

TEST(ApplicationFocusTest, AHandlerMayDestroyItsObjectWhileTheOthersAreTold) {
    Calls().clear();
    struct Leaving : Component, IApplicationFocusHandler {
        void OnApplicationFocus(bool focused) override {
            Calls().push_back("leaving");
            // The object is given up while the change is still being passed round, and the walk
            // must still get to "stays".
            if (!focused) Object::Destroy(gameObject());
        }
    };
    Ref<SceneObject> leaving = SceneObject::Create("leaving");
    leaving->AddComponent<Leaving>();
    SceneObject::Create("stays")->AddComponent<FocusProbe>();
    ApplicationFocus::Set(false);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"leaving", "stays:Blur"}));
    // Leaves the focus as the other test expects to find it at its start.
    ApplicationFocus::Set(true);
}

}  // namespace
