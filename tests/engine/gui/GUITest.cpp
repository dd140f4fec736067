// The immediate-mode GUI: one pass per frame over the components' OnGUI,
// controls recorded on the screen, presses handed to the first button under
// them.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/gui/GUI.h"

using namespace engine;

namespace gui_test {
struct Dialog : Component {
    int passes = 0;
    std::vector<std::string> pressed;
    void OnGUI() override {
        ++passes;
        GUI::Window(3, Rect(100, 50, 400, 300), [this](int id) {
            GUI::Label(Rect(10, 20, 200, 30), "window " + std::to_string(id));
            if (GUI::Button(Rect(10, 200, 100, 40), "Yes")) pressed.push_back("Yes");
            if (GUI::Button(Rect(10, 200, 100, 40), "Again")) pressed.push_back("Again");
            if (GUI::Button(Rect(200, 200, 100, 40), "No")) pressed.push_back("No");
        }, "Title");
    }
};
}  // namespace gui_test
using gui_test::Dialog;

TEST(GUITest, APassDrawsInsideTheWindowAndRecordsEveryControl) {
    Ref<Dialog> d = SceneObject::Create("Dialog")->AddComponent<Dialog>();
    App::Step(0.1f);  // Start, then the first pass
    ASSERT_EQ(d->passes, 1);
    const auto& drawn = GUI::LastPass();
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0].kind, GUI::ControlKind::Window);
    EXPECT_EQ(drawn[0].text, "Title");
    EXPECT_EQ(drawn[0].windowID, 3);
    EXPECT_EQ(drawn[1].kind, GUI::ControlKind::Label);
    EXPECT_EQ(drawn[1].text, "window 3");
    EXPECT_EQ(drawn[1].rect, Rect(110, 70, 200, 30));  // placed relative to the window
    EXPECT_EQ(drawn[1].windowID, 3);
    EXPECT_EQ(drawn[4].rect, Rect(300, 250, 100, 40));
    EXPECT_EQ(GUI::PassCount(), 1);
    EXPECT_FALSE(GUI::InPass());
}

TEST(GUITest, APressGoesToTheFirstButtonUnderItInTheNextPassOnly) {
    Ref<Dialog> d = SceneObject::Create("Dialog")->AddComponent<Dialog>();
    App::Step(0.1f);
    GUI::Click(Vector2(120, 260));  // on "Yes" and "Again", which overlap
    App::Step(0.1f);
    EXPECT_EQ(d->pressed, std::vector<std::string>{"Yes"});
    EXPECT_TRUE(GUI::LastPass()[2].pressed);
    EXPECT_FALSE(GUI::LastPass()[3].pressed);
    App::Step(0.1f);  // the press is used up
    EXPECT_EQ(d->pressed.size(), 1u);
    GUI::Click(Vector2(20, 20));  // on no button: dropped at the end of the pass
    App::Step(0.1f);
    GUI::Click(Vector2(350, 270));
    App::Step(0.1f);
    EXPECT_EQ(d->pressed, (std::vector<std::string>{"Yes", "No"}));
}

TEST(GUITest, OnlyEnabledComponentsOfActiveObjectsDrawAndTheSkinIsResetWithTheWorld) {
    Ref<SceneObject> o = SceneObject::Create("Dialog");
    Ref<Dialog> d = o->AddComponent<Dialog>();
    App::Step(0.1f);
    d->SetEnabled(false);
    App::Step(0.1f);
    o->SetActive(false);
    d->SetEnabled(true);
    App::Step(0.1f);
    EXPECT_EQ(d->passes, 1);
    EXPECT_TRUE(GUI::LastPass().empty());

    GUIStyle copy = GUI::skin().label;  // a copy is independent of the skin
    copy.fontSize = 32;
    EXPECT_NE(GUI::skin().label.fontSize, 32);
    GUI::skin().button.fontSize = 40;
    ASSERT_NE(GUI::skin().FindStyle("button"), nullptr);
    EXPECT_EQ(GUI::skin().FindStyle("button")->fontSize, 40);
    EXPECT_EQ(GUI::skin().FindStyle("toggle"), nullptr);
    App::ResetWorld();
    EXPECT_EQ(GUI::skin().button.fontSize, GUISkin().button.fontSize);
    EXPECT_EQ(GUI::PassCount(), 0);
}
