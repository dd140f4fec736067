// Contract tests of the UI toolkit: geometry, raycast order, pointer routing,
// the controls' change rules, scrolling and layout.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UITweener.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Fixture for the toolkit tests. A test describes a tree as JSON with Node, Stretch and
// CanvasNode, turns it into live objects with Build, queues input through InputSource and calls
// Frame so that input and layouts are processed. Expected rectangles are in pixels of a 1280 x 720
// screen with y upwards, so the centre, where most input goes, is {640, 360}.
class UIToolkit : public ::testing::Test {
protected:
    void SetUp() override {
        // Templates name components by strings such as "engine.Image", so the types are registered
        // before a test builds anything.
        RegisterUIComponents();
        Screen::SetNativeSize(1280, 720);
        // The raycast test reaches this object through EventSystem::current(), and the pointer
        // tests need it to hand out their events.
        Ref<SceneObject> es = SceneObject::Create("EventSystem");
        es->AddComponent<EventSystem>();
    }

    // A node: name, rectangle (anchor point at the parent's centre unless
    // given), components.
    static json Node(const std::string& name, std::vector<float> pos, std::vector<float> size, json components = json::array(),
                     json children = json::array()) {
        // The rectangle is put first in the component list, ahead of the components the caller
        // passes, so these are added to a node that already has its RectTransform.
        json rt = {{"type", "engine.RectTransform"}, {"anchoredPosition", pos}, {"sizeDelta", size}};
        json comps = json::array({rt});
        for (auto& c : components) comps.push_back(c);
        return {{"name", name}, {"components", comps}, {"children", children}};
    }
    // A node that covers its parent: anchors from corner to corner and a zero sizeDelta make its
    // size equal to the parent's, whatever that is.
    static json Stretch(const std::string& name, json components = json::array(), json children = json::array()) {
        json rt = {{"type", "engine.RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
        json comps = json::array({rt});
        for (auto& c : components) comps.push_back(c);
        return {{"name", name}, {"components", comps}, {"children", children}};
    }
    // A stretched node with a Canvas on it. Built without a parent canvas it is a root canvas, and
    // the sorting order ranks it against the others: 5 lies in front of 0, and 0 in front of -1.
    static json CanvasNode(const std::string& name, int order, json children) {
        json n = Stretch(name, json::array({{{"type", "engine.Canvas"}, {"sortingOrder", order}}}), std::move(children));
        return n;
    }
    static json ImageC() { return {{"type", "engine.Image"}}; }

    // The returned reference may be dropped: the raycast test ignores it and still finds the nodes
    // by name.
    static Ref<SceneObject> Build(const json& t) { return ObjectTemplate::Instantiate(t, nullptr, false); }

    // One step of a thirtieth of a second. Queued input takes effect here, so a test calls this
    // between sending input and checking the result.
    static void Frame() { App::Step(1.0f / 30.0f); }
};

// A component that records the pointer events it receives.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    // One log for the whole process, shared by every recorder, so the order of events across
    // objects shows. It outlives a test, which is why tests clear it before the input they check.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    // Entries read "name:event", for example "button:down", so node names must differ within a
    // test to tell the receivers apart.
    void Note(const char* what) { Log().push_back(gameObject()->name() + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begindrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("enddrag"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
};

// Takes drags only (like a scrolling list).
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Writes to the log of Recorder, so both kinds of recorder can be compared in one sequence.
    void OnBeginDrag(PointerEventData&) override { Recorder::Log().push_back(gameObject()->name() + ":begindrag"); }
    // Must exist to take the drag, but stays silent so that the expected log does not depend on
    // how many steps a drag is split into.
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override { Recorder::Log().push_back(gameObject()->name() + ":enddrag"); }
};

}  // namespace

// No frame is run in this test: a rectangle has to be right as soon as anything above it changes,
// so a cached value must be dropped along the whole chain below the change.
TEST_F(UIToolkit, AStretchedRectangleFollowsEveryChangeAboveIt) {
    Ref<SceneObject> a = Build(Node("a", {0, 0}, {200, 100}, json::array(), json::array({Stretch("mid", json::array(), json::array({Stretch("leaf")}))})));
    Ref<SceneObject> b = Build(Node("b", {0, 0}, {60, 40}));
    auto* leaf = dynamic_cast<RectTransform*>(a->FindChild("mid/leaf")->transform());
    ASSERT_NE(leaf, nullptr);
    // mid stretches over a and leaf over mid, so the leaf has the size of a.
    EXPECT_EQ(leaf->rect().size(), Vector2(200, 100));
    // The size two levels up, a pivot and anchors above, a move under another
    // parent and a copy under a third each reach the leaf's rectangle at once.
    dynamic_cast<RectTransform*>(a->transform())->SetSizeDelta({300, 50});
    EXPECT_EQ(leaf->rect().size(), Vector2(300, 50));
    auto* mid = dynamic_cast<RectTransform*>(a->FindChild("mid")->transform());
    // Anchors from 0 to 0.5 across take half the parent's width: 300 / 2 = 150. The height still
    // spans the full 50.
    mid->SetAnchorMax({0.5f, 1.0f});
    EXPECT_EQ(leaf->rect().size(), Vector2(150, 50));
    // rect() is measured from the pivot, so a pivot in the lower left corner puts its origin at
    // (0, 0). The size stays as it was.
    mid->SetPivot({0.0f, 0.0f});
    EXPECT_EQ(mid->rect(), Rect(0, 0, 150, 50));
    // Under b the same anchors give half of 60 and the full 40.
    mid->transform()->SetParent(b->transform(), false);
    EXPECT_EQ(leaf->rect().size(), Vector2(30, 40));
    Ref<SceneObject> c = Build(Node("c", {0, 0}, {10, 8}));
    // The copy computes from its new parent, 10 / 2 = 5 by 8, while the original leaf keeps 30 x
    // 40: the two share no cached rectangle.
    Ref<SceneObject> copy = Object::Instantiate(mid->gameObject(), c->transform());
    auto* copiedLeaf = dynamic_cast<RectTransform*>(copy->FindChild("leaf")->transform());
    ASSERT_NE(copiedLeaf, nullptr);
    EXPECT_EQ(copiedLeaf->rect().size(), Vector2(5, 8));
    EXPECT_EQ(leaf->rect().size(), Vector2(30, 40));
}

TEST_F(UIToolkit, RootCanvasFillsTheScreenInPixelsAndAnchorsPlaceChildren) {
    Ref<SceneObject> root = Build(CanvasNode("root", 0,
                                             json::array({Node("centre", {0, 0}, {200, 100}),
                                                          Node("offset", {50, -20}, {10, 10}),
                                                          Stretch("fill")})));
    Frame();
    auto* rt = dynamic_cast<RectTransform*>(root->transform());
    ASSERT_NE(rt, nullptr);
    // Without a scaler one canvas unit is one pixel, and the world origin is the lower left corner
    // of the screen.
    EXPECT_EQ(rt->worldRect(), Rect(0, 0, 1280, 720));
    auto rectOf = [&](const char* path) {
        return dynamic_cast<RectTransform*>(root->FindChild(path)->transform())->worldRect();
    };
    // Centred on (640, 360): 640 - 100 = 540 and 360 - 50 = 310.
    EXPECT_EQ(rectOf("centre"), Rect(540, 310, 200, 100));
    // The anchored position moves the node's centre: 640 + 50 - 5 = 685 and 360 - 20 - 5 = 335.
    EXPECT_EQ(rectOf("offset"), Rect(685, 335, 10, 10));
    EXPECT_EQ(rectOf("fill"), Rect(0, 0, 1280, 720));

    // A scaler fitting 640 x 360 to the screen doubles every canvas unit, and
    // a resized parent keeps its children's anchored positions.
    root->AddComponent<CanvasScaler>();
    Ref<CanvasScaler> scaler = root->GetComponent<CanvasScaler>();
    // These are plain fields, so the canvases are updated explicitly below before the result is
    // read.
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {640, 360};
    Canvas::ForceUpdateCanvases();
    // 1280 / 640 and 720 / 360 are both 2, so width and height agree on the factor.
    EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->scaleFactor(), 2.0f);
    // The canvas's own rectangle is in canvas units, the screen divided by the factor, while
    // worldRect stays in pixels.
    EXPECT_EQ(rt->rect().size(), Vector2(640, 360));
    // In units the centre is (320, 180), the node's lower left corner (320 + 50 - 5, 180 - 20 - 5)
    // = (365, 155); doubled, that is (730, 310), with a size of 20.
    EXPECT_EQ(rectOf("offset"), Rect(730, 310, 20, 20));
    EXPECT_EQ(rectOf("fill"), Rect(0, 0, 1280, 720));
}

TEST_F(UIToolkit, RaycastListsHitsFrontMostFirst) {
    // Two root canvases; in each, later siblings draw over earlier ones.
    Build(CanvasNode("back", 0,
                     json::array({Node("a", {0, 0}, {400, 400}, json::array({ImageC()})),
                                  Node("b", {0, 0}, {300, 300}, json::array({ImageC()}),
                                       json::array({Node("b_child", {0, 0}, {100, 100}, json::array({ImageC()}))})),
                                  Node("off", {500, 0}, {50, 50}, json::array({ImageC()}))})));
    Build(CanvasNode("front", 5, json::array({Node("top", {0, 0}, {50, 50}, json::array({ImageC()})),
                                              Node("ghost", {0, 0}, {500, 500},
                                                   json::array({{{"type", "engine.Image"}, {"raycastTarget", false}}}))})));
    Build(CanvasNode("under", -1, json::array({Node("low", {0, 0}, {800, 800}, json::array({ImageC()}))})));
    Frame();
    // At the screen centre the canvases rank first: 5, then 0, then -1. Inside "back" a child lies
    // over its parent and a later sibling over an earlier one, hence b_child, b, a. "off" spans x
    // 1115 to 1165 and misses the point; "ghost" is no raycast target.
    std::vector<std::string> names;
    for (const RaycastResult& r : EventSystem::current()->RaycastAll({640, 360})) names.push_back(r.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"top", "b_child", "b", "a", "low"}));

    // Hidden canvases, inactive nodes and groups that do not block are not hit.
    SceneObject::FindByName("front")->GetComponent<Canvas>()->SetEnabled(false);
    SceneObject::FindByName("b_child")->SetActive(false);
    Ref<SceneObject> b = SceneObject::FindByName("b");
    // Takes b itself out of the hits. b_child was made inactive just above, so a is the next
    // graphic under the point.
    b->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    names.clear();
    for (const RaycastResult& r : EventSystem::current()->RaycastAll({640, 360})) names.push_back(r.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "low"}));
}

TEST_F(UIToolkit, PointerEventsGoToTheFrontMostHitAndItsParents) {
    Ref<SceneObject> root = Build(CanvasNode(
        "root", 0,
        json::array({Node("panel", {0, 0}, {600, 400}, json::array({ImageC()}),
                          json::array({Node("button", {0, 0}, {100, 100}, json::array({ImageC()}))})),
                     Node("other", {400, 0}, {100, 100}, json::array({ImageC()}))})));
    // The recorders sit on a parent, its child and a separate node, so the log tells events that
    // climb to parents from those that stay with one object.
    root->FindChild("panel")->AddComponent<Recorder>();
    root->FindChild("panel/button")->AddComponent<Recorder>();
    root->FindChild("other")->AddComponent<Recorder>();
    Recorder::Log().clear();

    InputSource::Tap({640, 360});
    Frame();
    // Enter and exit reach the button and then the panel above it. Down, up and click stop at the
    // button, the first object with a handler for them. The whole tap is worked off in a single
    // frame.
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"button:enter", "panel:enter", "button:down", "button:up",
                                                          "button:click", "button:exit", "panel:exit"}));

    // Released elsewhere: no click; the press object still gets up.
    Recorder::Log().clear();
    InputSource::PointerDown({640, 360});
    // x 1040 is the centre of "other" (640 + 400) and lies outside the panel, which ends at 940,
    // so the pointer leaves both the button and its parent.
    InputSource::PointerUp({1040, 360});
    Frame();
    // Enter and exit follow the pointer, but drag events and the up stay with the button that was
    // pressed. Drop goes to the object under the pointer, after the up and before the end of the
    // drag.
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"button:enter", "panel:enter", "button:down", "button:exit",
                                                          "panel:exit", "other:enter", "button:begindrag", "button:drag",
                                                          "button:up", "other:drop", "button:enddrag", "other:exit"}));
}

TEST_F(UIToolkit, DragOnAnotherObjectThanThePressedOneCancelsTheClick) {
    Ref<SceneObject> root = Build(CanvasNode(
        "root", 0,
        json::array({Node("list", {0, 0}, {600, 400}, json::array({ImageC()}),
                          json::array({Node("row", {0, 0}, {100, 100},
                                            json::array({ImageC(), {{"type", "engine.Button"}}}))}))})));
    // DragRecorder has no press or click handler, so the list competes for drags but not for the
    // row's click.
    root->FindChild("list")->AddComponent<DragRecorder>();
    int clicks = 0;
    // Counts through a reference to a local; the count runs on over the whole test, so later
    // checks expect the total so far.
    root->FindChild("list/row")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // The row has only a click handler; the list takes the drag.
    Recorder::Log().clear();
    InputSource::Drag({640, 360}, {640, 300}, 3);
    Frame();
    EXPECT_EQ(clicks, 0);
    // The press began on the row, yet the drag events climbed to the list, the first object above
    // it that handles them.
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"list:begindrag", "list:enddrag"}));

    // A short tap clicks; a non-interactable button or a group that forbids
    // interaction does not.
    InputSource::Tap({640, 360});
    Frame();
    EXPECT_EQ(clicks, 1);
    // The tap still lands on the button, but the count has to stay at 1.
    root->FindChild("list/row")->GetComponent<Button>()->SetInteractable(false);
    InputSource::Tap({640, 360});
    Frame();
    EXPECT_EQ(clicks, 1);
    // Interactable again, so that in the next tap the group alone can be what stops the click.
    root->FindChild("list/row")->GetComponent<Button>()->SetInteractable(true);
    // The group sits on the parent: forbidding interaction there reaches the button below it.
    root->FindChild("list")->AddComponent<CanvasGroup>()->interactable = false;
    InputSource::Tap({640, 360});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIToolkit, AControlTakesThePressBeforeAPressHandlerAboveIt) {
    // A screen whose whole area reacts to presses, with a button on it.
    Ref<SceneObject> root = Build(CanvasNode(
        "root", 0,
        json::array({Node("screen", {0, 0}, {1280, 720}, json::array({ImageC()}),
                          json::array({Node("button", {0, 0}, {100, 100},
                                            json::array({ImageC(), {{"type", "engine.Button"}}}))}))})));
    // This recorder handles every pointer event, so whatever the button does not keep for itself
    // would show up in the log.
    root->FindChild("screen")->AddComponent<Recorder>();
    int clicks = 0;
    root->FindChild("screen/button")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Recorder::Log().clear();
    InputSource::Tap({640, 360});
    Frame();
    EXPECT_EQ(clicks, 1);
    // The button has the press, so no down, up or click climbs to the screen. Enter and exit still
    // do, since the pointer is over the screen as well as over the button.
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"screen:enter", "screen:exit"}));

    // Beside the button the screen has the press and the click.
    Recorder::Log().clear();
    // The button covers x 590 to 690 and y 310 to 410, so this point hits the screen's own image.
    InputSource::Tap({100, 100});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"screen:enter", "screen:down", "screen:up", "screen:click",
                                                         "screen:exit"}));
}

TEST_F(UIToolkit, ToggleChangeListenersRunOnlyWhenTheStateChanges) {
    Ref<SceneObject> root = Build(CanvasNode(
        "root", 0,
        json::array({Node("tabs", {0, 0}, {300, 100}, json::array({{{"type", "engine.ToggleGroup"}}}),
                          json::array({Node("t1", {-100, 0}, {80, 80},
                                            json::array({ImageC(), {{"type", "engine.Toggle"}, {"group", ".."}, {"isOn", true}}})),
                                       Node("t2", {0, 0}, {80, 80},
                                            json::array({ImageC(), {{"type", "engine.Toggle"}, {"group", ".."}}})),
                                       Node("t3", {100, 0}, {80, 80},
                                            json::array({ImageC(), {{"type", "engine.Toggle"}, {"group", ".."}}}))})),
                     Node("solo", {0, 200}, {80, 80}, json::array({ImageC(), {{"type", "engine.Toggle"}}}))})));
    // Run before the listeners are added, so that nothing the toggles do while starting up gets
    // into the record.
    Frame();
    std::vector<std::string> changes;
    // Records each change as path and sign, "tabs/t1-" for off and "solo+" for on. The listener
    // holds the path pointer itself, which is fine for the string literals passed here; changes
    // must outlive the toggles' notifications.
    auto watch = [&](const char* path) {
        Ref<Toggle> t = root->FindChild(path)->GetComponent<Toggle>();
        t->onValueChanged.AddListener([&changes, path](bool on) { changes.push_back(std::string(path) + (on ? "+" : "-")); });
        return t;
    };
    Ref<Toggle> t1 = watch("tabs/t1"), t2 = watch("tabs/t2"), t3 = watch("tabs/t3"), solo = watch("solo");

    // One step: what is done, which notifications it causes in order, and the state of the four
    // toggles afterwards. An empty list means that no listener may run.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> expected;
        std::vector<bool> states;  // t1, t2, t3, solo
    };
    // The steps build on each other and cannot be reordered. Turning t2 on reports t1 going off
    // first, then t2. The click on solo reports "solo-" because the step before it switched solo
    // on without notice, which is why that state is checked although nothing was reported.
    const Case cases[] = {
        {"set on what is on", [&] { t1->SetIsOn(true); }, {}, {true, false, false, false}},
        {"set off what is off", [&] { solo->SetIsOn(false); }, {}, {true, false, false, false}},
        {"group: one on turns the other off", [&] { t2->SetIsOn(true); }, {"tabs/t1-", "tabs/t2+"}, {false, true, false, false}},
        {"group keeps its last toggle on", [&] { t2->SetIsOn(false); }, {}, {false, true, false, false}},
        {"without notify", [&] { solo->SetIsOnWithoutNotify(true); }, {}, {false, true, false, true}},
        {"click flips a lone toggle", [&] { InputSource::TapOn(solo->gameObject()); Frame(); }, {"solo-"},
         {false, true, false, false}},
        {"click on a group member", [&] { InputSource::TapOn(t3->gameObject()); Frame(); }, {"tabs/t2-", "tabs/t3+"},
         {false, false, true, false}},
        {"click on the group's only toggle on", [&] { InputSource::TapOn(t3->gameObject()); Frame(); }, {},
         {false, false, true, false}},
    };
    for (const Case& c : cases) {
        // Cleared before the step, so the comparison sees that step's notifications alone.
        changes.clear();
        c.act();
        EXPECT_EQ(changes, c.expected) << c.what;
        // The states are checked as well as the notifications, since a refused change and a silent
        // one both leave the list empty.
        EXPECT_EQ((std::vector<bool>{t1->isOn(), t2->isOn(), t3->isOn(), solo->isOn()}), c.states) << c.what;
    }
    // A group that allows all off lets the last one go.
    root->FindChild("tabs")->GetComponent<ToggleGroup>()->allowSwitchOff = true;
    changes.clear();
    // t3 is the one toggle on at this point. With the default setting, the same call on t2 in the
    // table was refused.
    t3->SetIsOn(false);
    EXPECT_EQ(changes, (std::vector<std::string>{"tabs/t3-"}));
}

TEST_F(UIToolkit, AToggleShowsItsNodeWhileItIsOn) {
    Ref<SceneObject> root = Build(CanvasNode(
        "root", 0,
        json::array({Node("tabs", {0, 0}, {300, 100}, json::array({{{"type", "engine.ToggleGroup"}, {"allowSwitchOff", true}}}),
                          json::array({Node("t1", {-100, 0}, {80, 80},
                                            json::array({ImageC(), {{"type", "engine.Toggle"}, {"group", ".."}, {"shows", "../../p1"}}})),
                                       Node("t2", {100, 0}, {80, 80},
                                            json::array({ImageC(), {{"type", "engine.Toggle"}, {"group", ".."}, {"shows", "../../p2"}}}))})),
                     Node("p1", {0, 200}, {80, 80}, json::array({ImageC()})),
                     Node("p2", {0, 300}, {80, 80}, json::array({ImageC()}))})));
    Ref<SceneObject> p1 = root->FindChild("p1"), p2 = root->FindChild("p2");
    // Both nodes start hidden by hand, matching the toggles, which start off. Anything visible
    // later was shown by a toggle.
    p1->SetActive(false);
    p2->SetActive(false);
    Frame();
    Ref<Toggle> t1 = root->FindChild("tabs/t1")->GetComponent<Toggle>();
    Ref<Toggle> t2 = root->FindChild("tabs/t2")->GetComponent<Toggle>();
    bool shownWhenTold = false;
    // Notes whether p1 was already visible when the listener ran. Each later notification
    // overwrites the flag, so it is checked directly after the first tap.
    t1->onValueChanged.AddListener([&](bool) { shownWhenTold = p1->activeSelf(); });
    InputSource::TapOn(t1->gameObject());
    Frame();
    EXPECT_TRUE(p1->activeSelf());
    EXPECT_TRUE(shownWhenTold) << "shown before the listeners run";
    // Turning t2 on makes the group turn t1 off, and that indirect change has to hide p1 just as a
    // click on t1 would.
    InputSource::TapOn(t2->gameObject());
    Frame();
    EXPECT_FALSE(p1->activeSelf()) << "the group turned t1 off";
    EXPECT_TRUE(p2->activeSelf());
    // A silent change alters the state but does not touch the node, so p2 stays visible although
    // t2 is off.
    t2->SetIsOnWithoutNotify(false);
    EXPECT_TRUE(p2->activeSelf());
    // t2 is already off, so turning it off again would be no change and would leave p2 visible. It
    // goes on first to make the next call a real change.
    t2->SetIsOn(true);
    t2->SetIsOn(false);
    EXPECT_FALSE(p2->activeSelf());
    // A copy of the toggle alone (as a lesson lays over a control) shows the same node.
    Ref<SceneObject> copy = Object::Instantiate(t1->gameObject(), root->transform());
    // The copy lies directly under the root, where the path "../../p1" no longer leads to p1. It
    // can show p1 only if it kept the node the original had found.
    copy->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_TRUE(p1->activeSelf());
}

TEST_F(UIToolkit, ScrollRectNormalizedPositionMovesTheContent) {
    // Viewport 200 x 300 at the screen centre; content 200 x 900, top-anchored.
    json content = {{"name", "content"},
                    {"components", json::array({{{"type", "engine.RectTransform"},
                                                 {"anchorMin", {0, 1}},
                                                 {"anchorMax", {1, 1}},
                                                 {"pivot", {0.5, 1}},
                                                 {"sizeDelta", {0, 900}}}})}};
    // The content can travel 900 - 300 = 600 units, and its pivot and anchors are at the top, so
    // anchored y runs from 0 (top) to 600 (bottom).
    Ref<SceneObject> root = Build(CanvasNode(
        "root", 0,
        json::array({Node("scroll", {0, 0}, {200, 300},
                          json::array({ImageC(), {{"type", "engine.ScrollRect"}, {"content", "content"}, {"horizontal", false}}}),
                          json::array({content}))})));
    Frame();
    Ref<ScrollRect> scroll = root->FindChild("scroll")->GetComponent<ScrollRect>();
    auto* c = dynamic_cast<RectTransform*>(root->FindChild("scroll/content")->transform());
    std::vector<Vector2> reported;
    scroll->onValueChanged.AddListener([&](Vector2 v) { reported.push_back(v); });

    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // top edges together
    // Position 1 is the top and 0 the bottom, so y = (1 - position) * 600: 0 gives 600 and 0.5
    // gives 300.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(c->anchoredPosition().y, 600.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(c->anchoredPosition().y, 300.0f);
    // One report for each of the two calls; reading the position causes none.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_FLOAT_EQ(reported[1].y, 0.5f);

    // Dragging up by 100 pixels moves the content up; dragging past the end stops there.
    InputSource::Drag({640, 360}, {640, 460}, 4);
    Frame();
    // 300 from the call above plus the 100 pixels dragged. Without a scaler a pixel is one unit.
    EXPECT_FLOAT_EQ(c->anchoredPosition().y, 400.0f);
    InputSource::Drag({640, 360}, {640, 760}, 4);
    Frame();
    // 400 + 400 would be 800; the content stops at the end of its travel, 600.
    EXPECT_FLOAT_EQ(c->anchoredPosition().y, 600.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

    // Content that fits does not move.
    c->SetSizeDelta({0, 200});
    // Back to the start, so that the next check shows that the call moves nothing: a content of
    // 200 in a viewport of 300 has no travel.
    c->SetAnchoredPosition({0, 0});
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(c->anchoredPosition().y, 0.0f);
}

TEST_F(UIToolkit, LayoutGroupsPlaceChildrenWithSpacingAndReportTheirSize) {
    // Makes n children named c0, c1 and so on. They share position {0, 0}, so where they end up is
    // the layout's doing.
    auto cells = [](int n, float w, float h) {
        json a = json::array();
        for (int i = 0; i < n; ++i) a.push_back(Node("c" + std::to_string(i), {0, 0}, {w, h}));
        return a;
    };
    // The padding is 4 at either side and 2 above and below. The children's own 20 x 20 is
    // replaced by the cell size.
    json grid = {{"type", "engine.GridLayoutGroup"},
                 {"cellSize", {100, 50}},
                 {"spacing", {10, 5}},
                 {"padding", {4, 4, 2, 2}},
                 {"constraint", "FixedColumnCount"},
                 {"constraintCount", 3}};
    // Sits beside the grid layout and sets the node's height from the layout's preferred size, so
    // the 10 given in the template becomes 164.
    json fitter = {{"type", "engine.ContentSizeFitter"}, {"verticalFit", "PreferredSize"}};
    json vertical = {{"type", "engine.VerticalLayoutGroup"}, {"spacing", 8}};
    json horizontal = {{"type", "engine.HorizontalLayoutGroup"}, {"spacing", 6}, {"childAlignment", "MiddleCenter"}};
    Ref<SceneObject> root = Build(CanvasNode(
        "root", 0,
        json::array({Node("grid", {0, 0}, {400, 10}, json::array({grid, fitter}), cells(7, 20, 20)),
                     Node("column", {0, 0}, {200, 600}, json::array({vertical}), cells(3, 50, 40)),
                     Node("row", {0, 0}, {500, 100}, json::array({horizontal}), cells(2, 100, 60))})));
    Frame();
    auto rt = [&](const std::string& path) { return dynamic_cast<RectTransform*>(root->FindChild(path)->transform()); };
    // The child's rectangle in the parent's own coordinates, comparable with the parent's rect()
    // wherever the parent lies on the screen.
    auto local = [&](const std::string& parent, const std::string& child) {
        return rt(parent + "/" + child)->RectIn(*rt(parent));
    };
    // Grid: 7 cells in 3 columns -> 3 rows; height 2 + 3 x 50 + 2 x 5 + 2.
    EXPECT_FLOAT_EQ(rt("grid")->rect().height, 164.0f);
    // Width: 3 x 100 + 2 x 10 = 320 between the paddings. The preferred width is reported although
    // the node stays 400 wide, as the fitter handles the height alone.
    EXPECT_EQ(root->FindChild("grid")->GetComponent<GridLayoutGroup>()->PreferredSize(), Vector2(4 + 320 + 4, 164));
    const Rect g0 = rt("grid")->rect();
    EXPECT_EQ(local("grid", "c0"), Rect(g0.x + 4, g0.yMax() - 2 - 50, 100, 50));
    // Cell 4 is row 1, column 1 (4 = 1 x 3 + 1). A column step is 100 + 10 = 110 and a row step 50
    // + 5 = 55, counted down from the top edge.
    EXPECT_EQ(local("grid", "c4"), Rect(g0.x + 4 + 110, g0.yMax() - 2 - 55 - 50, 100, 50));
    // Cell 6 begins row 2: back at the left padding and two row steps, 110, down.
    EXPECT_EQ(local("grid", "c6"), Rect(g0.x + 4, g0.yMax() - 2 - 110 - 50, 100, 50));
    // Vertical: stacked from the top with 8 between.
    const Rect v = rt("column")->rect();
    // Two steps of 40 + 8 = 48 lie above c2. Unlike in the grid, the children keep their own 50 x
    // 40.
    EXPECT_EQ(local("column", "c2"), Rect(v.x, v.yMax() - 2 * 48 - 40, 50, 40));
    // The widest child, 50, by 3 x 40 + 2 x 8 = 136.
    EXPECT_EQ(root->FindChild("column")->GetComponent<VerticalLayoutGroup>()->PreferredSize(), Vector2(50, 136));
    // Horizontal, centred block of 206 x 60 in 500 x 100.
    const Rect h = rt("row")->rect();
    // The block is 2 x 100 + 6 = 206 wide, leaving (500 - 206) / 2 = 147 at the left and (100 -
    // 60) / 2 = 20 at the top. c1 comes one step of 106 further.
    EXPECT_EQ(local("row", "c1"), Rect(h.x + 147 + 106, h.yMax() - 20 - 60, 100, 60));

    // Hiding a cell re-flows the grid in the next frame.
    root->FindChild("grid/c0")->SetActive(false);
    root->FindChild("grid/c1")->SetActive(false);
    root->FindChild("grid/c2")->SetActive(false);
    Frame();
    // Four cells are left in three columns, so two rows. Inactive children take up no cell.
    EXPECT_FLOAT_EQ(rt("grid")->rect().height, 2 + 50 + 5 + 50 + 2.0f);
}

namespace {
// A column that counts its layouts.
class CountingColumn : public VerticalLayoutGroup {
public:
    // Goes up by one per layout run. Tests compare it before and after some frames, not with a
    // fixed number.
    int laidOut = 0;
    // Counts and then lets the base class do the real work, so the positions can be checked on the
    // same object.
    void SetLayout() override {
        ++laidOut;
        VerticalLayoutGroup::SetLayout();
    }
};
}  // namespace

TEST_F(UIToolkit, LayoutsAreLaidOutAgainOnlyAfterSomethingTheyReadChanged) {
    Ref<SceneObject> root = Build(CanvasNode(
        "root", 0,
        json::array({Node("column", {0, 0}, {200, 600}, json::array(),
                          json::array({Node("a", {0, 0}, {50, 40}), Node("b", {0, 0}, {50, 40})}))})));
    Ref<CountingColumn> column = root->FindChild("column")->AddComponent<CountingColumn>();
    // Written directly before the first frame, so the first layout already uses it.
    column->spacing = 8;
    auto rt = [&](const std::string& path) { return dynamic_cast<RectTransform*>(root->FindChild(path)->transform()); };
    // A few frames for the layout to settle before its count is taken as the baseline.
    for (int i = 0; i < 3; ++i) Frame();
    // b below a and 8 apart (its pivot is its centre).
    EXPECT_EQ(rt("column/b")->anchoredPosition(), Vector2(25, -(48 + 20)));
    const int settled = column->laidOut;
    // Guards the next comparison: a column that was not laid out at all would also show an
    // unchanged count.
    EXPECT_GT(settled, 0);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(column->laidOut, settled);  // nothing changed: not laid out
    // A child moved by hand is put back in the next frame; a resized one
    // moves the next; a hidden one leaves its place; a setting written
    // directly counts once the layouts are marked.
    rt("column/b")->SetAnchoredPosition({30, 30});
    Frame();
    // The column owns its children's positions, so the one set by hand is overwritten.
    EXPECT_EQ(rt("column/b")->anchoredPosition(), Vector2(25, -(48 + 20)));
    rt("column/a")->SetSizeDelta({50, 60});
    Frame();
    // a is now 60 tall: 60 + 8 = 68 lies above b.
    EXPECT_EQ(rt("column/b")->anchoredPosition(), Vector2(25, -(68 + 20)));
    root->FindChild("column/a")->SetActive(false);
    Frame();
    // With a hidden, neither its height nor the spacing after it counts, and b moves to the top.
    EXPECT_EQ(rt("column/b")->anchoredPosition(), Vector2(25, -20));
    root->FindChild("column/a")->SetActive(true);
    column->spacing = 20;
    // spacing is a plain field, so writing it tells the layouts nothing; without this call a new
    // value may go unnoticed. Expected after it: 60 + 20 = 80 above b.
    LayoutGroup::MarkLayoutsDirty();
    Frame();
    EXPECT_EQ(rt("column/b")->anchoredPosition(), Vector2(25, -(80 + 20)));
    const int after = column->laidOut;
    Frame();
    Frame();
    // Up to two more runs are allowed over these two frames. After them the count must stand
    // still, or the layout would be marking itself as changed again and again.
    EXPECT_LE(column->laidOut, after + 2);  // settles within a frame
    const int still = column->laidOut;
    Frame();
    EXPECT_EQ(column->laidOut, still);
}

TEST_F(UIToolkit, TextKeepsRichTextAndMeasuresApproximately) {
    Ref<SceneObject> root = Build(CanvasNode(
        "root", 0, json::array({Node("label", {0, 0}, {100, 20},
                                     json::array({{{"type", "engine.Text"}, {"fontSize", 20}, {"text", "<color=red>ab</color>cd"}}}))})));
    Ref<Text> t = root->FindChild("label")->GetComponent<Text>();
    EXPECT_EQ(t->text(), "<color=red>ab</color>cd");
    EXPECT_EQ(Text::StripRichText(t->text()), "abcd");
    // Measured without the tags: four narrow characters at half the font size, 4 x 10 = 40.
    EXPECT_FLOAT_EQ(t->preferredWidth(), 40.0f);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 20.0f);
    // The label is 100 wide, so the first part wraps once and the line break starts a third line.
    // Widths go by character, not by byte: the six bytes at the end are two characters of 20 each.
    t->SetText("abcdefghijkl\n\xE4\xBD\xA0\xE5\xA5\xBD");  // 12 narrow (120 wide -> 2 lines) + 2 wide (40)
    EXPECT_EQ(t->lineCount(), 3);
    // Three lines at the font size of 20.
    EXPECT_FLOAT_EQ(t->preferredHeight(), 60.0f);
    t->SetText("<b>x</b> <i>a<b</i>");  // an unknown tag counts as text
    // The lone "<b" stays as text while the closing tag right after it is still removed.
    EXPECT_EQ(Text::StripRichText(t->text()), "x a<b");
}

TEST_F(UIToolkit, InputFieldCountsItsLimitInUtf16Units) {
    Ref<SceneObject> root = Build(CanvasNode(
        "root", 0,
        json::array({Node("input", {0, 0}, {200, 40}, json::array({ImageC(), {{"type", "engine.InputField"}, {"characterLimit", 4}, {"textComponent", "text"}}}),
                          json::array({Node("text", {0, 0}, {200, 40}, json::array({{{"type", "engine.Text"}}}))}))})));
    Frame();
    Ref<InputField> f = root->FindChild("input")->GetComponent<InputField>();
    std::vector<std::string> changes;
    f->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    // The field has no focus yet, so the text is dropped and no listener runs.
    f->Type("ab");
    EXPECT_TRUE(changes.empty()) << "typing needs the focus";
    // A tap gives the field its focus through the ordinary pointer path, which needs the image on
    // the node as a target.
    InputSource::TapOn(f->gameObject());
    Frame();
    ASSERT_TRUE(f->isFocused());
    f->Type("ab");
    // The four UTF-8 bytes make one code point beyond the 16-bit range, which UTF-16 stores as a
    // pair. 2 + 2 = 4 reaches the limit exactly; counting bytes would refuse it, and counting
    // characters would let the "c" in.
    f->Type("\xF0\x9F\x98\x80");  // one character, two units: 4 units in all
    f->Type("c");                 // over the limit
    EXPECT_EQ(f->text(), "ab\xF0\x9F\x98\x80");
    // The refused "c" changes nothing, so it is not reported either.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "ab\xF0\x9F\x98\x80"}));
    // The text component named in the template mirrors the content.
    EXPECT_EQ(root->FindChild("input/text")->GetComponent<Text>()->text(), f->text());
    // Three units and then a pair would make 5, over the limit of 4. One unit is still free, but
    // half a pair is not valid text, so the character is left out whole.
    f->SetText("xyz\xF0\x9F\x98\x80");  // the pair would be cut: left out
    EXPECT_EQ(f->text(), "xyz");
    std::string ended;
    f->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    // Ending the edit hands the final text to the listeners and gives up the focus.
    f->EndEdit();
    EXPECT_EQ(ended, "xyz");
    EXPECT_FALSE(f->isFocused());
}

TEST_F(UIToolkit, InputFieldShowsItsTextAsTypedTagsAndAll) {
    Ref<SceneObject> root = Build(CanvasNode(
        "root", 0,
        json::array({Node("input", {0, 0}, {400, 40}, json::array({ImageC(), {{"type", "engine.InputField"}, {"textComponent", "text"}}}),
                          json::array({Node("text", {0, 0}, {400, 40}, json::array({{{"type", "engine.Text"}, {"richText", true}}}))}))})));
    Frame();
    Ref<InputField> f = root->FindChild("input")->GetComponent<InputField>();
    // The template turns rich text on for this component; the field has to switch it off, or the
    // typed tags would be applied and vanish from view.
    Ref<Text> shown = root->FindChild("input/text")->GetComponent<Text>();
    const std::string typed = "<color=red>ab</color>";
    f->SetText(typed);
    EXPECT_EQ(f->text(), typed) << "the field keeps what was given";
    EXPECT_EQ(shown->text(), typed);
    EXPECT_FALSE(shown->supportRichText) << "its tags are not applied";
    // All 21 characters count (11 + 2 + 8), not just the two between the tags.
    EXPECT_FLOAT_EQ(shown->preferredWidth(), Text::MeasureWidth(typed, shown->fontSize)) << "measured with its tags";
}

TEST_F(UIToolkit, SliderClampsAndFollowsThePointer) {
    Ref<SceneObject> root = Build(CanvasNode(
        "root", 0, json::array({Node("slider", {0, 0}, {200, 20},
                                     json::array({ImageC(), {{"type", "engine.Slider"}, {"maxValue", 10}, {"wholeNumbers", true}}}))})));
    Frame();
    Ref<Slider> s = root->FindChild("slider")->GetComponent<Slider>();
    std::vector<float> values;
    s->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // Clamped to the maximum and reported as 10. The next call asks for 10 again, which is no
    // change and brings no report.
    s->SetValue(12);
    s->SetValue(10);
    s->SetValue(2.5f);  // whole numbers round half to even
    EXPECT_EQ(values, (std::vector<float>{10, 2}));
    // The slider covers x 540 to 740, so 150 of 200 is 0.75, or 7.5 of 10, which rounds to the
    // even 8.
    InputSource::PointerDown({540 + 150, 360});
    // 40 of 200 is 0.2, so 2. The value follows while the pointer is held, and releasing at the
    // same spot adds no further report.
    InputSource::PointerMove({540 + 40, 360});
    InputSource::PointerUp({540 + 40, 360});
    Frame();
    EXPECT_FLOAT_EQ(s->value(), 2.0f);
    EXPECT_EQ(values, (std::vector<float>{10, 2, 8, 2}));
}

TEST_F(UIToolkit, EventTriggerEntriesAddedAtRunTimeRunInOrder) {
    Ref<SceneObject> root =
        Build(CanvasNode("root", 0, json::array({Node("hit", {0, 0}, {100, 100}, json::array({ImageC()}))})));
    Frame();
    Ref<EventTrigger> trigger = root->FindChild("hit")->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->Add(EventTriggerType::PointerClick, [&](BaseEventData&) { seen.push_back("click1"); });
    // The cast to a reference throws if the event is not a pointer event, so a wrong event type
    // would fail the test instead of passing unseen.
    trigger->Add(EventTriggerType::PointerDown, [&](BaseEventData& d) {
        seen.push_back(dynamic_cast<PointerEventData&>(d).pressPosition == Vector2(640, 360) ? "down@centre" : "down");
    });
    trigger->Add(EventTriggerType::PointerClick, [&](BaseEventData&) { seen.push_back("click2"); });
    InputSource::Tap({640, 360});
    Frame();
    // The event decides first, then the order of adding: the down entry was added between the two
    // clicks, yet runs before both.
    EXPECT_EQ(seen, (std::vector<std::string>{"down@centre", "click1", "click2"}));

    // A copy keeps the entries but not their listeners.
    Ref<SceneObject> copy = Object::Instantiate(root->FindChild("hit").get(), root->transform());
    // Each Add makes an entry of its own, even for the same event type, so two clicks and a down
    // make three.
    EXPECT_EQ(copy->GetComponent<EventTrigger>()->triggers.size(), 3u);
    // The listeners refer to this test's locals and belong to the original; the copy gets the
    // event types with empty callbacks.
    EXPECT_EQ(copy->GetComponent<EventTrigger>()->triggers[0].callback.GetListenerCount(), 0);
}

TEST_F(UIToolkit, TweenerPlaysResetsAndReportsTheEnd) {
    Ref<SceneObject> root = Build(CanvasNode(
        "root", 0, json::array({Node("panel", {0, 0}, {100, 100},
                                     json::array({{{"type", "engine.UITweener"}, {"enabled", false}, {"kind", "Scale"},
                                                   {"from", 0.5}, {"to", 1.0}, {"duration", 0.2}}}))})));
    // The template has it disabled, so it does not play by itself and the test decides when time
    // starts to count.
    Ref<UITweener> tw = root->FindChild("panel")->GetComponent<UITweener>();
    int finished = 0;
    tw->onFinished.AddListener([&] { ++finished; });
    // Applies the start value at once, without a frame: the scale is 0.5 before anything has
    // played.
    tw->ResetToBeginning();
    EXPECT_FLOAT_EQ(tw->transform()->localScale().x, 0.5f);
    tw->PlayForward();
    // Half of the 0.2 seconds gives factor 0.5, and the scale is 0.5 + 0.5 x (1.0 - 0.5) = 0.75.
    App::Step(0.1f);
    EXPECT_NEAR(tw->tweenFactor(), 0.5f, 1e-5f);
    EXPECT_NEAR(tw->transform()->localScale().x, 0.75f, 1e-5f);
    EXPECT_EQ(finished, 0);
    // Runs past the end on purpose: the listeners are told once, the tweener disables itself, and
    // the scale stops exactly at the end value.
    App::StepFrames(3, 0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tw->enabled());
    EXPECT_FLOAT_EQ(tw->transform()->localScale().x, 1.0f);
    // Resetting after the end takes the factor back to 0, so the tweener can be played again.
    tw->ResetToBeginning();
    EXPECT_FLOAT_EQ(tw->tweenFactor(), 0.0f);
}

TEST_F(UIToolkit, BackKeyReadsDownForOneFrame) {
    // The press is queued and becomes visible with the next frame, not at once. It reads as down
    // during that frame and is gone in the one after.
    InputSource::PressKey(KeyCode::Escape);
    EXPECT_FALSE(InputSource::GetKeyDown(KeyCode::Escape));
    Frame();
    EXPECT_TRUE(InputSource::GetKeyDown(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(InputSource::GetKeyDown(KeyCode::Escape));
}

TEST_F(UIToolkit, UnknownPathsInControlsAreLoggedErrors) {
    // No frame is run: the path is looked up while the template is being built, and one that leads
    // nowhere leaves an error in the log.
    Build(CanvasNode("root", 0,
                     json::array({Node("t", {0, 0}, {10, 10}, json::array({{{"type", "engine.Toggle"}, {"group", "nowhere"}}}))})));
    // The message quotes the path as written in the template, which lets a reader of the log find
    // the entry.
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "no toggle group at 'nowhere'"));
}
