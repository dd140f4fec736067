// The two-button dialog drawn in the engine's immediate-mode GUI passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/GuiDialog.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/gui/GUI.h"
#include "engine/ui/Screen.h"

namespace {

// The owner: draws the dialog in every GUI pass while it is to be shown.
class DialogOwner : public engine::Component {
public:
    bool show = true;
    void OnGUI() override {
        // Button presses are answered inside this same call, so skipping it both hides the dialog
        // and stops its actions from running.
        if (show) GuiDialog::DoOnGUI();
    }
};

using Kind = engine::GUI::ControlKind;

// Gives the first control of the last pass whose kind and exact text both match, or null if none
// was drawn. The pointer refers into that pass's list, so the tests read it before they step
// again.
const engine::GUI::DrawnControl* Drawn(Kind kind, const std::string& text) {
    for (const engine::GUI::DrawnControl& c : engine::GUI::LastPass())
        if (c.kind == kind && c.text == text) return &c;
    return nullptr;
}

}  // namespace

TEST(GuiDialogTest, TheWindowIsCentredOnTheScreenWidthTruncatedTowardZero) {
    struct Case {
        int width;
        float left;
    };
    // The left edge is (width - 640) / 2 in whole numbers: 601 gives -39 / 2 = -19, where rounding
    // down would give -20. A screen narrower than the window gives a negative edge.
    for (const Case c : {Case{640, 0.0f}, Case{600, -20.0f}, Case{1281, 320.0f}, Case{601, -19.0f}}) {
        // The rectangle is kept once computed, so without this reset the 600 case would still see
        // the 0 of the 640 case.
        engine::App::ResetWorld();
        engine::Screen::SetResolution(c.width, 720, false);
        const engine::Rect r = GuiDialog::windowRect();
        EXPECT_FLOAT_EQ(r.x, c.left) << c.width;
        // Only the horizontal position is centred; centring 480 in a height of 720 would give 120.
        EXPECT_FLOAT_EQ(r.y, 160.0f);
        EXPECT_FLOAT_EQ(r.width, 640.0f);
        EXPECT_FLOAT_EQ(r.height, 480.0f);
        // Computed once: a later change of the screen leaves it.
        engine::Screen::SetResolution(c.width + 100, 720, false);
        EXPECT_FLOAT_EQ(GuiDialog::windowRect().x, c.left) << c.width;
    }
}

TEST(GuiDialogTest, ItDrawsItsTextAndButtonsAndAPressRunsItsActionInThatPass) {
    engine::Screen::SetResolution(1280, 720, false);
    std::vector<std::string> ran;
    GuiDialog::Init("Clean", "Clean the bundle cache?", [&ran] { ran.push_back("ok"); },
                    [&ran] { ran.push_back("cancel"); });
    engine::Ref<DialogOwner> owner = engine::SceneObject::Create("Owner")->AddComponent<DialogOwner>();
    engine::App::Step(0.1f);
    engine::App::Step(0.1f);

    const engine::GUI::DrawnControl* window = Drawn(Kind::Window, "Clean");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowID, 0);
    const engine::GUI::DrawnControl* label = Drawn(Kind::Label, "Clean the bundle cache?");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->style.fontSize, 32);
    EXPECT_EQ(label->style.normal.textColor, engine::Color::white());
    // Control rectangles are recorded in screen coordinates: the window's corner (320, 160) plus
    // the offset inside the window, here (375, 280).
    EXPECT_FLOAT_EQ(label->rect.x, 320.0f + 55.0f);
    EXPECT_FLOAT_EQ(label->rect.y, 160.0f + 120.0f);
    EXPECT_FLOAT_EQ(label->rect.height, 38.0f);
    const engine::GUI::DrawnControl* yes = Drawn(Kind::Button, "Yes");
    const engine::GUI::DrawnControl* no = Drawn(Kind::Button, "No");
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(yes->style.fontSize, 28);
    EXPECT_FLOAT_EQ(yes->rect.x, 320.0f + 370.0f);
    EXPECT_FLOAT_EQ(no->rect.x, 320.0f + 50.0f);
    EXPECT_FLOAT_EQ(yes->rect.y, 160.0f + 390.0f);
    EXPECT_FLOAT_EQ(yes->rect.height, 84.0f);
    EXPECT_TRUE(ran.empty());

    // The point (720, 580) lies inside "Yes", which starts at (690, 550) and is 84 high. The press
    // takes effect in the pass run by the next step.
    engine::GUI::Click(engine::Vector2(320.0f + 400.0f, 160.0f + 420.0f));
    engine::App::Step(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"ok"}));
    // "No" starts at x 370, so 420 hits it. The dialog is still drawn after the first press, and
    // "ok" is not run again.
    engine::GUI::Click(engine::Vector2(320.0f + 100.0f, 160.0f + 420.0f));
    engine::App::Step(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"ok", "cancel"}));
    // Closing is the owner's act: not drawn, not pressed.
    owner->show = false;
    // The same point as the first press, which would add a second "ok" if the dialog were still
    // handled.
    engine::GUI::Click(engine::Vector2(320.0f + 400.0f, 160.0f + 420.0f));
    engine::App::Step(0.1f);
    EXPECT_EQ(Drawn(Kind::Window, "Clean"), nullptr);
    EXPECT_EQ(ran.size(), 2u);
}
