// The input replay: its step lines, a held stick that stays down across
// frames, a tap that waits while its node is covered, a wait for a node to go
// or to show, a slide onto another node, a slide pressed where another node
// lies, steps a run may pass over, a tap on whichever of two nodes can be
// pressed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIComponents.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class Replay : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUIComponents();
        Screen::SetNativeSize(1280, 720);
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    void TearDown() override { InputReplay::Stop(); }
    // A canvas root with one image child of the given size at the centre.
    static Ref<SceneObject> Layer(const std::string& name, int order, const std::string& child, bool image) {
        json comps = json::array({{{"type", "engine.RectTransform"}, {"anchoredPosition", {0, 0}}, {"sizeDelta", {200, 200}}}});
        if (image) comps.push_back({{"type", "engine.Image"}});
        json root = {{"name", name},
                     {"components", json::array({{{"type", "engine.RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}},
                                                   {"sizeDelta", {0, 0}}},
                                                  {{"type", "engine.Canvas"}, {"sortingOrder", order}, {"overrideSorting", true}}})},
                     {"children", json::array({{{"name", child}, {"components", comps}}})}};
        return ObjectTemplate::Instantiate(root, nullptr, false);
    }
    static void Frame() { App::Step(1.0f / 30.0f); }
};

TEST_F(Replay, HoldAndGoneStepsAreReadAndBadOnesSkipped) {
    const std::vector<InputReplay::Step> steps = InputReplay::Parse(
        "0.5 hold Field 100 -20 3\n1 gone window_loading\n0 hold Field 1 2\n0 gone\n0 hold Field 1 2 -1\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kind, InputReplay::Kind::Hold);
    EXPECT_EQ(steps[0].path, "Field");
    EXPECT_FLOAT_EQ(steps[0].dx, 100.0f);
    EXPECT_FLOAT_EQ(steps[0].dy, -20.0f);
    EXPECT_FLOAT_EQ(steps[0].held, 3.0f);
    EXPECT_EQ(steps[1].kind, InputReplay::Kind::Gone);
    EXPECT_EQ(steps[1].path, "window_loading");
}

TEST_F(Replay, AHoldWaitsUntilNothingCoversItThenKeepsTheFingerDownForItsTime) {
    Layer("field", 0, "area", false);
    Ref<SceneObject> cover = Layer("cover", 5, "page", true);
    InputReplay::StartSteps(InputReplay::Parse("0 hold field/area 100 0 1\n0 gone cover\n"));
    for (int i = 0; i < 10; ++i) Frame();
    // The page over the field takes the touch: nothing is pressed.
    EXPECT_FALSE(InputSource::pointerPressed());
    EXPECT_EQ(InputReplay::Played(), 0);
    cover->SetActive(false);
    int pressedFrames = 0;
    for (int i = 0; i < 60 && !InputReplay::Done(); ++i) {
        Frame();
        if (InputSource::pointerPressed()) ++pressedFrames;
    }
    EXPECT_TRUE(InputReplay::Done());
    EXPECT_FALSE(InputSource::pointerPressed());
    // About a second held (30 frames a second), moved to the right by 100.
    EXPECT_GE(pressedFrames, 29);
    EXPECT_LE(pressedFrames, 32);
    EXPECT_FLOAT_EQ(InputSource::pointerPosition().x, 740.0f);
}

TEST_F(Replay, ASweepPressesUnderTheUIOverItsNodeOnceTheNodeIsShownAndMovesLikeAHold) {
    // A plate's guide at the screen centre, under a spinner, shown only once its stage is ready.
    Ref<SceneObject> stage = Layer("stage", 0, "guide", false);
    Layer("spinner", 9, "page_roll", true);
    Ref<SceneObject> guide = stage->FindChild("guide");
    guide->SetActive(false);
    InputReplay::StartSteps(InputReplay::Parse("0 sweep stage/guide -300 -50 0.5\n0 hold stage/guide 10 0 0\n"));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(InputSource::pointerPressed());
    guide->SetActive(true);
    bool pressed = false;
    for (int i = 0; i < 30 && InputReplay::Played() < 1; ++i) {
        Frame();
        pressed = pressed || InputSource::pointerPressed();
    }
    EXPECT_EQ(InputReplay::Played(), 1);
    EXPECT_TRUE(pressed);
    // Released where it moved to: from the centre by (-300, -50).
    Frame();
    EXPECT_FALSE(InputSource::pointerPressed());
    EXPECT_FLOAT_EQ(InputSource::pointerPosition().x, 340.0f);
    EXPECT_FLOAT_EQ(InputSource::pointerPosition().y, 310.0f);
    // A hold on the same node still waits for the spinner to go.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(InputReplay::Played(), 1);
}

TEST_F(Replay, ATapWaitsWhileAnotherLayerCoversItsNode) {
    Layer("screen", 0, "btn", true);
    Ref<SceneObject> cover = Layer("hud", 5, "panel", true);
    InputReplay::StartSteps(InputReplay::Parse("0 tap screen/btn\n"));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(InputReplay::Played(), 0);
    cover->SetActive(false);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(InputReplay::Played(), 1);
}

TEST_F(Replay, SlideShownAndOptionalStepsAreRead) {
    const std::vector<InputReplay::Step> steps =
        InputReplay::Parse("1 slide hud/frame menu/item 0.5\n0 shown? menu\n0 tap? screen/btn\n0 slide hud/frame\n"
                           "0 slide hud/frame menu/item\n0 gone? \n");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].kind, InputReplay::Kind::Slide);
    EXPECT_EQ(steps[0].path, "hud/frame");
    EXPECT_EQ(steps[0].to, "menu/item");
    EXPECT_FLOAT_EQ(steps[0].held, 0.5f);
    EXPECT_FALSE(steps[0].optional);
    EXPECT_EQ(steps[1].kind, InputReplay::Kind::Shown);
    EXPECT_TRUE(steps[1].optional);
    EXPECT_EQ(steps[2].kind, InputReplay::Kind::Tap);
    EXPECT_TRUE(steps[2].optional);
}

TEST_F(Replay, ASlideWaitsForItsMarkAndEndsOnTheNodeItNames) {
    Layer("hud", 0, "frame", true);
    Ref<SceneObject> menu = Layer("menu", 5, "item", false);
    dynamic_cast<RectTransform*>(menu->FindChild("item")->transform())->SetAnchoredPosition({300.0f, 0.0f});
    menu->SetActive(false);
    InputReplay::StartSteps(InputReplay::Parse("0 shown menu\n0 slide hud/frame menu/item 0.5\n"));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(InputReplay::Played(), 0);  // the mark is not shown yet
    menu->SetActive(true);
    bool pressed = false;
    for (int i = 0; i < 60 && !InputReplay::Done(); ++i) {
        Frame();
        pressed = pressed || InputSource::pointerPressed();
    }
    EXPECT_TRUE(InputReplay::Done());
    EXPECT_TRUE(pressed);
    Frame();  // the release is taken in the frame after it was fed
    EXPECT_FALSE(InputSource::pointerPressed());
    EXPECT_FLOAT_EQ(InputSource::pointerPosition().x, 940.0f);
    EXPECT_FLOAT_EQ(InputSource::pointerPosition().y, 360.0f);
}

TEST_F(Replay, OptionalStepsArePassedOverOnceTheNextStepCanBePlayed) {
    Ref<SceneObject> screen = Layer("screen", 0, "btn", true);
    screen->SetActive(false);
    InputReplay::StartSteps(InputReplay::Parse("0 shown? battle\n0 slide? battle/frame battle/skill 0.1\n0 tap screen/btn\n"));
    for (int i = 0; i < 5; ++i) Frame();
    // Neither the optional steps nor the tap can be played: the replay waits.
    EXPECT_EQ(InputReplay::Played(), 0);
    screen->SetActive(true);
    for (int i = 0; i < 10 && !InputReplay::Done(); ++i) Frame();
    EXPECT_TRUE(InputReplay::Done());
    EXPECT_FALSE(InputSource::pointerPressed());
}

// A wait for a screen holds the steps after it however long the screen
// takes: an optional tap after it lands on a node that shows a few frames
// later while the page the next wait is for is still up, and is passed over
// only once that page has gone.
TEST_F(Replay, AnOptionalTapAfterAWaitForAScreenLandsOnANodeShownWhileAPageIsUp) {
    Ref<SceneObject> loading = Layer("loading", 1, "bar", false);
    Ref<SceneObject> hub = Layer("hub", 0, "btn", true);
    Ref<SceneObject> lesson = Layer("lesson", 5, "end", true);
    hub->SetActive(false);
    lesson->SetActive(false);
    int ended = 0;
    lesson->FindChild("end")->AddComponent<Button>()->onClick.AddListener([&ended] { ++ended; });
    InputReplay::StartSteps(InputReplay::Parse("0 shown hub\n0 tap? lesson/end\n0 gone loading\n0 tap? lesson/end\n"
                                               "0 tap hub/btn\n"));
    for (int i = 0; i < 90; ++i) Frame();  // three seconds: the wait is for the screen, not a time
    EXPECT_EQ(InputReplay::Played(), 0);
    hub->SetActive(true);
    lesson->SetActive(true);
    lesson->FindChild("end")->SetActive(false);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(InputReplay::Played(), 1) << "the hub is shown; the lesson's node is not yet";
    lesson->FindChild("end")->SetActive(true);
    for (int i = 0; i < 5 && ended == 0; ++i) Frame();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(InputReplay::Played(), 2);
    lesson->SetActive(false);
    loading->SetActive(false);
    for (int i = 0; i < 10 && !InputReplay::Done(); ++i) Frame();
    EXPECT_TRUE(InputReplay::Done()) << "the second lesson tap is passed over once the hub's button can be tapped";
    EXPECT_EQ(ended, 1);
}

TEST_F(Replay, ATapOnPathsApartPressesTheFirstNodeThatIsReady) {
    // A copy of a button drawn over it (a tutorial's, say) or the button itself.
    Ref<SceneObject> screen = Layer("screen", 0, "btn", true);
    Ref<SceneObject> overlay = Layer("overlay", 5, "copy", true);
    int real = 0, copied = 0;
    screen->FindChild("btn")->AddComponent<Button>()->onClick.AddListener([&real] { ++real; });
    overlay->FindChild("copy")->AddComponent<Button>()->onClick.AddListener([&copied] { ++copied; });
    InputReplay::StartSteps(InputReplay::Parse("0 tap screen/btn|overlay/copy\n0 tap screen/btn|overlay/copy\n"));
    for (int i = 0; i < 6 && InputReplay::Played() < 1; ++i) Frame();
    Frame();  // the tap lands
    ASSERT_EQ(InputReplay::Played(), 1);
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(real, 0);
    overlay->SetActive(false);
    for (int i = 0; i < 6 && !InputReplay::Done(); ++i) Frame();
    Frame();
    EXPECT_TRUE(InputReplay::Done());
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(real, 1);
}

TEST_F(Replay, APathPartWithANumberNamesThatChildAmongTheSiblingsOfItsName) {
    // Two rows of one name, each with a button; a third row of another name between them.
    auto row = [](const std::string& name, float x) {
        return json{{"name", name},
                    {"components", json::array({{{"type", "engine.RectTransform"}, {"anchoredPosition", {x, 0}}, {"sizeDelta", {200, 200}}}})},
                    {"children", json::array({{{"name", "btn"},
                                               {"components", json::array({{{"type", "engine.RectTransform"}, {"sizeDelta", {100, 100}}},
                                                                           {{"type", "engine.Image"}}})}}})}};
    };
    json root = {{"name", "list"},
                 {"components", json::array({{{"type", "engine.RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}},
                                              {"sizeDelta", {0, 0}}},
                                             {{"type", "engine.Canvas"}}})},
                 {"children", json::array({row("row", -400), row("other", 0), row("row", 400)})}};
    Ref<SceneObject> list = ObjectTemplate::Instantiate(root, nullptr, false);
    std::vector<int> clicks(3, 0);
    for (int k = 0; k < 3; ++k)
        list->transform()->GetChild(k)->gameObject()->FindChild("btn")->AddComponent<Button>()->onClick.AddListener(
            [&clicks, k] { ++clicks[static_cast<std::size_t>(k)]; });
    InputReplay::StartSteps(InputReplay::Parse("0 tap list/row#2/btn\n0 tap list/row#1/btn\n0 tap? list/row#3/btn\n"
                                               "0 tap? list/row#x/btn\n0 tap list/row#2/btn\n"));
    for (int i = 0; i < 30 && !InputReplay::Done(); ++i) Frame();
    Frame();
    EXPECT_TRUE(InputReplay::Done());
    // The second "row" twice, the first once; no third row, and "#x" names none.
    EXPECT_EQ(clicks, (std::vector<int>{1, 0, 2}));
}

TEST_F(Replay, ASlidePressedOverAnotherNodeLandsWhereThatNodeLiesAndFirstMovesALittle) {
    // Read: "<node>@<over>" names both nodes; a side left empty refuses the line.
    const std::vector<InputReplay::Step> read =
        InputReplay::Parse("0 slide overlay/end@team/avatar overlay/end 0.5\n0 slide overlay/end@ x 1\n0 slide @team x 1\n");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].path, "overlay/end");
    EXPECT_EQ(read[0].over, "team/avatar");

    Ref<SceneObject> team = Layer("team", 0, "avatar", true);
    dynamic_cast<RectTransform*>(team->FindChild("avatar")->transform())->SetAnchoredPosition({-400.0f, -200.0f});
    Ref<SceneObject> overlay = Layer("overlay", 5, "end", true);
    auto* end = dynamic_cast<RectTransform*>(overlay->FindChild("end")->transform());
    InputReplay::StartSteps(read);
    for (int i = 0; i < 5; ++i) Frame();
    // Where the avatar lies (240, 160) the overlay's node is not: a press
    // there would miss it, so the slide waits.
    EXPECT_EQ(InputReplay::Played(), 0);
    EXPECT_FALSE(InputSource::pointerPressed());
    end->SetSizeDelta({1280.0f, 720.0f});
    std::vector<Vector2> held;
    for (int i = 0; i < 60 && !InputReplay::Done(); ++i) {
        Frame();
        if (InputSource::pointerPressed()) held.push_back(InputSource::pointerPosition());
    }
    EXPECT_TRUE(InputReplay::Done());
    ASSERT_GE(held.size(), 3u);
    EXPECT_NEAR(held[0].x, 240.0f, 0.01f);
    EXPECT_NEAR(held[0].y, 160.0f, 0.01f);
    // The first move is a short one toward the end, past the drag threshold.
    EXPECT_NEAR(Vector2::Distance(held[0], held[1]), 12.0f, 0.01f);
    EXPECT_GT(held[1].x, held[0].x);
    EXPECT_GT(held[1].y, held[0].y);
    Frame();
    EXPECT_FALSE(InputSource::pointerPressed());
    EXPECT_FLOAT_EQ(InputSource::pointerPosition().x, 640.0f);
    EXPECT_FLOAT_EQ(InputSource::pointerPosition().y, 360.0f);
}

}  // namespace

TEST_F(Replay, ATypeWritesTheRestOfItsLineIntoTheTextFieldAndEndsTheEdit) {
    const std::vector<InputReplay::Step> read =
        InputReplay::Parse("0 type window/field  /war next\n0 type window/field\n0 type\n");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].kind, InputReplay::Kind::Type);
    EXPECT_EQ(read[0].path, "window/field");
    EXPECT_EQ(read[0].text, "/war next");

    Ref<SceneObject> window = Layer("window", 0, "field", true);
    Ref<InputField> field = window->FindChild("field")->AddComponent<InputField>();
    field->SetText("say ");
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&ended](const std::string& text) { ended.push_back(text); });
    field->SetInteractable(false);
    InputReplay::StartSteps(read);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(InputReplay::Played(), 0);  // a field that cannot be used is waited for
    field->SetInteractable(true);
    for (int i = 0; i < 6 && !InputReplay::Done(); ++i) Frame();
    EXPECT_TRUE(InputReplay::Done());
    EXPECT_EQ(field->text(), "say /war next");
    EXPECT_EQ(ended, std::vector<std::string>{"say /war next"});
    EXPECT_FALSE(field->isFocused());
}
